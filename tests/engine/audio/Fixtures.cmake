# The sound tests' MP3 files, made at build time: a quarter second of a 440 Hz tone (110 whole periods, so that a
# seamless loop of it has no break at all) and a broken file.
find_program(SOX sox REQUIRED)
find_program(LAME lame REQUIRED)
set(AUDIO_FIXTURES ${CMAKE_CURRENT_BINARY_DIR}/audio_fixtures)
add_custom_command(
    OUTPUT ${AUDIO_FIXTURES}/tone.mp3
    COMMAND ${CMAKE_COMMAND} -E make_directory ${AUDIO_FIXTURES}
    COMMAND ${SOX} -n -r 44100 -c 1 -b 16 ${AUDIO_FIXTURES}/tone.wav synth 0.25 sine 440 vol 0.5
    COMMAND ${LAME} --silent -m m -b 128 ${AUDIO_FIXTURES}/tone.wav ${AUDIO_FIXTURES}/tone.mp3
    VERBATIM)
add_custom_target(audio_fixtures DEPENDS ${AUDIO_FIXTURES}/tone.mp3)
file(WRITE ${AUDIO_FIXTURES}/broken.mp3 "not a sound\n")
add_dependencies(engine_tests audio_fixtures)
target_compile_definitions(engine_tests PRIVATE AUDIO_FIXTURES="${AUDIO_FIXTURES}")
