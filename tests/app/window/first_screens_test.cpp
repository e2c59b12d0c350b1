// What the player sees first, drawn in the game's window (offscreen): the runner started from
// scene 0 on a fresh device, pictured at a fixed moment and compared with a reference picture
// that was checked by eye. LUMBROOK_UPDATE_REFERENCES=1 writes the references instead. Skips
// only when no offscreen GL context can be made at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/gl/image_file.h"
#include "support/reference_picture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // The colour at a point given as fractions of the width and the height, from the bottom left.
    engine::Color At(float fx, float fy) const {
        int x = static_cast<int>(fx * (width - 1));
        int y = height - 1 - static_cast<int>(fy * (height - 1));
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
};

struct Shot {
    bool skipped = false;
    std::string output;
    Picture picture;
};

// Runs the game from scene 0 for `seconds` and pictures the last frame.
Shot TakeShot(const std::string& name, const char* seconds) {
    Shot shot;
    const char* runner = std::getenv("LUMBROOK_RUN");
    EXPECT_NE(runner, nullptr) << "LUMBROOK_RUN names the runner";
    if (!runner) return shot;
    const testing_support::ScratchDir dirScratch("first_screens_" + name);
    const fs::path dir = dirScratch.path();
    fs::create_directories(dir);
    const fs::path png = dir / "shot.png";
    const std::string command = std::string(runner) + " --data-dir " + (dir / "data").string() +
                                " --seconds " + seconds + " --screenshot " + png.string() + " 2>&1";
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
    EXPECT_TRUE(engine::render::gl::ReadPng(png.string(), shot.picture.width, shot.picture.height,
                                            shot.picture.rgba, error))
        << error << "\n"
        << shot.output;
    return shot;
}

std::string ReferencePath(const std::string& name) {
    return std::string(LUMBROOK_SOURCE_DIR) + "/tests/app/window/reference/" + name + ".png";
}

// Within a tolerance: a small mean difference and few pixels that differ a lot.
void ExpectMatchesReference(const Picture& actual, const std::string& name) {
    testing_support::ExpectMatchesReference(
        actual.width, actual.height, actual.rgba, ReferencePath(name),
        std::string(LUMBROOK_BINARY_DIR) + "/window_" + name + "_actual.png");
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

}  // namespace
