# A failed line makes the driver exit non-zero, naming the line by its number and its text.
execute_process(COMMAND ${PLAYTEST} --engine ${SCRIPTS}/failing.playtest WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0)
    message(FATAL_ERROR "a failed line let the playtest pass")
endif()
if(NOT errors MATCHES "failing.playtest:3: expect time > 5000")
    message(FATAL_ERROR "the failed line was not named:\n${errors}")
endif()
