/*
 * Walks a TrueType font held in memory and returns the reason for the first fault found, or an
 * empty text. The steps of Check run in a fixed order, because each relies on what the earlier
 * ones established: the directory gives the table ranges, the headers give the glyph count and the
 * location format, and the character map and the glyphs are then tested against these. Glyph
 * results are kept by glyph number, so a part shared by several composites is examined once. A
 * fault at any depth is thrown by Refuse and turned into text in CheckFontData.
 */
#include "engine/render/font_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

// The checks follow what the rasteriser reads: the table directory, 'head', 'maxp', 'hhea',
// 'hmtx', 'loca', the character map it picks, and every glyph program in 'glyf' (simple outlines
// point by point, composites with their transforms), each read kept inside its table.

namespace engine::render {
namespace {

// A byte range counted from the start of the whole data, also when the font sits inside a
// collection.
struct Table {
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

// A fault found while checking; thrown to the top, where it becomes the returned text.
struct Fault {
    std::string text;
};

// Being noreturn matters to the callers: they go on to use a value, such as the chosen character
// map, that exists only if the test before it passed.
[[noreturn]] void Refuse(std::string text) {
    throw Fault{std::move(text)};
}

class FontChecker {
public:
    // Keeps a view of the bytes, not a copy, so the data must outlive the checker.
    explicit FontChecker(std::span<const unsigned char> data) : data_(data) {}

    void Check() {
        // Twelve bytes cover the signature and the two collection words that FontStart reads
        // before its own test for 16.
        if (data_.size() < 12) Refuse("the file is too short for a font");
        const std::uint32_t start = FontStart();
        ReadDirectory(start);
        CheckHeaders();
        CheckCharacterMap();
        // Sized once, after CheckHeaders has set the count. It must not grow later: CheckGlyph
        // holds references into it while it recurses.
        glyphs_.assign(numGlyphs_, {});
        for (std::uint32_t g = 0; g < numGlyphs_; ++g) CheckGlyph(g, 0);
    }

private:
    // What a glyph gives once checked: how far its points reach from the origin (font units) and
    // how many outline vertices the rasteriser builds for it.
    struct GlyphFacts {
        // Checking marks a glyph whose parts are still being followed, so meeting it again means a
        // cycle. Done means that reach and vertices are final and can be reused.
        enum class State : std::uint8_t { Unchecked, Checking, Done } state = State::Unchecked;
        double reach = 0;
        std::uint64_t vertices = 0;
    };

    // Caps how far CheckGlyph and CheckCompositeGlyph recurse into each other; the glyphs asked
    // for by the loop in Check start at depth 0.
    static constexpr int kMaxCompositeDepth = 16;
    static constexpr std::uint64_t kMaxGlyphVertices = 1 << 16;
    static constexpr double kMaxCoordinate = 32767;

    // Compares with the room left instead of adding, so a huge length cannot wrap round. The first
    // test keeps the subtraction from going below zero: of 100 bytes, offset 90 leaves 10, so a
    // length of 20 fails.
    bool Has(std::uint64_t offset, std::uint64_t length) const {
        return offset <= data_.size() && length <= data_.size() - offset;
    }
    // This and the readers below test no bounds; the caller must first have shown that the bytes
    // exist, through Has, NeedLength or a local check. Numbers are big-endian: the bytes 1 and 2
    // read as 258.
    std::uint8_t U8(std::uint64_t at) const { return data_[at]; }
    std::uint16_t U16(std::uint64_t at) const {
        return static_cast<std::uint16_t>(data_[at] << 8 | data_[at + 1]);
    }
    std::int16_t S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::uint64_t at) const {
        return static_cast<std::uint32_t>(U16(at)) << 16 | U16(at + 2);
    }
    // Compares exactly four bytes, so signatures that contain zero bytes work, where a string
    // comparison would stop early.
    bool Tag(std::uint64_t at, const char* tag) const {
        return data_[at] == static_cast<unsigned char>(tag[0]) &&
               data_[at + 1] == static_cast<unsigned char>(tag[1]) &&
               data_[at + 2] == static_cast<unsigned char>(tag[2]) &&
               data_[at + 3] == static_cast<unsigned char>(tag[3]);
    }

