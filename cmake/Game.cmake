# The game itself (the classes of the game's folders) and the scene builders.
file(GLOB_RECURSE LUMBROOK_GAME_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/game/*.cpp
  ${PROJECT_SOURCE_DIR}/managers/*.cpp
  ${PROJECT_SOURCE_DIR}/economy/*.cpp
  ${PROJECT_SOURCE_DIR}/data/*.cpp
  ${PROJECT_SOURCE_DIR}/ui/*.cpp)
add_library(tandrel STATIC ${LUMBROOK_GAME_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
target_link_libraries(tandrel PUBLIC engine PRIVATE lumbrook_flags)

file(GLOB_RECURSE LUMBROOK_SCENE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scenes/*.cpp)
add_library(scenes STATIC ${LUMBROOK_SCENE_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
target_link_libraries(scenes PUBLIC tandrel engine PRIVATE nlohmann_json::nlohmann_json lumbrook_flags)
# Tests and benchmarks read the source tree's content by this path; the game itself asks
# engine::ContentFolder().
target_compile_definitions(scenes PUBLIC LUMBROOK_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")

# The level description's JSON reader and writer.
if(NOT TARGET nlohmann_json::nlohmann_json)
  find_package(nlohmann_json 3 REQUIRED)
endif()
target_link_libraries(tandrel PUBLIC nlohmann_json::nlohmann_json)
