// The menu's home page: the coins, the hearts, the path of level bubbles around the level to
// play, the settings button and the play button. Play goes back to the level while the player
// has a heart (or endless lives); otherwise the refusal is reported and out-of-lives opens.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/scroll_rect.h"
#include "ui/elements/coin_currency_holder.h"
#include "ui/elements/heart_holder.h"
#include "ui/elements/level_display.h"
#include "ui/elements/ui_button.h"
#include "ui/views/menu_view.h"
#include "ui/views/show_patterns.h"

namespace tandrel::ui {

class MenuHomeView : public MenuBaseView {
public:
    // Top to bottom; bubble 5 shows the displayed level.
    std::vector<engine::Ref<LevelDisplay>> levelDisplaysUpToBottom;
    engine::Ref<UIButton> playButton;
    engine::Ref<UIButton> settingsButton;
    engine::Ref<CoinCurrencyHolder> coinCurrencyHolder;
    // The hearts and the time to the next one, shown anew at every opening.
    engine::Ref<HeartHolder> heartHolder;
    // Shown only once the no-ads offer has been shown.
    std::vector<engine::Ref<engine::GameObject>> noAdsRelatedElements;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> scrollRectTransform;
    engine::Ref<engine::ui::RectTransform> scrollRectContent;
    ContentPop contentPop;

    static constexpr int kDisplayedLevelBubble = 5;

    void Close() override;
    // The path drops in from above and the level to play glows again when it lands.
    void PlayLevelCompleteAnimation();
    void OnPlayButton();

    void Start() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    void RefreshLevelPath();
    void RefreshNoAdsElements();

    engine::Connection playConnection_;
    engine::Connection settingsConnection_;
};

}  // namespace tandrel::ui
