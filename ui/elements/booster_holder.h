// A label that shows one booster's stock and can count it up. The four holders differ only in
// the booster they read; the count-up always starts from the amount the last one reached
// (0 for a new holder), not from what UpdateText last wrote.
#pragma once

#include <cstdint>

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace tandrel::ui {

class BoosterHolder : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::ui::Label> label;
    float increaseAnimationDuration = 0.5f;
    engine::tween::Ease increaseAnimationEase = engine::tween::Ease::OutQuad;
    // What the count-up has reached; only the count-up changes it.
    int32_t visualAmount = 0;
    engine::tween::Tween increaseTween;

    virtual enums::BoosterObjectEnum Booster() const = 0;
    // Writes the booster's current stock.
    void UpdateText();

    bool WantsUpdates() const override { return false; }

protected:
    // Counts the label from the reached amount up (or down) to the current stock.
    void IncreaseWithAnimation();

private:
    int32_t CurrentStock() const;
    void Write(int32_t amount);
};

class VacuumBoosterHolder : public BoosterHolder {
public:
    enums::BoosterObjectEnum Booster() const override { return enums::BoosterObjectEnum::Vacuum; }
    void IncreaseVacuumWithAnimation() { IncreaseWithAnimation(); }
};

class HammerBoosterHolder : public BoosterHolder {
public:
    enums::BoosterObjectEnum Booster() const override { return enums::BoosterObjectEnum::Hammer; }
    void IncreaseHammerWithAnimation() { IncreaseWithAnimation(); }
};

class TimeBoosterHolder : public BoosterHolder {
public:
    enums::BoosterObjectEnum Booster() const override { return enums::BoosterObjectEnum::Time; }
    void IncreaseTimeWithAnimation() { IncreaseWithAnimation(); }
};

class ShuffleBoosterHolder : public BoosterHolder {
public:
    enums::BoosterObjectEnum Booster() const override { return enums::BoosterObjectEnum::Shuffle; }
    void IncreaseShuffleWithAnimation() { IncreaseWithAnimation(); }
};

}  // namespace tandrel::ui
