// The font check: the fonts the game uses pass, and each kind of damage is refused with its reason.
#include "engine/render/font_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace engine::render {
namespace {

using Bytes = std::vector<unsigned char>;
// Scanned by the first test along with two other folders, and the only source of the font that the
// damage cases start from.
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";

// A file that cannot be opened gives an empty vector, which the damage test takes as "not
// installed".
Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads `size` bytes, at most 4, as a big-endian number, the byte order of TrueType files: 01 02
// gives 258. The position is not checked, so it must lie inside the data.
std::uint32_t Get(const Bytes& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}
// The reverse of `Get`: fills from the last byte back to the first and drops the bits that do not
// fit, so 0x12345 in two bytes is stored as 23 45.
void Put(Bytes& b, std::size_t at, int size, std::uint32_t v) {
    for (int i = size - 1; i >= 0; --i, v >>= 8)
        b[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v);
}

// Where a table's directory entry and its data are.
struct TableAt {
    // `entry` is where the 16-byte directory record starts, for cases that change the tag or the
    // length; `offset` and `length` are the values read from that record.
    std::size_t entry = 0, offset = 0, length = 0;
};
// The table count is at byte 4 and the records start at byte 12, so record 1 is at 28. Each holds
// a four-letter tag, a checksum, the offset at +8 and the length at +12.
TableAt Locate(const Bytes& b, const char* tag) {
    for (std::size_t i = 0, n = Get(b, 4, 2); i < n; ++i) {
        const std::size_t entry = 12 + 16 * i;
        if (std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(entry)))
            return {entry, Get(b, entry + 8, 4), Get(b, entry + 12, 4)};
    }
    ADD_FAILURE() << "no table " << tag;
    return {};
}

// The character map subtable the rasteriser picks: the last Unicode one.
std::size_t ChosenMap(const Bytes& b) {
    const TableAt cmap = Locate(b, "cmap");
    std::size_t chosen = 0;
    for (std::size_t i = 0, n = Get(b, cmap.offset + 2, 2); i < n; ++i) {
        const std::size_t at = cmap.offset + 4 + 8 * i;
        const std::uint32_t platform = Get(b, at, 2), encoding = Get(b, at + 2, 2);
        // Platform 0 is Unicode; platform 3 is Windows, with encoding 1 for the basic plane and 10
        // for the full range. The loop has no break, so a later match replaces an earlier one.
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
            chosen = cmap.offset + Get(b, at + 4, 4);
    }
    return chosen;
}

// Points every character map record at the first subtable of `format`.
void UseMap(Bytes& b, std::uint32_t format) {
    const TableAt cmap = Locate(b, "cmap");
    const std::size_t records = Get(b, cmap.offset + 2, 2);
    std::uint32_t found = 0;
    for (std::size_t i = 0; i < records && !found; ++i) {
        // Offsets in the records count from the start of 'cmap', not of the file. Zero would be
        // the table's own header, so it can stand for "not found".
        const std::uint32_t offset = Get(b, cmap.offset + 4 + 8 * i + 4, 4);
        if (Get(b, cmap.offset + offset, 2) == format) found = offset;
    }
    ASSERT_NE(found, 0u) << "no character map of format " << format;
    // With all records changed, `ChosenMap` lands on this subtable whichever Unicode record it
    // picks.
    for (std::size_t i = 0; i < records; ++i) Put(b, cmap.offset + 4 + 8 * i + 4, 4, found);
}

// The offset of glyph `g` in 'glyf' (long locations, as DejaVu has them).
std::size_t GlyphAt(const Bytes& b, std::size_t g) {
    // Entry `g` of 'loca' is 4 bytes long and counts from the start of 'glyf'.
    return Locate(b, "glyf").offset + Get(b, Locate(b, "loca").offset + 4 * g, 4);
}

TEST(FontCheck, TheFontsTheGameUsesPass) {
    int checked = 0;
    for (const char* folder : {kFontFolder, "/usr/share/fonts/truetype/quicksand",
                               "/usr/share/fonts/truetype/material-design-icons-iconfont"}) {
        // With an error code, a missing folder gives an empty loop instead of an exception.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".ttf") continue;
            const Bytes font = ReadBytes(entry.path());
            EXPECT_EQ(CheckFontData(font), "") << entry.path();
            ++checked;
        }
    }
    // Without a single font checked the test would pass having shown nothing, so it reports a
    // skip.
    if (checked == 0) GTEST_SKIP() << "no fonts installed (fonts-dejavu-core)";
}

