#include "engine/render/gl/font.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include <stb_truetype.h>

#include "engine/core/content_folder.h"
#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/render/font_check.h"
#include "engine/render/gl/atlas_file.h"
#include "engine/render/gl/sprites.h"

namespace engine::render::gl {

namespace {

constexpr float kBakeHeight = 40.0f;  // pixels per em in the atlas
constexpr int kPadding = 5;           // pixels of distance field around each glyph
constexpr int kAtlasSize = 1024;
// What the bake does, for the key of a baked atlas: the build passes a digest of this file.
#ifdef LUMBROOK_ATLAS_RECIPE
constexpr std::string_view kAtlasRecipe = LUMBROOK_ATLAS_RECIPE;
#else
constexpr std::string_view kAtlasRecipe = "font";
#endif
constexpr std::string_view kFontFileKind = "lumbrook font atlas";
constexpr std::uint32_t kMaxGlyphs = 1 << 16;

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

// The files to try for one face: none when it is given no file (its fallback face serves),
// else the one given, then the face's file in the game's own folder and in its package's, each
// once, in case the one given is damaged.
std::vector<std::string> Candidates(std::span<const std::string> paths, int face) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    if (face >= static_cast<int>(paths.size()) || paths[face].empty()) return out;
    out.push_back(paths[face]);
    const FontFaceFile& f = kFontFaces[face];
    const std::string folders[] = {(ContentFolder() / "fonts").string(), f.folder};
    for (const std::string& folder : folders) {
        std::error_code ec;
        const std::string p = (fs::path(folder) / f.file).string();
        if (fs::exists(p, ec) && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    }
    return out;
}

// The first file a face's chain would try: its own, else its fallback face's, and so on.
std::string FirstFile(std::span<const std::string> paths, int face) {
    int from = face;
    for (int hops = 0; hops <= kFontFaceCount; ++hops) {
        std::vector<std::string> candidates = Candidates(paths, from);
        if (!candidates.empty()) return candidates.front();
        const int next = static_cast<int>(kFontFaces[from].fallback);
        from = next != from ? next : (from + 1) % kFontFaceCount;
    }
    return {};
}

std::uint64_t RecipeKey() {
    return ContentKey(kAtlasRecipe, kAtlasSize);
}

void WriteGlyph(AtlasWriter& w, const Glyph& g) {
    for (float v : {g.advance, g.min.x, g.min.y, g.max.x, g.max.y, g.uv0.x, g.uv0.y, g.uv1.x, g.uv1.y})
        w.F32(v);
}

bool ReadGlyph(AtlasReader& r, Glyph& g) {
    for (float* v :
         {&g.advance, &g.min.x, &g.min.y, &g.max.x, &g.max.y, &g.uv0.x, &g.uv0.y, &g.uv1.x, &g.uv1.y})
        if (!r.F32(*v)) return false;
    return true;
}

std::filesystem::path FontAtlasFile(std::uint64_t key) {
    return AtlasFile("font_atlas", key);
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

std::vector<std::string> FontAtlas::FindFontFiles() {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    for (const FontFaceFile& f : kFontFaces) {
        // Absolute folders only, the game's own first, so the current folder plays no part.
        const std::string folders[] = {(ContentFolder() / "fonts").string(), f.folder};
        std::string found;
        for (const std::string& folder : folders) {
            fs::path p = fs::path(folder) / f.file;
            std::error_code ec;
            if (fs::exists(p, ec)) {
                found = p.string();
                break;
            }
        }
        paths.push_back(found);
    }
    return paths;
}

bool FontAtlas::Load(std::span<const std::string> paths, std::string& error) {
    baked_ = false;
    // A baked atlas of the files each face tries first is used without reading them further: a
    // bake only ever keys files that passed the font check, so the same ones would be chosen.
    if (!AtlasFolder().empty()) {
        std::uint64_t key = RecipeKey();
        bool read = true;
        for (int f = 0; f < kFontFaceCount && read; ++f) {
            const std::string path = FirstFile(paths, f);
            FileReadResult file;
            if (!path.empty()) file = ReadFileCapped(path, kMaxFontFileBytes);
            read = !path.empty() && file;
            if (read) key = ContentKey(file.data, key);
        }
        if (read && LoadBaked(key)) {
            bakedKey_ = key;
            baked_ = true;
            return true;
        }
    }
    // Each face opens the first sound file along its chain: its own, then its fallback's, and so
    // on. A missing file is passed over; a damaged one is logged and passed over.
    std::vector<unsigned char> data[kFontFaceCount];
    stbtt_fontinfo info[kFontFaceCount];
    bool opened[kFontFaceCount] = {};
    for (int f = 0; f < kFontFaceCount; ++f) {
        int from = f;
        for (int hops = 0; hops <= kFontFaceCount && !opened[f]; ++hops) {
            for (const std::string& path : Candidates(paths, from)) {
                std::string reason;
                if (OpenFont(path, data[f], info[f], reason)) {
                    opened[f] = true;
                    break;
                }
                Log::Error("Font " + path + " cannot be used: " + reason + "; the next font is tried");
            }
            const int next = static_cast<int>(kFontFaces[from].fallback);
            // The regular face falls back to itself: when it is bad, the other faces' files serve.
            from = next != from ? next : (from + 1) % kFontFaceCount;
        }
        if (!opened[f]) {
            error = std::string("no font can be used for the ") + kFontFaces[f].name + " face: install " +
                    kFontFaces[f].package + " (" + kFontFaces[f].file + ")";
            return false;
        }
    }

    // Packed into rows of a tall strip first; the texture keeps only the rows used.
    width_ = kAtlasSize;
    int maxHeight = 4 * kAtlasSize;
    std::vector<std::uint8_t> strip(static_cast<std::size_t>(width_) * maxHeight, 0);
    spreadEm_ = kPadding / kBakeHeight;
    // Shelf packing: glyphs left to right in rows as tall as the tallest glyph of the row.
    int penX = 1, penY = 1, rowHeight = 0;
    const std::vector<char32_t> text = Codepoints();
    const std::vector<char32_t> icons(std::begin(kIconCodepoints), std::end(kIconCodepoints));
    for (int f = 0; f < kFontFaceCount; ++f) {
        face_[f] = Face{};
        const bool iconFace = kFontFaces[f].face == FontFace::Icons;
        float scale = stbtt_ScaleForPixelHeight(&info[f], kBakeHeight);
        int ascent, descent, gap;
        stbtt_GetFontVMetrics(&info[f], &ascent, &descent, &gap);
        face_[f].ascent = ascent * scale / kBakeHeight;
        face_[f].descent = descent * scale / kBakeHeight;
        // Icons stand centred on the middle of the regular face's line, whatever their metrics.
        float shiftY = 0;
        if (iconFace)
            shiftY =
                0.5f * (face_[0].ascent + face_[0].descent) - 0.5f * (face_[f].ascent + face_[f].descent);
        for (char32_t cp : iconFace ? icons : text) {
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
                if (penY + h + 1 > maxHeight) {
                    stbtt_FreeSDF(sdf, nullptr);
                    error = "the font atlas is full";
                    return false;
                }
                for (int y = 0; y < h; ++y)
                    std::copy_n(sdf + y * w, w, strip.begin() + (penY + y) * width_ + penX);
                stbtt_FreeSDF(sdf, nullptr);
                // Bitmap rows run downwards from yoff; our quads are y up. The uvs stay in pixels
                // until the texture's height is known.
                g.min = {xoff / kBakeHeight, -(yoff + h) / kBakeHeight + shiftY};
                g.max = {(xoff + w) / kBakeHeight, -yoff / kBakeHeight + shiftY};
                g.uv0 = {static_cast<float>(penX), static_cast<float>(penY + h)};
                g.uv1 = {static_cast<float>(penX + w), static_cast<float>(penY)};
                penX += w + 1;
                rowHeight = std::max(rowHeight, h);
            }
            face_[f].glyphs[cp] = g;
        }
    }
    height_ = 64;
    while (height_ < penY + rowHeight + 1) height_ *= 2;
    strip.resize(static_cast<std::size_t>(width_) * height_);
    pixels_ = std::move(strip);
    for (Face& face : face_) {
        for (auto& [cp, g] : face.glyphs) {
            g.uv0 = {g.uv0.x / width_, g.uv0.y / height_};
            g.uv1 = {g.uv1.x / width_, g.uv1.y / height_};
        }
        auto q = face.glyphs.find(U'?');
        face.fallback = q != face.glyphs.end() ? q->second : face_[0].fallback;
    }
    // The key of what was baked: the file each face opened, and how.
    std::uint64_t key = RecipeKey();
    for (const auto& bytes : data) key = ContentKey(bytes, key);
    SaveBaked(key);
    bakedKey_ = key;
    baked_ = !AtlasFolder().empty();
    return true;
}

std::filesystem::path FontAtlas::BakedFile() const {
    return baked_ ? FontAtlasFile(bakedKey_) : std::filesystem::path();
}

bool FontAtlas::LoadBaked(std::uint64_t key) {
    if (AtlasFolder().empty()) return false;
    AtlasReader r;
    if (!r.Open(FontAtlasFile(key), kFontFileKind, key)) return false;
    std::uint32_t w = 0, h = 0;
    float spread = 0;
    if (!r.U32(w) || !r.U32(h) || w != kAtlasSize || h < 1 || h > 4 * kAtlasSize || !r.F32(spread))
        return false;
    Face faces[kFontFaceCount];
    for (Face& face : faces) {
        std::uint32_t count = 0;
        if (!r.F32(face.ascent) || !r.F32(face.descent) || !ReadGlyph(r, face.fallback) || !r.U32(count) ||
            count > kMaxGlyphs)
            return false;
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint32_t cp = 0;
            Glyph g{};
            if (!r.U32(cp) || !ReadGlyph(r, g)) return false;
            face.glyphs[cp] = g;
        }
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h);
    if (!r.Raw(pixels.data(), pixels.size()) || !r.AtEnd()) return false;
    std::move(std::begin(faces), std::end(faces), std::begin(face_));
    pixels_ = std::move(pixels);
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    spreadEm_ = spread;
    return true;
}

void FontAtlas::SaveBaked(std::uint64_t key) const {
    if (AtlasFolder().empty()) return;
    AtlasWriter w(kFontFileKind, key);
    w.U32(static_cast<std::uint32_t>(width_));
    w.U32(static_cast<std::uint32_t>(height_));
    w.F32(spreadEm_);
    for (const Face& face : face_) {
        w.F32(face.ascent);
        w.F32(face.descent);
        WriteGlyph(w, face.fallback);
        // In code point order, so the same fonts always give the same file.
        std::vector<std::pair<char32_t, Glyph>> glyphs(face.glyphs.begin(), face.glyphs.end());
        std::sort(glyphs.begin(), glyphs.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        w.U32(static_cast<std::uint32_t>(glyphs.size()));
        for (const auto& [cp, g] : glyphs) {
            w.U32(static_cast<std::uint32_t>(cp));
            WriteGlyph(w, g);
        }
    }
    w.Raw(pixels_.data(), pixels_.size());
    w.Save(FontAtlasFile(key));
}

const Glyph& FontAtlas::Find(char32_t codepoint, FontFace face) const {
    int f = static_cast<int>(face);
    for (int hops = 0; hops < 2; ++hops) {
        auto it = face_[f].glyphs.find(codepoint);
        if (it != face_[f].glyphs.end()) return it->second;
        f = static_cast<int>(kFontFaces[f].fallback);
    }
    auto it = face_[0].glyphs.find(codepoint);
    return it != face_[0].glyphs.end() ? it->second : face_[static_cast<int>(face)].fallback;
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
            const Glyph& g =
                font.Find(cp, run.bold && run.face == FontFace::Regular ? FontFace::Bold : run.face);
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
