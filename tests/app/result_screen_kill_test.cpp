// A game killed while the level-complete screen is up keeps the level's coins: the reward is
// saved with the completion and reaches the wallet at the next start, once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/temp_dir.h"

namespace {

// The bus stands on column 1, row 0, the cell where the script's drag begins; moving either means
// changing both.
const char* const kOneBus = R"({
  "board": {"columns": 3, "rows": 3}, "slots": 1,
  "buses": [{"cells": [[1, 0]], "color": "Blue", "direction": "Down"}],
  "gates": [{"side": "Up", "from": 0, "to": 2, "color": "Blue"}],
  "queues": [{"colors": ["Blue"]}]
})";

// A file that does not exist yet reads as an empty string, which lets the polling loop below start
// before the save has been created.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(LevelCompleteScreen, AKillWhileItIsUpKeepsTheRewardForTheNextStart) {
    const char* runner = std::getenv("LUMBROOK_RUN");
    ASSERT_NE(runner, nullptr) << "LUMBROOK_RUN names the runner";
    const testing_support::ScratchDir dir("result_kill");
    const std::string level = dir.Write("level.json", kOneBus);
    // Wins, then leaves the screen up for far longer than the test waits.
    const std::string script = dir.Write("win.play", "drag 1 0 1 2\nwait 3000\n");
    const std::string data = dir.Path("data");
    const std::string prefs = data + "/prefs.dat";

    // Fork and exec without a shell between them make pid the runner itself, so the signal below
    // hits the game and not a wrapper.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(runner, runner, "--level-file", level.c_str(), "--script", script.c_str(), "--data-dir",
              data.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and buffered output the
        // child copied from the test process.
        _exit(127);
    }
    // Killed as soon as the open screen's reward is on disk.
    bool saved = false;
    // Up to 3000 polls with 10 ms pauses, so about 30 seconds before giving up.
    for (int i = 0; i < 3000 && !saved; ++i) {
        saved = ReadAll(prefs).find("pending_level_reward") != std::string::npos;
        if (!saved) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Killing and reaping come before the assertions, so a failed one leaves no child running. A
    // runner that had already ended stays a zombie until waitpid, and its status then shows an
    // exit instead of a signal.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(saved) << "the open screen's reward never reached the save";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";

    // Each call starts the runner on the same data folder the killed game used, so the order of
    // calls matters: the first restart pays the pending reward, and the second shows it is not
    // paid again.
    auto run = [&](const std::string& name) {
        const std::string out = dir.Path(name);
        const std::string cmd = std::string(runner) + " --level-file " + level + " --data-dir " + data +
                                " --frames 3 --trace >" + out + " 2>/dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        return ReadAll(out);
    };
    const std::string next = run("next.txt");
    EXPECT_EQ(Count(next, "\"event\":\"reward_added\""), 1) << next;
    // The event count alone would also accept a reward from another cause; this ties it to the
    // restart and to its amount of 5 coins.
    EXPECT_NE(next.find("\"coins\":5,\"when\":\"restart\""), std::string::npos) << next;
    const std::string after = run("after.txt");
    EXPECT_EQ(Count(after, "\"event\":\"reward_added\""), 0) << "the reward is given once\n" << after;
}

}  // namespace
