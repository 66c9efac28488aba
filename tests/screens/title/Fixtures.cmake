# The title's views are tested on the game's own baked pictures and strings.
add_dependencies(screens_tests content)
target_compile_definitions(screens_tests PRIVATE GAME_APP_DIR="${RIFFWARDEN_APP_DIR}")
