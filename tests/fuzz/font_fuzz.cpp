// Fonts: the check, and for every font it passes, the rasteriser's calls the renderer makes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/render/font_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!engine::render::CheckFontData(std::span<const unsigned char>(data, size)).empty()) return 0;
    stbtt_fontinfo info;
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&info, data, offset)) return 0;
    // As the renderer bakes its atlas: 40 pixels a line, a distance field of 5 pixels; "A", "B",
    // "g", "?", an accented letter, an ellipsis and the replacement character, then the first glyphs.
    const float scale = stbtt_ScaleForPixelHeight(&info, 40.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    auto bake = [&](int glyph) {
        int advance = 0, bearing = 0, w = 0, h = 0, x = 0, y = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        unsigned char* sdf = stbtt_GetGlyphSDF(&info, scale, glyph, 5, 128, 128.0f / 5, &w, &h, &x, &y);
        if (sdf) stbtt_FreeSDF(sdf, nullptr);
    };
    for (int codepoint : {0x41, 0x42, 0x67, 0x3F, 0xE9, 0x2026, 0xFFFD})
        bake(stbtt_FindGlyphIndex(&info, codepoint));
    for (int glyph = 0; glyph < info.numGlyphs && glyph < 8; ++glyph) bake(glyph);
    return 0;
}
