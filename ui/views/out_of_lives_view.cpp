/*
 * Runs the out-of-lives pop-up and turns the result of a rewarded advert into a heart. A finished
 * advert goes from OnRewardedComplete to RewardedComplete, which flies the "+1", adds the heart
 * when it lands and closes the pop-up at the end. isGettingRewardAnimation is raised for that time
 * and holds the buttons back.
 */
#include "ui/views/out_of_lives_view.h"

#include "economy/currency_manager.h"
#include "economy/mirevault.h"
#include "economy/params.h"
#include "managers/level_manager.h"
#include "managers/ui_manager.h"
#include "ui/views/leave_level_view.h"
#include "ui/views/pop_up_steps.h"

namespace tandrel::ui {

namespace {

void Report(const char* event) {
    managers::LevelManager* levels = managers::LevelManager::Instance();
    economy::Mirevault::Event(event, levels ? levels->FakeLevelNumber() : 0,
                              economy::Params::New().Set("source", "heart_refill_rewarded"));
}

}  // namespace

void OutOfLivesView::Start() {
    if (!Register()) return;
    auto bind = [this](const engine::Ref<UIButton>& ref, auto action) {
        if (UIButton* b = ref.Get())
            connections_.push_back(b->onClick.Connect([this, action] {
                // Checked at click time for all three buttons, so a tap during the flight cannot
                // close the pop-up before the sequence does.
                if (isGettingRewardAnimation) return;
                LightHaptic();
                action();
            }));
    };
    bind(buyButton, [this] { OnBuyButtonClicked(); });
    bind(rewardedButton, [this] { OnRewardedButtonClicked(); });
    bind(closeButton, [this] { Close(); });
    entrance.RecordTargets();
    if (engine::ui::Label* icon = plusOneIcon.Get()) {
        // Recorded while the icon still sits at its authored place; RewardedComplete starts each
        // flight from here.
        startPlusOneIconLocalPosition = engine::ui::GetRect(icon->gameObject())->anchoredPosition();
        icon->gameObject().SetActive(false);
    }
}

void OutOfLivesView::OnDestroy() {
    connections_.clear();
}

void OutOfLivesView::Close() {
    if (isLoadingFromRestart)
        if (managers::UIManager* registry = managers::UIManager::Instance())
            if (BaseView* leave = registry->GetView(enums::ViewType::LeaveLevel);
                leave && dynamic_cast<LeaveLevelView*>(leave))
                leave->Close();
    // Reset so that a later opening from elsewhere does not close a leave-level pop-up too.
    isLoadingFromRestart = false;
    BaseView::Close();
}

void OutOfLivesView::Refresh() {
    if (CoinCurrencyHolder* coins = currencyHolder.Get()) coins->IncreaseCoinWithoutAnimation();
    entrance.Refresh();
}

void OutOfLivesView::PlayShowAnimation() {
    showAnimationSequence = entrance.Play(this);
}

void OutOfLivesView::OnRewardedButtonClicked() {
    Report("rw_ad_tapped");
}

void OutOfLivesView::OnRewardedComplete(economy::PWRewardedAdResult result) {
    switch (result) {
        case economy::PWRewardedAdResult::Failed:
            Report("rw_ad_failed");
            break;
        case economy::PWRewardedAdResult::Skipped:
            Report("rw_ad_skipped");
            break;
        case economy::PWRewardedAdResult::Finished:
            Report("rw_ad_completed");
            RewardedComplete();
            break;
    }
}

void OutOfLivesView::RewardedComplete() {
    engine::ui::Canvas* c = canvas.Get();
    // One step up for the flight, taken back when it ends: order 5 becomes 6, then 5 again.
    if (c) c->SetSortingOrder(c->sortingOrder() + 1);
    isGettingRewardAnimation = true;
    engine::ui::Label* icon = plusOneIcon.Get();
    if (icon) {
        // An earlier flight leaves the icon moved, shrunk and faded, so position, alpha and scale
        // are all set back before it is shown.
        engine::ui::GetRect(icon->gameObject())->SetAnchoredPosition(startPlusOneIconLocalPosition);
        icon->SetAlpha(startPlusOneIconAlpha);
        icon->transform().SetLocalScale(engine::Vec3(startPlusOneIconScale));
        icon->gameObject().SetActive(true);
    }
    // The heart is added when the move ends, not when the whole sequence does: with the default
    // timings it lands at 0.6 s and the pop-up closes at 0.8 s. The callback captures nothing of
    // the view and looks the wallet up at landing.
    plusOneSequence_ = plusOneFlight.Play(icon, *engine::ui::GetRect(gameObject()), [] {
        if (economy::CurrencyManager* wallet = economy::CurrencyManager::Instance())
            wallet->AddCurrency("heartCurrency", 1);
    });
    plusOneSequence_.OnComplete([this] {
        isGettingRewardAnimation = false;
        if (engine::ui::Label* flown = plusOneIcon.Get()) flown->gameObject().SetActive(false);
        if (engine::ui::Canvas* own = canvas.Get()) own->SetSortingOrder(own->sortingOrder() - 1);
        Close();
    });
    // The completion callback uses this view, so the sequence is linked to it.
    plusOneSequence_.SetLink(this);
}

}  // namespace tandrel::ui
