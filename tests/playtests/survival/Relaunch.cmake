# Survival's best time and loot outlast the run: one launch plays a run to its end and quits to the shop, a second
# launch on the same saves finds the same best time and the same gold. The seed is one whose run picks up coins.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PLAYTEST} --seed 2 --home ${WORK} ${SCRIPTS}/play.playtest WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "play.playtest failed with ${status}")
endif()
# The last line of JSON is the state in the shop.
string(REGEX MATCHALL "\n{[^\n]*}" states "\n${output}")
list(GET states -1 state)
string(STRIP "${state}" state)
string(JSON best GET "${state}" survivalBest)
string(JSON gold GET "${state}" gold)
file(WRITE ${WORK}/relaunched.playtest
     "until booted == true 10000\nexpect survivalBest == ${best}\nexpect gold == ${gold}\nshop\n"
     "expect survivalBest == ${best}\nexpect gold == ${gold}\n")
execute_process(COMMAND ${PLAYTEST} --seed 2 --home ${WORK} ${WORK}/relaunched.playtest WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the relaunch found another best time or gold than ${best} s and ${gold} (${status})")
endif()
