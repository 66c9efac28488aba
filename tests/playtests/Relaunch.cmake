# Launches of the game one after another on the same saves: each script of LAUNCHES (file names in SCRIPTS,
# separated by commas, in order) is played by a launch of its own with the home WORK, and the first that fails
# stops the run. What one launch keeps, the next finds.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "," ";" launches "${LAUNCHES}")
foreach(script ${launches})
    execute_process(COMMAND ${PLAYTEST} --seed 1 --home ${WORK} ${SCRIPTS}/${script} WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${script} failed with ${status}")
    endif()
endforeach()
