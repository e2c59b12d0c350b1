/*
 * Hands buildIndex to the scene manager once, when the component starts.
 */
#include "scenes/load_scene_on_start.h"

#include "engine/core/world.h"

namespace scenes {

void LoadSceneOnStart::Start() {
    engine::SceneManager::LoadScene(buildIndex);
}

}  // namespace scenes
