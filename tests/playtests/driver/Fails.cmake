# A script that must fail: the driver runs SCRIPT on its own scene, must exit non-zero, and must say EXPECTED.
execute_process(COMMAND ${PLAYTEST} --engine ${SCRIPTS}/${SCRIPT} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0)
    message(FATAL_ERROR "${SCRIPT} passed, though it must fail")
endif()
if(NOT errors MATCHES "${EXPECTED}")
    message(FATAL_ERROR "${SCRIPT} failed without saying \"${EXPECTED}\":\n${errors}")
endif()
