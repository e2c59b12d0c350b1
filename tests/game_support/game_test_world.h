// A world for game tests: the engine's TestWorld (stepped clock) on a fresh data folder of its
// own, so preferences and the analytics file start empty, with a log recorded over the whole
// test and a relaunch that starts a new world on the same folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "economy/mirevault_core.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/prefs/data_folder.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace tandrel::testing {

class GameTestWorld {
public:
    GameTestWorld() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "game_test";
        for (char& c : name)
            if (c == '/') c = '_';
        dataDir_ = testing_support::UniqueTempDir("tandrel_" + name);
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        engine::SetDataFolder(dataDir_);
        engine::Log::SetConsoleEnabled(false);
        test_ = std::make_unique<TestWorld>();
    }
    ~GameTestWorld() {
        test_.reset();
        engine::SetDataFolder({});
        engine::Log::SetConsoleEnabled(true);
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    GameTestWorld(const GameTestWorld&) = delete;
    GameTestWorld& operator=(const GameTestWorld&) = delete;

    engine::World& world() { return test_->world(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const engine::LogRecorder& log() const { return log_; }

    // Tears the world down (saving what it holds) and starts a new one on the same folder.
    void Relaunch() {
        test_.reset();
        test_ = std::make_unique<TestWorld>();
    }

    void Step(double dt = kFrame) { test_->Step(1, dt); }
    // Frames of `dt` until `seconds` have passed.
    void RunFor(double seconds, double dt = kFrame) { test_->Step(static_cast<int>(seconds / dt + 0.5), dt); }

    // A new root object carrying one component of type T.
    template <class T>
    T* Add(const std::string& name) {
        return test_->MakeWith<T>(name);
    }

    const std::vector<economy::AnalyticsEvent>& Events() { return economy::MirevaultCore::Find()->Events(); }

    static constexpr double kFrame = 1.0 / 60.0;

private:
    std::filesystem::path dataDir_;
    engine::LogRecorder log_;
    std::unique_ptr<TestWorld> test_;
};

// Records the trace lines (state changes, analytics, haptics) written while it lives.
class TraceRecorder {
public:
    TraceRecorder() {
        engine::Trace::SetSink(
            [this](const std::string& line) { lines_.push_back(nlohmann::json::parse(line)); });
    }
    ~TraceRecorder() { engine::Trace::SetSink(nullptr); }
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;

    // The lines of one event kind, oldest first.
    std::vector<nlohmann::json> Of(const std::string& event) const {
        std::vector<nlohmann::json> out;
        for (const auto& l : lines_)
            if (l["event"] == event) out.push_back(l);
        return out;
    }
    // The event kinds of every line, oldest first.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> out;
        for (const auto& l : lines_) out.push_back(l["event"].get<std::string>());
        return out;
    }
    // The world times at which lines of one event kind were written.
    std::vector<double> TimesOf(const std::string& event) const {
        std::vector<double> out;
        for (const auto& l : Of(event)) out.push_back(l["time"].get<double>());
        return out;
    }

private:
    std::vector<nlohmann::json> lines_;
};

}  // namespace tandrel::testing
