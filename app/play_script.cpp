/*
 * Turns script text into a list of commands and plays them against the running world as pointer
 * events, checks and waits. Parsing rejects a bad line before anything is played. After that,
 * BeforeFrame drives a small state machine: from Idle it begins one command, and later calls
 * advance that command's phase until it is Idle again. OnTrace collects emitted events on the
 * side, and MatchPending searches them for wait-for. The caller must call BeforeFrame ahead of a
 * frame and pass on the trace lines, then call Finish at the end so that an unanswered wait-for
 * counts as a failure.
 */
#include "app/play_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/charconv_compat.h"
#include "engine/core/file_read.h"
#include "engine/core/input.h"
#include "engine/core/trace.h"
#include "engine/render/camera.h"
#include "engine/render/camera_fit.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "managers/input_manager.h"
#include "scenes/level_scene.h"

namespace app {

namespace {

// `expect text:NAME VALUE` reads a label on screen.
constexpr std::string_view kTextField = "text:";

// True only when the whole word is a number: "12" passes, while "12x" leaves text over and an
// empty word has no digits to read.
bool ReadInt(const std::string& s, int& out) {
    auto r = engine::compat::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The limits keep the later division by the frame time well-behaved: infinities, NaN, negatives
// and anything above 3600 are refused. Zero passes, so callers that need a positive time test for
// that themselves.
bool ReadSeconds(const std::string& s, double& out) {
    auto r = engine::compat::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out) && out >= 0.0 &&
           out <= 3600.0;
}

// Where the camera's ray through a screen point meets the ground, if it does.
std::optional<engine::Vec3> GroundPoint(const engine::render::Camera& camera, const engine::Vec3& screen) {
    // The ground is the plane y = 0. A ray from height 10 with direction y of -0.5 meets it at t =
    // 20. A nearly level ray would divide by almost zero, and t at or below 0 means the plane lies
    // behind the start; both give no point.
    engine::Ray ray = camera.ScreenPointToRay(screen);
    if (std::fabs(ray.direction.y) < 1e-6f) return std::nullopt;
    float t = -ray.origin.y / ray.direction.y;
    if (t <= 0.0f) return std::nullopt;
    return ray.GetPoint(t);
}

engine::Vec2 Flat(const engine::Vec3& v) {
    return {v.x, v.y};
}

// A level scene is up: its input and camera are there. The game state is not asked, so a
// script can still touch the board after the level has ended (a tap after a loss).
bool LevelInPlay() {
    return tandrel::managers::InputManager::Instance() && engine::render::Camera::main();
}

// Walks up the parents from go, so an object counts as within itself. A null go gives false.
bool IsWithin(const engine::GameObject* go, const engine::GameObject* root) {
    for (const engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}

// What the visible label on the element `name` (or the first one under it) reads, tags
// removed; "<none>" when there is no such label on screen.
std::string VisibleText(const std::string& name) {
    engine::GameObject* element = engine::ui::FindVisibleElement(name);
    if (!element) return "<none>";
    auto* label = element->GetComponent<engine::ui::Label>();
    if (!label) label = element->GetComponentInChildren<engine::ui::Label>();
    return label ? label->PlainText() : "<none>";
}

// Strings come back without their quotes and other values as JSON text, so the number 3 becomes
// "3" and can be compared with a word of the script.
std::string FieldText(const nlohmann::json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace

engine::GameObject* FindVisibleElement(const std::string& name) {
    std::vector<engine::ui::UiDrawItem> items;
    engine::ui::UiSystem::Current().BuildDrawList(items);
    // Goes through the draw list from its end, so the graphic drawn last wins. From there it
    // climbs the parents, because a name often sits on a container whose child does the drawing.
    // Objects without a UI rectangle are passed over even when the name fits.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        for (const engine::Transform* t = &it->graphic->transform(); t; t = t->parent()) {
            engine::GameObject& go = t->gameObject();
            if (go.name() == name && engine::ui::GetRect(go)) return &go;
        }
    }
    return nullptr;
}

const std::vector<std::string>& ExpectFields() {
    static const std::vector<std::string> fields = {"scene", "sceneName", "result", "failType",
                                                    "moves", "coins",     "state",  "inputBlock"};
    return fields;
}

// An empty script, or one of comments alone, gives an empty list and not nullopt; nullopt is kept
// for a bad line. The first bad line ends the parse, and the commands read before it are dropped.
std::optional<std::vector<PlayCommand>> ParsePlayScript(std::string_view text, const std::string& fileName,
                                                        std::string& error) {
    std::vector<PlayCommand> commands;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in the file.
        ++number;
        // The cut is made at the first '#' wherever it stands, even inside a word, so names and
        // values cannot contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        // Fills in error and returns nullopt, which lets a branch report and leave in one
        // statement.
        auto fail = [&](const std::string& what) {
            error = fileName + ":" + std::to_string(number) + ": " + what;
            return std::nullopt;
        };
        PlayCommand c;
        c.line = number;
        // Reads the pair w[at], w[at + 1] without a bounds check, so the word count must be tested
        // before it is called.
        auto cell = [&](std::size_t at, engine::Int2& out) {
            return ReadInt(w[at], out.x) && ReadInt(w[at + 1], out.y) && out.x >= -1 && out.y >= -1 &&
                   out.x <= 64 && out.y <= 64;
        };
        if (w[0] == "drag") {
            if (w.size() != 5 && w.size() != 6) return fail("drag takes C R C2 R2 [SECONDS]");
            c.kind = PlayCommand::Kind::Drag;
            if (!cell(1, c.from) || !cell(3, c.to))
                return fail("drag: cells are whole numbers from -1 to 64");
            // The longer axis sets the default time: from (2, 1) to (5, 2) is 3 cells and 0.6 s. A
            // drag that ends where it began gets the 0.2 s minimum.
            int cells = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
            c.seconds = std::max(0.2, 0.2 * cells);
            if (w.size() == 6 && (!ReadSeconds(w[5], c.seconds) || c.seconds <= 0.0))
                return fail("drag: seconds must be a number above 0 and at most 3600: " + w[5]);
        } else if (w[0] == "tap") {
            if (w.size() != 3) return fail("tap takes C R");
            c.kind = PlayCommand::Kind::Tap;
            if (!cell(1, c.from)) return fail("tap: cells are whole numbers from -1 to 64");
        } else if (w[0] == "wait") {
            if (w.size() != 2) return fail("wait takes SECONDS");
            c.kind = PlayCommand::Kind::Wait;
            if (!ReadSeconds(w[1], c.seconds))
                return fail("wait: seconds must be a number from 0 to 3600: " + w[1]);
        } else if (w[0] == "resize") {
            c.kind = PlayCommand::Kind::Resize;
            if (w.size() != 3 || !ReadInt(w[1], c.to.x) || !ReadInt(w[2], c.to.y) || c.to.x < 16 ||
                c.to.y < 16 || c.to.x > 8192 || c.to.y > 8192)
                return fail("resize takes W H, whole numbers of pixels from 16 to 8192");
        } else if (w[0] == "press") {
            if (w.size() != 2) return fail("press takes NAME (one word)");
            c.kind = PlayCommand::Kind::Press;
            c.name = w[1];
        } else if (w[0] == "dismiss") {
            if (w.size() != 2 && w.size() != 3) return fail("dismiss takes NAME [SECONDS]");
            c.kind = PlayCommand::Kind::Dismiss;
            c.name = w[1];
            c.seconds = ScriptPlayer::kDismissSeconds;
            if (w.size() == 3 && (!ReadSeconds(w[2], c.seconds) || c.seconds <= 0.0))
                return fail("dismiss: seconds must be a number above 0 and at most 3600: " + w[2]);
        } else if (w[0] == "wait-for") {
            if (w.size() < 2) return fail("wait-for takes EVENT [WORD...] [TIMEOUT]");
            c.kind = PlayCommand::Kind::WaitFor;
            c.name = w[1];
            c.seconds = ScriptPlayer::kWaitForSeconds;
            c.words.assign(w.begin() + 2, w.end());
            double timeout = 0.0;
            // Only the last word can be a timeout. `wait-for scene_loaded 3` therefore waits 3 s
            // for any scene, whereas `index=3` is no number and stays a condition. A number above
            // 3600 fails ReadSeconds and stays a word too.
            if (!c.words.empty() && ReadSeconds(c.words.back(), timeout)) {
                if (timeout <= 0.0) return fail("wait-for: the timeout must be above 0: " + c.words.back());
                c.seconds = timeout;
                c.words.pop_back();
            }
        } else if (w[0] == "expect") {
            if (w.size() < 3) return fail("expect takes FIELD VALUE");
            c.kind = PlayCommand::Kind::Expect;
            c.name = w[1];
            const auto& known = ExpectFields();
            // The prefix alone does not count: "text:" with no name behind it is reported as an
            // unknown field.
            const bool namesText = c.name.rfind(kTextField, 0) == 0 && c.name.size() > kTextField.size();
            if (!namesText && std::find(known.begin(), known.end(), c.name) == known.end()) {
                std::string list;
                for (const auto& f : known) list += (list.empty() ? "" : ", ") + f;
                return fail("expect: unknown field " + c.name + " (fields: " + list + ", text:NAME)");
            }
            // A value of several words (a scene name) is compared with single spaces.
            std::string value;
            for (std::size_t i = 2; i < w.size(); ++i) value += (i > 2 ? " " : "") + w[i];
            c.words = {value};
        } else {
            return fail("unknown command: " + w[0]);
        }
        commands.push_back(c);
    }
    return commands;
}

// The path doubles as the file name in parse errors, so read and parse failures both start with
// it.
std::optional<std::vector<PlayCommand>> LoadPlayScript(const std::string& path, std::string& error) {
    // A script of a few thousand lines is long; a file far beyond that is no script.
    engine::FileReadResult file = engine::ReadFileCapped(path, engine::kMiB);
    if (!file) {
        error = path + ": " + file.reason;
        return std::nullopt;
    }
    return ParsePlayScript(file.data, path, error);
}

ScriptPlayer::ScriptPlayer(std::vector<PlayCommand> commands, FieldReader fields)
    : commands_(std::move(commands)), fields_(std::move(fields)) {
    // Events are stored only if some command will look at them; otherwise OnTrace returns before
    // parsing, and a long run does not pile them up.
    for (const PlayCommand& c : commands_)
        if (c.kind == PlayCommand::Kind::WaitFor) keepEvents_ = true;
}

// Marks the script as over: BeforeFrame does nothing from here on and Done turns true. Pointer
// events still owed are not sent, which is why StartPress puts off its own failure until the
// release.
void ScriptPlayer::Fail(const PlayCommand& c, const std::string& what) {
    failed_ = true;
    phase_ = Phase::Idle;
    error_ = "script line " + std::to_string(c.line) + ": " + what;
    engine::Trace::Emit("script_failed", {{"line", c.line}, {"error", what}});
}

void ScriptPlayer::OnTrace(const std::string& jsonLine) {
    if (!keepEvents_) return;
    // Parsed without exceptions: a malformed line yields a discarded value, which is not an object
    // and is dropped by the next test.
    nlohmann::json j = nlohmann::json::parse(jsonLine, nullptr, false);
    if (!j.is_object() || !j.contains("event")) return;
    Seen s;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == "event")
            s.event = FieldText(it.value());
        else if (it.key() != "frame" && it.key() != "time")
            s.fields.emplace_back(it.key(), FieldText(it.value()));
    }
    seen_.push_back(std::move(s));
}

