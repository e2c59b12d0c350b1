// The debug overlay: the active scene's name and a button that wins the level at once, shown
// only while the remote configuration's debug switch is on, checked again on every scene load.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace tandrel::ui {

class SceneDebugUI : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::ui::Label> sceneText;
    engine::Ref<engine::GameObject> sceneTextPlate;  // what the name sits on, shown with it (optional)
    engine::Ref<engine::ui::Button> completeLevelButton;

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void Refresh();
    void CompleteLevel();

    engine::Connection sceneLoaded_;
    engine::Connection click_;
};

}  // namespace tandrel::ui
