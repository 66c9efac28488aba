# Applies the desktop settings in one launch and finds them again in a second launch on the same saves.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(script settings-apply.playtest settings-held.relaunch)
    execute_process(COMMAND ${PLAYTEST} --seed 1 --home ${WORK} ${SCRIPTS}/${script} WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${script} failed with ${status}")
    endif()
endforeach()
