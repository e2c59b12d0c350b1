// The analytics client: what each event carries, the analytics file, the ban query and the
// settings view, and the silence of a client that has been switched off.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "economy/mirevault.h"
#include "economy/mirevault_core.h"
#include "game_support/game_test_world.h"

namespace tandrel::economy {
namespace {

using tandrel::testing::GameTestWorld;

// A last line without a line break is returned as well, so a torn tail would show up in the count.
// A file that cannot be opened gives an empty list.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Frames of a quarter second add up exactly in binary, which allows the times to be compared
// without a wider tolerance.
TEST(Mirevault, LevelEventsCarryTheLevelTextAndTheTimeSinceTheLevelStarted) {
    GameTestWorld w;
    w.RunFor(1.0, 0.25);  // a level-end before any start counts from the start of the run
    Mirevault::LevelFailed(4);
    w.RunFor(1.0, 0.25);
    // The level starts at 2.0 s on the game clock and is completed at 5.5 s, which gives the level
    // time of 3.5.
    Mirevault::LevelStarted(5, Params::New().Set("mode", "x"));
    w.RunFor(3.5, 0.25);
    // Params sorts values by type: the 7 is looked up under intVals, while text such as the mode
    // is under stringVals.
    Mirevault::LevelCompleted(5, Params::New().Set("time", 3.5).Set("used_move_count", 7));
    Mirevault::Event("iap_store_opened", 5);

    const auto& e = w.Events();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].name, "level_failed");
    EXPECT_DOUBLE_EQ(e[0].levelTime, 1.0);
    EXPECT_EQ(e[1].name, "level_started");
    EXPECT_EQ(e[1].levelId, "5");
    EXPECT_DOUBLE_EQ(e[1].levelTime, 0.0);
    EXPECT_EQ(e[1].params->stringVals.at("mode"), "x");
    EXPECT_EQ(e[2].name, "level_completed");
    EXPECT_EQ(e[2].level, 5);
    EXPECT_EQ(e[2].levelId, "5");
    EXPECT_DOUBLE_EQ(e[2].levelTime, 3.5);
    EXPECT_EQ(e[2].params->intVals.at("used_move_count"), 7);
    // A custom event has no level id and no level time.
    EXPECT_EQ(e[3].name, "iap_store_opened");
    EXPECT_EQ(e[3].levelId, "");
    EXPECT_DOUBLE_EQ(e[3].levelTime, 0.0);
    // An event sent without Params carries none at all, rather than an empty set.
    EXPECT_FALSE(e[3].params.has_value());
}

TEST(Mirevault, OnLevelCompletedFollowsOnlyTheCompletedReport) {
    GameTestWorld w;
    int raised = 0;
    // The handler runs inside LevelCompleted, as no frame is stepped before the count is checked.
    auto c = Mirevault::OnLevelCompleted.Connect([&] { ++raised; });
    Mirevault::LevelFailed(1);
    Mirevault::LevelStarted(1);
    EXPECT_EQ(raised, 0);
    Mirevault::LevelCompleted(1);
    EXPECT_EQ(raised, 1);
}

TEST(Mirevault, EachEventIsOneWholeJsonLineInTheDataFolderAndInTheTrace) {
    GameTestWorld w;
    // The recorder has to exist before the first report, or the trace would miss it and the count
    // of two would not hold.
    tandrel::testing::TraceRecorder trace;
    Mirevault::LevelStarted(2);
    Mirevault::LevelFailed(2, Params::New().Set("fail_type", "time_up"));
    // Read straight after the reports, with no frame or shutdown between, so each line must
    // already have reached the file.
    auto lines = ReadLines(w.dataDir() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    auto second = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(second["name"], "level_failed");
    EXPECT_EQ(second["level"], 2);
    EXPECT_EQ(second["levelId"], "2");
    EXPECT_EQ(second["params"]["stringVals"]["fail_type"], "time_up");
    EXPECT_TRUE(nlohmann::json::parse(lines[0])["params"].is_null());

    auto traced = trace.Of("analytics");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[1]["name"], "level_failed");
    EXPECT_EQ(traced[1]["params"]["stringVals"]["fail_type"], "time_up");
}

