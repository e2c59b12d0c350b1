// Stand-in level scenes until the level files are turned into scenes: each holds the
// scene-local managers of a level and a debug manager, so it can also be started by itself.
#pragma once

namespace scenes {

void BuildPlaceholderLevelScene();

}  // namespace scenes
