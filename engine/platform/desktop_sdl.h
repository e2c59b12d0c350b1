// The desktop host on SDL2: a resizable window with an OpenGL ES 3 context, mouse and one
// touch as the pointer, the keyboard, and quit. With the offscreen option it draws into SDL's
// offscreen driver (EGL, no display needed).
#pragma once

#include <memory>

#include "engine/platform/host.h"

namespace engine::render::gl {
class Renderer;
}

namespace engine::platform {

class DesktopSdlHost final : public Host {
public:
    DesktopSdlHost();
    ~DesktopSdlHost() override;

    bool Open(const HostOptions& options, std::string& error) override;
    bool PumpEvents(World& world) override;
    void Present(World& world) override;
    bool SaveScreenshot(World& world, const std::string& path, std::string& error) override;
    Int2 DrawableSize() const override;

    render::gl::Renderer& renderer() { return *renderer_; }
    // Reads the last drawn frame (before it is shown) as RGBA rows from the top.
    void Draw(World& world);
    void ReadPixels(std::vector<std::uint8_t>& rgba);

    // True when the environment has a display a window could open on.
    static bool HasDisplay();

private:
    void UpdateScreenSize(World& world);
    Vec2 ToPixels(float windowX, float windowY) const;
    void Close();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<render::gl::Renderer> renderer_;
};

}  // namespace engine::platform
