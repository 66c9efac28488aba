# The baker's tests, run on its jobs' library, with the typeface the game's font is baked from.
file(GLOB bake_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(bake_tests ${bake_test_sources})
target_include_directories(bake_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(bake_tests PRIVATE FONT_SOURCE="${RIFFWARDEN_FONT}"
    TRANSLATION_TABLE="${PROJECT_SOURCE_DIR}/locale/allTranslations.tsv")
target_link_libraries(bake_tests PRIVATE bake_jobs GTest::gmock GTest::gtest_main)
gtest_discover_tests(bake_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