void ScriptPlayer::Finish() {
    // Looks once more before failing, because events of the last frame arrive after the last
    // BeforeFrame call.
    if (failed_ || phase_ != Phase::WaitFor || MatchPending()) return;
    std::string what = current_->name;
    for (const auto& w : current_->words) what += " " + w;
    Fail(*current_, "wait-for " + what + ": the run ended before it was seen");
}

// Finds the first stored event that satisfies current_ and uses it up. A failed search changes
// nothing, so it can be repeated frame after frame as new events come in.
bool ScriptPlayer::MatchPending() {
    const PlayCommand& c = *current_;
    auto holds = [&](const Seen& s, const std::string& word) {
        auto eq = word.find('=');
        for (const auto& [key, value] : s.fields) {
            // The word is split at its first '=', so the value may hold more of them. One field
            // has to match both key and value; a bare word is compared with the values alone.
            if (eq == std::string::npos ? value == word
                                        : key == word.substr(0, eq) && value == word.substr(eq + 1))
                return true;
        }
        return false;
    };
    // Starts at the later of two marks. If the previous command began with 10 events stored and an
    // earlier wait-for took event 12, taken_ is 13 and the search begins there.
    for (std::size_t i = std::max(previousStart_, taken_); i < seen_.size(); ++i) {
        const Seen& s = seen_[i];
        if (s.event != c.name) continue;
        if (!std::all_of(c.words.begin(), c.words.end(), [&](const std::string& w) { return holds(s, w); }))
            continue;
        taken_ = i + 1;
        return true;
    }
    return false;
}

