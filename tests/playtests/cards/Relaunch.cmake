# The shop's purchases outlast the run: one launch buys with the mouse, a second launch on the same saves finds
# the gold and the levels. Both run on a wide screen, at 4:3 and on a phone, each in a home of its own.
function(run_pair label)
    set(home ${WORK}/${label})
    file(REMOVE_RECURSE ${home})
    file(MAKE_DIRECTORY ${home})
    foreach(script buy-everything after-relaunch)
        execute_process(COMMAND ${PLAYTEST} --seed 1 --home ${home} ${ARGN} ${SCRIPTS}/${script}.playtest
                        WORKING_DIRECTORY ${home} RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${script} failed with ${status} (${label})")
        endif()
    endforeach()
endfunction()

run_pair(wide)
run_pair(square --size 1024x768)
run_pair(phone --device iphone)
