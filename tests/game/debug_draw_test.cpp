// Wire shapes: how many lines each draws, and none for a shape without segments.
#include "game/debug_draw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/render_registry.h"
#include "support/test_world.h"

namespace tandrel::game {
namespace {

using engine::Vec3;
using engine::render::RenderRegistry;

// Draws in a world of its own so that lines from an earlier case are not counted. `lines` refers
// into the registry, so the size is read while the world still exists.
std::size_t LinesOf(void (*draw)(int, int), int a, int b) {
    TestWorld w;
    draw(a, b);
    const auto& lines = RenderRegistry::Current().DebugLines();
    // One sum per line is enough, because a NaN or infinity in any coordinate carries through to
    // the total.
    for (const auto& l : lines)
        EXPECT_TRUE(std::isfinite(l.from.x + l.from.y + l.from.z + l.to.x + l.to.y + l.to.z))
            << a << "," << b;
    return lines.size();
}

TEST(DebugDraw, LineCountsForEachShapeAndNoneWithoutSegments) {
    struct Case {
        const char* shape;
        void (*draw)(int, int);
        int a, b;
        std::size_t lines;
    };
    // These lambdas capture nothing, so they convert to the table's function pointer type. Shapes
    // that need fewer than two counts ignore the rest.
    auto sphere = [](int lon, int lat) {
        DebugDraw::Sphere({1, 2, 3}, 2.0f, engine::Color::White(), lon, lat);
    };
    auto prism = [](int segments, int) {
        DebugDraw::Prism({0, 0, 0}, {0, 1, 0}, 1.0f, 2.0f, engine::Color::White(), segments);
    };
    // Both ends coincide, so there is no axis to normalise. The prism must still draw its lines,
    // with finite coordinates.
    auto flatPrism = [](int segments, int) {
        DebugDraw::Prism({0, 0, 0}, {0, 0, 0}, 1.0f, 2.0f, engine::Color::White(), segments);
    };
    auto box = [](int, int) {
        DebugDraw::Box({0, 0, 0}, {1, 2, 3}, engine::math::Euler(0, 45, 0), engine::Color::White());
    };
    // A prism draws three lines per segment, so 6 segments give 18. A zero or negative count in
    // either argument gives no lines at all.
    const Case cases[] = {
        {"box", box, 0, 0, 12},
        // Longitude x latitude: lon * lat lines down the meridians, lon * (lat + 1) around.
        {"sphere", sphere, 8, 4, 8 * 4 + 8 * 5},
        {"sphere", sphere, 1, 1, 1 + 2},
        {"sphere", sphere, 0, 4, 0},
        {"sphere", sphere, 8, 0, 0},
        {"sphere", sphere, 8, -1, 0},
        {"sphere", sphere, -3, 4, 0},
        {"prism", prism, 6, 0, 18},
        {"prism", prism, 1, 0, 3},
        {"prism", prism, 0, 0, 0},
        {"prism", prism, -2, 0, 0},
        {"prism without a direction", flatPrism, 4, 0, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinesOf(c.draw, c.a, c.b), c.lines) << c.shape << " " << c.a << " " << c.b;
}

TEST(DebugDraw, ABoxHasItsCornersTurnedAboutItsCentre) {
    TestWorld w;
    // The second argument is half the size on each axis. The centre lies off the origin to tell
    // the two pivots apart: turned about the origin instead, corner (9, -1, -2) would land at (-2,
    // -1, -9).
    DebugDraw::Box({10, 0, 0}, {1, 1, 2}, engine::math::Euler(0, 90, 0), engine::Color::White());
    const auto& lines = RenderRegistry::Current().DebugLines();
    ASSERT_EQ(lines.size(), 12u);
    // Corner 0 (-1, -1, -2) turned a quarter about y lands at (-2, -1, 1) from the centre.
    EXPECT_NEAR(lines[0].from.x, 8.0f, 1e-4f);
    EXPECT_NEAR(lines[0].from.y, -1.0f, 1e-4f);
    EXPECT_NEAR(lines[0].from.z, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace tandrel::game
