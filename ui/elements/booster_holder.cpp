/*
 * Reads a booster's stock from the booster manager and writes it on a label, either at once or as
 * a tweened count. Both paths fetch the stock through CurrentStock and end in Write, but only the
 * count moves visualAmount.
 */
#include "ui/elements/booster_holder.h"

#include <string>

#include "managers/booster_manager.h"

namespace tandrel::ui {

int32_t BoosterHolder::CurrentStock() const {
    // With no manager instance the stock reads as 0, so the label still gets a number.
    const managers::BoosterManager* manager = managers::BoosterManager::Instance();
    return manager ? manager->BoosterCount(Booster()) : 0;
}

void BoosterHolder::Write(int32_t amount) {
    if (engine::ui::Label* l = label.Get()) l->SetText(std::to_string(amount));
}

void BoosterHolder::UpdateText() {
    Write(CurrentStock());
}

void BoosterHolder::IncreaseWithAnimation() {
    const int32_t end = CurrentStock();
    // Stops where it stands; the reached amount keeps its last value.
    if (increaseTween.IsActive()) increaseTween.Kill(false);
    // With visualAmount at 2 and a stock of 5, the label runs from 2 to 5.
    increaseTween = engine::tween::IntTo([this] { return visualAmount; },
                                         [this](const int& v) {
                                             visualAmount = v;
                                             Write(visualAmount);
                                         },
                                         end, increaseAnimationDuration)
                        .SetEase(increaseAnimationEase)
                        .SetLink(this);
}

}  // namespace tandrel::ui