// Pushes the pointer down at the element's centre and leaves the release to the next BeforeFrame.
// The hit test is made first, on the UI as it stands before the frame. It is shared by press and
// dismiss, so a covered pop-up button fails a dismiss as well.
void ScriptPlayer::StartPress(const PlayCommand& c) {
    engine::GameObject* element = engine::ui::FindVisibleElement(c.name);
    if (!element) return Fail(c, "press " + c.name + ": no visible UI element is called " + c.name);
    const engine::Vec2 centre = engine::ui::GetRect(*element)->WorldBounds().center();
    // What the finger meets there, as the UI will see it.
    std::vector<engine::ui::RaycastResult> hits;
    engine::ui::UiSystem::Current().RaycastAll(centre, hits);
    engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
    engine::Input::Current().PushPointerDown(centre);
    // Release lifts the pointer at last_, so it must hold the pressed point.
    last_ = engine::Vec3(centre, 0.0f);
    phase_ = Phase::Release;
    // The element itself, a part of it, or the object that holds it (a label in its button).
    if (top && (IsWithin(top, element) || IsWithin(element, top))) {
        engine::Trace::Emit("pressed", {{"name", c.name}});
        return;
    }
    std::string what = top ? "covered by '" + top->name() + "', which takes the press"
                           : "nothing there takes a press (no raycast target)";
    std::ostringstream at;
    at << " at (" << centre.x << ", " << centre.y << ")";
    engine::Trace::Emit("press_missed", {{"name", c.name}, {"hit", top ? top->name() : std::string()}});
    // The finger still goes down and up; the script fails after the release.
    pendingFailure_ = "press " + c.name + ": " + what + at.str();
}
void ScriptPlayer::Begin(const PlayCommand& c, double dt) {
    // Points into commands_, which is not changed after construction, so the pointer stays valid
    // while the command plays.
    current_ = &c;
    // The marks move along by one command. If a press began with 10 events stored and a wait-for
    // begins with 14, previousStart_ is 10, and events 10 to 13 from the press can still match.
    previousStart_ = currentStart_;
    currentStart_ = seen_.size();
    frame_ = 0;
    switch (c.kind) {
        case PlayCommand::Kind::Wait:
            phase_ = Phase::Wait;
            // Rounds to whole frames: 1 s at a dt of 1/60 is 60. A wait of 0 s gives 0 frames but
            // still uses the frame it begins in.
            frames_ = static_cast<int>(std::lround(c.seconds / dt));
            return;
        case PlayCommand::Kind::WaitFor:
            phase_ = Phase::WaitFor;
            frames_ = std::max(1, static_cast<int>(std::lround(c.seconds / dt)));
            // The event may already be stored, in which case the wait ends in the frame it begins.
            if (MatchPending()) phase_ = Phase::Idle;
            return;
        case PlayCommand::Kind::Expect: {
            std::string now;
            if (c.name.rfind(kTextField, 0) == 0) {
                now = VisibleText(c.name.substr(kTextField.size()));
            } else if (fields_) {
                now = fields_(c.name);
            }
            // Without a field reader, now stays empty for the non-text fields and the check fails,
            // since a parsed value has at least one word.
            if (now != c.words.front())
                Fail(c, "expect " + c.name + " " + c.words.front() + ": it is " + now);
            phase_ = Phase::Idle;
            return;
        }
        case PlayCommand::Kind::Press:
            StartPress(c);
            return;
        case PlayCommand::Kind::Dismiss:
            // Tells Release to return to watching instead of finishing the command. Nothing is
            // pressed yet; the first look for the element comes in the next frame.
            dismissing_ = true;
            phase_ = Phase::Dismiss;
            frame_ = 0;
            frames_ = std::max(1, static_cast<int>(std::lround(c.seconds / dt)));
            return;
        case PlayCommand::Kind::Resize:
            engine::render::ApplyScreenSize(engine::World::Current(), c.to.x, c.to.y, 1.0f);
            phase_ = Phase::Idle;
            return;
        case PlayCommand::Kind::Drag:
        case PlayCommand::Kind::Tap:
            if (!LevelInPlay()) {
                phase_ = Phase::WaitLevel;
                frames_ = static_cast<int>(std::lround(kLevelWaitSeconds / dt));
                return;
            }
            StartPointer(c, dt);
            return;
    }
}

