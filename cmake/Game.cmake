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
target_compile_definitions(scenes PUBLIC LUMBROOK_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")

# The level description's JSON reader and writer, and where its text resources live.
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(tandrel PUBLIC nlohmann_json::nlohmann_json)
target_compile_definitions(tandrel PRIVATE LUMBROOK_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
