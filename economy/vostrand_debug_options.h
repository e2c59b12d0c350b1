// The game's entries in the debug options panel: a level to jump to, the current level's
// position, and buttons that jump there, win the level and lose it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/debug_options_panel.h"

namespace tandrel::economy {

class VostrandDebugOptions final : public engine::ui::DebugOptionsContainer {
public:
    // The displayed level number to jump to.
    int32_t SelectedLevelIndex() const { return _selectedLevelIndex; }
    void SetSelectedLevelIndex(int32_t value) { _selectedLevelIndex = value; }
    // The current position in the level list, as decimal text.
    std::string CurrentLevelIndex() const;

    void LoadLevel();
    void CompleteLevel();
    void FailLevel();

    std::vector<engine::ui::DebugOption> Options() override;

private:
    int32_t _selectedLevelIndex = 1;
};

}  // namespace tandrel::economy
