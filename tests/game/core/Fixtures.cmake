# The sound tests play the engine's test tone under the catalogue's file names.
add_dependencies(game_tests audio_fixtures)
target_compile_definitions(game_tests PRIVATE AUDIO_FIXTURES="${AUDIO_FIXTURES}")
