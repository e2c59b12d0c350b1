/*
 * Drives a repeating hand animation with chained coroutines and advances the lesson when told that
 * a bus has left. Start waits briefly, holds the listed buses and begins the loop; each
 * TutorialPhase pass reads the front of targetObjects and targetGrids, then starts the next pass.
 * RemoveTutorialObject changes those lists, so it stops the running pass and starts a new one, or
 * calls StopTutorial when no target remains. The hand and panel are looked up again through Refs
 * after waits and tweens, as they may be gone by then.
 */
#include "managers/tutorial_manager.h"

#include <algorithm>

#include "engine/tasks/routine.h"
#include "engine/tween/shortcuts.h"
#include "game/bus.h"
#include "managers/game_manager.h"
#include "managers/level_manager.h"
#include "managers/remote_config_service.h"

namespace tandrel {

namespace tw = engine::tween;
using engine::tasks::WaitSeconds;
using managers::RemoteConfigService;

void TutorialManager::Awake() {
    RegisterSceneLocal(this);
}

void TutorialManager::Start() {
    engine::tasks::StartRoutine(this, StartRoutine());
}

void TutorialManager::OnDestroy() {
    // The game manager outlives the level scene.
    levelCompleted_.Reset();
}

int32_t TutorialManager::FakeLevelNumber() const {
    // A scene started without level progression plays as the first displayed level.
    const managers::LevelManager* levels = _levelManager.Get();
    return levels ? levels->FakeLevelNumber() : 1;
}

engine::Vec3 TutorialManager::ScreenPointOf(const engine::GameObject& go) const {
    const engine::render::Camera* camera = _camera.Get();
    if (!camera) return engine::Vec3(0.0f);
    engine::Vec3 p = camera->WorldToScreenPoint(go.transform().position());
    // A UI object's world position is its pixel position.
    return engine::Vec3(p.x, p.y, 0.0f);
}

engine::tasks::Task TutorialManager::StartRoutine() {
    _levelManager = managers::LevelManager::Instance();
    co_await WaitSeconds(0.1);
    if (!RemoteConfigService::IsTutorialOn()) co_return;
    if (auto* game = managers::GameManager::Instance())
        levelCompleted_ = game->OnLevelCompleted.Connect([this] { CloseText(); });
    _camera = engine::render::Camera::main();
    // One flag per held bus, all false as none has been let go yet. Indexes match objectsToBlock,
    // so that list must keep its order.
    freed_.assign(objectsToBlock.size(), false);
    for (const auto& ref : objectsToBlock)
        if (game::Bus* bus = ref.Get()) bus->SetCanNotMove();
    if (auto* label = tutorialText.Get())
        if (engine::Transform* panel = label->transform().parent()) panel->SetLocalScale(engine::Vec3(1.0f));
    // With 50 configured levels, number 51 is past the list and hides the text; 50 still reaches
    // StartTutorialPhase, which acts on 1 alone.
    if (FakeLevelNumber() > static_cast<int32_t>(RemoteConfigService::Levels().size())) {
        if (auto* label = tutorialText.Get()) label->gameObject().SetActive(false);
    } else {
        StartTutorialPhase();
    }
}

void TutorialManager::StartTutorialPhase() {
    if (FakeLevelNumber() == 1) engine::tasks::StartRoutine(this, TutorialPhase());
}

engine::tasks::Task TutorialManager::TutorialPhase() {
    co_await WaitSeconds(0.15);
    // A phase other than 1 or an empty target list ends the loop here; a missing target cell
    // merely skips the hand's move.
    if (tutorialPhase != 1 || targetObjects.empty()) {
        StopTutorial();
        co_return;
    }
    engine::GameObject* hand = handUI.Get();
    engine::GameObject* target = targetObjects.front().Get();
    // Held as a Ref because it is used after the next wait, unlike target, which is used before
    // it.
    engine::Ref<engine::GameObject> cell = targetGrids.empty() ? nullptr : targetGrids.front();
    if (hand) {
        if (!hand->activeSelf()) hand->SetActive(true);
        tw::KillTweensOf(&hand->transform());
        // Jumps to the bus without a tween; after a full pass the hand is at scale 0, so the jump
        // is not seen.
        if (target) hand->transform().SetPosition(ScreenPointOf(*target));
        tw::ScaleTo(hand->transform(), 1.0f, 0.15f);
    }
    co_await WaitSeconds(0.15);
    hand = handUI.Get();
    if (hand && cell) tw::MoveTo(hand->transform(), ScreenPointOf(*cell), 1.0f);
    // The move takes 1 s, so the hand rests on the cell for 0.25 s before it shrinks.
    co_await WaitSeconds(1.25);
    if ((hand = handUI.Get())) tw::ScaleTo(hand->transform(), 0.0f, 0.15f);
    co_await WaitSeconds(0.15);
    // One pass lasts 1.7 s; the next one starts afresh.
    engine::tasks::StartRoutine(this, TutorialPhase());
}

void TutorialManager::RemoveTutorialObject(engine::GameObject* go) {
    if (!RemoteConfigService::IsTutorialOn()) return;
    auto it = std::find(targetObjects.begin(), targetObjects.end(), engine::Ref<engine::GameObject>(go));
    if (it != targetObjects.end()) targetObjects.erase(it);
    // Whether or not the bus was a target, the hand's next cell moves on.
    if (!targetGrids.empty()) targetGrids.erase(targetGrids.begin());
    // Free the first bus still held, so no bus stays immovable for good. A held bus that has
    // itself left the board (a gate ignores the flag) is skipped: it must stay unpickable.
    freed_.resize(objectsToBlock.size(), false);
    for (std::size_t i = 0; i < objectsToBlock.size(); ++i) {
        if (freed_[i]) continue;
        // Marked even when the bus is skipped, so later calls start past it. With three held buses
        // and the first already gone, this call marks the first two and frees the second; the next
        // call frees the third.
        freed_[i] = true;
        game::Bus* bus = objectsToBlock[i].Get();
        if (!bus || bus->HasExitedGameArea()) continue;
        bus->SetMovable(true);
        break;
    }
    if (targetObjects.empty()) {
        StopTutorial();
    } else {
        tutorialPhase = 1;
        // Without this the old pass would go on and start its own successor, leaving two loops
        // moving one hand.
        engine::tasks::StopAllRoutines(this);
        StartTutorialPhase();
    }
}

void TutorialManager::StopTutorial() {
    engine::tasks::StopAllRoutines(this);
    tutorialPhase = 3;
    if (auto* label = tutorialText.Get()) {
        tw::ScaleTo(label->transform(), 0.0f, 0.2f);
        // The banner behind the text goes with it.
        if (engine::Transform* panel = label->transform().parent()) {
            engine::Ref<engine::GameObject> panelRef(&panel->gameObject());
            tw::ScaleTo(*panel, 0.0f, 0.2f).OnComplete([panelRef] {
                if (auto* p = panelRef.Get()) p->SetActive(false);
            });
        }
    }
    if (engine::GameObject* hand = handUI.Get()) {
        engine::Ref<engine::GameObject> handRef(hand);
        tw::ScaleTo(hand->transform(), 0.0f, 0.2f).OnComplete([handRef] {
            if (auto* h = handRef.Get()) h->SetActive(false);
        });
    }
}

// Also deactivates the label itself, which StopTutorial leaves active at scale 0. The hand and the
// running routines are left alone.
void TutorialManager::CloseText() {
    engine::ui::Label* label = tutorialText.Get();
    if (!label) return;
    engine::Transform* panel = label->transform().parent();
    if (!panel) return;
    engine::Ref<engine::GameObject> panelRef(&panel->gameObject());
    engine::Ref<engine::ui::Label> labelRef(label);
    tw::ScaleTo(*panel, 0.0f, 0.3f).SetEase(tw::Ease::InBack).OnComplete([panelRef, labelRef] {
        if (auto* p = panelRef.Get()) p->SetActive(false);
        if (auto* l = labelRef.Get()) l->gameObject().SetActive(false);
    });
}

}  // namespace tandrel