// Needs a main camera, so callers test LevelInPlay first. It pushes the press in the current
// frame; the first move or the release follows in the next one.
void ScriptPlayer::StartPointer(const PlayCommand& c, double dt) {
    auto frames = [dt](double seconds) { return std::max(1, static_cast<int>(std::lround(seconds / dt))); };
    engine::render::Camera* camera = engine::render::Camera::main();
    // Pressed where the bus cell's collider stands over the cell centre, so the finger's ray
    // meets that bus first; moved by ground points, which is what the drag follows.
    engine::Vec3 press = camera->WorldToScreenPoint(scenes::CellCentre(c.from) +
                                                    engine::Vec3(0.0f, scenes::kBusCellHeight, 0.0f));
    press.z = 0.0f;
    engine::Input::Current().PushPointerDown(Flat(press));
    last_ = press;
    frame_ = 0;
    if (c.kind == PlayCommand::Kind::Tap) {
        phase_ = Phase::Release;
        return;
    }
    // The press point lies above the cell, so its ray reaches the ground somewhere other than the
    // cell centre. Starting from that ground point and adding the difference between cell centres
    // moves the pointer by whole cells without a jump at the start.
    groundStart_ = GroundPoint(*camera, press).value_or(scenes::CellCentre(c.from));
    groundDelta_ = scenes::CellCentre(c.to) - scenes::CellCentre(c.from);
    phase_ = Phase::Move;
    frames_ = frames(c.seconds);
}

