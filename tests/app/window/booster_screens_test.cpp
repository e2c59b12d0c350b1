// The booster buttons and the frozen timer as the player sees them, drawn by the runner in the
// game's window (offscreen) from a save at the right level and compared with reference pictures
// checked by eye, and every booster and feature picture in the game's atlas.
// LUMBROOK_UPDATE_REFERENCES=1 writes the references instead. Skips only when no offscreen GL
// context can be made at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/window/window_shot.h"
#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "engine/render/gl/image_file.h"
#include "engine/render/gl/sprites.h"
#include "scenes/booster_assets.h"
#include "scenes/feature_assets.h"
#include "support/reference_picture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

using window_shot::ExpectMatchesReference;
using window_shot::Shot;

Shot TakeShot(const std::string& name, const std::map<std::string, int>& stored, const std::string& script,
              const char* seconds) {
    return window_shot::TakeShot("booster_screens", name, stored, script, seconds);
}

TEST(BoosterScreens, TheButtonsShowLockedStockedAndEmptyBoosters) {
    // At the fifth level the vacuum (none left) and the hammer (three) are unlocked, the time and
    // shuffle boosters locked.
    Shot shot = TakeShot("looks",
                         {{"current_level_number", 5},
                          {"fake_level_number", 5},
                          {"VacuumIntroducePopUpShown", 1},
                          {"HammerIntroducePopUpShown", 1},
                          {"VacuumBoosterCount", 0}},
                         "wait 1\n", "4");
    if (shot.skipped) GTEST_SKIP() << "no offscreen GL context here:\n" << shot.output;
    ASSERT_FALSE(shot.rgba.empty());
    ExpectMatchesReference(shot, "booster_buttons");
}

TEST(BoosterScreens, TheTimeBoosterFreezesTheTimerWithFrostAtTheEdges) {
    Shot shot = TakeShot("frozen",
                         {{"current_level_number", 9},
                          {"fake_level_number", 9},
                          {"VacuumIntroducePopUpShown", 1},
                          {"HammerIntroducePopUpShown", 1},
                          {"TimeIntroducePopUpShown", 1},
                          {"ShuffleIntroducePopUpShown", 1}},
                         "wait 2.5\npress TimeBoosterButton\n", "6");
    if (shot.skipped) GTEST_SKIP() << "no offscreen GL context here:\n" << shot.output;
    ASSERT_FALSE(shot.rgba.empty());
    ExpectMatchesReference(shot, "frozen_timer");
}

TEST(BoosterScreens, AnEmptyBoostersTapOffersItForCoins) {
    // At the phone's size and in a landscape window.
    for (const auto& [size, name] : {std::pair<std::string, std::string>{"", "booster_buy"},
                                     {"--size 1920x1080", "booster_buy_1920x1080"}}) {
        SCOPED_TRACE(name);
        Shot shot = window_shot::TakeShot("booster_screens", name,
                                          {{"current_level_number", 9},
                                           {"fake_level_number", 9},
                                           {"VacuumIntroducePopUpShown", 1},
                                           {"HammerIntroducePopUpShown", 1},
                                           {"TimeIntroducePopUpShown", 1},
                                           {"ShuffleIntroducePopUpShown", 1},
                                           {"TimeBoosterCount", 0},
                                           {"coinCurrency", 250}},
                                          "wait 2.5\npress TimeBoosterButton\n", "4.5", size);
        if (shot.skipped) GTEST_SKIP() << "no offscreen GL context here:\n" << shot.output;
        ASSERT_FALSE(shot.rgba.empty());
        ExpectMatchesReference(shot, name);
    }
}

TEST(BoosterScreens, EveryBoosterAndFeaturePictureIsDrawn) {
    engine::World world;
    engine::render::gl::SpriteAtlas atlas;
    atlas.Build();
    std::vector<std::string> names;
    for (const auto& record : scenes::BoosterUnlockDataAsset()->BoosterUnlockDataList())
        names.push_back(record.BoosterSprite().name);
    for (const auto& feature : scenes::FeatureUnlockDataAsset()->featureUnlockDataList) {
        names.push_back(feature.featureSprite.name);
        names.push_back(feature.featureBarSprite.name);
    }
    ASSERT_EQ(names.size(), 8u);
    for (const std::string& name : names) EXPECT_NE(atlas.Find(name), nullptr) << name;
}

}  // namespace
