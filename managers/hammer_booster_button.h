// The hammer's booster button.
#pragma once

#include "managers/booster_button.h"

namespace tandrel {

class HammerBoosterButton : public BoosterButton {
public:
    // The free flag of the last tap the button accepted; a counted hammer use reads it.
    bool isFree = false;
};

}  // namespace tandrel
