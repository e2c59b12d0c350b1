/*
 * Shows the ad-removal offer, reports what the player does with it and blocks play input from Open
 * to Close. Start wires the buttons and records the entrance's targets, which Refresh and
 * PlayShowAnimation then rely on.
 */
#include "ui/views/no_ads_offer_view.h"

#include "economy/mirevault.h"
#include "economy/params.h"
#include "managers/level_manager.h"
#include "ui/views/pop_up_steps.h"

namespace tandrel::ui {

namespace {

// Without a level manager the report carries level 0.
void Report(const char* event) {
    const managers::LevelManager* levels = managers::LevelManager::Instance();
    economy::Mirevault::Event(event, levels ? levels->FakeLevelNumber() : 0,
                              economy::Params::New().Set("type", "no_ads_offer"));
}

}  // namespace

void NoAdsOfferView::Start() {
    if (!Register()) return;
    if (UIButton* b = buyButton.Get())
        connections_.push_back(b->onClick.Connect([this] { OnBuyButtonClicked(); }));
    if (UIButton* b = closeButton.Get())
        connections_.push_back(b->onClick.Connect([this] { OnCloseButtonClicked(); }));
    entrance.RecordTargets();
}

void NoAdsOfferView::OnDestroy() {
    connections_.clear();
}

void NoAdsOfferView::Open() {
    BaseView::Open();
    Report("offer_shown");
    MoveInputBlock(+1);
}

void NoAdsOfferView::Close() {
    BaseView::Close();
    MoveInputBlock(-1);
}

void NoAdsOfferView::Refresh() {
    entrance.Refresh();
}

void NoAdsOfferView::PlayShowAnimation() {
    showAnimationSequence = entrance.Play(this);
}

void NoAdsOfferView::OnBuyButtonClicked() {
    Report("offer_accepted");
}

// The rejection is reported here and not in Close, so closing the pop-up by another path, as after
// a purchase, does not count as one.
void NoAdsOfferView::OnCloseButtonClicked() {
    LightHaptic();
    Close();
    Report("offer_rejected");
}

}  // namespace tandrel::ui
