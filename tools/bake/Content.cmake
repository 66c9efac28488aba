# The `content` target: everything of the application folder that is baked from the sources in art/, audio/, data/
# and locale/. Each output is its own command with its real sources, so a change re-bakes only what it feeds.
#
# One build folder bakes; another preset (the sanitised one) names it in RIFFWARDEN_CONTENT_FROM, asks it to bake,
# and links its own application folder's content to that one, so the content is baked once for both.

set(RIFFWARDEN_CONTENT_FROM "" CACHE PATH "A build folder whose baked content this one shares, instead of baking")
option(RIFFWARDEN_LOOSE_DATA "Developer builds: put the data documents loose beside the data cache, where they win" OFF)

set(RIFFWARDEN_FONT /usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf
    CACHE FILEPATH "The typeface that the game's bitmap font is drawn from (fonts-league-spartan)")
set(content_folders assets data locale)

if(RIFFWARDEN_CONTENT_FROM)
    foreach(folder ${content_folders})
        file(MAKE_DIRECTORY ${RIFFWARDEN_APP_DIR})
        file(CREATE_LINK ${RIFFWARDEN_CONTENT_FROM}/app/${folder} ${RIFFWARDEN_APP_DIR}/${folder} SYMBOLIC)
    endforeach()
    file(CREATE_LINK ${RIFFWARDEN_CONTENT_FROM}/scml ${PROJECT_BINARY_DIR}/scml SYMBOLIC)
    cmake_path(GET RIFFWARDEN_CONTENT_FROM FILENAME content_preset)
    add_custom_target(content ALL
        COMMAND test -f ${RIFFWARDEN_CONTENT_FROM}/build.ninja || ${CMAKE_COMMAND} --preset ${content_preset}
        COMMAND ${CMAKE_COMMAND} --build ${RIFFWARDEN_CONTENT_FROM} --target content
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Content: shared with ${RIFFWARDEN_CONTENT_FROM}"
        USES_TERMINAL
        VERBATIM)
    return()
endif()

set(content_outputs)
set(audio_tools ${PROJECT_SOURCE_DIR}/tools/audio)
set(sounds ${RIFFWARDEN_APP_DIR}/assets/sounds)

# Sounds. The catalogue audio/SOUNDS.md says which files loop; every file is checked as it is made (silence,
# clipping, a late start, a jump at a loop's seam), and a file that fails is kept beside as NAME.mp3.rejected.
set(sound_catalogue ${PROJECT_SOURCE_DIR}/audio/SOUNDS.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sound_catalogue})
file(STRINGS ${sound_catalogue} catalogue_rows REGEX "^\\|[^|]+\\|[^|]+\\.mp3\\|")
set(looping_sounds)
foreach(row IN LISTS catalogue_rows)
    if(row MATCHES "^\\|[^|]+\\|([^|]+)\\|[^|]*\\|loop\\|")
        list(APPEND looping_sounds ${CMAKE_MATCH_1})
    endif()
endforeach()
set(sound_check ${audio_tools}/check.sh)
# sound_check_command(FILE KIND RESULT): the check of one baked file, failing the build with the file and the reason.
function(sound_check_command file kind result)
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${sounds} OUTPUT_VARIABLE name)
    set(command ${sound_check} --reject --${kind})
    if(name IN_LIST looping_sounds)
        list(APPEND command --loop)
    endif()
    set(${result} ${command} ${file} PARENT_SCOPE)
endfunction()

