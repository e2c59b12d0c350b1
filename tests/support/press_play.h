// From the boot scene the game opens at the main menu over the level: a script that plays from
// there presses the menu's play button first. It ends with the press, so a `wait-for
// view_opened Gameplay` after it still sees the HUD open.
#pragma once

namespace testing_support {

inline constexpr const char* kPressPlay =
    "wait-for view_opened MenuHome 30\n"
    "wait 0.3\n"
    "press PlayButton\n";

}  // namespace testing_support
