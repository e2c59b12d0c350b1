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
#include <vector>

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

struct Shot {
    bool skipped = false;
    std::string output;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Starts the game from scene 0 on a save holding `stored`, plays `script` and pictures the
// frame at `seconds`.
Shot TakeShot(const std::string& name, const std::map<std::string, int>& stored, const std::string& script,
              const char* seconds) {
    Shot shot;
    const char* runner = std::getenv("LUMBROOK_RUN");
    EXPECT_NE(runner, nullptr) << "LUMBROOK_RUN names the runner";
    if (!runner) return shot;
    const fs::path dir = testing_support::UniqueTempDir("booster_screens_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    {
        engine::World world;
        auto& store = world.Service<engine::PreferenceStore>();
        store.Open(dir / "data" / "prefs.dat");
        // A device that has warmed its shaders already, so the level shows at once.
        store.SetInt("isShaderWarmUp", 1);
        for (const auto& [k, v] : stored) store.SetInt(k, v);
        EXPECT_TRUE(store.Save());
    }
    std::ofstream(dir / "script.txt") << script;
    const fs::path png = dir / "shot.png";
    const std::string command = std::string(runner) + " --data-dir " + (dir / "data").string() +
                                " --script " + (dir / "script.txt").string() + " --seconds " + seconds +
                                " --screenshot " + png.string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    if (!pipe) return shot;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe)) shot.output += buf;
    const int status = pclose(pipe);
    if (shot.output.find("no offscreen GL context") != std::string::npos) {
        shot.skipped = true;
        return shot;
    }
    EXPECT_EQ(status, 0) << shot.output;
    std::string error;
    EXPECT_TRUE(engine::render::gl::ReadPng(png.string(), shot.width, shot.height, shot.rgba, error))
        << error << "\n"
        << shot.output;
    return shot;
}

void ExpectMatchesReference(const Shot& shot, const std::string& name) {
    testing_support::ExpectMatchesReference(
        shot.width, shot.height, shot.rgba,
        std::string(LUMBROOK_SOURCE_DIR) + "/tests/app/window/reference/" + name + ".png",
        std::string(LUMBROOK_BINARY_DIR) + "/window_" + name + "_actual.png");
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
