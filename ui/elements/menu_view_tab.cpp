/*
 * Runs one tab of the menu's row, from its registration to its animations. After a frame's wait
 * the tab finds the menu, registers with it and records the icon's resting scale and height, which
 * the deselect animation returns to. A click doesn't select the tab directly: it asks the menu to
 * load the page, and isOpen changes in the select and deselect animations. Those two drive the
 * same icon, so each stops both sequences before it starts its own.
 */
#include "ui/elements/menu_view_tab.h"

#include "engine/core/log.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/ui_tweens.h"
#include "managers/ui_manager.h"
#include "ui/views/menu_view.h"

namespace tandrel::ui {

namespace {

// Gives null both for a missing label and for one without a rect; callers then skip the icon's
// animation.
engine::ui::RectTransform* RectOf(const engine::Ref<engine::ui::Label>& label) {
    engine::ui::Label* l = label.Get();
    return l ? engine::ui::GetRect(l->gameObject()) : nullptr;
}

// A handle whose sequence isn't active is left alone, so this can be called before the first
// animation.
void Stop(engine::tween::Sequence& sequence) {
    if (sequence.IsActive()) sequence.Kill(false);
}

}  // namespace

void MenuViewTab::Start() {
    engine::tasks::StartRoutine(this, StartRoutine());
}

engine::tasks::Task MenuViewTab::StartRoutine() {
    // The menu registers with the registry in its own start-up; a frame later it is there.
    co_await engine::tasks::EndOfFrame();
    managers::UIManager* registry = managers::UIManager::Instance();
    MenuView* menu = registry ? registry->GetView<MenuView>(enums::ViewType::Menu) : nullptr;
    menuView = menu;
    // A Lock tab leaves with menuView set but no resting values recorded, so its bounce uses the
    // default scale of 1.
    if (menuViewType == enums::MenuViewType::Lock) co_return;
    if (!menu) {
        engine::Log::Error("Menu tab '" + gameObject().name() + "' found no menu view; it does not register");
        co_return;
    }
    menu->RegisterMenuViewTab(menuViewType, this);
    if (engine::ui::RectTransform* r = RectOf(icon)) {
        // The x scale stands for the whole icon, since the animations scale it by a single number.
        startIconScale = r->transform().localScale().x;
        startIconYPosition = r->anchoredPosition().y;
    }
}

void MenuViewTab::OnPointerClick(engine::ui::PointerEventData&) {
    // A tap on the open tab ends here too, so its page isn't loaded again.
    if (isLocked || isOpen) {
        PlayInvalidAnimation();
        return;
    }
    if (managers::UIManager* registry = managers::UIManager::Instance()) {
        // Only the pop-ups that are open close: closing a closed one would move the game state
        // and the input-block counter behind the menu.
        for (enums::ViewType type : {enums::ViewType::ShopInGame, enums::ViewType::OutOfLives,
                                     enums::ViewType::SettingsInHome, enums::ViewType::NoAdsOffer})
            if (BaseView* view = registry->GetView(type); view && view->IsOpen()) view->Close();
    }
    // isOpen is left as it is here; PlayTabSelectAnimation sets it.
    if (MenuView* menu = menuView.Get()) menu->LoadMenuView(menuViewType);
}

void MenuViewTab::PlayInvalidAnimation() {
    Stop(invalidAnimationSequence);
    engine::ui::RectTransform* r = RectOf(icon);
    if (!r) return;
    // The bounce starts from the size that fits the tab's state, not from the icon's current
    // scale, so repeated taps don't build up. By default an open tab peaks at 1.25 * 1.15 = 1.4375
    // and returns to 1.25; a closed one with a start scale of 1 peaks at 1.15.
    const float base = isOpen ? targetIconScale : startIconScale;
    invalidAnimationSequence = engine::tween::NewSequence();
    invalidAnimationSequence.Append(engine::tween::ScaleTo(r->transform(),
                                                           base * invalidAnimationIconUpScaleModifier,
                                                           invalidAnimationIconScaleUpDuration)
                                        .SetEase(invalidAnimationIconScaleUpEase));
    invalidAnimationSequence.Append(
        engine::tween::ScaleTo(r->transform(), base, invalidAnimationIconScaleDownDuration)
            .SetEase(invalidAnimationIconScaleDownEase));
    invalidAnimationSequence.SetLink(this);
}

void MenuViewTab::PlayTabSelectAnimation() {
    // Set before the icon is looked up, so the state is right even when there is nothing to
    // animate.
    isOpen = true;
    Stop(tabSelectAnimationSequence);
    Stop(tabDeselectAnimationSequence);
    engine::ui::RectTransform* r = RectOf(icon);
    if (!r) return;
    tabSelectAnimationSequence = engine::tween::NewSequence();
    tabSelectAnimationSequence.SetDelay(delay1);
    bool first = true;
    // The highlight may be missing, so whichever tween comes first opens the sequence and the
    // later ones run alongside it.
    auto together = [&](engine::tween::Tween t) {
        if (first) {
            tabSelectAnimationSequence.Append(t);
        } else {
            tabSelectAnimationSequence.Join(t);
        }
        first = false;
    };
    // The highlight and the tabs share the row, so the tab's place in the row is where the
    // highlight goes; it stays right when the screen turns round.
    if (MenuView* menu = menuView.Get())
        if (engine::ui::RectTransform* highlight = menu->SelectedTabBackground())
            if (engine::ui::RectTransform* own = engine::ui::GetRect(gameObject()))
                together(engine::ui::AnchorPosX(*highlight, own->anchoredPosition().x,
                                                selectedTabBackgroundMoveDuration)
                             .SetEase(selectedTabBackgroundMoveEase));
    together(engine::tween::ScaleTo(r->transform(), targetIconScale, iconScaleUpDuration)
                 .SetEase(iconScaleUpEase));
    together(engine::ui::AnchorPosY(*r, targetIconYPosition, iconMoveDuration).SetEase(iconMoveEase));
    // The callback is appended, not joined, so the label appears once the longest tween has ended:
    // after 0.25 seconds by default with the highlight, or 0.2 without it, plus delay1.
    tabSelectAnimationSequence.AppendCallback([this] {
        if (engine::ui::Label* label = text.Get()) label->gameObject().SetActive(true);
    });
    tabSelectAnimationSequence.SetLink(this);
}

void MenuViewTab::PlayTabDeselectAnimation() {
    isOpen = false;
    // Killing the select sequence also drops its pending callback, which could otherwise show the
    // label on a tab that has already closed.
    Stop(tabSelectAnimationSequence);
    Stop(tabDeselectAnimationSequence);
    // The label goes at once, while on selection it waits for the movement to end.
    if (engine::ui::Label* label = text.Get()) label->gameObject().SetActive(false);
    engine::ui::RectTransform* r = RectOf(icon);
    if (!r) return;
    tabDeselectAnimationSequence = engine::tween::NewSequence();
    tabDeselectAnimationSequence.Append(
        engine::tween::ScaleTo(r->transform(), startIconScale, iconScaleDownDuration)
            .SetEase(iconScaleDownEase));
    // Joined to the shrinking, so both start together; by default the icon reaches its size after
    // 0.15 seconds and its height after 0.2.
    tabDeselectAnimationSequence.Join(
        engine::ui::AnchorPosY(*r, startIconYPosition, iconMoveDuration).SetEase(iconMoveEase));
    tabDeselectAnimationSequence.SetLink(this);
}

}  // namespace tandrel::ui
