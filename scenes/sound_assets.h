// The game's sound table as authored: one entry per sound key with its pitch rule, and the
// clips, which are short tones synthesised here.
#pragma once

#include <vector>

#include "managers/game_sound.h"

namespace scenes {

std::vector<tandrel::managers::GameSound> GameSoundsAsset();

}  // namespace scenes
