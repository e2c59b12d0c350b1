// The runner's --screenshot: the world's last frame drawn offscreen (SDL's offscreen driver
// with EGL, so no display is needed) and written as PNG.
#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

bool TakeOffscreenScreenshot(engine::World& world, const std::string& path, std::string& error);

}  // namespace app

// The same, as the screenshot module gives it to the runner.
extern "C" bool LumbrookTakeOffscreenScreenshot(engine::World& world, const std::string& path,
                                                std::string& error);
