// The base of the four booster buttons of the gameplay screen. A button holds no stock of its
// own: the booster manager keeps the stocks and calls these after it has changed one.
#pragma once

#include "engine/core/component.h"

namespace tandrel {

class BoosterButton : public engine::Behaviour {
public:
    // Shows the booster's current stock.
    virtual void ButtonUpdate() {}
    // Sends a copy of the icon flying to the middle of the screen; only the time and shuffle
    // buttons have the flight.
    virtual void MoveCloneIcon() {}

    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel
