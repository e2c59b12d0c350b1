#include "engine/platform/desktop_sdl.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <thread>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/url.h"
#include "engine/render/camera_fit.h"
#include "engine/render/gl/image_file.h"
#include "engine/render/gl/renderer.h"

namespace engine::platform {

struct DesktopSdlHost::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool sdlStarted = false;
    SDL_FingerID finger = 0;
    bool fingerDown = false;
};

namespace {

// Set once a host of this process has begun to open a GL context.
bool glOpened = false;

void* LoadGl(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

KeyCode ToKeyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    // The number pad's digits type as the row's do (its 0 comes after its 9 in SDL's order).
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (k - SDLK_KP_1));
    if (k == SDLK_KP_0) return KeyCode::Alpha0;
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        default:
            return KeyCode::None;
    }
}

}  // namespace

}  // namespace engine::platform

#if defined(__SANITIZE_ADDRESS__)
// Once a GL driver has run in the process, the leak check at exit is left out: the driver's
// threads, and the allocations of its module once SDL has unloaded it, are beyond what the
// checker can handle or name.
extern "C" int __lsan_is_turned_off() {
    return engine::platform::glOpened ? 1 : 0;
}
#endif

namespace engine::platform {

DesktopSdlHost::DesktopSdlHost() : impl_(std::make_unique<Impl>()) {}
DesktopSdlHost::~DesktopSdlHost() {
    Close();
}

bool DesktopSdlHost::HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

bool DesktopSdlHost::Open(const HostOptions& options, std::string& error) {
    if (options.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    glOpened = true;
    // The atlases are read while SDL opens the window and loads the GL driver.
    auto renderer = std::make_unique<render::gl::Renderer>();
    std::string atlasError;
    bool atlasesReady = false;
    std::thread atlases([&] { atlasesReady = renderer->PrepareAtlases(atlasError); });
    struct Join {
        std::thread& t;
        ~Join() {
            if (t.joinable()) t.join();
        }
    } join{atlases};
    // A touch is the pointer by itself; SDL must not also turn it into mouse events (or the
    // mouse into touches), or one finger would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL could not start its video: ") + SDL_GetError();
        return false;
    }
    impl_->sdlStarted = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A window opens hidden and shows once its first picture is there.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (options.offscreen) flags = SDL_WINDOW_OPENGL;
    // On X11 the context comes through EGL first: Mesa opens it there in about half the time
    // GLX takes (a tenth of a second less at start); a system without EGL gets GLX. The
    // environment's SDL_VIDEO_X11_FORCE_EGL still decides when it is set.
    const bool eglChosen = std::getenv("SDL_VIDEO_X11_FORCE_EGL") != nullptr;
    for (const char* egl : {"1", "0"}) {
        if (!eglChosen) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl);
        if (*egl == '0') {
            // SDL keeps the GL loader of its first try until its video starts again.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) break;
        }
        // 4x multisampling where the driver offers it; without, the same window with none.
        for (int samples : {4, 0}) {
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
            impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
            if (!impl_->window) break;
            impl_->context = SDL_GL_CreateContext(impl_->window);
            if (impl_->context) break;
            SDL_DestroyWindow(impl_->window);
            impl_->window = nullptr;
        }
        if (impl_->context || eglChosen) break;
    }
    if (!impl_->window) {
        error = std::string("SDL could not open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    if (!impl_->context) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    if (!options.offscreen) SDL_GL_SetSwapInterval(1);
    // A window of its own opens addresses in the desktop's programs; an offscreen run (tests,
    // screenshots) only traces them.
    if (!options.offscreen)
        Url::SetOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    atlases.join();
    if (!atlasesReady) {
        error = atlasError;
        Close();
        return false;
    }
    renderer_ = std::move(renderer);
    if (!renderer_->Init(&LoadGl, error)) {
        Close();
        return false;
    }
    // The window is painted in the colour of the first screen as it shows up (both buffers),
    // never black while the game starts.
    if (!options.offscreen) SDL_ShowWindow(impl_->window);
    for (int buffer = 0; buffer < 2; ++buffer) {
        renderer_->FillWith(options.startColor);
        SDL_GL_SwapWindow(impl_->window);
    }
    return true;
}

void DesktopSdlHost::Close() {
    // The renderer's GL objects go while their context is still current.
    renderer_.reset();
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    impl_->context = nullptr;
    impl_->window = nullptr;
    if (impl_->sdlStarted) SDL_Quit();
    impl_->sdlStarted = false;
}

Int2 DesktopSdlHost::DrawableSize() const {
    int w = 0, h = 0;
    if (impl_->window) SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return {w, h};
}

void DesktopSdlHost::UpdateScreenSize(World& world) {
    Int2 d = DrawableSize();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(impl_->window, &ww, &wh);
    render::ApplyScreenSize(world, d.x, d.y, ww > 0 ? static_cast<float>(d.x) / ww : 1.0f);
}

Vec2 DesktopSdlHost::ToPixels(float windowX, float windowY) const {
    // Window points (y down) to drawable pixels (y up).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(impl_->window, &ww, &wh);
    Int2 d = DrawableSize();
    float sx = ww > 0 ? static_cast<float>(d.x) / ww : 1.0f;
    float sy = wh > 0 ? static_cast<float>(d.y) / wh : 1.0f;
    return {windowX * sx, (static_cast<float>(wh) - windowY) * sy};
}

bool DesktopSdlHost::PumpEvents(World& world) {
    UpdateScreenSize(world);
    Input& input = world.Service<Input>();
    Int2 d = DrawableSize();
    SDL_Event e;
    bool keepRunning = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                keepRunning = false;
                break;
            case SDL_MOUSEMOTION:
                input.PushPointerMove(ToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.PushPointerDown(ToPixels(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) input.PushPointerUp(ToPixels(e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The first finger down is the pointer until it lifts; others are ignored.
                const SDL_TouchFingerEvent& f = e.tfinger;
                Vec2 p(f.x * d.x, (1.0f - f.y) * d.y);
                if (e.type == SDL_FINGERDOWN && !impl_->fingerDown) {
                    impl_->fingerDown = true;
                    impl_->finger = f.fingerId;
                    input.PushPointerDown(p);
                } else if (impl_->fingerDown && f.fingerId == impl_->finger) {
                    if (e.type == SDL_FINGERMOTION) {
                        input.PushPointerMove(p);
                    } else if (e.type == SDL_FINGERUP) {
                        impl_->fingerDown = false;
                        input.PushPointerUp(p);
                    }
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat) input.PushKey(ToKeyCode(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            default:
                break;
        }
    }
    return keepRunning;
}

void DesktopSdlHost::Draw(World& world) {
    Int2 d = DrawableSize();
    renderer_->Render(world, d.x, d.y);
}

void DesktopSdlHost::Present(World& world) {
    Draw(world);
    SDL_GL_SwapWindow(impl_->window);
}

void DesktopSdlHost::ReadPixels(std::vector<std::uint8_t>& rgba) {
    Int2 d = DrawableSize();
    renderer_->ReadPixels(d.x, d.y, rgba);
}

bool DesktopSdlHost::SaveScreenshot(World& world, const std::string& path, std::string& error) {
    UpdateScreenSize(world);
    Draw(world);
    std::vector<std::uint8_t> rgba;
    ReadPixels(rgba);
    Int2 d = DrawableSize();
    if (!render::gl::WritePng(path, d.x, d.y, rgba)) {
        error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

}  // namespace engine::platform
