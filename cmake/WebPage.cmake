# The browser build's page (included from app/ under emscripten): build/web/site holds
# index.html (app/web/shell.html), index.js, index.wasm and index.data, the preloaded content
# (levels, sounds, the fonts cut down to the glyphs the game draws).

# The runner for node: the real file system (levels, scripts, data folder) through NODERAWFS.
target_link_options(lumbrook-run PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)

# The fonts the game draws with come from the renderer's one table of faces
# (engine/render/font_faces.h): each face's file, cut down to the code points the atlas bakes
# for it, the texts' (engine/render/gl/font.cpp) or, for the icon face, the icons'.
set(faces_header ${PROJECT_SOURCE_DIR}/engine/render/font_faces.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${faces_header})
file(READ ${faces_header} faces_text)
string(REGEX REPLACE "[\r\n ]+" " " faces_text "${faces_text}")
string(REGEX MATCHALL "{FontFace::[A-Za-z]+, \"[^\"]*\", \"[^\"]*\", \"[^\"]*\", \"[^\"]*\"" face_entries "${faces_text}")
string(REGEX MATCH "kIconCodepoints[^{]*{[^}]*}" icon_block "${faces_text}")
string(REGEX MATCHALL "0x[0-9A-Fa-f]+" icon_codepoints "${icon_block}")
if(NOT face_entries OR NOT icon_codepoints)
  message(FATAL_ERROR "web build: no font faces or icons read from ${faces_header}")
endif()
set(icon_unicodes)
foreach(cp ${icon_codepoints})
  string(REPLACE "0x" "U+" cp ${cp})
  list(APPEND icon_unicodes ${cp})
endforeach()
string(REPLACE ";" "," icon_unicodes "${icon_unicodes}")
set(text_unicodes
  "U+0020-007E,U+00A0-00FF,U+221E,U+2013,U+2014,U+2018,U+2019,U+201C,U+201D,U+2026,U+2022,U+20AC,U+2190-2193,U+2713,U+2605,U+2665,U+FFFD")

# fontTools' subsetter (pyftsubset) belongs to Debian's python, whatever python is first on PATH.
find_program(LUMBROOK_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(content ${CMAKE_BINARY_DIR}/web-content)
set(font_outputs)
set(font_licences)
foreach(entry ${face_entries})
  string(REGEX MATCH "FontFace::([A-Za-z]+), \"[^\"]*\", \"([^\"]*)\", \"([^\"]*)\", \"([^\"]*)\"" _ "${entry}")
  set(face ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2})
  set(font ${CMAKE_MATCH_3}/${name})
  list(APPEND font_licences ${CMAKE_MATCH_4})
  set(unicodes ${text_unicodes})
  if(face STREQUAL "Icons")
    set(unicodes ${icon_unicodes})
  endif()
  list(APPEND font_outputs ${content}/fonts/${name})
  add_custom_command(OUTPUT ${content}/fonts/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${content}/fonts
    COMMAND ${LUMBROOK_FONT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/subset_font.py ${font}
      ${content}/fonts/${name} ${unicodes} "Lumbrook ${face}"
    DEPENDS ${font} ${faces_header} ${PROJECT_SOURCE_DIR}/tools/web/subset_font.py
    COMMENT "Cutting ${name} down to the game's glyphs")
endforeach()

file(GLOB web_levels CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/levels/*.json)
file(GLOB web_sounds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/*.wav)
add_custom_command(OUTPUT ${content}/copied.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${content}/levels ${content}/sounds
  COMMAND ${CMAKE_COMMAND} -E make_directory ${content}/levels ${content}/sounds
  COMMAND ${CMAKE_COMMAND} -E copy ${web_levels} ${content}/levels
  COMMAND ${CMAKE_COMMAND} -E copy ${web_sounds} ${content}/sounds
  COMMAND ${CMAKE_COMMAND} -E touch ${content}/copied.stamp
  DEPENDS ${web_levels} ${web_sounds})
add_custom_target(web_content DEPENDS ${font_outputs} ${content}/copied.stamp)

set(site ${CMAKE_BINARY_DIR}/site)
add_executable(lumbrook web_main.cpp)
target_link_libraries(lumbrook PRIVATE scenes tandrel engine engine_platform lumbrook_flags)
add_dependencies(lumbrook web_content)
set_target_properties(lumbrook PROPERTIES OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${site}
  LINK_DEPENDS "${PROJECT_SOURCE_DIR}/app/web/shell.html;${PROJECT_SOURCE_DIR}/app/web/pre.js;${PROJECT_SOURCE_DIR}/content/links.json;${content}/copied.stamp;${font_outputs}")
target_link_options(lumbrook PRIVATE
  "SHELL:--shell-file ${PROJECT_SOURCE_DIR}/app/web/shell.html"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/app/web/pre.js"
  "SHELL:--preload-file ${content}/levels@/content/levels"
  "SHELL:--preload-file ${content}/sounds@/content/sounds"
  "SHELL:--preload-file ${content}/fonts@/content/fonts"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content/links.json@/content/links.json"
  -sENVIRONMENT=web -sINITIAL_MEMORY=64MB -sMINIFY_HTML=0)
# The fonts' licences travel with the page.
list(REMOVE_DUPLICATES font_licences)
foreach(package ${font_licences})
  add_custom_command(TARGET lumbrook POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/licences
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/${package}/copyright ${site}/licences/${package}.txt)
endforeach()
