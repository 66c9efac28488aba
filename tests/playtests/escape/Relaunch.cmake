# The escape run's best and its gold outlast the launch: one launch runs and quits, a second on the same saves
# finds both.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(script caught after-relaunch)
    execute_process(COMMAND ${PLAYTEST} --seed 1 --home ${WORK} ${SCRIPTS}/${script}.playtest WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${script} failed with ${status}")
    endif()
endforeach()
