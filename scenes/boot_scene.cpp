/*
 * Sets up the managers that outlive a single scene and then leads on to the loading scene.
 * LongLivedManagersTemplate only describes the objects; they come into being when the template is
 * instantiated, as BuildBootScene does before it adds the scene loader. The order inside the
 * template matters, because some managers look to ones made before them: level progression to the
 * game state, and the advert gate to its client.
 */
#include "scenes/boot_scene.h"

#include "economy/ad_manager.h"
#include "economy/currency_manager.h"
#include "economy/iap_manager.h"
#include "economy/mirevault_events_manager.h"
#include "economy/pw_advertisement_manager.h"
#include "managers/game_manager.h"
#include "managers/haptic_manager.h"
#include "managers/level_manager.h"
#include "managers/sound_manager.h"
#include "scenes/load_scene_on_start.h"
#include "scenes/loading_scene.h"
#include "scenes/sound_assets.h"

namespace scenes {

using namespace tandrel;

const engine::ObjectTemplate& LongLivedManagersTemplate() {
    // The template is made once, but its build function runs for each instantiation and captures
    // nothing, so every run makes new objects under the root it is given.
    static const engine::ObjectTemplate managers{
        .name = "DontDestroyOnLoadManagers", .build = [](engine::GameObject& root) {
            engine::Transform* parent = &root.transform();
            // The game state comes first: level progression listens to it when it starts.
            engine::CreateGameObject("GameManager", parent)->AddComponent<managers::GameManager>();
            engine::CreateGameObject("HapticManager", parent)->AddComponent<managers::HapticManager>();
            engine::GameObject* soundObject = engine::CreateGameObject("SoundManager", parent);
            auto* sound = soundObject->AddComponent<managers::SoundManager>();
            // The audio source sits on the sound manager's own object and is handed over here,
            // together with the sounds.
            sound->mainAudioSource = soundObject->AddComponent<engine::audio::AudioSource>();
            sound->gameSounds = GameSoundsAsset();
            engine::CreateGameObject("CurrencyManager", parent)->AddComponent<economy::CurrencyManager>();
            engine::CreateGameObject("PWAdvertisementManager", parent)
                ->AddComponent<economy::PWAdvertisementManager>();
            // The advert gate and its pacing, after the client they ask.
            engine::CreateGameObject("AdManager", parent)->AddComponent<economy::AdManager>();
            engine::CreateGameObject("MirevaultEventsManager", parent)
                ->AddComponent<economy::MirevaultEventsManager>();
            engine::CreateGameObject("LevelManager", parent)->AddComponent<managers::LevelManager>();
            engine::CreateGameObject("UserPurchasesManager", parent)
                ->AddComponent<economy::UserPurchasesManager>();
        }};
    return managers;
}

void BuildBootScene() {
    engine::Instantiate(LongLivedManagersTemplate());
    // Then on to the loading scene.
    engine::CreateGameObject("SceneLoader")->AddComponent<LoadSceneOnStart>()->buildIndex =
        kLoadingSceneBuildIndex;
}

}  // namespace scenes
