// A writer killed at a random moment must leave a whole file: the old state or the new one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "prefs_fixture.h"

using namespace engine;

namespace {

// A long text that can only be told apart from another counter's by reading it whole.
std::string TextFor(int32_t counter) {
    std::string piece = std::to_string(counter) + "\n\t\\ caf\xc3\xa9 ";
    std::string text;
    // The length steps with the counter, from 2000 up to 11000 for a remainder of 6, so successive
    // saves change the file's size.
    std::size_t length = 2000 + static_cast<std::size_t>(counter % 7) * 1500;
    while (text.size() < length) text += piece;
    return text;
}

// The child: counts on from what is stored, saving after every step, until it is killed.
[[noreturn]] void WriteForever(const std::filesystem::path& path, int readyFd) {
    World world;
    auto& store = world.Service<PreferenceStore>();
    store.Open(path);
    bool told = false;
    // The time limit ends the child if the parent is gone and cannot kill it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        int32_t next = store.GetInt("counter") + 1;
        store.SetInt("counter", next);
        store.SetString("text", TextFor(next));
        // _exit skips the destructors, so nothing more is written on the way out, and a normal
        // exit fails the parent's WIFSIGNALED check.
        if (!store.Save()) _exit(3);
        // Sent after the first successful save, so the kill comes when a file already exists.
        if (!told) {
            told = write(readyFd, "r", 1) == 1;
        }
    }
    _exit(0);
}

TEST(PreferenceStore, KilledWriterLeavesAWholeFile) {
    prefs_test::TempFolder dir;
    const auto path = dir / "prefs.dat";
    std::mt19937 rng(std::random_device{}());
    std::uniform_int_distribution<int> delayMs(1, 40);
    int32_t lastCounter = 0;

    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteForever(path, fds[1]);
        }
        // The parent has to close its copy of the write end, or read would block instead of
        // returning 0 when the child dies before saving.
        close(fds[1]);
        char ready = 0;
        ASSERT_EQ(read(fds[0], &ready, 1), 1) << "the writer never saved";
        close(fds[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << status;

        LogRecorder log;
        World world;
        auto& store = world.Service<PreferenceStore>();
        store.Open(path);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        ASSERT_FALSE(std::filesystem::exists(dir / "prefs.dat.damaged"));
        int32_t counter = store.GetInt("counter");
        // The child saved at least once, starting from the stored counter, so the value must grow:
        // after 57 it is 58 or more. The text then has to match that same counter, which a mix of
        // two saves would not.
        EXPECT_GT(counter, lastCounter) << "an earlier round's state was lost";
        EXPECT_EQ(store.GetString("text"), TextFor(counter));
        lastCounter = counter;
    }
}

}  // namespace
