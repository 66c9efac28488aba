# The second day's best outlasts the run: one launch wins a one-wave day, a second launch on the same saves finds
# the wave number it reached.
set(home ${WORK})
file(REMOVE_RECURSE ${home})
file(MAKE_DIRECTORY ${home})
foreach(script day2-win after-relaunch)
    execute_process(COMMAND ${PLAYTEST} --seed 1 --home ${home} ${SCRIPTS}/${script}.playtest
                    WORKING_DIRECTORY ${home} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${script} failed with ${status}")
    endif()
endforeach()
