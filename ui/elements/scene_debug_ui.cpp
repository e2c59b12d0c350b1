/*
 * Ties a label, its plate and a button to one remote switch, and passes the button's click to the
 * game manager.
 */
#include "ui/elements/scene_debug_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "managers/game_manager.h"
#include "managers/remote_config_service.h"

namespace tandrel::ui {

void SceneDebugUI::Start() {
    if (completeLevelButton) click_ = completeLevelButton->onClick.Connect([this] { CompleteLevel(); });
    sceneLoaded_ = engine::World::Current().sceneLoaded.Connect([this](const engine::Scene&) { Refresh(); });
    // Sets the overlay at once instead of waiting for the next load event.
    Refresh();
}

void SceneDebugUI::OnDestroy() {
    // Both handlers capture this object, so their connections must not outlast it.
    sceneLoaded_ = {};
    click_ = {};
}

void SceneDebugUI::Refresh() {
    const bool show = managers::RemoteConfigService::IsShowDebugMenu();
    if (sceneText) {
        sceneText->gameObject().SetActive(show);
        // The name is written even while hidden, so it is current whenever the label is shown.
        sceneText->SetText(engine::World::Current().ActiveScene().name);
    }
    if (sceneTextPlate) sceneTextPlate->SetActive(show);
    if (completeLevelButton) completeLevelButton->gameObject().SetActive(show);
}

void SceneDebugUI::CompleteLevel() {
    if (managers::GameManager* game = managers::GameManager::Instance()) game->CompleteLevel();
}

}  // namespace tandrel::ui
