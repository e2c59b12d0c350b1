#include "engine/render/gl/font.h"

#include <algorithm>
#include <filesystem>

#include <stb_truetype.h>

#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/render/font_check.h"
#include "engine/render/gl/sprites.h"

namespace engine::render::gl {

namespace {

constexpr float kBakeHeight = 40.0f;  // pixels per em in the atlas
constexpr int kPadding = 5;           // pixels of distance field around each glyph
constexpr int kAtlasSize = 1024;

std::vector<char32_t> Codepoints() {
    std::vector<char32_t> cps;
    for (char32_t c = 32; c < 127; ++c) cps.push_back(c);
    for (char32_t c = 160; c < 256; ++c) cps.push_back(c);
    // Symbols the game's texts use: infinity, dashes, quotes, ellipsis, bullet, euro, arrows,
    // check mark, multiplication sign.
    for (char32_t c : {0x221Eu, 0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2026u, 0x2022u,
                       0x20ACu, 0x2190u, 0x2191u, 0x2192u, 0x2193u, 0x2713u, 0x2605u, 0x2665u, 0xFFFDu})
        cps.push_back(c);
    return cps;
}

// The folders searched for the game's fonts, the game's own first. Absolute, so the current
// folder plays no part.
std::vector<std::filesystem::path> FontFolders() {
    return {
#ifdef LUMBROOK_CONTENT_DIR
        std::filesystem::path(LUMBROOK_CONTENT_DIR) / "fonts",
#endif
        "/usr/share/fonts/truetype/dejavu"};
}

// Reads a font file, checks it and opens it; false with the reason when it cannot be used.
bool OpenFont(const std::string& path, std::vector<unsigned char>& bytes, stbtt_fontinfo& info,
              std::string& reason) {
    FileReadResult file = ReadFileCapped(path, kMaxFontFileBytes);
    if (!file) {
        reason = file.reason;
        return false;
    }
    bytes.assign(file.data.begin(), file.data.end());
    reason = CheckFontData(bytes);
    if (!reason.empty()) return false;
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, bytes.data(), offset)) {
        reason = "the font reader does not take it";
        return false;
    }
    return true;
}

}  // namespace

