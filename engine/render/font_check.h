// A check of a TrueType font file before any glyph is read from it. The rasteriser we use trusts
// the file (offsets, lengths, glyph programs), so a damaged font could make it read out of bounds
// or recurse for ever; a font that passes this check gives it nothing it would mishandle.
// Any loader calls it: the renderer at start, or a tool that bakes atlases.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace engine::render {

// Fonts larger than this are refused before they are read.
inline constexpr std::size_t kMaxFontFileBytes = std::size_t{32} << 20;

// Empty when the font is sound; else what is wrong with it, in words ("the table 'glyf' lies
// outside the file"). Only TrueType outlines (a 'glyf' table) pass.
std::string CheckFontData(std::span<const unsigned char> data);

}  // namespace engine::render
