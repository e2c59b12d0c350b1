// The level result screens drawn by the runner offscreen, once their show animation has played,
// compared with reference pictures that were checked by eye (LUMBROOK_UPDATE_REFERENCES=1 writes
// them): the win screen with its counted-up coins, and the fail screen with its reason.
#include <gtest/gtest.h>

#include <string>

#include "support/runner_shot.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ExpectMatchesWindowReference;
using testing_support::Shot;
using testing_support::TakeRunnerShot;

TEST(ResultScreens, TheWinAndTheLossScreensLookAsTheyWere) {
    struct Case {
        const char* name;
        const char* level;
        const char* script;
    };
    const Case cases[] = {
        {"level_complete", "one_bus.json", "drag 1 0 1 2\nwait-for view_opened LevelComplete 10\nwait 2.5\n"},
        {"level_fail", "no_space.json", "tap 0 2\nwait-for view_opened LevelFail 10\nwait 2.5\n"},
    };
    const testing_support::ScratchDir dir("result_screens");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = dir.Write(std::string(c.name) + ".play", c.script);
        // A list of one level: the level file plays second, before any booster introduces itself.
        Shot shot = TakeRunnerShot(
            c.name, std::string("--size 540x960 --script ") + script + " --level-file " +
                        LUMBROOK_SOURCE_DIR + "/tests/app/window/levels/" + c.level + " --remote-config " +
                        LUMBROOK_SOURCE_DIR + "/tests/app/window/levels/before_boosters.json");
        if (shot.skipped) GTEST_SKIP() << shot.output;
        ASSERT_FALSE(shot.picture.rgba.empty()) << shot.output;
        ExpectMatchesWindowReference(shot.picture, c.name);
    }
}

}  // namespace
