// The size of the screen the game draws into, in pixels. The host sets it when the window
// opens or changes size; without a host it keeps the portrait default.
#pragma once

#include "engine/core/world.h"

namespace engine {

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
