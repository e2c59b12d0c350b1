// The game's sound effects as recipes: one per sound type, named as its file is.
#pragma once

#include <vector>

#include "tools/sfxgen/synth.h"

namespace sfxgen {

struct Sound {
    const char* name;  // file name without ".wav"
    Buffer (*make)();  // the finished clip
};

// Every sound, in the order of the game's sound types.
const std::vector<Sound>& Sounds();

}  // namespace sfxgen
