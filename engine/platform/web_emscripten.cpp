/*
 * Runs the world on a web page: browser callbacks queue pointer and key events in Impl, and
 * PumpEvents replays them into the world's Input at the start of the next frame, in the order they
 * came. Open creates the WebGL context and the renderer, registers the callbacks with Impl as
 * their data, and connects preferences, vibration and links to the page. Refit measures the
 * canvas, and the conversions between page and drawable pixels rest on its result. Saves go to
 * IndexedDB through SyncSavesToBrowserStorage, whose state lives outside the host so that the
 * exported C functions can reach it.
 */
#include "engine/platform/web_emscripten.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/url.h"
#include "engine/core/vibration.h"
#include "engine/prefs/preferences.h"
#include "engine/render/gl/renderer.h"

namespace engine::platform {

namespace {

// A CSS selector; the context, the callbacks and the sizing must all name the same element.
constexpr const char* kCanvas = "#canvas";

// A pointer or key event as it came from the page, replayed into the world's input.
struct PendingEvent {
    // Down, Move and Up use only `page`; Key uses only `key` and `pressed`.
    enum class Kind { Down, Move, Up, Key } kind;
    // Converted only in PumpEvents, after any pending Refit, so a resize between event and frame
    // is taken into account.
    Vec2 page;  // CSS pixels from the canvas's top left
    KeyCode key = KeyCode::None;
    bool pressed = false;
};

// Maps the browser's key name to a KeyCode. Both cases of a letter give the same code, so Shift
// does not change the key: 'c' and 'C' are both KeyCode::A + 2. This needs A to Z and Alpha0 to
// Alpha9 to be consecutive in KeyCode. A letter outside ASCII takes several UTF-8 bytes, matches
// no name and gives None.
KeyCode ToKeyCode(const char* key) {
    std::size_t n = std::strlen(key);
    if (n == 1) {
        char c = key[0];
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
        if (c == ' ') return KeyCode::Space;
        return KeyCode::None;
    }
    struct Named {
        const char* name;
        KeyCode code;
    };
    // The browser gives the left and right Shift (or Control) the same name, so the left code
    // stands for both.
    static const Named names[] = {{"Enter", KeyCode::Return},        {"Escape", KeyCode::Escape},
                                  {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
                                  {"ArrowLeft", KeyCode::LeftArrow}, {"ArrowRight", KeyCode::RightArrow},
                                  {"ArrowUp", KeyCode::UpArrow},     {"ArrowDown", KeyCode::DownArrow},
                                  {"Shift", KeyCode::LeftShift},     {"Control", KeyCode::LeftControl}};
    for (const Named& k : names)
        if (std::strcmp(key, k.name) == 0) return k.code;
    return KeyCode::None;
}

// Must run inside a handler of a user's gesture, or the browser may refuse to resume the sound.
void UnlockAudio() {
    // Browsers keep a page's audio suspended until the player touches it.
    EM_ASM({
        if (typeof AL != 'undefined' && AL.contexts) {
            // AL is emscripten's OpenAL library object, present only when that library is linked
            // in, hence the typeof test above.
            for (var id in AL.contexts) {
                var c = AL.contexts[id];
                if (c && c.audioCtx) {
                    c.audioCtx.resume().then(
                        function() { console.info('Audio: the sound device is running'); });
                }
            }
        }
    });
}

// The storage sync's state: one write at a time, another queued behind it.
struct StorageSync {
    // True from the start of FS.syncfs until lumbrook_web_sync_done reports its end.
    bool inFlight = false;
    // However many requests come during a write, they fold into one more write.
    bool again = false;
    // Keeps at most one retry timer pending.
    bool retryScheduled = false;
};

StorageSync& Sync() {
    static StorageSync s;
    return s;
}

// The world is checked because the page can be hidden while none is current, and PlayerPrefs works
// on the current one. When Save writes something, the written hook has already asked for a sync
// and this call queues one more; when nothing was dirty, this call is the one that asks.
void SaveAndSync() {
    if (World::HasCurrent()) PlayerPrefs::Save();
    SyncSavesToBrowserStorage();
}

}  // namespace

}  // namespace engine::platform

extern "C" {

// Called from the JavaScript callback of FS.syncfs with 1 or 0. KEEPALIVE keeps the function
// exported, though no C++ code calls it.
EMSCRIPTEN_KEEPALIVE void lumbrook_web_sync_done(int ok) {
    using namespace engine;
    auto& s = platform::Sync();
    // Cleared first: otherwise the sync asked for below would see a write under way and only queue
    // itself.
    s.inFlight = false;
    if (ok) {
        Log::Info("Saves: written to the browser's storage");
        if (s.again) platform::SyncSavesToBrowserStorage();
        return;
    }
    Log::Warning("Saves: the browser's storage could not be written; trying again in 2 s");
    s.again = true;
    // A save made during the wait starts its own sync at once; if that fails too, it relies on the
    // timer already running.
    if (!s.retryScheduled) {
        s.retryScheduled = true;
        EM_ASM(setTimeout(
                   function() { _lumbrook_web_sync_retry(); }, 2000););
    }
}

// The flag goes down before the attempt, so that a new failure can set the next timer.
EMSCRIPTEN_KEEPALIVE void lumbrook_web_sync_retry() {
    engine::platform::Sync().retryScheduled = false;
    engine::platform::SyncSavesToBrowserStorage();
}

// The page is going away or out of sight: what is unsaved is written now.
EMSCRIPTEN_KEEPALIVE void lumbrook_web_page_hidden() {
    engine::platform::SaveAndSync();
}

}  // extern "C"

namespace engine::platform {

// Starts a write and returns before it is done. Three calls during a running write only set
// `again`, and lumbrook_web_sync_done then starts a single further write that carries all three.
void SyncSavesToBrowserStorage() {
    StorageSync& s = Sync();
    if (s.inFlight) {
        s.again = true;
        return;
    }
    s.inFlight = true;
    // This write takes the files as they are now, so it covers what was asked for before it.
    s.again = false;
    // The `false` passed to syncfs means from memory to IndexedDB; `true` would load in the other
    // direction and overwrite the files in memory.
    EM_ASM({
        FS.syncfs(
            false, function(err) {
                if (err) console.warn('Saves: IndexedDB write failed: ' + err);
                _lumbrook_web_sync_done(err ? 0 : 1);
            });
    });
}

// Open hands its address to the browser as the callbacks' data, so it must not move while they are
// registered.
struct WebHost::Impl {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::vector<PendingEvent> events;
    bool touching = false;
    // The browser's identifier of the finger that is the pointer; it has a meaning only while
    // `touching` is true.
    int finger = -1;
    // Set only by a press that was queued, so a release without one is dropped.
    bool mouseDown = false;
    // Raised by the resize and orientation callbacks; several of them between two frames cost one
    // Refit.
    bool refit = true;
    bool audioUnlocked = false;
    // These start at 1, like `drawable`, and Refit keeps them at 1 or more, because the pixel
    // conversions divide by them.
    double cssWidth = 1, cssHeight = 1;
    Int2 drawable{1, 1};

    void Unlock() {
        if (audioUnlocked) return;
        audioUnlocked = true;
        UnlockAudio();
    }
};

namespace {

// Example: finger 0 goes down and gives Down; finger 1 goes down and is skipped; finger 0 lifts
// and gives Up. Finger 1, still on the glass, stays ignored, since only a touchstart can make a
// finger the pointer.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto& impl = *static_cast<WebHost::Impl*>(data);
    // The first finger down is the pointer until it lifts; others are ignored.
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that rest on the screen and have no part in this event.
        if (!t.isChanged) continue;
        Vec2 p(static_cast<float>(t.targetX), static_cast<float>(t.targetY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && !impl.touching) {
            impl.touching = true;
            impl.finger = t.identifier;
            impl.events.push_back({PendingEvent::Kind::Down, p});
        } else if (impl.touching && t.identifier == impl.finger) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                impl.events.push_back({PendingEvent::Kind::Move, p});
            } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                // A cancelled touch ends like a lifted one, so the world is not left with a
                // pointer held down.
                impl.touching = false;
                impl.events.push_back({PendingEvent::Kind::Up, p});
            }
        }
    }
    // Browsers count the end of a touch as a user's gesture, but not its start, which may still
    // become a scroll.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) impl.Unlock();
    // Handled here: no emulated mouse event follows to press a second time, no scroll or zoom.
    return EM_TRUE;
}