    // Gives the position of the table directory: 0 for a single font, or the first font's offset
    // for a collection, whose other fonts are not looked at.
    std::uint32_t FontStart() const {
        if (Tag(0, "ttcf")) {
            const std::uint32_t version = U32(4);
            if ((version != 0x00010000 && version != 0x00020000) || !Has(0, 16) ||
                static_cast<std::int32_t>(U32(8)) < 1)
                Refuse("the font collection header is damaged");
            return U32(12);
        }
        if (Tag(0, "OTTO")) Refuse("its outlines are not TrueType (a CFF font)");
        if (!Tag(0, "\0\1\0\0") && !Tag(0, "true") && !Tag(0, "1\0\0\0") && !Tag(0, "typ1"))
            Refuse("it is not a TrueType font");
        return 0;
    }

    void ReadDirectory(std::uint32_t start) {
        // In a collection, start is whatever 32-bit number the header holds, so it is tested
        // before the count is read; the sums that follow are made in 64 bits.
        if (!Has(start, 12)) Refuse("the table directory lies outside the file");
        const std::uint32_t count = U16(start + 4);
        if (!Has(std::uint64_t{start} + 12, std::uint64_t{count} * 16))
            Refuse("the table directory is cut short");
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint64_t at = std::uint64_t{start} + 12 + 16 * std::uint64_t{i};
            const Table table{U32(at + 8), U32(at + 12)};
            const std::string name(reinterpret_cast<const char*>(&data_[at]), 4);
            // Applies to each directory entry, including tables that are not in wanted_, so one
            // stray entry refuses the font.
            if (!Has(table.offset, table.length)) Refuse("the table '" + name + "' lies outside the file");
            // The rasteriser takes the first table of a name, and offset 0 as no table.
            for (auto& [tag, found] : wanted_)
                if (!found && Tag(at, tag)) found = table;
        }
        // If the first entry of a name has offset 0, the table counts as missing even when a later
        // entry of that name has a real offset.
        for (const auto& [tag, found] : wanted_) {
            if (found && found->offset != 0) continue;
            if (std::string(tag) == "glyf" || std::string(tag) == "loca")
                Refuse(std::string("there is no '") + tag + "' table (only TrueType outlines are read)");
            Refuse(std::string("the table '") + tag + "' is missing");
        }
    }

    // Call only after ReadDirectory has succeeded: by then each entry of wanted_ is filled, which
    // makes the dereference valid. The references stay good, as the array does not change
    // afterwards.
    const Table& Find(const char* tag) const {
        for (const auto& [name, found] : wanted_)
            if (std::string(name) == tag) return *found;
        Refuse(std::string("no table ") + tag);
    }

    // ReadDirectory has placed the table inside the file, so a minimum length is enough to allow
    // reads up to that length.
    void NeedLength(const char* tag, std::uint64_t length) const {
        if (Find(tag).length < length) Refuse(std::string("the table '") + tag + "' is too short");
    }

    // The glyph count from 'maxp' must be known before the metrics count is judged and before the
    // lengths of 'hmtx' and 'loca' are worked out.
    void CheckHeaders() {
        const Table& head = Find("head");
        NeedLength("head", 54);
        const std::uint16_t unitsPerEm = U16(head.offset + 18);
        if (unitsPerEm < 16 || unitsPerEm > 16384)
            Refuse("its units per em (" + std::to_string(unitsPerEm) + ") are out of range");
        longLoca_ = U16(head.offset + 50) == 1;
        if (U16(head.offset + 50) > 1) Refuse("its glyph location format is unknown");

        NeedLength("maxp", 6);
        numGlyphs_ = U16(Find("maxp").offset + 4);
        if (numGlyphs_ == 0) Refuse("it has no glyphs");

        const Table& hhea = Find("hhea");
        NeedLength("hhea", 36);
        // Glyphs are scaled by the line height this gives; it must be a positive size.
        lineHeight_ = S16(hhea.offset + 4) - S16(hhea.offset + 6);
        // The descent is signed and usually negative: ascent 1900 and descent -500 give 2400.
        if (lineHeight_ <= 0) Refuse("its ascent is not above its descent");
        const std::uint32_t longMetrics = U16(hhea.offset + 34);
        if (longMetrics == 0 || longMetrics > numGlyphs_)
            Refuse("its count of horizontal metrics is out of range");
        // The first longMetrics glyphs take 4 bytes each and the rest 2: 100 glyphs with 3 long
        // metrics need 12 + 194 = 206. The test above keeps the difference from wrapping.
        NeedLength("hmtx", 4 * std::uint64_t{longMetrics} + 2 * std::uint64_t{numGlyphs_ - longMetrics});
        // One entry more than there are glyphs, because CheckGlyph reads the next entry to find
        // where a glyph ends.
        NeedLength("loca", (std::uint64_t{numGlyphs_} + 1) * (longLoca_ ? 4 : 2));
    }

    // Takes 64 bits so that a sum of glyph number and group length arrives unwrapped.
    void NeedGlyph(std::uint64_t glyph) const {
        if (glyph >= numGlyphs_)
            Refuse("its character map names glyph " + std::to_string(glyph) + " of " +
                   std::to_string(numGlyphs_));
    }

    void CheckCharacterMap() {
        const Table& cmap = Find("cmap");
        NeedLength("cmap", 4);
        const std::uint32_t records = U16(cmap.offset + 2);
        NeedLength("cmap", 4 + 8 * std::uint64_t{records});
        // The same pick as the rasteriser's: the last Unicode record.
        std::optional<std::uint32_t> chosen;
        for (std::uint32_t i = 0; i < records; ++i) {
            const std::uint64_t at = cmap.offset + 4 + 8 * std::uint64_t{i};
            const std::uint16_t platform = U16(at), encoding = U16(at + 2);
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) chosen = U32(at + 4);
        }
        if (!chosen) Refuse("it has no Unicode character map");
        const std::uint64_t end = std::uint64_t{cmap.offset} + cmap.length;
        const std::uint64_t sub = std::uint64_t{cmap.offset} + *chosen;
        // Measures against the end of 'cmap', not of the file, so a subtable cannot run on into
        // another table.
        auto inside = [&](std::uint64_t offset, std::uint64_t length) {
            if (offset > end || length > end - offset) Refuse("its character map reaches past its table");
        };
        inside(sub, 2);
        const std::uint16_t format = U16(sub);
        if (format == 0) {
            inside(sub, 6);
            const std::uint32_t bytes = U16(sub + 2);
            inside(sub, std::max<std::uint32_t>(bytes, 6));
            // The length includes the 6-byte header, so 262 bytes hold 256 entries. Adding on the
            // left, instead of taking 6 from the length, gives no rounds for a length below 6.
            for (std::uint64_t c = 0; c + 6 < bytes; ++c) NeedGlyph(U8(sub + 6 + c));
        } else if (format == 6) {
            inside(sub, 10);
            const std::uint32_t count = U16(sub + 8);
            inside(sub + 10, 2 * std::uint64_t{count});
            for (std::uint32_t i = 0; i < count; ++i) NeedGlyph(U16(sub + 10 + 2 * i));
        } else if (format == 4) {
            CheckSegmentMap(sub, inside);
        } else if (format == 12 || format == 13) {
            inside(sub, 16);
            const std::uint64_t groups = U32(sub + 12);
            if (groups > 0x7FFFFFFF) Refuse("its character map has too many groups");
            inside(sub + 16, 12 * groups);
            for (std::uint64_t i = 0; i < groups; ++i) {
                const std::uint64_t at = sub + 16 + 12 * i;
                const std::uint32_t first = U32(at), last = U32(at + 4), glyph = U32(at + 8);
                if (first > last) continue;  // never matched
                // In format 12 the glyph numbers rise with the characters, so testing the last one
                // covers the group: characters 65 to 90 from glyph 36 end at glyph 61. Format 13
                // gives the whole group a single glyph.
                NeedGlyph(format == 12 ? std::uint64_t{glyph} + (last - first) : glyph);
            }
        } else {
            Refuse("its character map format " + std::to_string(format) + " is not supported");
        }
    }

