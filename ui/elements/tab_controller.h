// Brings an object to a fixed place among its siblings (a tab strip's chosen tab on top).
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tandrel {

class TabController : public engine::Behaviour {
public:
    // Authored: the sibling position SetTabFront moves an object to.
    int32_t tabCount = 0;

    void SetTabFront(engine::GameObject& tabObject) { tabObject.transform().SetSiblingIndex(tabCount); }
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel
