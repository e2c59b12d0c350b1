// Host: what runs the world on a device: it opens the window (or an offscreen surface),
// feeds input and the screen size into the world, draws each frame and shows it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace engine::platform {

struct HostOptions {
    std::string title = "Lumbrook";
    int width = 540;  // window size in points (portrait by default)
    int height = 960;
    bool offscreen = false;                // no window: SDL's offscreen driver with EGL (screenshots, tests)
    Color startColor = kBlankScreenColor;  // what the window shows before the first frame
};

class Host {
public:
    virtual ~Host() = default;
    // Opens the window and its GL context; on failure returns false with a reason.
    virtual bool Open(const HostOptions& options, std::string& error) = 0;
    // Passes pending window events to the world; false once the player asked to quit.
    virtual bool PumpEvents(World& world) = 0;
    // Draws the world's frame and shows it.
    virtual void Present(World& world) = 0;
    // Draws the world's frame and writes it to a PNG file.
    virtual bool SaveScreenshot(World& world, const std::string& path, std::string& error) = 0;
    virtual Int2 DrawableSize() const = 0;
};

// Runs frames until the player or the game quits, keeping to Time::TargetFrameRate when one
// is set; the game hears the quit (World::Quit) before this returns. In the browser it returns
// at once and the page runs a frame on each animation frame: host and world must outlive main.
// `afterPresent`, when given, runs after each frame is shown.
void RunLoop(Host& host, World& world, const std::function<void()>& afterPresent = {});

}  // namespace engine::platform
