/*
 * Keeps the heart label and the time label in step with the wallet, the life timer and the date
 * keeper. A heart change redraws the amount, while the date keeper's event and a timed loop redraw
 * both labels. Each redraw reads the managers afresh, and a missing manager is replaced by a zero
 * value. Start makes the connections and OnDestroy drops them; the one to the date keeper is also
 * remade after each scene load.
 */
#include "ui/elements/heart_holder.h"

#include <cstdio>

#include "economy/currency_manager.h"
#include "economy/date_master.h"
#include "economy/heart_time_manager.h"
#include "engine/core/log.h"

namespace tandrel::ui {

namespace {

constexpr const char* kHeartKey = "heartCurrency";
// From this count on, the time label shows "MAX" instead of a countdown.
constexpr int32_t kMaximumHearts = 5;

int32_t Hearts() {
    economy::CurrencyManager* wallet = economy::CurrencyManager::Instance();
    return wallet ? wallet->GetCurrencyAmount(kHeartKey) : 0;
}

int32_t EndlessMinutes() {
    HeartTimeManager* lives = HeartTimeManager::Instance();
    return lives ? lives->boughtEndlessHeartMinutes : 0;
}

void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

std::string HeartHolder::FormatSpan(economy::TimeSpan span) {
    if (span < economy::TimeSpan::Zero()) span = economy::TimeSpan::Zero();
    // Minutes and seconds are the default, and the largest unit present takes over: 9 min 5 s
    // gives "9:05", 75 minutes give "1:15", and 1 day 3 h 20 min gives "1:03", dropping the
    // minutes.
    long long first = span.Minutes(), second = span.Seconds();
    if (span.Days() >= 1) {
        first = span.Days();
        second = span.Hours();
    } else if (span.Hours() >= 1) {
        first = span.Hours();
        second = span.Minutes();
    }
    // Room for two 64-bit numbers of up to 20 characters each, the colon and the terminator.
    char text[48];
    std::snprintf(text, sizeof text, "%lld:%02lld", first, second);
    return text;
}

void HeartHolder::Start() {
    // With no wallet at this point nothing is connected, and the count is then kept up by the
    // timed loop.
    if (economy::CurrencyManager* wallet = economy::CurrencyManager::Instance())
        currencyConnection_ = wallet->OnCurrencyChanged.Connect(
            [this](const economy::CurrencyData& d) { OnCurrencyChanged(d); });
    JoinDateMaster();
    // The date keeper belongs to its scene: join the new one after every load.
    sceneConnection_ =
        engine::SceneManager::sceneLoaded().Connect([this](const engine::Scene&) { JoinDateMaster(); });
    if (UIButton* plus = plusButton.Get())
        plusConnection_ = plus->onClick.Connect([this] { OnPlusButtonClicked(); });
    // The loop waits before its first pass, so the Refresh below fills the amount at once.
    engine::tasks::StartRoutine(this, UpdateDateText());
    Refresh();
}

void HeartHolder::OnDestroy() {
    currencyConnection_.Reset();
    dateConnection_.Reset();
    sceneConnection_.Reset();
    plusConnection_.Reset();
}

void HeartHolder::JoinDateMaster() {
    // Dropping the old connection first means a scene without a date keeper leaves none behind.
    dateConnection_.Reset();
    if (DateMaster* dates = DateMaster::Instance())
        dateConnection_ = dates->heartTimeUpdateEvent.Connect([this] { UpdateDateTextSuddenly(); });
}

void HeartHolder::Refresh() {
    // Endless lives come before the lock: their sign is written even when isAmountTextLocked is
    // set.
    if (EndlessMinutes() >= 1) {
        SetText(amountText, "\xE2\x88\x9E");
    } else if (!isAmountTextLocked) {
        SetText(amountText, std::to_string(Hearts()));
    }
}

void HeartHolder::OnCurrencyChanged(const economy::CurrencyData& data) {
    if (data.Key == kHeartKey) Refresh();
}

engine::tasks::Task HeartHolder::UpdateDateText() {
    while (true) {
        // The two waits add up to one round, 0.1 + 0.9 = 1 second by default, so changing either
        // changes the refresh rate.
        co_await updateTextWaitTimeMiliSecond;
        UpdateDateTextSuddenly();
        co_await updateTextWaitTime;
    }
}

void HeartHolder::UpdateDateTextSuddenly() {
    Refresh();
    HeartTimeManager* lives = HeartTimeManager::Instance();
    const int32_t endless = EndlessMinutes();
    if (endless >= 1) {
        DateMaster* dates = DateMaster::Instance();
        // Without a date keeper no time counts as passed, so the full endless time is shown and
        // isn't ended here.
        const double passed = dates ? dates->GetEndlessHeartTimeDifference().TotalMinutes() : 0.0;
        // The sum is done in fractional minutes and then turned into ticks: 30 bought minutes with
        // 12.5 passed leave 17.5, shown as "17:30".
        const auto remaining = economy::TimeSpan(static_cast<int64_t>(
            (endless - passed) * static_cast<double>(economy::TimeSpan::kTicksPerMinute)));
        // The endless minutes were read before this call, so this pass still writes the remaining
        // time, shown as "0:00"; the next pass takes the branch that then applies.
        if (remaining.Ticks() <= 0 && lives) lives->EndlessTimeFinished();
        SetText(dateText, FormatSpan(remaining));
    } else if (Hearts() >= kMaximumHearts) {
        SetText(dateText, "MAX");
    } else {
        SetText(dateText, FormatSpan(lives ? lives->TimeToNextHeart() : economy::TimeSpan::Zero()));
    }
}

void HeartHolder::OnPlusButtonClicked() {
    engine::Log::Info("HeartHolder: OnPlusButtonClicked");
}

}  // namespace tandrel::ui
