// How a level looks, drawn by the runner offscreen and compared with reference pictures that
// were checked by eye (LUMBROOK_UPDATE_REFERENCES=1 writes them): every state a bus can be in,
// a level at phone, tablet and desktop sizes, and a window resized in the middle of a level,
// which must come out as if the level had started at the new size.
#include <gtest/gtest.h>

#include <string>

#include "support/runner_shot.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ExpectMatchesWindowReference;
using testing_support::Shot;
using testing_support::TakeRunnerShot;

const std::string kLevel30 =
    std::string("--level-file ") + LUMBROOK_SOURCE_DIR + "/content/levels/level_30.json";

TEST(LevelLook, EveryBusStateReadsAtPhoneSize) {
    // Plain, iced, locked with chains, key carrier, immovable, control-needed, and a bus of
    // each of the nine colours with its gate and its passengers.
    Shot shot =
        TakeRunnerShot("bus_states", std::string("--seconds 1 --size 540x960 --level-file ") +
                                         LUMBROOK_SOURCE_DIR + "/tests/app/window/levels/bus_states.json");
    if (shot.skipped) GTEST_SKIP() << shot.output;
    ASSERT_FALSE(shot.picture.rgba.empty());
    ExpectMatchesWindowReference(shot.picture, "bus_states");
}

TEST(LevelLook, ALevelFitsPhonesTabletsAndDesktops) {
    for (const char* size : {"540x960", "1170x2532", "1536x2048", "1920x1080"}) {
        SCOPED_TRACE(size);
        Shot shot = TakeRunnerShot(std::string("level_30_") + size,
                                   "--seconds 1 --size " + std::string(size) + " " + kLevel30);
        if (shot.skipped) GTEST_SKIP() << shot.output;
        ASSERT_FALSE(shot.picture.rgba.empty());
        ExpectMatchesWindowReference(shot.picture, std::string("level_30_") + size);
    }
}

TEST(LevelLook, AWindowResizedMidLevelIsRefitted) {
    // Started as a portrait phone, turned to a landscape window after a second: the picture
    // is the one of the level started landscape, the whole road in view.
    const testing_support::ScratchDir dir("resize_script");
    const std::string script = dir.Write("resize.play", "wait 0.8\nresize 1920 1080\nwait 0.2\n");
    Shot shot = TakeRunnerShot("resized", "--seconds 1 --size 540x960 --script " + script + " " + kLevel30);
    if (shot.skipped) GTEST_SKIP() << shot.output;
    ASSERT_EQ(shot.picture.width, 1920);
    ASSERT_EQ(shot.picture.height, 1080);
    ExpectMatchesWindowReference(shot.picture, "level_30_1920x1080");
}

}  // namespace
