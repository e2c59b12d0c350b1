// The browser host on emscripten's html5 API: a WebGL 2 context on the page's canvas, drawn at
// its CSS size times the device pixel ratio (capped), the first finger (or the mouse) as the
// pointer, the keyboard, and the data folder kept in IndexedDB.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/host.h"

namespace engine::render::gl {
class Renderer;
}

namespace engine::platform {

class WebHost final : public Host {
public:
    // Fill rate on a phone: more pixels than twice the CSS size are not drawn.
    static constexpr float kMaxPixelRatio = 2.0f;

    WebHost();
    ~WebHost() override;

    bool Open(const HostOptions& options, std::string& error) override;
    bool PumpEvents(World& world) override;
    void Present(World& world) override;
    bool SaveScreenshot(World& world, const std::string& path, std::string& error) override;
    Int2 DrawableSize() const override;

    // The page's CSS pixels for a drawable pixel (y up), for tests that touch the page where a
    // point of the world is shown.
    Vec2 ToPage(Vec2 drawablePixel) const;

    struct Impl;

private:
    void Refit();

    std::unique_ptr<Impl> impl_;
    std::unique_ptr<render::gl::Renderer> renderer_;
};

// The data folder lives in memory, mounted on IndexedDB: the page reads it before the game
// starts (app/web/pre.js) and this writes it back. A write while one is under way is done
// again after it; a failed one is logged and tried again later, and only a finished one is
// logged as saved.
void SyncSavesToBrowserStorage();

}  // namespace engine::platform
