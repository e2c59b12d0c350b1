#include <SDL2/SDL.h>

#include "engine/core/time.h"
#include "engine/platform/host.h"

namespace engine::platform {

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

}  // namespace engine::platform
