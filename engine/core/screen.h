// The size of the screen the game draws into, in pixels. The host sets it when the window
// opens or changes size; without a host it keeps the portrait default.
#pragma once

#include "engine/core/world.h"
#include "engine/math/math.h"

namespace engine {

// What the screen shows where nothing is drawn yet (the window before its first frame, a frame
// without a camera): the loading screen's blue, so the first frames are never black.
inline constexpr Color kBlankScreenColor{0.184f, 0.498f, 0.784f, 1.0f};

class Screen final : public WorldService {
public:
    explicit Screen(World&) {}

    static int width();
    static int height();
    // Drawable pixels per window point (above 1 on high-density displays).
    static float dpiScale();
    static void SetSize(int widthPixels, int heightPixels, float dpiScale = 1.0f);

private:
    int width_ = 540;
    int height_ = 960;
    float dpiScale_ = 1.0f;
};

}  // namespace engine
