// A button of type T centred on a full-screen canvas in a game test world, pressed and
// released through the frame loop's pointer, with the haptic manager and a trace recorder.
#pragma once

#include <string>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/tween/easing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game_support/game_test_world.h"
#include "managers/haptic_manager.h"

namespace tandrel::testing {

// Frames of 50 ms: press and release animations of 0.25 s take five.
constexpr double kButtonFrame = 0.05;

template <class T>
struct ButtonRig {
    GameTestWorld w;
    TraceRecorder trace;
    managers::HapticManager* haptics = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    T* button = nullptr;
    int clicks = 0;
    const engine::Vec2 centre{540.0f, 960.0f};

    ButtonRig() {
        engine::Screen::SetSize(1080, 1920);
        haptics = w.Add<managers::HapticManager>("HapticManager");
        engine::GameObject* canvasObject = engine::ui::CreateUiObject("Canvas");
        canvas = canvasObject->AddComponent<engine::ui::Canvas>();
        engine::ui::RectTransform* rt =
            engine::ui::GetRect(*engine::ui::CreateUiObject("Button", &canvasObject->transform()));
        rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 120.0f});
        rt->gameObject().template AddComponent<engine::ui::Image>();
        button = rt->gameObject().template AddComponent<T>();
        button->onClick.Add([this] { ++clicks; });
        Step();
    }

    // The button's own flag, and a canvas group above it that allows interaction or not.
    void SetInteractable(bool own, bool groupAllows) {
        button->SetInteractable(own);
        if (!groupAllows)
            canvas->gameObject().template AddComponent<engine::ui::CanvasGroup>()->SetInteractable(false);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) w.Step(kButtonFrame);
    }
    // The pointer goes down (or up) on the button; the frame that sees it is run.
    void Down() {
        engine::Input::Current().PushPointerDown(centre);
        Step();
    }
    void Up() {
        engine::Input::Current().PushPointerUp(centre);
        Step();
    }
    float Scale() const { return button->transform().localScale().x; }
    int Haptics(const std::string& type) const {
        int n = 0;
        for (const auto& line : trace.Of("haptic")) n += line["type"] == type;
        return n;
    }
};

// The scale `seconds` into a tween from `from` to `to` of `duration` with `ease`.
inline float Eased(float from, float to, float duration, engine::tween::Ease ease, double seconds) {
    const float t = static_cast<float>(seconds / duration);
    return from + (to - from) * engine::tween::Evaluate(ease, t < 1.0f ? t : 1.0f);
}

}  // namespace tandrel::testing
