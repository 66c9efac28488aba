# The controller table is compiled into the hearth layer, so the game needs no file to know its pads.
set(CONTROLLER_TABLE ${CMAKE_CURRENT_LIST_DIR}/controllers.json)
set(CONTROLLER_TABLE_CPP ${CMAKE_CURRENT_BINARY_DIR}/generated/ControllerTableBytes.cpp)
add_custom_command(
    OUTPUT ${CONTROLLER_TABLE_CPP}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${CONTROLLER_TABLE} -DINPUT_NAME=controllers.json -DOUTPUT=${CONTROLLER_TABLE_CPP}
            -DNAME=CONTROLLER_TABLE -P ${CMAKE_CURRENT_LIST_DIR}/Embed.cmake
    DEPENDS ${CONTROLLER_TABLE} ${CMAKE_CURRENT_LIST_DIR}/Embed.cmake
    VERBATIM)
target_sources(hearth PRIVATE ${CONTROLLER_TABLE_CPP})
