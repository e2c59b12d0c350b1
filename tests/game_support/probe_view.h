// A view for tests: counts its refreshes, show animations and scene-load calls, and animates
// one value from 0 (its start state) to 1 over one second (its show animation).
#pragma once

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "managers/ui_manager.h"
#include "scenes/game_canvas.h"
#include "ui/views/base_view.h"

namespace tandrel::testing {

class ProbeView : public ui::BaseView {
public:
    static constexpr float kShowSeconds = 1.0f;

    int refreshes = 0;
    int animations = 0;
    int sceneLoads = 0;
    // The widget the animation moves.
    float widget = -1.0f;
    // The view's own start-up steps after its registration ran.
    bool startedOwnSteps = false;

    void OnSceneLoaded() override { ++sceneLoads; }
    engine::tween::Sequence& Animation() { return showAnimationSequence; }

protected:
    void Start() override {
        if (!Register()) return;
        startedOwnSteps = true;
    }
    void Refresh() override {
        ++refreshes;
        widget = 0.0f;
    }
    void PlayShowAnimation() override {
        ++animations;
        showAnimationSequence = engine::tween::NewSequence().Append(engine::tween::FloatTo(
            [this] { return widget; }, [this](const float& v) { widget = v; }, 1.0f, kShowSeconds));
    }
};

// A game canvas for tests: the given views under one root canvas, the registry last.
struct ProbeCanvas {
    engine::GameObject* root = nullptr;
    managers::UIManager* registry = nullptr;

    template <class... Types>
    static ProbeCanvas Build(Types... types) {
        ProbeCanvas c;
        engine::CreationBatch batch;
        c.root = engine::ui::CreateUiObject("GameCanvas");
        c.root->AddComponent<engine::ui::Canvas>();
        (scenes::BuildViewObject<ProbeView>(c.root->transform(), enums::ToString(types).c_str(), types, 100),
         ...);
        c.registry = c.root->AddComponent<managers::UIManager>();
        return c;
    }
    ProbeView* View(enums::ViewType type) const {
        for (auto* v : root->GetComponentsInChildren<ProbeView>(true))
            if (v->viewType == type) return v;
        return nullptr;
    }
};

}  // namespace tandrel::testing
