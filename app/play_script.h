// Play scripts for the headless runner: one command a line, played through the host side of
// the engine's input, as a finger would on the screen.
//
//   drag C R C2 R2 [SECONDS]   press on board cell (C, R), move the pointer evenly for SECONDS
//                              (default 0.2 s a cell, at least 0.2 s) until the bus has gone
//                              (C2 - C, R2 - R) cells, hold still 0.25 s, release
//   tap C R                    press on board cell (C, R), release in the next frame
//   press NAME                 press and release (next frame) at the centre of the UI element
//                              whose object is called NAME (the top-most visible one). The UI
//                              hit test decides what the finger meets: when something else
//                              lies on top (a pop-up over the button), that is what is pressed,
//                              and the script fails naming it. No visible element NAME fails too.
//   dismiss NAME [SECONDS]     press the UI element NAME (as press does) each time it shows,
//                              until it has not shown for SECONDS (default 3): closes pop-ups
//                              that may come, however many (the booster introductions)
//   wait SECONDS               let the game run
//   resize W H                 the screen becomes W x H pixels (a resized window, a phone
//                              turned round), refitted as a host refits it
//   wait-for EVENT [WORD...] [TIMEOUT]
//                              wait until a trace event EVENT is emitted whose fields hold every
//                              WORD: a bare word matches any field's value (`view_opened
//                              Gameplay`), KEY=VALUE one field (`scene_loaded index=3`). The
//                              events since the command before it began count (so an event that
//                              a press caused is not missed), but never one an earlier wait-for
//                              took. A last word that is a number is the timeout in seconds
//                              (default 10); at the timeout the script fails.
//   expect FIELD VALUE         fails unless FIELD is VALUE now. Fields: the closing line's
//                              scene, sceneName, result, failType, moves, coins (gained in the
//                              run); and state (the game state: Gameplay, LevelComplete,
//                              LevelFailed, ...); inputBlock (the count of open pop-ups holding
//                              play input); and
//                              text:NAME, what the label of the visible UI element NAME reads
//   # ...                      a comment (also after a command); blank lines are skipped
//
// drag and tap wait for a level in play first (a script started from the boot scene waits
// through the loading screen), at most 60 s. A failed script ends the run; a run that ends
// (by its length) while a wait-for waits fails too.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {
class GameObject;
}

namespace app {

struct PlayCommand {
    enum class Kind { Drag, Tap, Wait, Press, Dismiss, WaitFor, Expect, Resize };
    Kind kind = Kind::Wait;
    engine::Int2 from{0, 0};
    engine::Int2 to{0, 0};           // resize: the new size
    double seconds = 0.0;            // drag: length of the move; wait: how long; wait-for, dismiss: timeout
    std::string name;                // press: the object; wait-for: the event; expect: the field
    std::vector<std::string> words;  // wait-for: what the fields must hold; expect: the value (one)
    int line = 0;
};

// The commands of a script; on a bad line nothing, with `error` as "FILE:LINE: what is wrong".
std::optional<std::vector<PlayCommand>> ParsePlayScript(std::string_view text, const std::string& fileName,
                                                        std::string& error);
std::optional<std::vector<PlayCommand>> LoadPlayScript(const std::string& path, std::string& error);

// The top-most visible UI element whose object (or an object above its graphic) is `name`,
// or null: what `press NAME` presses.
engine::GameObject* FindVisibleElement(const std::string& name);

// The fields `expect` may check.
const std::vector<std::string>& ExpectFields();

// Plays commands one frame at a time: call BeforeFrame before every frame of the world, and
// hand it every trace line the world emits.
class ScriptPlayer {
public:
    // The current text of an `expect` field (one of ExpectFields()).
    using FieldReader = std::function<std::string(const std::string& field)>;

    explicit ScriptPlayer(std::vector<PlayCommand> commands, FieldReader fields = {});

    // Pushes this frame's pointer events, if any.
    void BeforeFrame(double dt);
    // The run ends here: a wait-for still waiting fails (what it waited for never came).
    void Finish();
    // A trace line (JSON) the world emitted.
    void OnTrace(const std::string& jsonLine);
    // Every command has been played (or the script failed).
    bool Done() const { return failed_ || (next_ >= commands_.size() && phase_ == Phase::Idle); }
    // The script failed; Error() says where and why ("script line N: ...").
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }

    static constexpr double kHoldSeconds = 0.25;
    static constexpr double kLevelWaitSeconds = 60.0;
    static constexpr double kWaitForSeconds = 10.0;
    static constexpr double kDismissSeconds = 3.0;

private:
    enum class Phase { Idle, Move, Hold, Release, Wait, WaitLevel, WaitFor, Dismiss };
    struct Seen {
        std::string event;
        std::vector<std::pair<std::string, std::string>> fields;  // key, value as text
    };
    void Begin(const PlayCommand& c, double dt);
    void StartPointer(const PlayCommand& c, double dt);
    void StartPress(const PlayCommand& c);
    bool MatchPending();
    void Fail(const PlayCommand& c, const std::string& what);

    std::vector<PlayCommand> commands_;
    FieldReader fields_;
    std::size_t next_ = 0;
    const PlayCommand* current_ = nullptr;
    Phase phase_ = Phase::Idle;
    int frame_ = 0;   // frames played of the current phase
    int frames_ = 0;  // frames the current phase lasts
    engine::Vec3 groundStart_{0.0f};
    engine::Vec3 groundDelta_{0.0f};
    engine::Vec3 last_{0.0f};
    bool failed_ = false;
    bool dismissing_ = false;     // a press of a dismiss goes back to watching after its release
    std::string pendingFailure_;  // a press that met something else fails after its release
    std::string error_;
    // Trace events, kept only when the script has a wait-for.
    bool keepEvents_ = false;
    std::vector<Seen> seen_;
    std::size_t previousStart_ = 0;  // events seen when the previous command began
    std::size_t currentStart_ = 0;   // events seen when the current command began
    std::size_t taken_ = 0;          // events up to here were matched by a wait-for, or are older
};

}  // namespace app
