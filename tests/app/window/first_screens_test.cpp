// What the player sees first, drawn in the game's window (offscreen): the runner started from
// scene 0 on a fresh device, pictured at a fixed moment and compared with a reference picture
// that was checked by eye: the main menu's pages, level 1 after play, and the HUD over a level at
// three screen sizes.
// LUMBROOK_UPDATE_REFERENCES=1 writes the references instead. Skips only when no offscreen GL
// context can be made at all.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/press_play.h"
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

// The same, with the menu's play button pressed as soon as the menu is up.
Shot TakeShotAfterPlay(const std::string& name, const char* seconds, const std::string& extra = "") {
    const testing_support::ScratchDir scratch("first_screens_script_" + name);
    return TakeShot(name, seconds,
                    "--script " + scratch.Write("play.txt", testing_support::kPressPlay) + " " + extra);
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

// The first start ends at the main menu over level 1: its home page (the level path with level 1
// to play), its shop page and its settings pop-up, on a small phone, a tall phone and a landscape window.
class MenuScreens : public ::testing::TestWithParam<engine::Int2> {};

TEST_P(MenuScreens, TheFirstStartShowsTheMenuAndItsShop) {
    const engine::Int2 size = GetParam();
    const std::string suffix = std::to_string(size.x) + "x" + std::to_string(size.y);
    const std::string sizeArgument = "--size " + suffix;
    Shot home = TakeShot("menu_home_" + suffix, "3.5", sizeArgument);
    if (home.skipped) GTEST_SKIP() << "no offscreen GL context here:\n" << home.output;
    ASSERT_FALSE(home.picture.rgba.empty());
    ExpectMatchesReference(home.picture, "menu_home_" + suffix);

    const testing_support::ScratchDir scratch("first_screens_shop_" + suffix);
    const std::string script =
        scratch.Write("shop.txt", "wait-for view_opened MenuHome 30\nwait 0.3\npress ShopTab\n");
    Shot shop = TakeShot("menu_shop_" + suffix, "4", "--script " + script + " " + sizeArgument);
    ASSERT_FALSE(shop.picture.rgba.empty());
    ExpectMatchesReference(shop.picture, "menu_shop_" + suffix);

    const std::string settings = scratch.Write(
        "settings.txt", "wait-for view_opened MenuHome 30\nwait 0.3\npress HomeSettingsButton\n");
    Shot popUp = TakeShot("settings_in_home_" + suffix, "4.5", "--script " + settings + " " + sizeArgument);
    ASSERT_FALSE(popUp.picture.rgba.empty());
    ExpectMatchesReference(popUp.picture, "settings_in_home_" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreens,
                         ::testing::Values(engine::Int2{540, 960}, engine::Int2{1170, 2532},
                                           engine::Int2{1920, 1080}),
                         [](const auto& size) {
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

TEST(FirstScreens, TheFirstLevelShowsItsBoardAndTheTutorial) {
    // Play pressed on the menu: the HUD has slid in and level 1 waits for its first drag. The
    // moment, 3.12 s after the level loaded (at 2.28 s), is the browser test's too: the tutorial's
    // hand, whose 1.7 s pass runs from the load, then rests on its cell.
    Shot shot = TakeShotAfterPlay("level_1", "5.4");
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
    Shot shot = TakeShotAfterPlay(
        name, "4.5",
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
                         [](const auto& size) {
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

}  // namespace
