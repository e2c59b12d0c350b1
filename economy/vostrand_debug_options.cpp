/*
 * Gives the debug panel its entries and passes its buttons on to the level and game managers. The
 * managers are looked up on each call and not kept, so a press does nothing while the manager it
 * needs is absent. LoadLevel uses the number that the panel last stored through its number entry.
 */
#include "economy/vostrand_debug_options.h"

#include "managers/game_manager.h"
#include "managers/level_manager.h"

namespace tandrel::economy {

using engine::ui::DebugOption;
using managers::GameManager;
using managers::LevelManager;

std::string VostrandDebugOptions::CurrentLevelIndex() const {
    LevelManager* levels = LevelManager::Instance();
    return levels ? std::to_string(levels->CurrentLevelNumber()) : "";
}

void VostrandDebugOptions::LoadLevel() {
    if (LevelManager* levels = LevelManager::Instance())
        levels->LoadLevelByIndexForDebugPanel(_selectedLevelIndex);
}

void VostrandDebugOptions::CompleteLevel() {
    if (GameManager* game = GameManager::Instance()) game->CompleteLevel();
}

void VostrandDebugOptions::FailLevel() {
    if (GameManager* game = GameManager::Instance()) game->FailLevel(managers::LevelFailType::None);
}

std::vector<DebugOption> VostrandDebugOptions::Options() {
    // The entries capture this object by pointer, so it must outlive them.
    return {DebugOption::Number(
                "SelectedLevelIndex", [this] { return _selectedLevelIndex; },
                [this](int v) { _selectedLevelIndex = v; }),
            DebugOption::Text("CurrentLevelIndex", [this] { return CurrentLevelIndex(); }),
            DebugOption::Action("LoadLevel", [this] { LoadLevel(); }),
            DebugOption::Action("CompleteLevel", [this] { CompleteLevel(); }),
            DebugOption::Action("FailLevel", [this] { FailLevel(); })};
}

}  // namespace tandrel::economy
