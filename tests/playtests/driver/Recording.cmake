# Two seconds of a script give two seconds of recorded mix: 44100 stereo 16-bit frames a second after the header.
file(REMOVE ${WORK}/mix.wav)
execute_process(COMMAND ${PLAYTEST} --engine --wav ${WORK}/mix.wav - INPUT_FILE ${SCRIPTS}/two-seconds.playtest
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the playtest failed with ${status}")
endif()
file(SIZE ${WORK}/mix.wav size)
math(EXPR expected "44 + 2 * 44100 * 2 * 2")
if(NOT size EQUAL expected)
    message(FATAL_ERROR "the mix has ${size} bytes, not ${expected}")
endif()
