// Level scenes: the objects an editor would have authored for one level file. The board's
// cells with their colliders, the buses with their cells, seats, keys, locks, chains and ice,
// obstacles, walls and the board's border, the gates with their areas and doors, the road
// around the board, the loading slots, the passenger queues, the camera, the tutorial's hand
// and text, and the scene-local managers (with a DebugManager, so the scene starts by itself).
//
// Geometry: cell (x, y) is centred at world (x, 0, y); board Right is +x, Up is +z. The road
// runs 2.5 units outside the edge cells from the top-left, down, across the bottom and up to
// the top-right; the slots stand in a row beyond the Up side, the queues beyond them.
#pragma once

#include <functional>
#include <string>

#include "engine/math/math.h"
#include "scenes/level_file.h"

namespace scenes {

// Where the centre of a board cell lies, on the ground.
inline engine::Vec3 CellCentre(CellIndex c) {
    return {static_cast<float>(c.x), 0.0f, static_cast<float>(c.y)};
}
// Height of the centre of a bus cell's collider above the ground.
inline constexpr float kBusCellHeight = 0.5f;

// Builds the level's objects into the scene being built. Without the game canvas (for tests of
// the play alone) nothing goes on to another scene when the level ends.
void BuildLevelScene(const LevelFile& level, bool withGameCanvas = true);
// The build-table entry of a level file: the file is read when the scene is built. A file
// that does not load is logged with the loader's message and the scene is the stand-in level
// scene (managers only), so the game never crashes on content.
std::function<void()> LevelSceneBuilder(std::string path);
// content/levels/level_NN.json of a level identifier.
std::string LevelFilePath(int levelId);

}  // namespace scenes
