#include "app/play_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/camera_fit.h"
#include "scenes/level_scene.h"

namespace app {

namespace {

bool ReadInt(const std::string& s, int& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ReadSeconds(const std::string& s, double& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out) && out >= 0.0 &&
           out <= 3600.0;
}

// Where the camera's ray through a screen point meets the ground, if it does.
std::optional<engine::Vec3> GroundPoint(const engine::render::Camera& camera, const engine::Vec3& screen) {
    engine::Ray ray = camera.ScreenPointToRay(screen);
    if (std::fabs(ray.direction.y) < 1e-6f) return std::nullopt;
    float t = -ray.origin.y / ray.direction.y;
    if (t <= 0.0f) return std::nullopt;
    return ray.GetPoint(t);
}

engine::Vec2 Flat(const engine::Vec3& v) {
    return {v.x, v.y};
}

}  // namespace

std::optional<std::vector<PlayCommand>> ParsePlayScript(std::string_view text, const std::string& fileName,
                                                        std::string& error) {
    std::vector<PlayCommand> commands;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        auto fail = [&](const std::string& what) {
            error = fileName + ":" + std::to_string(number) + ": " + what;
            return std::nullopt;
        };
        PlayCommand c;
        c.line = number;
        auto cell = [&](std::size_t at, engine::Int2& out) {
            return ReadInt(w[at], out.x) && ReadInt(w[at + 1], out.y) && out.x >= -1 && out.y >= -1 &&
                   out.x <= 64 && out.y <= 64;
        };
        if (w[0] == "drag") {
            if (w.size() != 5 && w.size() != 6) return fail("drag takes C R C2 R2 [SECONDS]");
            c.kind = PlayCommand::Kind::Drag;
            if (!cell(1, c.from) || !cell(3, c.to))
                return fail("drag: cells are whole numbers from -1 to 64");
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
        } else {
            return fail("unknown command: " + w[0]);
        }
        commands.push_back(c);
    }
    return commands;
}

std::optional<std::vector<PlayCommand>> LoadPlayScript(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParsePlayScript(text.str(), path, error);
}

void ScriptPlayer::Begin(const PlayCommand& c, double dt) {
    auto frames = [dt](double seconds) { return std::max(1, static_cast<int>(std::lround(seconds / dt))); };
    if (c.kind == PlayCommand::Kind::Wait) {
        phase_ = Phase::Wait;
        frames_ = static_cast<int>(std::lround(c.seconds / dt));
        frame_ = 0;
        return;
    }
    if (c.kind == PlayCommand::Kind::Resize) {
        engine::render::ApplyScreenSize(engine::World::Current(), c.to.x, c.to.y, 1.0f);
        phase_ = Phase::Idle;
        return;
    }
    engine::render::Camera* camera = engine::render::Camera::main();
    if (!camera) {
        engine::Log::Error("script line " + std::to_string(c.line) +
                           ": the scene has no main camera; skipped");
        phase_ = Phase::Idle;
        return;
    }
    // Pressed where the bus cell's collider stands over the cell centre, so the finger's ray
    // meets that bus first; moved by ground points, which is what the drag follows.
    engine::Vec3 press = camera->WorldToScreenPoint(scenes::CellCentre(c.from) +
                                                    engine::Vec3(0.0f, scenes::kBusCellHeight, 0.0f));
    press.z = 0.0f;
    engine::Input::Current().PushPointerDown(Flat(press));
    last_ = press;
    if (c.kind == PlayCommand::Kind::Tap) {
        phase_ = Phase::Release;
        return;
    }
    groundStart_ = GroundPoint(*camera, press).value_or(scenes::CellCentre(c.from));
    groundDelta_ = scenes::CellCentre(c.to) - scenes::CellCentre(c.from);
    phase_ = Phase::Move;
    frame_ = 0;
    frames_ = frames(c.seconds);
}

void ScriptPlayer::BeforeFrame(double dt) {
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
            phase_ = Phase::Idle;
            break;
        case Phase::Wait:
            if (++frame_ >= frames_) phase_ = Phase::Idle;
            break;
        case Phase::Idle:
            break;
    }
}

}  // namespace app
