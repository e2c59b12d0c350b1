// FontAtlas: the game's font faces (font_faces.h) as signed-distance glyphs in one grey texture,
// so text stays sharp at any size. Text layout turns runs of styled text into glyph quads. No GL
// here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/font_faces.h"

namespace engine::render::gl {

class SpriteAtlas;

struct Glyph {
    float advance;  // in em units (1 = the font size)
    Vec2 min, max;  // quad corners around the pen position, em units, y up
    Vec2 uv0, uv1;  // uv0 at min, uv1 at max
};

class FontAtlas {
public:
    // Loads the faces from `paths` (in FontFace order) and bakes their glyphs. An empty path
    // bakes that face from its fallback's file; the regular face must be there. When the atlas
    // folder holds an atlas baked from the same files, it is read instead (and when not, the new
    // bake is written there). On failure returns false with a reason.
    bool Load(std::span<const std::string> paths, std::string& error);
    bool IsLoaded() const { return width_ > 0; }

    // The glyph of a code point: the face's own, else its fallback face's, else a question mark.
    const Glyph& Find(char32_t codepoint, FontFace face) const;
    const Glyph& Find(char32_t codepoint, bool bold) const {
        return Find(codepoint, bold ? FontFace::Bold : FontFace::Regular);
    }
    float Ascent(bool bold) const { return face_[bold].ascent; }    // em units
    float Descent(bool bold) const { return face_[bold].descent; }  // em units, negative

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Frees the pixels once they are on the GPU; the glyphs stay.
    void ReleasePixels() { std::vector<std::uint8_t>().swap(pixels_); }
    // How far, in em units, the distance field reaches past a glyph's edge.
    float Spread() const { return spreadEm_; }

    // Where each face's file is (in FontFace order): content/fonts first, else the folder its
    // package installs to; empty when it is nowhere.
    static std::vector<std::string> FindFontFiles();
    // The baked file this atlas was read from or written to; empty when none.
    std::filesystem::path BakedFile() const;

private:
    struct Face {
        std::unordered_map<char32_t, Glyph> glyphs;
        Glyph fallback{};
        float ascent = 0.8f, descent = -0.2f;
    };
    // The baked atlas with this key from the atlas folder, when there is a sound one.
    bool LoadBaked(std::uint64_t key);
    void SaveBaked(std::uint64_t key) const;

    Face face_[kFontFaceCount];
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
    float spreadEm_ = 0;
    std::uint64_t bakedKey_ = 0;
    bool baked_ = false;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A piece of text with one style. A run with an inline sprite draws that sprite instead of text.
struct TextRun {
    std::string_view text;
    Color color = Color::White();
    float size = 32.0f;  // line height in the caller's units (pixels, world units)
    FontFace face = FontFace::Regular;
    bool bold = false;  // the regular face drawn bold
    bool italic = false;
    bool underline = false;
    std::string_view sprite;  // an inline sprite's name
};

struct TextBox {
    float maxWidth = 0.0f;  // wrap lines at this width (0: no wrapping)
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    float lineSpacing = 1.0f;
};

struct TextQuad {
    Vec2 min, max;  // y up, around the box's anchor (see LayoutText)
    Vec2 uv0, uv1;
    Color color;
    bool sdf;  // a glyph (font texture) rather than a sprite
    bool bold;
    float skew;  // x shift per unit of height, for italics
};

// Lays out runs: the result sits around the anchor point (0, 0), which is the left, centre or
// right of each line and the top, middle or bottom of the block. Returns the block's size.
Vec2 LayoutText(const FontAtlas& font, const SpriteAtlas* sprites, std::span<const TextRun> runs,
                const TextBox& box, std::vector<TextQuad>& out);

// Decodes one UTF-8 code point at `i`, moving `i` past it; bad bytes read as U+FFFD.
char32_t NextCodepoint(std::string_view s, std::size_t& i);

}  // namespace engine::render::gl
