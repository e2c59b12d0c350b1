// From the boot scene the game opens at the main menu over the level: a script that plays from
// there presses the menu's play button first. It ends with the press, so a `wait-for
// view_opened Gameplay` after it still sees the HUD open.
#pragma once

#include "managers/ui_manager.h"
#include "ui/views/menu_home_view.h"

namespace testing_support {

inline constexpr const char* kPressPlay =
    "wait-for view_opened MenuHome 30\n"
    "wait 0.3\n"
    "press PlayButton\n";

// The same in a test's own world: the home page's play handler, as the button runs it. False
// when the menu is not open at its home page.
inline bool PressPlayOnMenu() {
    auto* registry = tandrel::managers::UIManager::Instance();
    auto* menu =
        registry ? registry->GetView<tandrel::ui::MenuView>(tandrel::enums::ViewType::Menu) : nullptr;
    auto* home = menu && menu->IsOpen()
                     ? dynamic_cast<tandrel::ui::MenuHomeView*>(menu->currentMenuView.Get())
                     : nullptr;
    if (!home) return false;
    home->OnPlayButton();
    return true;
}

}  // namespace testing_support