# Music: each score becomes the MP3 of its name.
file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/audio/music/*.abc)
foreach(score ${scores})
    cmake_path(GET score STEM name)
    file(STRINGS ${score} once REGEX "^%once")
    if(once AND ${name}.mp3 IN_LIST looping_sounds OR NOT once AND NOT ${name}.mp3 IN_LIST looping_sounds)
        message(FATAL_ERROR "${score}: audio/SOUNDS.md and the score's %once line disagree about whether it loops")
    endif()
    sound_check_command(${sounds}/${name}.mp3 music check)
    add_custom_command(OUTPUT ${sounds}/${name}.mp3
        COMMAND ${audio_tools}/render.sh ${score} ${sounds}/${name}.mp3 > /dev/null
        COMMAND ${check}
        DEPENDS ${score} ${audio_tools}/render.sh ${sound_check}
        COMMENT "Sound: music ${name}")
    list(APPEND content_outputs ${sounds}/${name}.mp3)
endforeach()

# Effects: each recipe audio/effects/ID.sh becomes the file its "sound" line names; the building blocks that the
# recipes share are in effects.sh.
file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/audio/effects/*.sh)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${audio_tools}/effects.sh ${recipes})
execute_process(COMMAND ${audio_tools}/effects.sh --list OUTPUT_VARIABLE effects COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" effects "${effects}")
foreach(effect ${effects})
    if(effect MATCHES "^([^ ]+) (.+)$")
        set(id ${CMAKE_MATCH_1})
        set(file ${sounds}/${CMAKE_MATCH_2})
        sound_check_command(${file} effect check)
        add_custom_command(OUTPUT ${file}
            COMMAND ${audio_tools}/effects.sh ${sounds} ${id}
            COMMAND ${check}
            DEPENDS ${PROJECT_SOURCE_DIR}/audio/effects/${id}.sh ${audio_tools}/effects.sh ${sound_check}
            COMMENT "Sound: effect ${id}")
        list(APPEND content_outputs ${file})
    endif()
endforeach()
add_test(NAME sound_check COMMAND ${audio_tools}/test-check.sh)

# The data cache, from the six documents the game reads.
set(data_documents game followers enemies store waves waves_day2)
list(TRANSFORM data_documents PREPEND ${PROJECT_SOURCE_DIR}/data/ OUTPUT_VARIABLE data_sources)
list(TRANSFORM data_sources APPEND .xml)
add_custom_command(OUTPUT ${RIFFWARDEN_APP_DIR}/data/campaign.dat
    COMMAND bake data ${RIFFWARDEN_APP_DIR}/data/campaign.dat ${data_sources}
    DEPENDS bake ${data_sources}
    COMMENT "Data: campaign.dat")
list(APPEND content_outputs ${RIFFWARDEN_APP_DIR}/data/campaign.dat)
# Loose documents are links to the sources, so that a developer's edit reaches the next read at once.
foreach(source ${data_sources})
    cmake_path(GET source FILENAME name)
    if(RIFFWARDEN_LOOSE_DATA)
        file(MAKE_DIRECTORY ${RIFFWARDEN_APP_DIR}/data)
        file(CREATE_LINK ${source} ${RIFFWARDEN_APP_DIR}/data/${name} SYMBOLIC)
    else()
        file(REMOVE ${RIFFWARDEN_APP_DIR}/data/${name})
    endif()
endforeach()

# The five string files, from the translation table; a build without the table has no strings to bake.
file(GLOB translation_table CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/locale/allTranslations.tsv)
if(translation_table)
    set(string_files)
    foreach(locale en_US de_DE es_ES fr_FR it_IT)
        list(APPEND string_files ${RIFFWARDEN_APP_DIR}/locale/${locale}/strings.txt)
    endforeach()
    add_custom_command(OUTPUT ${string_files}
        COMMAND bake strings ${translation_table} ${RIFFWARDEN_APP_DIR}/locale
        DEPENDS bake ${translation_table}
        COMMENT "Strings: the five languages")
    list(APPEND content_outputs ${string_files})
endif()

# The bitmap font of captions and labels, in both definitions.
set(font_files)
foreach(file lilita-hd.fnt lilita-hd.png lilita.fnt lilita.png)
    list(APPEND font_files ${RIFFWARDEN_APP_DIR}/assets/fonts/${file})
endforeach()
add_custom_command(OUTPUT ${font_files}
    COMMAND bake font ${RIFFWARDEN_FONT} ${RIFFWARDEN_APP_DIR}/assets/fonts lilita
    DEPENDS bake ${RIFFWARDEN_FONT}
    COMMENT "Font: lilita")
list(APPEND content_outputs ${font_files})

# The atlases of the table art/atlases.txt, each from its own pictures.
set(art ${PROJECT_SOURCE_DIR}/art)
set(atlas_table ${art}/atlases.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${atlas_table})
set(textures ${RIFFWARDEN_APP_DIR}/assets/texturePacker)

# The files of a clip's folder, and of its base's for a variant.
function(clip_sources folder result)
    set(files ${folder}/poses.txt)
    if(EXISTS ${folder}/pieces.svg)
        list(APPEND files ${folder}/pieces.svg)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/poses.txt)
    file(STRINGS ${folder}/poses.txt base REGEX "^[ \t]*base[ \t]")
    if(base MATCHES "base[ \t]+([^ \t#]+)")
        cmake_path(GET folder PARENT_PATH parent)
        clip_sources(${parent}/${CMAKE_MATCH_1} base_files)
        list(APPEND files ${base_files})
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(add_atlas name compressed sources)
    set(outputs)
    foreach(suffix -hd "")
        list(APPEND outputs ${textures}/exports-jpgxr${suffix}/${name}${suffix}.xml)
        if(compressed)
            foreach(platform ios android win)
                list(APPEND outputs ${textures}/atf/${platform}/${name}${suffix}.atf)
            endforeach()
            list(APPEND outputs ${textures}/exports-atf/${name}${suffix}.png)
        else()
            list(APPEND outputs ${textures}/exports-jpgxr${suffix}/${name}${suffix}.png)
        endif()
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND bake atlas ${atlas_table} ${art} ${RIFFWARDEN_APP_DIR} ${name}
        DEPENDS bake ${atlas_table} ${sources}
        COMMENT "Atlas: ${name}")
    set(content_outputs ${content_outputs} ${outputs} PARENT_SCOPE)
endfunction()

# Each clip's animations, resolved from its poses, kept as an animation document beside the build; then the clip
# cache from all of them.
set(scml_folder ${PROJECT_BINARY_DIR}/scml)
file(GLOB shared_motions CONFIGURE_DEPENDS ${art}/cast/shared/*.txt)
set(scml_files)
# The splash's clips play before the clip cache loads: they go to a cache of their own.
set(splash_atlas splashTextures)
set(splash_scml_files)
function(add_clip folder prefix sources list)
    cmake_path(GET folder FILENAME clip)
    if(${scml_folder}/${clip}.scml IN_LIST ${list})
        return()
    endif()
    add_custom_command(OUTPUT ${scml_folder}/${clip}.scml
        COMMAND bake clip ${folder} ${art}/cast/shared ${prefix} ${scml_folder}/${clip}.scml
        DEPENDS bake ${sources} ${shared_motions}
        COMMENT "Clip: ${clip}")
    set(${list} ${${list}} ${scml_folder}/${clip}.scml PARENT_SCOPE)
endfunction()

file(STRINGS ${atlas_table} table_lines)
set(atlas_name "")
foreach(line IN LISTS table_lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line MATCHES "^atlas[ \t]+([^ \t]+)([ \t]+compressed)?$")
        if(atlas_name)
            add_atlas(${atlas_name} "${atlas_compressed}" "${atlas_sources}")
        endif()
        set(atlas_name ${CMAKE_MATCH_1})
        set(atlas_compressed ${CMAKE_MATCH_2})
        set(atlas_sources)
    elseif(line MATCHES "^([^ \t]+)[ \t]+([^ \t]+/)$")
        set(clip_folder ${art}/${CMAKE_MATCH_1})
        set(clip_prefix ${CMAKE_MATCH_2})
        clip_sources(${clip_folder} files)
        list(APPEND atlas_sources ${files})
        if(atlas_name STREQUAL splash_atlas)
            add_clip(${clip_folder} ${clip_prefix} "${files}" splash_scml_files)
        else()
            add_clip(${clip_folder} ${clip_prefix} "${files}" scml_files)
        endif()
    elseif(line MATCHES "^([^ \t]+)[ \t]+[^ \t]+$")
        list(APPEND atlas_sources ${art}/${CMAKE_MATCH_1})
    endif()
endforeach()
if(atlas_name)
    add_atlas(${atlas_name} "${atlas_compressed}" "${atlas_sources}")
endif()

set(clip_cache ${RIFFWARDEN_APP_DIR}/assets/spriter/scmlCache.bin)
add_custom_command(OUTPUT ${clip_cache}
    COMMAND bake clips ${clip_cache} ${scml_files}
    DEPENDS bake ${scml_files}
    COMMENT "Clips: the cache")
list(APPEND content_outputs ${clip_cache})

set(splash_cache ${RIFFWARDEN_APP_DIR}/assets/splash/splashClips.bin)
add_custom_command(OUTPUT ${splash_cache}
    COMMAND bake clips ${splash_cache} ${splash_scml_files}
    DEPENDS bake ${splash_scml_files}
    COMMENT "Clips: the splash's")
list(APPEND content_outputs ${splash_cache})

# Particle effects: each folder of art/particles holds one definition and the picture of its particle.
file(GLOB particle_definitions CONFIGURE_DEPENDS ${art}/particles/*/*.pex)
foreach(definition ${particle_definitions})
    cmake_path(GET definition PARENT_PATH folder)
    cmake_path(GET folder FILENAME effect)
    cmake_path(GET definition FILENAME definition_file)
    file(GLOB texture ${folder}/*.svg)
    cmake_path(GET texture STEM texture_name)
    set(out ${RIFFWARDEN_APP_DIR}/assets/particles/${effect})
    add_custom_command(OUTPUT ${out}/${definition_file} ${out}/${texture_name}.png
        COMMAND bake particle ${definition} ${texture} ${out}
        DEPENDS bake ${definition} ${texture}
        COMMENT "Particles: ${effect}")
    list(APPEND content_outputs ${out}/${definition_file} ${out}/${texture_name}.png)
endforeach()

# Pictures shown on their own, before the display's textures are up or by the window itself.
foreach(pair ui/icon.svg:ui/icon.png ui/cursor.svg:ui/mouseCursorUp.png ui/publisher_logo.svg:splash/publisherLogo.png
             ui/pause_logo.svg:splash/pauseLogo.png)
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 source)
    list(GET pair 1 picture)
    add_custom_command(OUTPUT ${RIFFWARDEN_APP_DIR}/assets/${picture}
        COMMAND bake picture ${art}/${source} ${RIFFWARDEN_APP_DIR}/assets/${picture}
        DEPENDS bake ${art}/${source}
        COMMENT "Picture: ${picture}")
    list(APPEND content_outputs ${RIFFWARDEN_APP_DIR}/assets/${picture})
endforeach()

add_custom_target(content ALL DEPENDS ${content_outputs})