    template <class Inside>
    void CheckSegmentMap(std::uint64_t sub, Inside inside) {
        inside(sub, 14);
        // The field holds twice the segment count.
        const std::uint32_t segments = U16(sub + 6) >> 1;
        if (segments == 0) Refuse("its character map has no segments");
        // A 14-byte header, four arrays of 2 bytes per segment, and 2 bytes between the first two
        // arrays: 3 segments need 40.
        inside(sub, 16 + 8 * std::uint64_t{segments});
        // The lookup is a binary search steered by these three fields; they must be the exact
        // values for the segment count, or it steps outside the arrays.
        std::uint32_t power = 1, log = 0;
        // Ends with the largest power of two that is not above the count. For 39 segments that is
        // 32 with log 5, so the fields must read 64, 5 and 14.
        while (power * 2 <= segments) {
            power *= 2;
            ++log;
        }
        if (U16(sub + 8) != 2 * power || U16(sub + 10) != log || U16(sub + 12) != 2 * (segments - power))
            Refuse("its character map's search fields do not match its segments");
        // The extra 2 steps over the gap after the end codes. With 3 segments the arrays begin 14,
        // 22, 28 and 34 bytes into the subtable.
        const std::uint64_t ends = sub + 14, starts = ends + 2 * std::uint64_t{segments} + 2;
        const std::uint64_t deltas = starts + 2 * std::uint64_t{segments};
        const std::uint64_t ranges = deltas + 2 * std::uint64_t{segments};
        // Starting at -1 lets the first segment begin, and even end, at character 0.
        std::int64_t previousEnd = -1;
        for (std::uint32_t i = 0; i < segments; ++i) {
            const std::uint32_t last = U16(ends + 2 * i), first = U16(starts + 2 * i);
            if (static_cast<std::int64_t>(last) <= previousEnd ||
                static_cast<std::int64_t>(first) <= previousEnd)
                Refuse("its character map's segments are not in order");
            previousEnd = last;
            if (first > last) continue;  // never matched
            const std::uint16_t rangeOffset = U16(ranges + 2 * i);
            const std::uint16_t delta = U16(deltas + 2 * i);
            if (rangeOffset == 0) {
                // The counter is wider than 16 bits because last may be 65535, which a 16-bit
                // counter could never pass. The glyph number does wrap at 65536: character 65 with
                // delta 65500 gives glyph 29.
                for (std::uint32_t c = first; c <= last; ++c)
                    NeedGlyph(static_cast<std::uint16_t>(c + delta));
            } else {
                // The offset counts from this segment's own slot in the range array, not from the
                // start of the subtable: slot 2 of an array at 34 with offset 2 leads to 40.
                const std::uint64_t array = ranges + 2 * std::uint64_t{i} + rangeOffset;
                inside(array, 2 * (std::uint64_t{last} - first + 1));
                // The rasteriser takes these entries as they are.
                for (std::uint32_t c = first; c <= last; ++c) NeedGlyph(U16(array + 2 * (c - first)));
            }
        }
    }

    std::string Name(std::uint32_t glyph) const { return "glyph " + std::to_string(glyph); }

    // Expects a glyph number below numGlyphs_; both callers see to that. The returned reference
    // points into glyphs_.
    const GlyphFacts& CheckGlyph(std::uint32_t glyph, int depth) {
        GlyphFacts& facts = glyphs_[glyph];
        if (facts.state == GlyphFacts::State::Done) return facts;
        if (facts.state == GlyphFacts::State::Checking) Refuse(Name(glyph) + " is built from itself");
        if (depth > kMaxCompositeDepth) Refuse(Name(glyph) + " nests its parts too deeply");
        facts.state = GlyphFacts::State::Checking;

        const Table& loca = Find("loca");
        const Table& glyf = Find("glyf");
        std::uint64_t from = 0, to = 0;
        if (longLoca_) {
            from = U32(loca.offset + 4 * std::uint64_t{glyph});
            to = U32(loca.offset + 4 * std::uint64_t{glyph} + 4);
        } else {
            // Short entries store half the byte offset, so 150 means byte 300.
            from = 2 * std::uint64_t{U16(loca.offset + 2 * std::uint64_t{glyph})};
            to = 2 * std::uint64_t{U16(loca.offset + 2 * std::uint64_t{glyph} + 2)};
        }
        if (from > to || to > glyf.length) Refuse(Name(glyph) + " lies outside the table 'glyf'");
        // Equal offsets mean a glyph without an outline, such as a space; it passes with reach and
        // vertices at 0.
        if (from != to) {
            const std::uint64_t begin = glyf.offset + from, end = glyf.offset + to;
            // The header is the contour count and four box values, 2 bytes each.
            if (end - begin < 10) Refuse(Name(glyph) + " is cut short");
            const int xMin = S16(begin + 2), yMin = S16(begin + 4), xMax = S16(begin + 6),
                      yMax = S16(begin + 8);
            // Its box sets the size of its bitmap: it must be a box, and not absurdly large.
            if (xMin > xMax || yMin > yMax) Refuse(Name(glyph) + " has an inverted box");
            if (xMax - xMin > 16 * lineHeight_ || yMax - yMin > 16 * lineHeight_)
                Refuse(Name(glyph) + " is far larger than the font's line height");
            // The sign picks the kind of glyph: above zero is an outline, below zero a composite.
            // Zero is accepted and adds nothing.
            const int contours = S16(begin);
            if (contours > 0)
                CheckSimpleGlyph(glyph, begin, end, contours, facts);
            else if (contours < 0)
                CheckCompositeGlyph(glyph, begin, end, depth, facts);
        }
        facts.state = GlyphFacts::State::Done;
        return facts;
    }

