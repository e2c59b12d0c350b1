// Scene 1, the loading scene: it brings the game canvas, whose registry opens the loading view
// there; the loading view then loads the current level.
#pragma once

namespace scenes {

inline constexpr int kLoadingSceneBuildIndex = 1;

void BuildLoadingScene();

}  // namespace scenes
