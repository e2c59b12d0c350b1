// The headless runner's command line and its closing summary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "support/temp_dir.h"

namespace {

struct BadArgsCase {
    std::vector<std::string> args;
    std::string error;
};

TEST(Runner, BadArgumentsAreRefusedWithAMessage) {
    const BadArgsCase cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "x"}, "--frames: not a number of frames: x"},
        {{"--seconds", "-1"}, "--seconds: not a number of seconds: -1"},
        {{"--dt", "0"}, "--dt: frame time must be a number of seconds in (0, 1]: 0"},
        {{"--scene", "1.5"}, "--scene: not a build index: 1.5"},
        {{"--bogus"}, "unknown argument: --bogus"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::ParseRunnerArgs(c.args, error).has_value()) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

TEST(Runner, RunsTheBootSceneAndPrintsTheSummary) {
    std::string error;
    auto o = app::ParseRunnerArgs({"--frames", "30", "--dt", "0.02", "--data-dir",
                                   testing_support::UniqueTempDir("runner_summary").string()},
                                  error);
    ASSERT_TRUE(o) << error;
    std::ostringstream out, err;
    EXPECT_EQ(app::RunHeadless(*o, out, err), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("\"frames\":30"), std::string::npos) << text;
    EXPECT_NE(text.find("\"seconds\":0.6"), std::string::npos) << text;
    // The boot scene goes straight on to the loading scene, which waits out its delay.
    EXPECT_NE(text.find("\"scene\":1"), std::string::npos) << text;
}

TEST(Runner, SceneOutsideTheTableIsARunFailure) {
    std::string error;
    auto o = app::ParseRunnerArgs({"--scene", "999"}, error);
    ASSERT_TRUE(o);
    std::ostringstream out, err;
    EXPECT_EQ(app::RunHeadless(*o, out, err), 2);
    EXPECT_NE(err.str().find("outside the build table"), std::string::npos);
}

TEST(Runner, TraceShowsTheSceneLoad) {
    std::string error;
    auto o = app::ParseRunnerArgs(
        {"--trace", "--data-dir", testing_support::UniqueTempDir("runner_trace").string()}, error);
    ASSERT_TRUE(o);
    std::ostringstream out, err;
    ASSERT_EQ(app::RunHeadless(*o, out, err), 0);
    EXPECT_NE(out.str().find("{\"event\":\"scene_loaded\""), std::string::npos) << out.str();
}

TEST(Runner, AFailedScriptEndsTheRunWithStatusOne) {
    const auto dir = testing_support::UniqueTempDir("runner_script_fails");
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "s.play").string();
    std::ofstream(script) << "wait-for view_opened Loading 1\nwait-for view_opened Shop 0.5\n";
    std::string error;
    auto o = app::ParseRunnerArgs({"--script", script, "--data-dir", (dir / "data").string()}, error);
    ASSERT_TRUE(o) << error;
    std::ostringstream out, err;
    EXPECT_EQ(app::RunHeadless(*o, out, err), 1);
    EXPECT_EQ(err.str(), "lumbrook-run: script line 2: wait-for view_opened Shop: not seen within 0.5 s\n");
    // The closing line still comes, at the frame the script failed.
    EXPECT_NE(out.str().find("{\"frames\":"), std::string::npos) << out.str();
    std::filesystem::remove_all(dir);
}

}  // namespace
