# Lists the C++ sources below a folder.
function(sources_below folder result)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# A layer is the library of one folder of src/, with the libraries that its headers need.
function(add_layer name)
    sources_below(${PROJECT_SOURCE_DIR}/src/${name} sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# The tests of one folder of tests/, as the program <name>_tests. CTest runs each test in a process of its own.
function(add_tests name)
    sources_below(${PROJECT_SOURCE_DIR}/tests/${name} sources)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES)
endfunction()
