# Runs the determinism script three times: twice with one seed, whose shots must match byte for byte, and once
# with another, whose shots must not.
function(run_in folder seed)
    file(REMOVE_RECURSE ${folder})
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${PLAYTEST} --engine --seed ${seed} --size 320x200 ${SCRIPTS}/determinism.playtest
                    WORKING_DIRECTORY ${folder} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the playtest failed with ${status}")
    endif()
endfunction()

run_in(${WORK}/one 3)
run_in(${WORK}/two 3)
run_in(${WORK}/three 4)
foreach(shot first.png second.png)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/one/${shot} ${WORK}/two/${shot}
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${shot} differs between two runs of the same seed")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/one/${shot} ${WORK}/three/${shot}
                    RESULT_VARIABLE differs)
    if(NOT differs)
        message(FATAL_ERROR "${shot} is the same for another seed")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/one/first.png ${WORK}/one/second.png
                RESULT_VARIABLE differs)
if(NOT differs)
    message(FATAL_ERROR "time passed but the frame stayed the same")
endif()
