// What the player sees first, drawn in the game's window (offscreen): the runner started from
// scene 0 on a fresh device, pictured at a fixed moment and compared with a reference picture
// that was checked by eye; and the HUD over a level at three screen sizes.
// LUMBROOK_UPDATE_REFERENCES=1 writes the references instead. Skips only when no offscreen GL
// context can be made at all.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/runner_shot.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Picture;
using testing_support::Shot;

// Runs the game from scene 0 for `seconds` (with `extra` arguments) and pictures the last frame.
Shot TakeShot(const std::string& name, const char* seconds, const std::string& extra = "") {
    return testing_support::TakeRunnerShot("first_screens_" + name,
                                           std::string("--seconds ") + seconds + " " + extra);
}

void ExpectMatchesReference(const Picture& actual, const std::string& name) {
    testing_support::ExpectMatchesWindowReference(actual, name);
}

bool Near(const engine::Color& a, unsigned rgb, float tolerance = 0.08f) {
    engine::Color b = engine::Color::FromHex((rgb << 8) | 0xFF);
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance &&
           std::fabs(a.b - b.b) < tolerance;
}

TEST(FirstScreens, TheLoadingScreenFillsItsBarOverTheDelay) {
    // 0.75 s into the first start: the bar is past half way (the default easing slows at the end).
    Shot shot = TakeShot("loading", "0.75");
    if (shot.skipped) GTEST_SKIP() << "no offscreen GL context here:\n" << shot.output;
    ASSERT_FALSE(shot.picture.rgba.empty());
    EXPECT_NE(shot.output.find("\"scene\":1"), std::string::npos) << shot.output;
    const Picture& p = shot.picture;
    // What must hold whatever the reference says: the background, the filled part of the bar
    // and the part still to fill.
    EXPECT_TRUE(Near(p.At(0.05f, 0.95f), 0x2F7FC8));
    EXPECT_TRUE(Near(p.At(0.5f, 0.05f), 0x2F7FC8));
    EXPECT_TRUE(Near(p.At(0.3f, 0.25f), 0xFFD23F));
    EXPECT_TRUE(Near(p.At(0.8f, 0.25f), 0x1B4F80));
    ExpectMatchesReference(p, "loading_screen");
}

TEST(FirstScreens, TheFirstLevelShowsItsBoardAndTheTutorial) {
    // 3 s in: the loading screen has gone and level 1 waits for its first drag.
    Shot shot = TakeShot("level_1", "3");
    if (shot.skipped) GTEST_SKIP() << "no offscreen GL context here:\n" << shot.output;
    ASSERT_FALSE(shot.picture.rgba.empty());
    EXPECT_NE(shot.output.find(R"("scene":2,"sceneName":"Level 1")"), std::string::npos) << shot.output;
    ExpectMatchesReference(shot.picture, "level_1");
}

// The HUD over a level that is no tutorial (levels 4, 5, 6 in that order, the move limit on),
// once its elements have slid in: on a small phone, a tall phone and a landscape window.
class HudScreens : public ::testing::TestWithParam<engine::Int2> {};

TEST_P(HudScreens, TheLevelShowsItsHud) {
    const engine::Int2 size = GetParam();
    const std::string name = "hud_" + std::to_string(size.x) + "x" + std::to_string(size.y);
    const testing_support::ScratchDir scratch(name);
    const std::string config =
        scratch.Write("rc.json", R"({"levels": "4,5,6", "isMoveCountEnabled": "true"})");
    Shot shot = TakeShot(
        name, "4",
        "--remote-config " + config + " --size " + std::to_string(size.x) + "x" + std::to_string(size.y));
    if (shot.skipped) GTEST_SKIP() << "no offscreen GL context here:\n" << shot.output;
    ASSERT_FALSE(shot.picture.rgba.empty());
    EXPECT_EQ(shot.picture.width, size.x);
    EXPECT_EQ(shot.picture.height, size.y);
    EXPECT_NE(shot.output.find(R"("scene":5,"sceneName":"Level 4")"), std::string::npos) << shot.output;
    ExpectMatchesReference(shot.picture, name);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudScreens,
                         ::testing::Values(engine::Int2{540, 960}, engine::Int2{1170, 2532},
                                           engine::Int2{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
