/*
 * Offers one use of the selected booster and carries out the sale. Opening goes through the base
 * class, which calls Refresh to set the start look, copy the booster manager's selection and wire
 * the buy button, then PlayShowAnimation to move to the look recorded in Start. Buy checks the
 * offer, the coins and the button, in that order, before it takes any money. Closing is delayed:
 * Close only starts a fade, and the view counts as open until CloseAfterFade reaches the base
 * Close. The flags isPressedButton and closing_ keep further presses out meanwhile.
 */
#include "ui/views/booster_buy_view.h"

#include "economy/currency_manager.h"
#include "economy/mirevault.h"
#include "economy/params.h"
#include "engine/core/log.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/wait_tween.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/ui_tweens.h"
#include "managers/booster_manager.h"
#include "managers/game_manager.h"
#include "managers/time_booster_frozen_timer.h"
#include "managers/ui_manager.h"

namespace tandrel::ui {

using enums::BoosterObjectEnum;
using managers::BoosterManager;

namespace {
constexpr const char* kCoins = "coinCurrency";

void SetUniformScale(engine::Transform& t, float scale) {
    t.SetLocalScale(engine::Vec3(scale));
}
}  // namespace

// The switch has no default, so a compiler can warn when a new booster is not listed. None and
// unlisted values both end at the last return.
std::string BoosterBuyView::HeaderName(BoosterObjectEnum booster) {
    switch (booster) {
        case BoosterObjectEnum::Vacuum:
            return "Vacuum";
        case BoosterObjectEnum::Hammer:
            return "Hammer";
        case BoosterObjectEnum::Time:
            return "TIME";
        case BoosterObjectEnum::Shuffle:
            return "Shuffle";
        case BoosterObjectEnum::None:
            break;
    }
    return "None";
}

std::string BoosterBuyView::DescriptionOf(const data::BoosterUnlockData& record) {
    std::string text = record.Description();
    if (record.BoosterEnum() == BoosterObjectEnum::Time) {
        // Appended piece by piece: GCC's -O3 reports a false overlap for "literal" + std::string&&.
        text += '\n';
        text += std::to_string(static_cast<int>(TimeBoosterFrozenTimer::kSecondsPerUse));
        text += " seconds";
    }
    return text;
}

void BoosterBuyView::Start() {
    // A view that the registry did not accept stays unwired: it records no look and listens to no
    // button or level event.
    if (!Register()) return;
    _levelManager = managers::LevelManager::Instance();
    _currencyManager = economy::CurrencyManager::Instance();
    _hapticManager = managers::HapticManager::Instance();
    // The authored look has to be read before the first Refresh, which overwrites these same
    // values with the start ones. One axis is enough for the scales, because Refresh sets them
    // evenly on all axes; the header is animated on x alone.
    if (engine::ui::Image* bg = background.Get()) targetBackgroundAlpha = bg->alpha();
    if (engine::ui::Image* image = boosterImage.Get())
        targetBoosterImageScale = image->transform().localScale().x;
    if (engine::ui::RectTransform* panel = mainPanel.Get())
        targetPanelScale = panel->transform().localScale().x;
    if (engine::ui::RectTransform* h = header.Get()) targetHeaderHolderScaleX = h->transform().localScale().x;
    if (UIButton* close = closeButton.Get()) {
        targetCloseButtonScale = close->transform().localScale().x;
        closeConnection_ = close->onClick.Connect([this] {
            if (managers::HapticManager* haptics = _hapticManager.Get())
                haptics->TriggerHaptic(managers::HapticType::LightImpact);
            Close();
        });
    }
    CloseWhenLevelEnds();
}

void BoosterBuyView::CloseWhenLevelEnds() {
    // Won, lost or restarted, the booster would refuse the use, and a buy press would do nothing
    // over the result screen: the pop-up closes with the level instead.
    levelEndConnections_.clear();
    managers::GameManager* game = managers::GameManager::Instance();
    if (!game) return;
    for (engine::Event<>* end : {&game->OnLevelCompleted, &game->OnLevelFailed, &game->OnLevelRestarted})
        levelEndConnections_.push_back(end->Connect([this] { Close(); }));
}

void BoosterBuyView::OnSceneLoaded() {
    Close();
    // Joined again in case the game manager was made with this scene.
    CloseWhenLevelEnds();
}

void BoosterBuyView::OnDestroy() {
    // The connected lambdas hold a plain pointer to this view, so none of them may outlive it.
    closeConnection_.Reset();
    buyConnection_.Reset();
    levelEndConnections_.clear();
}

void BoosterBuyView::Open() {
    // During the closing fade isOpen is still true, so a request to open in that time is ignored.
    if (isOpen) return;
    closing_ = false;
    BaseView::Open();
}

void BoosterBuyView::Refresh() {
    isPressedButton = false;
    if (CoinCurrencyHolder* holder = currencyHolder.Get()) holder->IncreaseCoinWithoutAnimation();
    // A closing fade still running would pull the background towards 0 against the show animation.
    if (closeAnimationSequence.IsActive()) closeAnimationSequence.Kill(false);

    if (engine::ui::Image* bg = background.Get()) bg->SetAlpha(startBackgroundAlpha);
    if (engine::ui::Image* image = boosterImage.Get())
        SetUniformScale(image->transform(), startBoosterImageScale);
    if (engine::ui::RectTransform* panel = mainPanel.Get())
        SetUniformScale(panel->transform(), startPanelScale);
    if (UIButton* close = closeButton.Get()) SetUniformScale(close->transform(), startCloseButtonScale);
    if (engine::ui::RectTransform* h = header.Get()) {
        // Only x is replaced, so the header unfolds sideways and keeps its height: with the
        // default start value, a scale of (1, 1, 1) becomes (0, 1, 1).
        engine::Vec3 s = h->transform().localScale();
        s.x = startHeaderHolderScaleX;
        h->transform().SetLocalScale(s);
    }

    const BoosterManager* manager = BoosterManager::Instance();
    const data::BoosterUnlockData* record = manager ? manager->selectedBoosterData : nullptr;
    if (!record) return;
    offeredData_ = record;
    offeredButton_ = manager->selectedBoosterButton;
    if (engine::ui::Label* label = boosterDescriptionText.Get()) label->SetText(DescriptionOf(*record));
    if (engine::ui::Image* image = boosterImage.Get()) image->SetSprite(record->BoosterSprite());
    if (engine::ui::Label* label = boosterHeaderText.Get()) label->SetText(HeaderName(record->BoosterEnum()));
    if (engine::ui::Label* label = costText.Get()) label->SetText(std::to_string(cost));
    if (UIButton* buy = buyButton.Get()) {
        buy->SetInteractable(true);
        // Refresh runs at each opening, so the earlier connection is dropped first and one tap
        // reaches Buy once.
        buyConnection_.Reset();
        buyConnection_ = buy->onClick.Connect([this] { Buy(); });
    }
}

void BoosterBuyView::PlayShowAnimation() {
    // Append waits for what came before, Join runs beside the last appended step. With the default
    // times the background and panel take 0.25 s together, the picture and header 0.3 s, and the
    // close button 0.2 s, about 0.75 s in all.
    auto sequence = engine::tween::NewSequence();
    if (engine::ui::Image* bg = background.Get())
        sequence.Append(engine::ui::FadeTo(*bg, targetBackgroundAlpha, backgroundFadeInDuration)
                            .SetEase(backgroundFadeInEase));
    if (engine::ui::RectTransform* panel = mainPanel.Get())
        sequence.Join(engine::tween::ScaleTo(panel->transform(), targetPanelScale, panelScaleUpDuration)
                          .SetEase(panelScaleUpEase));
    sequence.SetDelay(midDelay);
    if (engine::ui::Image* image = boosterImage.Get())
        sequence.Append(
            engine::tween::ScaleTo(image->transform(), targetBoosterImageScale, boosterImageScaleUpDuration)
                .SetEase(boosterImageScaleUpEase));
    if (engine::ui::RectTransform* h = header.Get()) {
        // The end scale starts from the current one, so y and z have the same value at both ends
        // and only x moves.
        engine::Vec3 end = h->transform().localScale();
        end.x = targetHeaderHolderScaleX;
        sequence.Join(engine::tween::ScaleTo(h->transform(), end, headerHolderScaleUpDuration)
                          .SetEase(headerHolderScaleUpEase));
    }
    if (UIButton* close = closeButton.Get())
        sequence.Append(
            engine::tween::ScaleTo(close->transform(), targetCloseButtonScale, closeButtonScaleUpDuration)
                .SetEase(closeButtonScaleUpEase));
    showAnimationSequence = sequence.SetLink(&gameObject());
}

void BoosterBuyView::Buy() {
    // After a sale the flag stays set until the next Refresh, so a second tap during the fade
    // cannot pay twice. The paths that sell nothing clear it again, so the player can retry.
    if (isPressedButton || closing_) return;
    isPressedButton = true;
    if (managers::HapticManager* haptics = _hapticManager.Get())
        haptics->TriggerHaptic(managers::HapticType::LightImpact);

    const data::BoosterUnlockData* record = offeredData_;
    BoosterButton* button = offeredButton_.Get();
    economy::CurrencyManager* wallet = _currencyManager.Get();
    if (!record || !button || !wallet) {
        engine::Log::Error("BoosterBuy has no booster to sell");
        isPressedButton = false;
        return;
    }
    const BoosterObjectEnum booster = record->BoosterEnum();
    // None has no report keys to look up, so the helper below sends nothing for it.
    const bool reported = booster != BoosterObjectEnum::None;
    const int32_t level = _levelManager ? _levelManager->FakeLevelNumber() : 0;
    // Captures by reference, which is fine only because it is called within this function and
    // never stored.
    auto report = [&](const char* name, int32_t coins) {
        if (!reported) return;
        economy::Mirevault::Event(name, level,
                                  economy::Params::New()
                                      .Set("booster_type", BoosterManager::KeysOf(booster).reportType)
                                      .Set("coin_amount_after_transaction", coins));
    };

    const int32_t coins = wallet->GetCurrencyAmount(kCoins);
    // Exactly the price is enough: at a cost of 100, 100 coins buy and leave 0, while 99 lead to
    // the shop. The pop-up stays open behind it, ready for another try.
    if (coins < cost) {
        if (managers::UIManager* ui = managers::UIManager::Instance())
            ui->LoadView(enums::ViewType::ShopInGame);
        isPressedButton = false;
        report("booster_cantafford", coins);
        return;
    }
    // Paid only for a use that goes through: a booster its button would refuse now (the level
    // over, input blocked, the time booster cooling down) keeps the coins and the pop-up.
    if (!button->CanFire()) {
        engine::Log::Warning("BoosterBuy: " + HeaderName(booster) + " cannot be used now");
        isPressedButton = false;
        return;
    }
    wallet->AddCurrency(kCoins, -cost);
    // The balance is read again after the payment, so 250 coins at a cost of 100 are reported as
    // 150.
    report("booster_purchased", wallet->GetCurrencyAmount(kCoins));
    button->ClickEvent(true, false);
    Close();
}

void BoosterBuyView::Close() {
    // A second Close during the fade must not start a second routine.
    if (!isOpen || closing_) return;
    closing_ = true;
    engine::tasks::StartRoutine(this, CloseAfterFade());
}

engine::tasks::Task BoosterBuyView::CloseAfterFade() {
    if (engine::ui::Image* bg = background.Get()) {
        closeAnimationSequence =
            engine::tween::NewSequence()
                .Append(engine::ui::FadeTo(*bg, 0.0f, backgroundFadeInDuration).SetEase(backgroundFadeInEase))
                .SetLink(&gameObject());
        // The canvas has to stay enabled until the fade ends, so the base Close comes after the
        // wait. With no background there is no fade to wait for.
        co_await engine::tasks::WaitTween(closeAnimationSequence);
    }
    closing_ = false;
    BaseView::Close();
}

}  // namespace tandrel::ui
