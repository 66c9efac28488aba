# The views are tested on the game's own baked pictures and clips.
add_dependencies(game_tests content)
target_compile_definitions(game_tests PRIVATE GAME_APP_DIR="${RIFFWARDEN_APP_DIR}")