char32_t NextCodepoint(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

bool FontAtlas::FindDefaultFonts(std::string& regular, std::string& bold) {
    namespace fs = std::filesystem;
    for (const fs::path& folder : FontFolders()) {
        fs::path r = folder / "DejaVuSans.ttf", b = folder / "DejaVuSans-Bold.ttf";
        std::error_code ec;
        if (fs::exists(r, ec) && fs::exists(b, ec)) {
            regular = r.string();
            bold = b.string();
            return true;
        }
    }
    return false;
}

bool FontAtlas::Load(const std::string& regularPath, const std::string& boldPath, std::string& error) {
    std::vector<unsigned char> files[2];
    stbtt_fontinfo info[2];
    // Each face takes the first font that is sound: the one asked for, then the game's own copy
    // and the system's, and for bold at last the regular face. A bad font is logged and passed over.
    std::vector<std::string> candidates[2] = {{regularPath}, {boldPath}};
    for (const auto& folder : FontFolders()) {
        candidates[0].push_back((folder / "DejaVuSans.ttf").string());
        candidates[1].push_back((folder / "DejaVuSans-Bold.ttf").string());
    }
    for (int f = 0; f < 2; ++f) {
        bool opened = false;
        for (std::size_t c = 0; c < candidates[f].size(); ++c) {
            const std::string& path = candidates[f][c];
            std::error_code ec;
            const auto earlier = candidates[f].begin() + static_cast<std::ptrdiff_t>(c);
            if (c > 0 && (!std::filesystem::exists(path, ec) ||
                          std::find(candidates[f].begin(), earlier, path) != earlier))
                continue;
            std::string reason;
            if (OpenFont(path, files[f], info[f], reason)) {
                opened = true;
                break;
            }
            Log::Error("Font " + path + " cannot be used: " + reason + "; the next font is tried");
        }
        if (!opened && f == 1) {
            Log::Error("No bold font can be used; bold text uses the regular face");
            files[1] = files[0];
            opened =
                stbtt_InitFont(&info[1], files[1].data(), stbtt_GetFontOffsetForIndex(files[1].data(), 0));
        }
        if (!opened) {
            error = "no font can be used (the last tried: " + candidates[f].back() + ")";
            return false;
        }
    }

    width_ = height_ = kAtlasSize;
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
    spreadEm_ = kPadding / kBakeHeight;
    // Shelf packing: glyphs left to right in rows as tall as the tallest glyph of the row.
    int penX = 1, penY = 1, rowHeight = 0;
    const std::vector<char32_t> cps = Codepoints();
    for (int f = 0; f < 2; ++f) {
        float scale = stbtt_ScaleForPixelHeight(&info[f], kBakeHeight);
        int ascent, descent, gap;
        stbtt_GetFontVMetrics(&info[f], &ascent, &descent, &gap);
        face_[f].ascent = ascent * scale / kBakeHeight;
        face_[f].descent = descent * scale / kBakeHeight;
        for (char32_t cp : cps) {
            int glyphIndex = stbtt_FindGlyphIndex(&info[f], static_cast<int>(cp));
            if (glyphIndex == 0 && cp != 0xFFFD) continue;
            int advance, lsb;
            stbtt_GetGlyphHMetrics(&info[f], glyphIndex, &advance, &lsb);
            Glyph g{};
            g.advance = advance * scale / kBakeHeight;
            int w = 0, h = 0, xoff = 0, yoff = 0;
            unsigned char* sdf = stbtt_GetGlyphSDF(&info[f], scale, glyphIndex, kPadding, 128,
                                                   128.0f / kPadding, &w, &h, &xoff, &yoff);
            if (sdf) {
                if (penX + w + 1 > width_) {
                    penX = 1;
                    penY += rowHeight + 1;
                    rowHeight = 0;
                }
                if (penY + h + 1 > height_) {
                    stbtt_FreeSDF(sdf, nullptr);
                    error = "the font atlas is full";
                    return false;
                }
                for (int y = 0; y < h; ++y)
                    std::copy_n(sdf + y * w, w, pixels_.begin() + (penY + y) * width_ + penX);
                stbtt_FreeSDF(sdf, nullptr);
                // Bitmap rows run downwards from yoff; our quads are y up.
                g.min = {xoff / kBakeHeight, -(yoff + h) / kBakeHeight};
                g.max = {(xoff + w) / kBakeHeight, -yoff / kBakeHeight};
                g.uv0 = {static_cast<float>(penX) / width_, static_cast<float>(penY + h) / height_};
                g.uv1 = {static_cast<float>(penX + w) / width_, static_cast<float>(penY) / height_};
                penX += w + 1;
                rowHeight = std::max(rowHeight, h);
            }
            face_[f].glyphs[cp] = g;
        }
        auto q = face_[f].glyphs.find(U'?');
        if (q != face_[f].glyphs.end()) face_[f].fallback = q->second;
    }
    return true;
}

const Glyph& FontAtlas::Find(char32_t codepoint, bool bold) const {
    const Face& face = face_[bold ? 1 : 0];
    auto it = face.glyphs.find(codepoint);
    return it != face.glyphs.end() ? it->second : face.fallback;
}

namespace {

struct Item {
    int run;
    char32_t cp;
    float advance;
    const Glyph* glyph;
    const Sprite* sprite;
    bool space;
    bool newline;
};

struct Line {
    std::size_t begin, end;  // items
    float width;             // without trailing spaces
    float size;              // largest run size on the line
};

}  // namespace

Vec2 LayoutText(const FontAtlas& font, const SpriteAtlas* sprites, std::span<const TextRun> runs,
                const TextBox& box, std::vector<TextQuad>& out) {
    std::vector<Item> items;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        int ri = static_cast<int>(r);
        if (!run.sprite.empty()) {
            const Sprite* s = sprites ? sprites->Find(run.sprite) : nullptr;
            float aspect = s && s->size.y > 0 ? static_cast<float>(s->size.x) / s->size.y : 1.0f;
            items.push_back({ri, 0, run.size * 0.9f * aspect + run.size * 0.08f, nullptr, s, false, false});
            continue;
        }
        for (std::size_t i = 0; i < run.text.size();) {
            char32_t cp = NextCodepoint(run.text, i);
            if (cp == '\r') continue;
            if (cp == '\n') {
                items.push_back({ri, cp, 0, nullptr, nullptr, false, true});
                continue;
            }
            if (cp == '\t') cp = ' ';
            const Glyph& g = font.Find(cp, run.bold);
            items.push_back({ri, cp, g.advance * run.size, &g, nullptr, cp == ' ', false});
        }
    }

    // Break into lines at newlines and, when wrapping, at the last space that fits.
    std::vector<Line> lines;
    float defaultSize = runs.empty() ? 0.0f : runs.back().size;
    std::size_t start = 0;
    while (start <= items.size()) {
        float x = 0;
        std::size_t i = start, lastSpace = SIZE_MAX;
        std::size_t end = items.size(), next = items.size() + 1;
        for (; i < items.size(); ++i) {
            const Item& it = items[i];
            if (it.newline) {
                end = i;
                next = i + 1;
                break;
            }
            if (it.space) lastSpace = i;
            if (box.maxWidth > 0 && !it.space && x + it.advance > box.maxWidth && i > start) {
                if (lastSpace != SIZE_MAX && lastSpace > start) {
                    end = lastSpace;
                    next = lastSpace + 1;
                } else {
                    end = i;
                    next = i;
                }
                break;
            }
            x += it.advance;
        }
        Line line{start, end, 0, 0};
        float w = 0;
        for (std::size_t k = start; k < end; ++k) {
            w += items[k].advance;
            if (!items[k].space) line.width = w;
            line.size = std::max(line.size, runs[items[k].run].size);
        }
        if (line.size == 0) line.size = start < items.size() ? runs[items[start].run].size : defaultSize;
        lines.push_back(line);
        if (next > items.size()) break;
        start = next;
    }

    float blockHeight = 0, blockWidth = 0;
    for (const Line& l : lines) {
        blockHeight += l.size * box.lineSpacing;
        blockWidth = std::max(blockWidth, l.width);
    }
    float top = box.vertical == VerticalAlign::Top      ? 0.0f
                : box.vertical == VerticalAlign::Middle ? 0.5f * blockHeight
                                                        : blockHeight;
    float ascent = font.Ascent(false), descent = font.Descent(false);
    for (const Line& l : lines) {
        float lineHeight = l.size * box.lineSpacing;
        // The baseline sits so that the line's ascent and descent are centred in its height.
        float baseline = top - 0.5f * lineHeight - 0.5f * (ascent + descent) * l.size;
        float x = box.horizontal == HorizontalAlign::Left     ? 0.0f
                  : box.horizontal == HorizontalAlign::Center ? -0.5f * l.width
                                                              : -l.width;
        for (std::size_t k = l.begin; k < l.end; ++k) {
            const Item& it = items[k];
            const TextRun& run = runs[it.run];
            float s = run.size;
            if (it.sprite) {
                float h = s * 0.9f;
                float y0 = baseline + 0.5f * (ascent + descent) * s - 0.5f * h;
                out.push_back({{x + 0.04f * s, y0},
                               {x + it.advance - 0.04f * s, y0 + h},
                               it.sprite->uv0,
                               it.sprite->uv1,
                               run.color,
                               false,
                               false,
                               0.0f});
            } else if (it.glyph && !it.space) {
                const Glyph& g = *it.glyph;
                Vec2 mn(x + g.min.x * s, baseline + g.min.y * s), mx(x + g.max.x * s, baseline + g.max.y * s);
                out.push_back({mn, mx, g.uv0, g.uv1, run.color, true, run.bold, run.italic ? 0.2f : 0.0f});
            }
            if (run.underline && sprites) {
                const Sprite& white = sprites->White();
                float y = baseline - 0.12f * s;
                out.push_back({{x, y - 0.06f * s},
                               {x + it.advance, y},
                               white.uv0,
                               white.uv1,
                               run.color,
                               false,
                               false,
                               0.0f});
            }
            x += it.advance;
        }
        top -= lineHeight;
    }
    return {blockWidth, blockHeight};
}

}  // namespace engine::render::gl
