# A guest freed from his cage stays free: one launch frees him in the campaign, a second launch on the same saves
# finds him unlocked and no cage in his wave.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(script rescue after-rescue)
    execute_process(COMMAND ${PLAYTEST} --seed 1 --home ${WORK} ${SCRIPTS}/${script}.playtest WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${script} failed with ${status}")
    endif()
endforeach()