// Moves are queued with no button held too, so the world can follow a hovering mouse. While a
// finger is the pointer, mouse moves and presses are dropped. Only the main button (0) presses.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto& impl = *static_cast<WebHost::Impl*>(data);
    Vec2 p(static_cast<float>(e->targetX), static_cast<float>(e->targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        if (!impl.touching) impl.events.push_back({PendingEvent::Kind::Move, p});
    } else if (e->button == 0) {
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN && !impl.touching) {
            impl.mouseDown = true;
            impl.events.push_back({PendingEvent::Kind::Down, p});
        } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && impl.mouseDown) {
            impl.mouseDown = false;
            impl.events.push_back({PendingEvent::Kind::Up, p});
            impl.Unlock();
        }
    }
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
    auto& impl = *static_cast<WebHost::Impl*>(data);
    KeyCode k = ToKeyCode(e->key);
    // Comes before the None test, so a key the game does not know unlocks the sound as well.
    if (type == EMSCRIPTEN_EVENT_KEYUP) impl.Unlock();
    if (k == KeyCode::None) return EM_FALSE;  // the browser keeps its own keys
    // Auto-repeat is not queued, but still returns EM_TRUE, so holding an arrow key does not
    // scroll the page.
    if (!e->repeat) {
        PendingEvent ev{PendingEvent::Kind::Key, {}};
        ev.key = k;
        ev.pressed = type == EMSCRIPTEN_EVENT_KEYDOWN;
        impl.events.push_back(ev);
    }
    return EM_TRUE;
}

// Only raises the flag: resizing a canvas clears it, so that waits for PumpEvents, whose frame is
// drawn anew right after.
EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* data) {
    static_cast<WebHost::Impl*>(data)->refit = true;
    return EM_FALSE;
}

EM_BOOL OnOrientation(int, const EmscriptenOrientationChangeEvent*, void* data) {
    static_cast<WebHost::Impl*>(data)->refit = true;
    return EM_FALSE;
}

// A hidden tab, on a phone above all, may be closed with no further event, so this can be the last
// chance to save.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden) SaveAndSync();
    return EM_FALSE;
}

void* LoadGl(const char* name) {
    return emscripten_webgl_get_proc_address(name);
}

}  // namespace

WebHost::WebHost() : impl_(std::make_unique<Impl>()) {}

WebHost::~WebHost() {
    // The renderer goes first, while the context its GL objects belong to still exists.
    renderer_.reset();
    if (impl_->context) emscripten_webgl_destroy_context(impl_->context);
}

// The order matters: the context must be current before the renderer's Init, and the callbacks are
// registered only once that has succeeded. The options are ignored, as the page decides the
// canvas's size.
bool WebHost::Open(const HostOptions&, std::string& error) {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    // An opaque canvas: the page behind it does not show through where a frame's alpha is below 1.
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    attrs.antialias = EM_TRUE;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    impl_->context = emscripten_webgl_create_context(kCanvas, &attrs);
    // Errors come back as negative handles; 0 tells the destructor there is nothing to destroy.
    if (impl_->context <= 0) {
        error = "this browser gives no WebGL 2 context";
        impl_->context = 0;
        return false;
    }
    emscripten_webgl_make_context_current(impl_->context);
    renderer_ = std::make_unique<render::gl::Renderer>();
    if (!renderer_->Init(&LoadGl, error)) return false;

    Impl* d = impl_.get();
    emscripten_set_touchstart_callback(kCanvas, d, EM_TRUE, &OnTouch);
    emscripten_set_touchmove_callback(kCanvas, d, EM_TRUE, &OnTouch);
    emscripten_set_touchend_callback(kCanvas, d, EM_TRUE, &OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, d, EM_TRUE, &OnTouch);
    emscripten_set_mousedown_callback(kCanvas, d, EM_TRUE, &OnMouse);
    emscripten_set_mousemove_callback(kCanvas, d, EM_TRUE, &OnMouse);
    emscripten_set_mouseup_callback(kCanvas, d, EM_TRUE, &OnMouse);
    // Keys are taken from the window, because a canvas gets them only while it has the focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, d, EM_TRUE, &OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, d, EM_TRUE, &OnKey);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, d, EM_FALSE, &OnResize);
    emscripten_set_orientationchange_callback(d, EM_FALSE, &OnOrientation);
    emscripten_set_visibilitychange_callback(d, EM_FALSE, &OnVisibility);
    EM_ASM(window.addEventListener(
        'pagehide', function() { _lumbrook_web_page_hidden(); }););

    // Saves reach the browser's storage after each write of the preferences.
    PreferenceStore::SetWrittenHook(&SyncSavesToBrowserStorage);
    Vibration::SetMotor([](int milliseconds) {
        EM_ASM(
            {
                if (navigator.vibrate) navigator.vibrate($0);
            },
            milliseconds);
    });
    Url::SetOpener([](const std::string& url) {
        // A new tab; the address was checked to be http, https or mailto.
        // With noopener the page gets no handle back, so the tab is taken as opened.
        EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
        return true;
    });
    // Measured now, so that DrawableSize and Screen are right before the first frame.
    Refit();
    return true;
}

