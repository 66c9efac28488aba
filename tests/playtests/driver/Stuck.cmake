# A screen that no control leads out of fails the monkey's run, which names what it was stuck on.
execute_process(COMMAND ${PLAYTEST} --engine ${SCRIPTS}/stuck.playtest WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0)
    message(FATAL_ERROR "the monkey passed a screen with no way out")
endif()
if(NOT errors MATCHES "the monkey found no way out of")
    message(FATAL_ERROR "the stuck screen was not named:\n${errors}")
endif()
