// Compares a rendered picture with a committed reference PNG within a tolerance: the mean
// difference per channel stays under 1.5 and fewer than 0.4% of the pixels differ by more
// than 40 in any channel. LUMBROOK_UPDATE_REFERENCES=1 writes the reference instead.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/gl/image_file.h"

namespace testing_support {

// `actualOut` is where the picture drawn is kept, for a look when the comparison fails.
inline void ExpectMatchesReference(int width, int height, const std::vector<std::uint8_t>& rgba,
                                   const std::string& referencePath, const std::string& actualOut) {
    namespace gl = engine::render::gl;
    ASSERT_TRUE(gl::WritePng(actualOut, width, height, rgba));
    const char* update = std::getenv("LUMBROOK_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(gl::WritePng(referencePath, width, height, rgba));
        return;
    }
    int refWidth = 0, refHeight = 0;
    std::vector<std::uint8_t> ref;
    std::string error;
    ASSERT_TRUE(gl::ReadPng(referencePath, refWidth, refHeight, ref, error)) << error;
    ASSERT_EQ(refWidth, width);
    ASSERT_EQ(refHeight, height);
    std::size_t far = 0;
    double total = 0;
    for (std::size_t i = 0; i < ref.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 3; ++c) {
            int d = std::abs(int(ref[i + c]) - int(rgba[i + c]));
            total += d;
            worst = std::max(worst, d);
        }
        if (worst > 40) ++far;
    }
    const std::size_t pixels = ref.size() / 4;
    EXPECT_LT(total / (pixels * 3.0), 1.5)
        << "mean difference per channel; the picture drawn is " << actualOut;
    EXPECT_LT(static_cast<double>(far) / pixels, 0.004)
        << far << " pixels differ a lot; the picture drawn is " << actualOut;
}

}  // namespace testing_support