    void CheckSimpleGlyph(std::uint32_t glyph, std::uint64_t begin, std::uint64_t end, int contours,
                          GlyphFacts& facts) {
        const std::string name = Name(glyph);
        std::uint64_t at = begin + 10;
        // Compares with the bytes left before the cursor moves, so at does not pass end and the
        // subtraction cannot wrap.
        auto need = [&](std::uint64_t bytes) {
            if (bytes > end - at) Refuse(name + " is cut short");
        };
        need(2 * std::uint64_t(contours) + 2);
        std::vector<std::uint16_t> ends(static_cast<std::size_t>(contours));
        for (int k = 0; k < contours; ++k) ends[static_cast<std::size_t>(k)] = U16(at + 2 * std::uint64_t(k));
        at += 2 * std::uint64_t(contours);
        const std::uint32_t instructions = U16(at);
        at += 2;
        need(instructions);
        // The instructions are stepped over, not examined.
        at += instructions;

        // The last contour's end is the highest point index, hence one more point than that. The
        // list is not empty, since this method is called only for a positive contour count.
        const std::uint32_t points = 1u + ends.back();
        std::vector<std::uint8_t> flags(points);
        for (std::uint32_t i = 0, repeat = 0; i < points; ++i) {
            if (repeat == 0) {
                need(1);
                flags[i] = U8(at++);
                // Bit 8 says that the next byte counts further points with the same flag: a count
                // of 3 covers 4 points in all. A run longer than the points left is cut off by the
                // loop.
                if (flags[i] & 8) {
                    need(1);
                    repeat = U8(at++);
                }
            } else {
                flags[i] = flags[i - 1];
                --repeat;
            }
        }
        double reach = 0;
        for (int axis = 0; axis < 2; ++axis) {
            // All x steps come before all y steps. With the short bit set, a step is one byte and
            // the other bit is its sign, set for plus. Without it, the other bit means no change
            // and no bytes; otherwise a signed 16-bit step follows.
            const std::uint8_t shortBit = axis == 0 ? 2 : 4, sameBit = axis == 0 ? 16 : 32;
            std::int32_t value = 0;
            for (std::uint32_t i = 0; i < points; ++i) {
                if (flags[i] & shortBit) {
                    need(1);
                    const std::int32_t d = U8(at++);
                    value += (flags[i] & sameBit) ? d : -d;
                } else if (!(flags[i] & sameBit)) {
                    need(2);
                    value += S16(at);
                    at += 2;
                }
                // Only the low 16 bits of the running sum count, read as signed: a sum of 40000
                // becomes -25536, which gives a reach of 25536.
                reach = std::max(reach, std::fabs(static_cast<double>(static_cast<std::int16_t>(value))));
            }
        }
        // Walk the contours as the rasteriser does: a contour that starts off the curve looks
        // at the point after its first, which must exist.
        std::uint32_t nextStart = 0;
        std::size_t contour = 0;
        for (std::uint32_t i = 0; i < points; ++i) {
            if (i != nextStart) continue;
            if (!(flags[i] & 1)) {
                if (i + 1 >= points) Refuse(name + " ends with a contour of one point off the curve");
                if (flags[i + 1] & 1) ++i;
            }
            if (contour >= ends.size()) break;
            // Contour ends of 3 and 7 give starts at 0 and 4; the next start, 8, equals the point
            // count, so the loop runs out.
            nextStart = 1u + ends[contour++];
        }
        facts.reach = reach;
        // Two vertices per contour are counted on top of the points: 40 points in 2 contours make
        // 44.
        facts.vertices = points + 2 * std::uint64_t(contours);
        if (facts.vertices > kMaxGlyphVertices) Refuse(name + " has too many points");
    }

