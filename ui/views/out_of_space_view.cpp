/*
 * Runs the out-of-space pop-up, where the player either fails the level or pays to go on. Refresh
 * squeezes the header and reads the price, PlayShowAnimation widens the header again, and the two
 * button handlers close the pop-up and carry out the choice. Open and Close each move the
 * input-block counter, so they must be paired.
 */
#include "ui/views/out_of_space_view.h"

#include <string>

#include "engine/tween/shortcuts.h"
#include "managers/booster_button.h"
#include "managers/booster_manager.h"
#include "ui/views/pop_up_steps.h"
#include "ui/views/revive_steps.h"

namespace tandrel::ui {

namespace {

void SetHeaderScaleX(const engine::Ref<engine::ui::RectTransform>& header, float x) {
    if (engine::ui::RectTransform* rect = header.Get()) {
        engine::Vec3 scale = rect->transform().localScale();
        scale.x = x;
        rect->transform().SetLocalScale(scale);
    }
}

}  // namespace

void OutOfSpaceView::Start() {
    if (!Register()) return;
    if (engine::ui::Label* text = costText.Get()) text->SetText(std::to_string(cost));
    // Has to run before the first Refresh, which sets the header to startHeaderHolderScaleX.
    // Recorded later, the target would be 0 with the default and the header would stay collapsed.
    if (const engine::ui::RectTransform* rect = header.Get())
        targetHeaderHolderScaleX = rect->transform().localScale().x;
    if (UIButton* b = closeButton.Get())
        connections_.push_back(b->onClick.Connect([this] { OnCloseButton(); }));
    if (UIButton* b = reviveButton.Get())
        connections_.push_back(b->onClick.Connect([this] { OnReviveButton(); }));
}

void OutOfSpaceView::OnDestroy() {
    connections_.clear();
}

void OutOfSpaceView::Open() {
    BaseView::Open();
    MoveInputBlock(+1);
}

void OutOfSpaceView::Close() {
    BaseView::Close();
    MoveInputBlock(-1);
}

void OutOfSpaceView::Refresh() {
    SetHeaderScaleX(header, startHeaderHolderScaleX);
    // Kept in cost, so OnReviveButton checks and charges the same price the label was refreshed
    // with.
    cost = RefreshReviveCost(costText.Get());
}

void OutOfSpaceView::PlayShowAnimation() {
    showAnimationSequence = engine::tween::NewSequence();
    if (engine::ui::RectTransform* rect = header.Get()) {
        // Height and depth are taken from the header as it stands, so only the width moves: from 0
        // to 1 with the default values.
        engine::Vec3 target = rect->transform().localScale();
        target.x = targetHeaderHolderScaleX;
        showAnimationSequence.Append(
            engine::tween::ScaleTo(rect->transform(), target, headerHolderScaleUpDuration)
                .SetEase(headerHolderScaleUpEase));
    }
    showAnimationSequence.SetLink(this);
}

void OutOfSpaceView::OnCloseButton() {
    LightHaptic();
    ReportLevelEvent("out_of_space_screen_cancelled");
    FailUnlessEnded(managers::LevelFailType::NoSpaceLeft);
    Close();
}

void OutOfSpaceView::OnReviveButton() {
    if (!ReviveAffordable(cost)) return;
    Close();
    PayRevive(cost);
    // Sent after PayRevive, so the balances are read once the payment step has run. The parameters
    // need to last only for this statement, as ReportLevelEvent does not keep the pointer.
    ReportLevelEvent("keep_playing_purchased", &economy::Params::New()
                                                    .Set("money", Balance("coinCurrency"))
                                                    .Set("heart", Balance("heartCurrency"))
                                                    .Set("cost", cost));
    CountRevive();
    // Free, through the shuffle button's own click gate.
    managers::BoosterManager* boosters = managers::BoosterManager::Instance();
    FireBoosterForRevive(boosters ? boosters->shuffleBoosterButton.Get() : nullptr, false, "shuffle");
}

}  // namespace tandrel::ui
