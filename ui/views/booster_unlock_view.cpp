/*
 * Shows the booster that the manager holds as just unlocked and, on closing, sends its picture to
 * that booster's button. The flight really moves the picture: PlayCloseAnimation puts it under the
 * button's icon, resizes it and hides it at the end. Refresh therefore begins each opening by
 * undoing all of this from the parent, size and position recorded in Start. The manager's record
 * is read at opening and again at closing, so it has to stay the same in between for the picture
 * to reach the right button.
 */
#include "ui/views/booster_unlock_view.h"

#include "engine/core/log.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/ui_tweens.h"
#include "managers/booster_button.h"
#include "managers/booster_manager.h"
#include "managers/input_manager.h"
#include "ui/views/booster_buy_view.h"

namespace tandrel::ui {

using enums::BoosterObjectEnum;
using managers::BoosterManager;

namespace {
// The block is a count and not a flag, so several holders can overlap: from 1, an opening makes it
// 2 and the closing brings it back to 1.
void AddToInputBlock(int delta) {
    if (managers::InputManager* input = managers::InputManager::Instance())
        input->manualInputBlockCounter += delta;
}

// The result is null for None and also when the manager's reference for that booster is empty, so
// callers have to check it.
BoosterButton* ButtonOf(const BoosterManager& manager, BoosterObjectEnum booster) {
    switch (booster) {
        case BoosterObjectEnum::Vacuum:
            return manager.vacuumBoosterButton.Get();
        case BoosterObjectEnum::Hammer:
            return manager.hammerBoosterButton.Get();
        case BoosterObjectEnum::Time:
            return manager.timeBoosterButton.Get();
        case BoosterObjectEnum::Shuffle:
            return manager.shuffleBoosterButton.Get();
        case BoosterObjectEnum::None:
            break;
    }
    return nullptr;
}
}  // namespace

void BoosterUnlockView::Start() {
    if (!Register()) return;
    hapticManager = managers::HapticManager::Instance();
    if (engine::ui::Button* button = closeButton.Get()) {
        closeConnection_ = button->onClick.Connect([this] {
            if (managers::HapticManager* haptics = hapticManager.Get())
                haptics->TriggerHaptic(managers::HapticType::LightImpact);
            Close();
        });
    }
    if (engine::ui::Image* bg = background.Get()) targetBackgroundAlphaAmount = bg->alpha();
    if (engine::ui::Image* shine = shineImage.Get())
        targetShineImageScale = shine->transform().localScale().x;
    if (engine::ui::Image* image = boosterImage.Get()) {
        targetBoosterImageScale = image->transform().localScale().x;
        // Parent, local position and size together describe the picture's home. They must be read
        // before the first flight changes them.
        if (engine::Transform* parent = image->transform().parent())
            boosterImageDefaultParent = engine::ui::GetRect(parent->gameObject());
        boosterImageDefaultLocalPosition = image->transform().localPosition();
    }
    if (engine::ui::RectTransform* rt = boosterImageRectTransform.Get()) boosterImageDefaultSize = rt->size();
}

void BoosterUnlockView::Open() {
    // A repeated Open stops here, so it does not add a second block that one Close could not
    // remove.
    if (isOpen) return;
    BaseView::Open();
    AddToInputBlock(1);
}

void BoosterUnlockView::Close() {
    BaseView::Close();
    // The turning loops without end and is not part of showAnimationSequence, so the base Close
    // does not stop it.
    if (shineImageRotateTween.IsActive()) shineImageRotateTween.Kill(false);
    PlayCloseAnimation();
    AddToInputBlock(-1);
}

void BoosterUnlockView::Refresh() {
    if (engine::ui::Image* bg = background.Get()) bg->SetAlpha(startBackgroundAlphaAmount);
    if (engine::ui::Image* shine = shineImage.Get())
        shine->transform().SetLocalScale(engine::Vec3(startShineImageScale));
    engine::ui::Image* image = boosterImage.Get();
    if (image) {
        engine::Transform& t = image->transform();
        // A flight from the last closing may still be under way. Left running, it would drag the
        // picture off again and hide it in the reopened pop-up.
        engine::tween::KillTweensOf(&t);
        t.SetLocalScale(engine::Vec3(startBoosterImageScale));
        // The end of a flight switches the picture off.
        image->gameObject().SetActive(true);
        if (engine::ui::RectTransform* home = boosterImageDefaultParent.Get())
            t.SetParent(&home->transform(), false);
        if (engine::ui::RectTransform* rt = boosterImageRectTransform.Get()) {
            // The resizing acts on the rectangle and not on the transform, so it needs a kill of
            // its own.
            engine::tween::KillTweensOf(rt);
            rt->SetSize(boosterImageDefaultSize);
        }
        // Set after the change of parent, because a local position only has meaning relative to
        // the parent.
        t.SetLocalPosition(boosterImageDefaultLocalPosition);
    }
    const BoosterManager* manager = BoosterManager::Instance();
    const data::BoosterUnlockData* record = manager ? manager->unlockedBoosterUnlockData : nullptr;
    if (!record) return;
    // The same words as the purchase pop-up's, with the time the booster really freezes.
    if (engine::ui::Label* label = boosterDescriptionText.Get())
        label->SetText(BoosterBuyView::DescriptionOf(*record));
    if (image) image->SetSprite(record->BoosterSprite());
}

void BoosterUnlockView::PlayShowAnimation() {
    // Each step is appended, so they run one after another: with the default times 0.25 s, 0.35 s
    // and 0.4 s, one second in all.
    auto sequence = engine::tween::NewSequence();
    if (engine::ui::Image* bg = background.Get())
        sequence.Append(engine::ui::FadeTo(*bg, targetBackgroundAlphaAmount, backgroundFadeInDuration)
                            .SetEase(backgroundFadeInEase));
    if (engine::ui::Image* image = boosterImage.Get())
        sequence.Append(
            engine::tween::ScaleTo(image->transform(), targetBoosterImageScale, boosterImageScaleUpDuration)
                .SetEase(boosterImageScaleUpEase));
    if (engine::ui::Image* shine = shineImage.Get()) {
        sequence.Append(
            engine::tween::ScaleTo(shine->transform(), targetShineImageScale, shineImageScaleUpDuration)
                .SetEase(shineImageScaleUpEase));
        // Turns beside the sequence and not in it, since an endless loop would keep the sequence
        // from finishing. Being relative, each loop adds a full 360 degrees, and the restart lands
        // on the same angle without a visible jump.
        shineImageRotateTween =
            engine::tween::LocalRotateTo(shine->transform(), {0, 0, 360}, shineImageRotateDuration,
                                         engine::tween::RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(shineImageRotateEase)
                .SetLoops(-1, engine::tween::LoopType::Restart);
    }
    showAnimationSequence = sequence.SetLink(&gameObject());
}

void BoosterUnlockView::PlayCloseAnimation() {
    const BoosterManager* manager = BoosterManager::Instance();
    const data::BoosterUnlockData* record = manager ? manager->unlockedBoosterUnlockData : nullptr;
    engine::Ref<BoosterButton> button =
        manager && record ? ButtonOf(*manager, record->BoosterEnum()) : nullptr;
    if (!button) engine::Log::Error("Unlocked button is null. Fix this");

    if (engine::ui::Image* image = boosterImage.Get()) {
        engine::Transform& t = image->transform();
        // Keeping the world position stops the picture from jumping when its parent changes. Local
        // zero, the target of the move below, then means the icon's own origin.
        if (BoosterButton* b = button.Get())
            if (engine::ui::Image* icon = b->iconImage.Get()) t.SetParent(&icon->transform(), true);
        if (engine::ui::RectTransform* rt = boosterImageRectTransform.Get()) {
            // Read after the change of parent, so the picture shrinks or grows to the icon's size.
            // Without a button the parent is unchanged, and its size is used.
            const engine::ui::RectTransform* parentRect =
                t.parent() ? engine::ui::GetRect(t.parent()->gameObject()) : nullptr;
            if (parentRect) engine::ui::SizeTo(*rt, parentRect->size(), shineImageScaleUpDuration);
        }
        // The flight outlasts this call, and the picture or button may be destroyed before it
        // ends. The lambda therefore holds references and checks them when it runs.
        engine::Ref<engine::ui::Image> imageRef = image;
        // The move waits for the resizing to finish: with the default 0.4 s, the picture arrives
        // after 0.75 s.
        engine::tween::LocalMoveTo(t, {0, 0, 0}, 0.35f)
            .SetDelay(shineImageScaleUpDuration)
            .OnComplete([imageRef, button] {
                if (engine::ui::Image* im = imageRef.Get()) im->gameObject().SetActive(false);
                if (BoosterButton* b = button.Get()) b->PlayParticle();
            });
    }
    auto sequence = engine::tween::NewSequence();
    if (engine::ui::Image* bg = background.Get())
        sequence.Append(
            engine::ui::FadeTo(*bg, 0.0f, backgroundFadeInDuration).SetEase(backgroundFadeInEase));
    if (engine::ui::Image* shine = shineImage.Get())
        sequence.Join(engine::tween::ScaleTo(shine->transform(), 0.0f, shineImageScaleUpDuration)
                          .SetEase(shineImageScaleUpEase));
    sequence.SetLink(&gameObject());
}

}  // namespace tandrel::ui
