/*
 * Keeps a label in step with the wallet's coin balance. Start subscribes to currency changes and
 * shows the balance at once; later coin changes start a tween that passes its values through Show.
 * Show stores the number as well as writing it, so a new count can begin where the last one stood.
 */
#include "ui/elements/coin_currency_holder.h"

#include <string>

#include "economy/currency_manager.h"

namespace tandrel::ui {

namespace {

constexpr const char* kCoinKey = "coinCurrency";

int32_t CoinBalance() {
    economy::CurrencyManager* wallet = economy::CurrencyManager::Instance();
    return wallet ? wallet->GetCurrencyAmount(kCoinKey) : 0;
}

}  // namespace

void CoinCurrencyHolder::Start() {
    if (economy::CurrencyManager* wallet = economy::CurrencyManager::Instance())
        currencyConnection_ = wallet->OnCurrencyChanged.Connect(
            [this](const economy::CurrencyData& d) { OnCurrencyChanged(d); });
    IncreaseCoinWithoutAnimation();
}

void CoinCurrencyHolder::OnDestroy() {
    // The handler captures this, so the connection must not outlive the holder.
    currencyConnection_.Reset();
}

void CoinCurrencyHolder::Show(int32_t amount) {
    visualCoinAmount = amount;
    if (engine::ui::Label* label = coinText.Get()) label->SetText(std::to_string(amount));
}

void CoinCurrencyHolder::IncreaseCoinWithoutAnimation() {
    // A count left running would overwrite the balance written next.
    if (coinIncreaseTween.IsActive()) coinIncreaseTween.Kill(false);
    Show(CoinBalance());
}

void CoinCurrencyHolder::IncreaseCoinWithAnimation() {
    const int32_t end = CoinBalance();
    if (coinIncreaseTween.IsActive()) coinIncreaseTween.Kill(false);
    // If a count from 100 to 150 is cut off at 130 by a balance of 200, the new one runs from 130
    // to 200.
    coinIncreaseTween =
        engine::tween::IntTo([this] { return static_cast<int>(visualCoinAmount); },
                             [this](const int& v) { Show(v); }, end, coinIncreaseAnimationDuration)
            .SetEase(coinIncreaseAnimationEase)
            .SetLink(this);
}

void CoinCurrencyHolder::UpdateCoinLabel(bool withAnimation) {
    if (withAnimation) {
        IncreaseCoinWithAnimation();
    } else {
        IncreaseCoinWithoutAnimation();
    }
}

void CoinCurrencyHolder::OnCurrencyChanged(const economy::CurrencyData& data) {
    // Other currencies are ignored. The event's data only picks the currency; the target is read
    // from the wallet again.
    if (data.Key == kCoinKey) IncreaseCoinWithAnimation();
}

}  // namespace tandrel::ui
