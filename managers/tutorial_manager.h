// The first level's lesson: holds the buses the lesson does not need still, shows the text
// panel, and loops a hand from the bus to drag to the cell it should go to. Each bus that
// leaves the board frees the next held bus and moves the hand on to the next target; when
// no target is left the hand goes away, and the win closes the text. Scene-local.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/single_instance.h"
#include "engine/render/camera.h"
#include "engine/tasks/task.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"

namespace tandrel::game {
class Bus;
}

namespace tandrel::managers {
class LevelManager;
}

namespace tandrel {

class TutorialManager : public engine::Behaviour, public engine::SingleInstance<TutorialManager> {
public:
    // Authored.
    engine::Ref<engine::GameObject> handUI;
    // The lesson text; its parent object is the text panel.
    engine::Ref<engine::ui::Label> tutorialText;
    engine::Ref<managers::LevelManager> _levelManager;
    // The hand loop runs while it is 1; 3 once the tutorial has stopped.
    int32_t tutorialPhase = 0;
    // Held still at start; a bus leaving the board frees the first one still held.
    std::vector<engine::Ref<game::Bus>> objectsToBlock;
    // The buses to drag, in order, and their target cells in the same order.
    std::vector<engine::Ref<engine::GameObject>> targetObjects;
    std::vector<engine::Ref<engine::GameObject>> targetGrids;
    std::vector<int32_t> tutorialLevels;
    engine::Ref<engine::render::Camera> _camera;
    engine::tween::Sequence sequence;

    // A bus has left the board through a gate.
    void RemoveTutorialObject(engine::GameObject* go);
    // Starts the hand loop, on displayed level 1 only.
    void StartTutorialPhase();
    void StopTutorial();
    // Closes the text panel (on the level's completion notice).
    void CloseText();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::tasks::Task StartRoutine();
    engine::tasks::Task TutorialPhase();
    int32_t FakeLevelNumber() const;
    engine::Vec3 ScreenPointOf(const engine::GameObject& go) const;

    // Which entries of objectsToBlock the lesson has let go again.
    std::vector<bool> freed_;
    engine::Connection levelCompleted_;
};

}  // namespace tandrel
