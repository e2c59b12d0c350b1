// The runner's --remote-config: a given file fills the remote configuration, a missing one
// is a bad argument, a malformed one is logged and the defaults serve.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/runner.h"
#include "support/temp_dir.h"

namespace {

// Each test writes its configuration into a scratch folder, passes command-line arguments to
// RunWith and checks the status and the two captured streams. RunWith parses and runs inside the
// test process, so a refusal by the parser and a failure of the run stay distinguishable. The
// tests that look for a logged message pass --trace and search the ordinary output, while the
// error stream is searched for the bad argument.
struct RunResult {
    int status;
    std::string out, err;
};

RunResult RunWith(std::vector<std::string> args) {
    std::string error;
    auto o = app::ParseRunnerArgs(args, error);
    EXPECT_TRUE(o) << error;
    // EXPECT_TRUE records a failure but carries on, so this return keeps the empty result from
    // being dereferenced; -1 matches no status the tests expect.
    if (!o) return {-1, "", error};
    std::ostringstream out, err;
    int status = app::RunHeadless(*o, out, err);
    return {status, out.str(), err.str()};
}

TEST(RunnerRemoteConfig, AGivenFileFillsTheConfiguration) {
    const testing_support::ScratchDir dir("runner_remote_config");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // runner opens it.
    std::ofstream(dir / "rc.json") << R"({"levels": "3,1,2", "levelLoopStartLevel": "9"})";
    RunResult r = RunWith({"--remote-config", (dir / "rc.json").string(), "--data-dir",
                           (dir / "data").string(), "--scene", "2", "--trace"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The loop start is brought into the three-level list read from the file.
    EXPECT_NE(r.out.find("is outside the level list (1 to 3); 3 is used"), std::string::npos) << r.out;
}

TEST(RunnerRemoteConfig, TheDataFolderFileServesWhenNoneIsGiven) {
    const testing_support::ScratchDir dir("runner_remote_config");
    std::ofstream(dir / "remote_config.json") << R"({"levels": ""})";
    RunResult r = RunWith({"--data-dir", dir.path().string(), "--trace"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("holds no level number"), std::string::npos) << r.out;
}

TEST(RunnerRemoteConfig, AMalformedFileIsLoggedAndTheRunGoesOn) {
    const testing_support::ScratchDir dir("runner_remote_config");
    std::ofstream(dir / "rc.json") << "{\"levels\": ";
    RunResult r = RunWith(
        {"--remote-config", (dir / "rc.json").string(), "--data-dir", (dir / "data").string(), "--trace"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("is not valid JSON"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("rc.json"), std::string::npos) << r.out;
}

TEST(RunnerRemoteConfig, AMissingFileIsABadArgument) {
    // RunWith expects parsing to succeed, so the missing file must come to light in RunHeadless,
    // as status 2; a flag without its value already fails in the parser.
    RunResult r = RunWith({"--remote-config", "/nonexistent/rc.json"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--remote-config /nonexistent/rc.json: no such file"), std::string::npos) << r.err;

    std::string error;
    EXPECT_FALSE(app::ParseRunnerArgs({"--remote-config"}, error));
    EXPECT_EQ(error, "--remote-config needs a value");
}

}  // namespace
