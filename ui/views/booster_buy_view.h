// The pop-up that sells one use of a booster for coins when its button is tapped without
// stock: the booster's name, picture, description and price, and the player's coins. Buying
// pays and fires the booster at once as a free use; with too few coins the in-game shop opens.
// It neither blocks input nor changes the game state while open.
#pragma once

#include <cstdint>
#include <vector>

#include "data/booster_unlock_data.h"
#include "engine/core/event.h"
#include "engine/tween/easing.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "managers/booster_button.h"
#include "managers/haptic_manager.h"
#include "managers/level_manager.h"
#include "ui/elements/coin_currency_holder.h"
#include "ui/elements/ui_button.h"
#include "ui/views/base_view.h"

namespace tandrel::economy {
class CurrencyManager;
}

namespace tandrel::ui {

class BoosterBuyView : public BaseView {
public:
    // Authored.
    engine::Ref<CoinCurrencyHolder> currencyHolder;
    engine::Ref<UIButton> buyButton;
    engine::Ref<UIButton> closeButton;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::RectTransform> mainPanel;
    engine::Ref<engine::ui::RectTransform> header;
    engine::Ref<engine::ui::Image> boosterImage;
    engine::Ref<engine::ui::Label> boosterDescriptionText;
    engine::Ref<engine::ui::Label> boosterHeaderText;
    engine::Ref<engine::ui::Label> costText;
    engine::Ref<engine::ui::Image> buyButtonImage;

    // From a buy press until the next refresh or a refused purchase.
    bool isPressedButton = false;

    float startBackgroundAlpha = 0.0f;
    float startPanelScale = 0.6f;
    float startHeaderHolderScaleX = 0.0f;
    float startCloseButtonScale = 0.0f;
    float startBoosterImageScale = 0.0f;

    float backgroundFadeInDuration = 0.2f;
    engine::tween::Ease backgroundFadeInEase = engine::tween::Ease::OutQuad;
    float boosterImageScaleUpDuration = 0.3f;
    engine::tween::Ease boosterImageScaleUpEase = engine::tween::Ease::OutBack;
    float panelScaleUpDuration = 0.25f;
    engine::tween::Ease panelScaleUpEase = engine::tween::Ease::OutBack;
    float midDelay = 0.0f;
    float headerHolderScaleUpDuration = 0.2f;
    engine::tween::Ease headerHolderScaleUpEase = engine::tween::Ease::OutQuad;
    float closeButtonScaleUpDuration = 0.2f;
    engine::tween::Ease closeButtonScaleUpEase = engine::tween::Ease::OutBack;

    // Recorded at start-up from the authored look.
    float targetBackgroundAlpha = 1.0f;
    float targetPanelScale = 1.0f;
    float targetHeaderHolderScaleX = 1.0f;
    float targetCloseButtonScale = 1.0f;
    float targetBoosterImageScale = 1.0f;

    // The coin price of one use of any booster.
    int32_t cost = 100;

    void Open() override;
    void Close() override;
    // A booster can no longer be bought once the level is over or another loads: the pop-up goes.
    void OnSceneLoaded() override;

    // The booster on sale: the one the pop-up was opened for.
    const data::BoosterUnlockData* Offered() const { return offeredData_; }
    // The header's name of a booster ("Vacuum", "Hammer", "TIME", "Shuffle").
    static std::string HeaderName(enums::BoosterObjectEnum booster);
    // The description shown: the time booster's adds how long it really freezes the timer.
    static std::string DescriptionOf(const data::BoosterUnlockData& record);

protected:
    void Start() override;
    void OnDestroy() override;
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    void Buy();
    engine::tasks::Task CloseAfterFade();
    void CloseWhenLevelEnds();

    engine::Ref<managers::LevelManager> _levelManager;
    engine::Ref<economy::CurrencyManager> _currencyManager;
    engine::Ref<managers::HapticManager> _hapticManager;
    engine::tween::Sequence closeAnimationSequence;
    // Taken when the pop-up opens: a tap on another empty button meanwhile changes the booster
    // manager's selection, not what this pop-up sells.
    const data::BoosterUnlockData* offeredData_ = nullptr;
    engine::Ref<BoosterButton> offeredButton_;
    bool closing_ = false;
    engine::Connection closeConnection_;
    engine::Connection buyConnection_;
    std::vector<engine::Connection> levelEndConnections_;
};

}  // namespace tandrel::ui
