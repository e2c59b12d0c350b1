// SpriteAtlas: the game's pictures, drawn in code at start-up (rounded panels, circles, soft
// dots, icons) into one texture, found by name. No GL here: the renderer uploads the pixels.
// Names: white, rounded_rect, rounded_rect_small, rounded_rect_outline, pill, panel_shadow
// (9-sliced); circle, circle_soft, ring, gradient_vertical; icon_coin, icon_heart (coloured);
// icon_star, icon_close, icon_check, icon_plus, icon_play, icon_arrow, icon_settings,
// icon_restart, icon_lock, icon_clock, icon_hammer (coloured), icon_shuffle, icon_vacuum, icon_spawner,
// icon_home, icon_shop, icon_no_ads, icon_hand, icon_snowflake (white, for tinting);
// face_happy, face_sad.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine::render::gl {

struct Sprite {
    std::string name;
    Vec2 uv0, uv1;  // bottom-left and top-right in the atlas
    Int2 size;      // pixels
    // Pixels at each edge that keep their size when the sprite is stretched (left, bottom,
    // right, top); all zero for a picture that simply scales.
    Vec4 border{0};
    // Every texel that drawing the whole picture (or the middle of its 9 slices, with its own
    // border) can sample is opaque white: such a quad needs no texture, only its colour.
    bool flat = false, flatMiddle = false;
};

class SpriteAtlas {
public:
    // Draws every sprite. The pixels are RGBA with premultiplied alpha.
    void Build();
    // The same, read from the atlas folder when it was baked by this drawing code before (and
    // written there when not).
    void BuildOrLoad();

    const Sprite* Find(std::string_view name) const;
    // An opaque white texel, for flat colour.
    const Sprite& White() const { return sprites_[0]; }
    // The picture of an inline text sprite by index (<sprite=N>), or null.
    const Sprite* Inline(int index) const;
    const std::vector<Sprite>& Sprites() const { return sprites_; }
    // The baked file BuildOrLoad read or wrote; empty when none.
    const std::filesystem::path& BakedFile() const { return bakedFile_; }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Frees the pixels once they are on the GPU; the sprites stay.
    void ReleasePixels() { std::vector<std::uint8_t>().swap(pixels_); }

private:
    // Sets each sprite's flat and flatMiddle from the pixels.
    void MarkFlat();
    // Every texel that bilinear filtering reads for texture coordinates in [uv0, uv1] is white.
    bool SamplesOnlyWhite(Vec2 uv0, Vec2 uv1) const;

    std::vector<Sprite> sprites_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    std::filesystem::path bakedFile_;
};

// The names of the inline sprites, by index.
const std::vector<std::string_view>& InlineSpriteNames();

}  // namespace engine::render::gl
