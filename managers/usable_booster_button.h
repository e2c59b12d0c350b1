// The hammer and time buttons can look unusable (greyed pictures and count) and usable again;
// this holds the two looks they share.
#pragma once

#include "engine/math/math.h"
#include "managers/booster_button.h"

namespace tandrel {

class UsableBoosterButton : public BoosterButton {
public:
    // Authored: the unusable look.
    engine::Color canNotUsableTextColor = engine::Color::White();
    engine::ui::Sprite canNotUsableIconSprite;
    engine::ui::Sprite canNotUsableButtonSprite;
    engine::ui::Sprite canNotUsableCountBGSprite;

protected:
    // Copies the start look (count colour and the three pictures).
    void CopyStartLook();
    // The start look back; the count when the booster's stock is above 0, else the "+" marker.
    // Nothing while the booster is locked.
    void SetButtonStateUsable();
    // The unusable look; refused with a log line once the level is complete.
    void SetButtonStateUnusable();
    // Whether the booster is locked, as this button reads it.
    virtual bool IsLockedForLook() const { return _isLocked; }
    // Whether the unusable look is refused while the booster is locked.
    virtual bool UnusableNeedsUnlock() const { return false; }
    // The word the refusal's log line names the booster by.
    virtual const char* LogName() const = 0;

    engine::Color _textStartColor = engine::Color::White();
    engine::ui::Sprite _buttonStartSprite;
    engine::ui::Sprite _countBGStartSprite;
};

}  // namespace tandrel
