#include "app/screenshot.h"

#include <memory>

#include "engine/core/screen.h"
#include "engine/platform/desktop_sdl.h"

namespace app {

bool TakeOffscreenScreenshot(engine::World& world, const std::string& path, std::string& error) {
    // The offscreen context is kept until the process ends: the GL driver then stays loaded,
    // and one run takes at most a few pictures.
    static engine::platform::DesktopSdlHost* host = nullptr;
    static std::string openError;
    if (!host && openError.empty()) {
        auto h = std::make_unique<engine::platform::DesktopSdlHost>();
        engine::platform::HostOptions o;
        o.offscreen = true;
        o.width = engine::Screen::width();
        o.height = engine::Screen::height();
        if (h->Open(o, openError)) host = h.release();
        if (!host && openError.empty()) openError = "the offscreen surface could not be made";
    }
    if (!host) {
        error = "no offscreen GL context: " + openError;
        return false;
    }
    return host->SaveScreenshot(world, path, error);
}

}  // namespace app

extern "C" bool LumbrookTakeOffscreenScreenshot(engine::World& world, const std::string& path,
                                                std::string& error) {
    return app::TakeOffscreenScreenshot(world, path, error);
}