TEST(FontCheck, DamagedFontsAreRefusedWithTheirReason) {
    const Bytes sound = ReadBytes(std::filesystem::path(kFontFolder) / "DejaVuSans.ttf");
    if (sound.empty()) GTEST_SKIP() << "DejaVuSans.ttf is not installed (fonts-dejavu-core)";
    // Byte 50 of 'head' is the location format, and 1 means 4-byte entries. `GlyphAt` would read
    // wrong offsets from a font with short ones.
    ASSERT_EQ(Get(sound, Locate(sound, "head").offset + 50, 2), 1u)
        << "the cases expect long glyph locations";
    // The first composite glyph (an accented letter), for the cases that change one.
    std::size_t composite = 0;
    while (static_cast<std::int16_t>(Get(sound, GlyphAt(sound, composite), 2)) >= 0) ++composite;

    // `damage` changes a copy of the sound font in place; `reason` is a piece of the expected
    // message, not the whole of it.
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"cut to 140 bytes", [](Bytes& b) { b.resize(140); }, "cut short"},
        {"cut to 16 KB", [](Bytes& b) { b.resize(16 << 10); }, "outside the file"},
        {"a few bytes", [](Bytes& b) { b.resize(8); }, "too short"},
        {"not a font", [](Bytes& b) { std::fill(b.begin(), b.begin() + 4, 'x'); }, "not a TrueType font"},
        {"CFF outlines", [](Bytes& b) { std::copy_n("OTTO", 4, b.begin()); }, "CFF"},
        {"table past the end",
         [](Bytes& b) { Put(b, Locate(b, "glyf").entry + 12, 4, static_cast<std::uint32_t>(b.size())); },
         "the table 'glyf' lies outside the file"},
        {"no glyf table", [](Bytes& b) { b[Locate(b, "glyf").entry] = 'x'; }, "no 'glyf' table"},
        {"no glyphs", [](Bytes& b) { Put(b, Locate(b, "maxp").offset + 4, 2, 0); }, "no glyphs"},
        {"unknown location format", [](Bytes& b) { Put(b, Locate(b, "head").offset + 50, 2, 2); },
         "location format"},
        {"no horizontal metrics", [](Bytes& b) { Put(b, Locate(b, "hhea").offset + 34, 2, 0); },
         "horizontal metrics"},
        {"no line height",
         [](Bytes& b) { Put(b, Locate(b, "hhea").offset + 6, 2, Get(b, Locate(b, "hhea").offset + 4, 2)); },
         "ascent is not above"},
        {"glyph past its table", [](Bytes& b) { Put(b, Locate(b, "loca").offset + 4 * 5, 4, 0x7FFFFFF0); },
         "lies outside the table 'glyf'"},
        {"character map format 2", [](Bytes& b) { Put(b, ChosenMap(b), 2, 2); }, "format 2 is not supported"},
        {"character map search fields",
         [](Bytes& b) {
             // The bytes at +8 are a search field only in format 4, so the map must be switched
             // before they are overwritten.
             UseMap(b, 4);
             Put(b, ChosenMap(b) + 8, 2, 0xFFFE);
         },
         "search fields"},
        {"character map to a missing glyph",
         [](Bytes& b) {
             Put(b, Locate(b, "maxp").offset + 4, 2, 3);
             // The count of horizontal metrics drops along with the glyph count, so it does not
             // exceed the number of glyphs and the character map is what disagrees.
             Put(b, Locate(b, "hhea").offset + 34, 2, 3);
         },
         "names glyph"},
        {"composite built from itself",
         [&](Bytes& b) { Put(b, GlyphAt(b, composite) + 12, 2, static_cast<std::uint32_t>(composite)); },
         "is built from itself"},
        {"composite placed by points",
         [&](Bytes& b) {
             // Bit 2 says that the part is placed by x and y offsets; with it cleared, the same
             // arguments are point numbers.
             Put(b, GlyphAt(b, composite) + 10, 2, Get(b, GlyphAt(b, composite) + 10, 2) & ~2u);
         },
         "matching points"},
        {"composite scaled out of range",
         [&](Bytes& b) {
             // A composite glyph has a 10-byte header, then for each part its flags, its glyph
             // index and its placement. Flag 1 makes the placement two 16-bit values, at +4 and +6
             // from here, and flag 2 makes them offsets.
             const std::size_t at = GlyphAt(b, composite) + 10;
             // One part, moved by 16-bit offsets of 32767.
             Put(b, at, 2, 1 | 2);
             Put(b, at + 4, 2, 32767);
             Put(b, at + 6, 2, 32767);
         },
         "out of range"},
        {"inverted glyph box", [&](Bytes& b) { Put(b, GlyphAt(b, composite) + 2, 2, 0x7000); },
         "inverted box"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so damage does not add up.
        Bytes font = sound;
        c.damage(font);
        const std::string reason = CheckFontData(font);
        // An accepted font gives an empty message, which contains none of the reasons, so it fails
        // here too.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
    }
}

}  // namespace
}  // namespace engine::render
