/*
 * Watches the running level and keeps its outcome for scripts and the closing summary. AfterFrame
 * reads the wallet, the input counters and the game state, and freezes the result at the first win
 * or loss, emitting one trace event for it. Field and SummaryFields then report the stored values
 * as text, both empty of results until a level has been seen.
 */
#include "app/play_watch.h"

#include <cmath>

#include "economy/currency_manager.h"
#include "engine/core/trace.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"

namespace app {

using tandrel::managers::GameManager;
using tandrel::managers::GameState;
using tandrel::managers::InputManager;

// Without an input manager the last readings stay, so they outlive the level scene.
void PlayWatch::Sample() {
    if (const InputManager* input = InputManager::Instance()) {
        moves_ = input->MoveCount();
        levelTime_ = input->TotalTimeAfterFirstInput();
    }
}

void PlayWatch::AfterFrame() {
    if (const auto* wallet = tandrel::economy::CurrencyManager::Instance()) {
        const int coins = wallet->GetCurrencyAmount("coinCurrency");
        // The first wallet reading becomes the baseline: 500 then 650 gives a gain of 150, and
        // spending can make it negative. This runs ahead of the early returns, so coins paid out
        // after the level is decided still count.
        if (!startCoins_) startCoins_ = coins;
        coinsGained_ = coins - *startCoins_;
    }
    const GameManager* game = GameManager::Instance();
    if (!game || !InputManager::Instance()) return;
    seen_ = true;
    // Once decided, moves, time, state and fail type stay as they were, even if the game goes on
    // to another state.
    if (decided_) return;
    Sample();
    state_ = game->CurrentGameState();
    failType_ = game->CurrentLevelFailType();
    if (state_ == GameState::LevelComplete) {
        decided_ = true;
        engine::Trace::Emit("level_completed", {{"moves", moves_}, {"levelTime", levelTime_}});
    } else if (state_ == GameState::LevelFailed) {
        decided_ = true;
        engine::Trace::Emit(
            "level_failed",
            {{"failType", ToString(failType_)}, {"moves", moves_}, {"levelTime", levelTime_}});
    }
}

const char* PlayWatch::Result() const {
    return state_ == GameState::LevelComplete ? "won" : state_ == GameState::LevelFailed ? "lost" : "playing";
}

std::string PlayWatch::Field(const std::string& name) const {
    if (name == "state") {
        // Read live, unlike result, so the two can differ after the level is decided.
        const GameManager* game = GameManager::Instance();
        return game ? ToString(game->CurrentGameState()) : "";
    }
    if (!seen_) return {};
    if (name == "result") return Result();
    if (name == "failType")
        return ToString(state_ == GameState::LevelFailed ? failType_
                                                         : tandrel::managers::LevelFailType::None);
    if (name == "moves") return std::to_string(moves_);
    if (name == "coins") return std::to_string(coinsGained_);
    return {};
}

// Gives a fragment that starts with a comma, to be appended inside an open JSON object that
// already has a member. Time is rounded to four decimals, 12.34567 becoming 12.3457, and coins are
// left out when the gain is zero.
std::string PlayWatch::SummaryFields() const {
    if (!seen_) return {};
    tandrel::managers::LevelFailType failType =
        state_ == GameState::LevelFailed ? failType_ : tandrel::managers::LevelFailType::None;
    return std::string(",\"result\":\"") + Result() +
           "\",\"failType\":" + engine::JsonQuote(ToString(failType)) +
           ",\"moves\":" + std::to_string(moves_) +
           ",\"levelTime\":" + engine::JsonNumber(std::round(levelTime_ * 1e4) / 1e4) +
           (coinsGained_ != 0 ? ",\"coins\":" + std::to_string(coinsGained_) : std::string());
}

}  // namespace app
