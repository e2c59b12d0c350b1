// UI quads grouped into few draws without changing what any pixel sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/gl/frame.h"

using namespace engine;
using namespace engine::render::gl;

namespace {

// A quad over [x, x + 10] x [y, y + 10] whose red byte tells it apart.
void Add(std::vector<QuadVertex>& quads, float x, float y, QuadMode mode, std::uint8_t tag) {
    Vec3 corners[4] = {{x, y, 0}, {x + 10, y, 0}, {x + 10, y + 10, 0}, {x, y + 10, 0}};
    FrameBuilder::AddQuad(quads, corners, Vec2(0), Vec2(1), Color(tag / 255.0f, 0, 0, 1), mode);
}

struct Case {
    const char* name;
    std::vector<std::tuple<float, float, QuadMode>> quads;  // tagged 0, 1, 2... in order
    std::string drawn;                                      // batches: modes (S, T, O) and tags
};

std::string Describe(const std::vector<QuadVertex>& out, const std::vector<QuadBatch>& batches) {
    std::string s;
    for (const QuadBatch& b : batches) {
        if (!s.empty()) s += " ";
        s += b.mode == QuadMode::Sprite ? 'S' : b.mode == QuadMode::Text ? 'T' : 'O';
        for (std::size_t q = b.first; q < b.first + b.count; ++q) s += std::to_string(out[q * 4].color[0]);
    }
    return s;
}

TEST(QuadBatcher, GroupsByModeOnlyWhereNothingOverlaps) {
    const QuadMode S = QuadMode::Sprite, T = QuadMode::Text, O = QuadMode::OutlinedText;
    const Case cases[] = {
        {"nothing", {}, ""},
        {"apart: one draw a mode", {{0, 0, S}, {20, 0, T}, {40, 0, S}, {60, 0, T}}, "S02 T13"},
        // A second labelled panel beside the first shares the first panel's and text's draws.
        {"two labelled panels", {{0, 0, S}, {2, 2, T}, {30, 0, S}, {32, 2, T}}, "S02 T13"},
        {"a cover keeps the order", {{0, 0, S}, {2, 2, T}, {0, 0, S}, {4, 4, T}}, "S0 T1 S2 T3"},
        {"edges touching do not overlap", {{0, 0, S}, {10, 0, T}, {10, 10, S}}, "S02 T1"},
        {"a later draw of its mode",
         {{0, 0, T}, {2, 0, S}, {50, 0, O}, {4, 0, T}, {60, 0, O}},
         "T0 S1 O24 T3"},
    };
    QuadBatcher batcher;
    for (const Case& c : cases) {
        std::vector<QuadVertex> quads, out;
        std::vector<QuadBatch> batches;
        std::uint8_t tag = 0;
        for (auto [x, y, mode] : c.quads) Add(quads, x, y, mode, tag++);
        batcher.Batch(quads, out, batches);
        EXPECT_EQ(Describe(out, batches), c.drawn) << c.name;
        EXPECT_EQ(out.size(), quads.size()) << c.name;
    }
}

}  // namespace
