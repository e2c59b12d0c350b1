// Play scripts for the headless runner: one command a line, played through the host side of
// the engine's input, as a finger would on the screen.
//
//   drag C R C2 R2 [SECONDS]   press on board cell (C, R), move the pointer evenly for SECONDS
//                              (default 0.2 s a cell, at least 0.2 s) until the bus has gone
//                              (C2 - C, R2 - R) cells, hold still 0.25 s, release
//   tap C R                    press on board cell (C, R), release in the next frame
//   wait SECONDS               let the game run
//   resize W H                 the screen becomes W x H pixels (a resized window, a phone
//                              turned round), refitted as a host refits it
//   # ...                      a comment (also after a command); blank lines are skipped
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace app {

struct PlayCommand {
    enum class Kind { Drag, Tap, Wait, Resize };
    Kind kind = Kind::Wait;
    engine::Int2 from{0, 0};
    engine::Int2 to{0, 0};  // resize: the new size
    double seconds = 0.0;   // drag: length of the move; wait: how long
    int line = 0;
};

// The commands of a script; on a bad line nothing, with `error` as "FILE:LINE: what is wrong".
std::optional<std::vector<PlayCommand>> ParsePlayScript(std::string_view text, const std::string& fileName,
                                                        std::string& error);
std::optional<std::vector<PlayCommand>> LoadPlayScript(const std::string& path, std::string& error);

// Plays commands one frame at a time: call BeforeFrame before every frame of the world.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<PlayCommand> commands) : commands_(std::move(commands)) {}

    // Pushes this frame's pointer events, if any.
    void BeforeFrame(double dt);
    // Every command has been played.
    bool Done() const { return next_ >= commands_.size() && phase_ == Phase::Idle; }

    static constexpr double kHoldSeconds = 0.25;

private:
    enum class Phase { Idle, Move, Hold, Release, Wait };
    void Begin(const PlayCommand& c, double dt);

    std::vector<PlayCommand> commands_;
    std::size_t next_ = 0;
    Phase phase_ = Phase::Idle;
    int frame_ = 0;   // frames played of the current phase
    int frames_ = 0;  // frames the current phase lasts
    engine::Vec3 groundStart_{0.0f};
    engine::Vec3 groundDelta_{0.0f};
    engine::Vec3 last_{0.0f};
};

}  // namespace app
