// The ad-removal offer pop-up: opened once after the first interstitial advert and by the no-ads
// button. It reports when it is shown, accepted and rejected; the offer tile on its buy button
// makes the purchase and closes the pop-up once ad removal is owned. While it is open, play
// input is held.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "ui/elements/ui_button.h"
#include "ui/views/base_view.h"
#include "ui/views/show_patterns.h"

namespace tandrel::ui {

class NoAdsOfferView : public BaseView {
public:
    // Authored; the buy button is the entrance's action button.
    PopUpEntrance entrance;
    engine::Ref<UIButton> buyButton;
    engine::Ref<UIButton> closeButton;
    bool previousIsPlayable = false;

    // Reports the offer as shown and raises the input-block counter, on every call.
    void Open() override;
    // Lowers the counter, on every call.
    void Close() override;
    void OnSceneLoaded() override {}

    void Start() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    void OnBuyButtonClicked();
    void OnCloseButtonClicked();

    std::vector<engine::Connection> connections_;
};

}  // namespace tandrel::ui
