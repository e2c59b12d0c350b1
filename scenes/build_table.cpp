#include "scenes/build_table.h"

#include "engine/core/game_object.h"

namespace scenes {

std::vector<engine::SceneEntry> BuildTable() {
    std::vector<engine::SceneEntry> table;
    table.push_back({"Boot", [] { engine::CreateGameObject("Boot"); }});
    table.push_back({"Loading", [] { engine::CreateGameObject("Loading"); }});
    return table;
}

}  // namespace scenes
