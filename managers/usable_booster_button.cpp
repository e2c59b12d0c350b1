/*
 * Switches a booster button between two looks by swapping a text colour and three sprites.
 * CopyStartLook has to run first, while the button still has its normal look, because
 * SetButtonStateUsable restores whatever was copied. Label and image parts that are not assigned
 * are skipped one by one.
 */
#include "managers/usable_booster_button.h"

#include <string>

#include "engine/core/log.h"
#include "managers/game_manager.h"

namespace tandrel {

void UsableBoosterButton::CopyStartLook() {
    if (engine::ui::Label* label = countText.Get()) _textStartColor = label->color();
    if (engine::ui::Image* image = iconImage.Get()) _iconStartSprite = image->sprite();
    if (engine::ui::Image* image = buttonImage.Get()) _buttonStartSprite = image->sprite();
    if (engine::ui::Image* image = countBGImage.Get()) _countBGStartSprite = image->sprite();
}

void UsableBoosterButton::SetButtonStateUsable() {
    if (IsLockedForLook()) return;
    if (engine::ui::Label* label = countText.Get()) label->SetColor(_textStartColor);
    if (engine::ui::Image* image = iconImage.Get()) image->SetSprite(_iconStartSprite);
    if (engine::ui::Image* image = buttonImage.Get()) image->SetSprite(_buttonStartSprite);
    if (engine::ui::Image* image = countBGImage.Get()) image->SetSprite(_countBGStartSprite);
    // Stock is read on each call: 3 shows the count and hides the plus, 0 does the reverse.
    const bool hasStock = Stock() > 0;
    SetShown(countText.Get(), hasStock);
    SetShown(countPlusGO, !hasStock);
}

void UsableBoosterButton::SetButtonStateUnusable() {
    // By default UnusableNeedsUnlock is false, so a locked button still takes this look; a
    // subclass returning true keeps it out.
    if (UnusableNeedsUnlock() && IsLockedForLook()) return;
    if (_gameManager && _gameManager->CurrentGameState() == managers::GameState::LevelComplete) {
        engine::Log::Info(std::string("Level Complete, can not set ") + LogName() + " unusable");
        return;
    }
    if (engine::ui::Label* label = countText.Get()) {
        label->SetColor(canNotUsableTextColor);
        // Shown even at stock 0, where the usable look hides it.
        label->gameObject().SetActive(true);
    }
    SetShown(countPlusGO, false);
    if (engine::ui::Image* image = iconImage.Get()) image->SetSprite(canNotUsableIconSprite);
    if (engine::ui::Image* image = buttonImage.Get()) image->SetSprite(canNotUsableButtonSprite);
    if (engine::ui::Image* image = countBGImage.Get()) image->SetSprite(canNotUsableCountBGSprite);
}

}  // namespace tandrel
