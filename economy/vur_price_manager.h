// The revive price: a revive costs no coins. Belongs to its scene.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/single_instance.h"

namespace tandrel {

class VurPriceManager : public engine::Behaviour, public engine::SingleInstance<VurPriceManager> {
public:
    // Revives paid with this instance (in memory only; nothing reads it).
    int32_t reviveCount = 0;

    int32_t GetReviveCost() const { return 0; }
    void IncreaseReviveCount() { ++reviveCount; }

    void Awake() override { RegisterSceneLocal(this); }
    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel
