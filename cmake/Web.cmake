# The browser build (emcmake, or the `web` preset): what emscripten needs around the project.
# - Debian's emscripten ships its system libraries prebuilt (its cache); -O2 links find acorn
#   among Debian's node modules.
# - Exceptions are on, so bad content ends in the game's error paths, not in an abort.
# - Header-only libraries come from one folder holding only them: the host's /usr/include
#   would bring glibc headers that clash with emscripten's own.
set(em_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_COMPILER_LAUNCHER ${em_env})
set(CMAKE_CXX_COMPILER_LAUNCHER ${em_env})
set(CMAKE_C_LINKER_LAUNCHER ${em_env})
set(CMAKE_CXX_LINKER_LAUNCHER ${em_env})
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

set(LUMBROOK_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY ${LUMBROOK_WEB_INCLUDE})
foreach(lib glm nlohmann stb)
  if(NOT EXISTS /usr/include/${lib})
    message(FATAL_ERROR "web build: /usr/include/${lib} is missing (tools/setup/deps.sh installs it)")
  endif()
  file(CREATE_LINK /usr/include/${lib} ${LUMBROOK_WEB_INCLUDE}/${lib} SYMBOLIC)
endforeach()
add_library(glm_headers INTERFACE)
target_include_directories(glm_headers SYSTEM INTERFACE ${LUMBROOK_WEB_INCLUDE})
add_library(glm::glm ALIAS glm_headers)
add_library(nlohmann_json_headers INTERFACE)
target_include_directories(nlohmann_json_headers SYSTEM INTERFACE ${LUMBROOK_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json_headers)
set(nlohmann_json_FOUND TRUE)
set(STB_INCLUDE_DIR ${LUMBROOK_WEB_INCLUDE}/stb)
