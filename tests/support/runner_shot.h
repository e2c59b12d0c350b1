// Pictures of the game drawn by the runner offscreen: runs `lumbrook-run` with the given
// arguments and a fresh data folder, pictures the last frame and reads it back. Skipped only
// when no offscreen GL context can be made at all.
#pragma once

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

namespace testing_support {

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

// Runs `lumbrook-run` on the data folder `data` with `arguments` and pictures the last frame into
// `png`.
inline Shot ShootInto(const std::filesystem::path& data, const std::string& arguments,
                      const std::filesystem::path& png) {
    Shot shot;
    const char* runner = std::getenv("LUMBROOK_RUN");
    EXPECT_NE(runner, nullptr) << "LUMBROOK_RUN names the runner";
    if (!runner) return shot;
    const std::string command = std::string(runner) + " --data-dir " + data.string() + " " + arguments +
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
    EXPECT_TRUE(engine::render::gl::ReadPng(png.string(), shot.picture.width, shot.picture.height,
                                            shot.picture.rgba, error))
        << error << "\n"
        << shot.output;
    return shot;
}

inline Shot TakeRunnerShot(const std::string& name, const std::string& arguments) {
    const ScratchDir scratch("shot_" + name);
    return ShootInto(scratch.path() / "data", arguments, scratch.path() / "shot.png");
}

// Compares with tests/app/window/reference/NAME.png (LUMBROOK_UPDATE_REFERENCES=1 writes it).
inline void ExpectMatchesWindowReference(const Picture& actual, const std::string& name) {
    ExpectMatchesReference(actual.width, actual.height, actual.rgba,
                           std::string(LUMBROOK_SOURCE_DIR) + "/tests/app/window/reference/" + name + ".png",
                           std::string(LUMBROOK_BINARY_DIR) + "/window_" + name + "_actual.png");
}

}  // namespace testing_support