// Begins at most one command a call, so even expect and resize, which finish at once, take a frame
// each. With dt of 1/60, a 0.6 s drag takes 53 calls: 1 press, 36 moves, 15 holds and 1 release.
void ScriptPlayer::BeforeFrame(double dt) {
    if (failed_) return;
    if (phase_ == Phase::Idle) {
        if (next_ >= commands_.size()) return;
        Begin(commands_[next_++], dt);
        // The press, or the first frame of a wait, is this frame's part.
        if (phase_ == Phase::Wait && ++frame_ >= frames_) phase_ = Phase::Idle;
        return;
    }
    switch (phase_) {
        case Phase::Move: {
            ++frame_;
            engine::render::Camera* camera = engine::render::Camera::main();
            if (camera) {
                // Runs from 1/frames_ to exactly 1, so the last move lands on the target. The
                // point is projected anew each frame and so follows a moving camera; with no
                // camera the old position is sent again.
                float k = static_cast<float>(frame_) / static_cast<float>(frames_);
                last_ = camera->WorldToScreenPoint(groundStart_ + groundDelta_ * k);
                last_.z = 0.0f;
            }
            engine::Input::Current().PushPointerMove(Flat(last_));
            if (frame_ >= frames_) {
                phase_ = Phase::Hold;
                frame_ = 0;
                frames_ = std::max(1, static_cast<int>(std::lround(kHoldSeconds / dt)));
            }
            break;
        }
        case Phase::Hold:
            if (++frame_ >= frames_) phase_ = Phase::Release;
            break;
        case Phase::Release:
            engine::Input::Current().PushPointerUp(Flat(last_));
            // Clearing frame_ restarts the quiet time of a dismiss after a press, so the full
            // period must pass again before it ends.
            phase_ = dismissing_ ? Phase::Dismiss : Phase::Idle;
            frame_ = 0;
            // Has to come after the phase is set, because Fail puts it to Idle and ends the
            // script.
            if (!pendingFailure_.empty()) Fail(*current_, pendingFailure_);
            break;
        case Phase::Dismiss:
            // Frames are counted only while the element is out of sight. The default 3 s at 1/60
            // means 180 such frames since the start or the last release.
            if (FindVisibleElement(current_->name)) {
                StartPress(*current_);
            } else if (++frame_ >= frames_) {
                dismissing_ = false;
                phase_ = Phase::Idle;
            }
            break;
        case Phase::Wait:
            if (++frame_ >= frames_) phase_ = Phase::Idle;
            break;
        case Phase::WaitLevel:
            // The level is looked for before the frame is counted, so one that appears on the last
            // permitted frame is still used.
            if (LevelInPlay())
                StartPointer(*current_, dt);
            else if (++frame_ >= frames_)
                Fail(*current_, std::string(current_->kind == PlayCommand::Kind::Drag ? "drag" : "tap") +
                                    ": no level in play after " + std::to_string(int(kLevelWaitSeconds)) +
                                    " s");
            break;
        case Phase::WaitFor:
            // Matching comes before the timeout, so an event stored just before the final frame
            // still counts.
            if (MatchPending()) {
                phase_ = Phase::Idle;
            } else if (++frame_ >= frames_) {
                std::string what = current_->name;
                for (const auto& w : current_->words) what += " " + w;
                std::ostringstream secs;
                secs << current_->seconds;
                Fail(*current_, "wait-for " + what + ": not seen within " + secs.str() + " s");
            }
            break;
        case Phase::Idle:
            break;
    }
}

}  // namespace app