TEST(Mirevault, AnUnfinishedLineLeftByACrashIsCutBeforeTheNextEvent) {
    GameTestWorld w;
    Mirevault::Event("first", 1);
    // The relaunch makes the client start afresh on an existing file, the situation in which a
    // torn tail can be met.
    w.Relaunch();
    // What a kill in the middle of a write leaves behind.
    std::ofstream(w.dataDir() / "analytics.jsonl", std::ios::app | std::ios::binary) << "{\"name\":\"to";
    // Without the cut this event would be joined to the fragment in one line that does not parse,
    // and a good event would be lost with the bad one.
    Mirevault::Event("second", 1);
    auto lines = ReadLines(w.dataDir() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "first");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "second");
}

TEST(Mirevault, TheBanQueryAnswersNotBannedOnTheNextFrame) {
    GameTestWorld w;
    std::vector<std::pair<bool, std::string>> answers;
    Mirevault::IsIapBanned([&](bool banned, std::string message) { answers.emplace_back(banned, message); });
    // The answer never comes inside the call, so callers can rely on their own code after it
    // running first.
    EXPECT_TRUE(answers.empty());
    w.Step();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].first);
    w.Step();
    // A further frame brings no second answer: each query is answered once.
    EXPECT_EQ(answers.size(), 1u);

    // A missing callback is reported at once and not on the next frame.
    Mirevault::IsIapBanned(nullptr);
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Error, "IsIapBanned callback cannot be null!"));
}

TEST(Mirevault, TheSettingsViewLoadsThenShowsItsContent) {
    GameTestWorld w;
    auto* core = MirevaultCore::Find();
    Mirevault::ShowSettingsView();
    // Loading is set inside the call; the content follows one frame later, and that gap is what
    // the second half of the test uses.
    EXPECT_EQ(core->SettingsView(), MirevaultCore::SettingsViewState::Loading);
    EXPECT_TRUE(w.log().Contains("Settings view: LOADING"));
    w.Step();
    EXPECT_EQ(core->SettingsView(), MirevaultCore::SettingsViewState::Content);
    EXPECT_TRUE(w.log().Contains("Settings view: CONTENT"));

    // A client switched off while the content is on its way shows the error.
    Mirevault::ShowSettingsView();
    // The switch falls after the request and before the frame that would deliver it, so the
    // pending load ends as an error instead of staying in Loading.
    core->SetSwitchedOff(true);
    w.Step();
    EXPECT_EQ(core->SettingsView(), MirevaultCore::SettingsViewState::Error);
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Error, "Settings Error: "));
}

TEST(Mirevault, ASwitchedOffClientDropsEverythingSilently) {
    GameTestWorld w;
    auto* core = MirevaultCore::Find();
    bool answered = false;
    // Asked while the client is still on, so its answer is already pending when the switch comes
    // and has to be dropped too.
    Mirevault::IsIapBanned([&](bool, std::string) { answered = true; });
    core->SetSwitchedOff(true);
    Mirevault::LevelStarted(1);
    Mirevault::Event("x", 1);
    // With the client on, this would log an error; the count of zero errors below shows that the
    // switch is checked first.
    Mirevault::IsIapBanned(nullptr);
    Mirevault::ShowSettingsView();
    w.Step();
    w.Step();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(core->Events().empty());
    // Unlike a view that was already loading, one requested after the switch never opens and so
    // shows no error.
    EXPECT_EQ(core->SettingsView(), MirevaultCore::SettingsViewState::Closed);
    EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 0);
    // The file is not even created, so a client switched off before its first event leaves no
    // trace on disk.
    EXPECT_FALSE(std::filesystem::exists(w.dataDir() / "analytics.jsonl"));
}

}  // namespace
}  // namespace tandrel::economy
