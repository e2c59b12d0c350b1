// Watches the level being played for the runner: notes the frame the level is won or lost
// (with a trace line), and writes the closing summary's play fields.
#pragma once

#include <optional>
#include <string>

#include "managers/game_state.h"
#include "managers/level_fail_type.h"

namespace app {

class PlayWatch {
public:
    // Call after every frame.
    void AfterFrame();
    // The level has been won or lost.
    bool Decided() const { return decided_; }
    // ,"result":...,"failType":...,"moves":N,"levelTime":T, and ,"coins":N once the run has
    // gained coins (empty when no level is played).
    std::string SummaryFields() const;
    // One of those as text: result, failType, moves, coins; state is the game state now. Empty when
    // no level is played.
    std::string Field(const std::string& name) const;

private:
    void Sample();
    const char* Result() const;

    bool seen_ = false;
    bool decided_ = false;
    tandrel::managers::GameState state_ = tandrel::managers::GameState::Gameplay;
    tandrel::managers::LevelFailType failType_ = tandrel::managers::LevelFailType::None;
    int moves_ = 0;
    // The wallet's coins when the watch first saw it, and the coins gained since.
    std::optional<int> startCoins_;
    int coinsGained_ = 0;
    double levelTime_ = 0.0;
};

}  // namespace app
