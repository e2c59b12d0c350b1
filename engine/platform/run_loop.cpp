// The frame loop, the one place where the desktop and the browser differ in how frames come:
// the desktop loops here and sleeps off each frame's share of a second; the browser calls a
// frame on each animation frame, after this has returned.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
#include <SDL2/SDL.h>
#endif

#include "engine/core/time.h"
#include "engine/platform/host.h"

namespace engine::platform {

#ifdef __EMSCRIPTEN__

namespace {
struct Loop {
    Host* host;
    World* world;
    std::function<void()> afterPresent;
};

void Frame(void* arg) {
    auto* loop = static_cast<Loop*>(arg);
    loop->host->PumpEvents(*loop->world);
    loop->world->Step();
    loop->host->Present(*loop->world);
    if (loop->afterPresent) loop->afterPresent();
}
}  // namespace

void RunLoop(Host& host, World& world, const std::function<void()>& afterPresent) {
    static Loop loop;
    loop = {&host, &world, afterPresent};
    // Not simulating an endless loop: main returns and the page's frames go on.
    emscripten_set_main_loop_arg(&Frame, &loop, 0, 0);
}

#else

void RunLoop(Host& host, World& world, const std::function<void()>& afterPresent) {
    double next = world.RealNow();
    while (host.PumpEvents(world)) {
        world.Step();
        if (world.QuitRequested()) break;
        host.Present(world);
        if (afterPresent) afterPresent();
        if (world.QuitRequested()) break;
        int fps = world.GetTime().targetFrameRate;
        if (fps > 0) {
            // Sleep off what is left of this frame's share of a second.
            next += 1.0 / fps;
            double now = world.RealNow();
            if (next > now) {
                SDL_Delay(static_cast<Uint32>((next - now) * 1000.0));
            } else if (now - next > 0.25) {
                next = now;  // far behind (a stall): start counting again from now
            }
        }
    }
    world.Quit();
}

#endif

}  // namespace engine::platform