// Example: a canvas of 400 x 800 CSS pixels on a screen with ratio 3 is capped to ratio 2, so it
// gets 800 x 1600 pixels and Screen hears a scale of 2. A canvas that is not laid out measures 0
// and is taken as 1 x 1.
void WebHost::Refit() {
    impl_->refit = false;
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    impl_->cssWidth = std::max(1.0, w);
    impl_->cssHeight = std::max(1.0, h);
    double ratio = std::min<double>(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
    Int2 size{std::max(1, static_cast<int>(std::lround(impl_->cssWidth * ratio))),
              std::max(1, static_cast<int>(std::lround(impl_->cssHeight * ratio)))};
    // Setting a canvas's size clears it even when the size is the same, so it is set only on a
    // change.
    if (size.x != impl_->drawable.x || size.y != impl_->drawable.y) {
        emscripten_set_canvas_element_size(kCanvas, size.x, size.y);
        impl_->drawable = size;
    }
    Screen::SetSize(size.x, size.y, static_cast<float>(size.x / impl_->cssWidth));
}

Int2 WebHost::DrawableSize() const {
    return impl_->drawable;
}

// The inverse of the conversion in PumpEvents. With 800 x 1600 pixels over 400 x 800 CSS pixels,
// (200, 1200) becomes (100, (1600 - 1200) * 0.5) = (100, 200).
Vec2 WebHost::ToPage(Vec2 p) const {
    float sx = static_cast<float>(impl_->cssWidth) / impl_->drawable.x;
    float sy = static_cast<float>(impl_->cssHeight) / impl_->drawable.y;
    return {p.x * sx, (impl_->drawable.y - p.y) * sy};
}

bool WebHost::PumpEvents(World& world) {
    // Before the scales are computed, so events and the coming frame share one size.
    if (impl_->refit) Refit();
    Input& input = world.Service<Input>();
    // Page points (CSS pixels, y down) to drawable pixels (y up).
    float sx = impl_->drawable.x / static_cast<float>(impl_->cssWidth);
    float sy = impl_->drawable.y / static_cast<float>(impl_->cssHeight);
    for (const PendingEvent& e : impl_->events) {
        Vec2 p(e.page.x * sx, impl_->drawable.y - e.page.y * sy);
        switch (e.kind) {
            case PendingEvent::Kind::Down:
                input.PushPointerDown(p);
                break;
            case PendingEvent::Kind::Move:
                input.PushPointerMove(p);
                break;
            case PendingEvent::Kind::Up:
                input.PushPointerUp(p);
                break;
            case PendingEvent::Kind::Key:
                input.PushKey(e.key, e.pressed);
                break;
        }
    }
    impl_->events.clear();
    // A page has no quit event, and the browser's frame function ignores this result.
    return true;
}

void WebHost::Present(World& world) {
    // The browser shows the canvas when the frame's callback returns.
    renderer_->Render(world, impl_->drawable.x, impl_->drawable.y);
}

bool WebHost::SaveScreenshot(World&, const std::string&, std::string& error) {
    error = "the browser build takes no screenshots (the page's own tools do)";
    return false;
}

}  // namespace engine::platform
