# `cmake --install build/release --prefix DIR` lays out the release folder: the program beside its baked assets,
# data and strings (the program finds them beside itself), and the notices of what it is built with, each library's
# copyright file as the build system's packages ship it.

set(RIFFWARDEN_NOTICE_PACKAGES
    libsdl2-2.0-0 libepoxy0 libopenal1 libmpg123-0 libpng16-16 libjxr0 libsquish0 libfreetype6 libpugixml1v5
    nlohmann-json3-dev zlib1g libfmt9 libboost-stacktrace1.74-dev libstdc++6 libgcc-s1 fonts-league-spartan
    fluid-soundfont-gm)

install(TARGETS riffwarden RUNTIME DESTINATION .)
install(DIRECTORY ${RIFFWARDEN_APP_DIR}/assets ${RIFFWARDEN_APP_DIR}/data ${RIFFWARDEN_APP_DIR}/locale
        DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/tools/install/NOTICES.md DESTINATION .)
foreach(package IN LISTS RIFFWARDEN_NOTICE_PACKAGES)
    set(copyright /usr/share/doc/${package}/copyright)
    if(EXISTS ${copyright})
        install(FILES ${copyright} DESTINATION notices RENAME ${package}.txt)
    else()
        message(WARNING "no copyright file for ${package}: the release folder's notices will lack it")
    endif()
endforeach()
