// A symbol for each colour of play, so that colour is never the only cue: it is drawn on the
// bus roofs, on the gates and under the waiting passengers. The shapes are pairwise distinct,
// and each keeps its look when a bus turns by a quarter. Light colours carry a dark symbol,
// dark ones a white symbol.
#pragma once

#include <memory>
#include <span>

#include "data/enums.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace scenes {

enum class ColourSymbol { Disc, Square, Diamond, Plus, Cross, Ring, TwoDots, ThreeDots, Bars };

struct ColourSymbolEntry {
    tandrel::enums::ColorEnum color;
    ColourSymbol symbol;
    bool darkInk;  // a dark symbol on a light colour
};

// One entry per colour of play.
std::span<const ColourSymbolEntry> ColourSymbols();
// The entry of a colour (None and unknown colours: a white disc).
ColourSymbolEntry ColourSymbolOf(tandrel::enums::ColorEnum color);
// The colour a symbol is drawn in.
engine::Color ColourSymbolInk(const ColourSymbolEntry& entry);

// Lays the symbol of `color` flat (facing up) under `parent`, centred at its local point `at`
// and `size` across, in the ink that stands out on that colour. `ground` paints the hole of a
// ring: the material of what the symbol lies on.
void BuildColourSymbol(engine::GameObject* parent, tandrel::enums::ColorEnum color, const engine::Vec3& at,
                       float size, std::shared_ptr<engine::render::Material> ground);

}  // namespace scenes
