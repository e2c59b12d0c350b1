// Pictures of the game's window for the screen tests: the runner started from scene 0 on a save
// holding chosen values, a script played, and the frame at a given time compared with a
// reference picture (tests/app/window/reference) checked by eye.
#pragma once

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
#include "support/reference_picture.h"
#include "support/runner_shot.h"
#include "support/temp_dir.h"

namespace window_shot {

namespace fs = std::filesystem;

struct Shot {
    bool skipped = false;
    std::string output;
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Starts the game from scene 0 (in a scratch folder named after `suite` and `name`) on a save holding
// `stored`, plays `script` and pictures the frame at `seconds`; `extra` goes to the runner as
// well (a window size, say).
inline Shot TakeShot(const std::string& suite, const std::string& name,
                     const std::map<std::string, int>& stored, const std::string& script, const char* seconds,
                     const std::string& extra = "") {
    Shot shot;
    const fs::path dir = testing_support::UniqueTempDir(suite + "_" + name);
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
    testing_support::Shot taken = testing_support::ShootInto(
        dir / "data", "--script " + (dir / "script.txt").string() + " --seconds " + seconds + " " + extra,
        dir / "shot.png");
    shot.skipped = taken.skipped;
    shot.output = std::move(taken.output);
    shot.width = taken.picture.width;
    shot.height = taken.picture.height;
    shot.rgba = std::move(taken.picture.rgba);
    return shot;
}

inline void ExpectMatchesReference(const Shot& shot, const std::string& name) {
    testing_support::ExpectMatchesReference(
        shot.width, shot.height, shot.rgba,
        std::string(LUMBROOK_SOURCE_DIR) + "/tests/app/window/reference/" + name + ".png",
        std::string(LUMBROOK_BINARY_DIR) + "/window_" + name + "_actual.png");
}

}  // namespace window_shot