    void CheckCompositeGlyph(std::uint32_t glyph, std::uint64_t begin, std::uint64_t end, int depth,
                             GlyphFacts& facts) {
        const std::string name = Name(glyph);
        std::uint64_t at = begin + 10;
        auto need = [&](std::uint64_t bytes) {
            if (bytes > end - at) Refuse(name + " is cut short");
        };
        // Reads one factor, where 16384 stands for 1.0 and 8192 for 0.5, and moves the cursor on,
        // so the order of the calls below must follow the order in the file.
        auto scale = [&] {
            need(2);
            double v = S16(at) / 16384.0;
            at += 2;
            return v;
        };
        double reach = 0;
        std::uint64_t vertices = 0;
        for (bool more = true; more;) {
            need(4);
            const std::uint16_t flags = U16(at), part = U16(at + 2);
            at += 4;
            if (!(flags & 2)) Refuse(name + " places a part by matching points, which is not supported");
            double dx = 0, dy = 0;
            // The offsets are two signed 16-bit values with this bit set, and two signed bytes
            // without it.
            if (flags & 1) {
                need(4);
                dx = S16(at);
                dy = S16(at + 2);
                at += 4;
            } else {
                need(2);
                dx = static_cast<std::int8_t>(U8(at));
                dy = static_cast<std::int8_t>(U8(at + 1));
                at += 2;
            }
            double a = 1, b = 0, c = 0, d = 1;
            if (flags & (1 << 3)) {
                a = d = scale();
            } else if (flags & (1 << 6)) {
                a = scale();
                d = scale();
            } else if (flags & (1 << 7)) {
                a = scale();
                b = scale();
                c = scale();
                d = scale();
            }
            // Set before the skip below, because continue goes straight to the loop's test. By now
            // the part's fields have all been read, so the cursor stands at the next part.
            more = flags & (1 << 5);
            // A part past the glyph count is skipped by the rasteriser.
            if (part >= numGlyphs_) continue;
            const GlyphFacts& inner = CheckGlyph(part, depth + 1);
            // The rasteriser maps each point through the transform and stores it as a 16-bit value.
            const double m = std::sqrt(a * a + b * b), n = std::sqrt(c * c + d * d);
            const double x = m * ((std::fabs(a) + std::fabs(c)) * inner.reach + std::fabs(dx));
            const double y = n * ((std::fabs(b) + std::fabs(d)) * inner.reach + std::fabs(dy));
            if (x > kMaxCoordinate || y > kMaxCoordinate) Refuse(name + " moves its parts out of range");
            // Keeps the larger of both axes, so a composite that uses this one can treat it like a
            // simple glyph.
            reach = std::max({reach, x, y});
            vertices += inner.vertices;
            // Tested after each part, because a few bytes can name a large part again and again: a
            // part of 1000 vertices used 66 times makes 66000, above the limit of 65536.
            if (vertices > kMaxGlyphVertices) Refuse(name + " has too many points");
        }
        facts.reach = reach;
        facts.vertices = vertices;
    }

    std::span<const unsigned char> data_;
    // ReadDirectory fills these in place. Their order decides which missing table is reported
    // first.
    std::pair<const char*, std::optional<Table>> wanted_[7] = {
        {"cmap", {}}, {"head", {}}, {"hhea", {}}, {"hmtx", {}}, {"maxp", {}}, {"loca", {}}, {"glyf", {}}};
    std::uint32_t numGlyphs_ = 0;
    bool longLoca_ = false;
    int lineHeight_ = 0;
    std::vector<GlyphFacts> glyphs_;
};

}  // namespace

// Only Fault becomes text; another exception, such as a failed allocation, passes on to the
// caller.
std::string CheckFontData(std::span<const unsigned char> data) {
    try {
        FontChecker(data).Check();
    } catch (const Fault& fault) {
        return fault.text;
    }
    return {};
}

}  // namespace engine::render
