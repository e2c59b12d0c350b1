/*
 * Checks the direction helpers against a table of expected results, then against each other. Up is
 * +z in the world and +y on the grid, and clockwise runs Up, Right, Down, Left, each step adding
 * 90 degrees of yaw. Two separate direction enums are covered, and both must give the same grid
 * steps.
 */
#include "game/direction_extensions.h"

#include <gtest/gtest.h>

#include <utility>

namespace tandrel::game {
namespace {

using D = enum_holder::Direction;

TEST(DirectionExtensions, TableOfEveryDirectionAndAnOutsideValue) {
    struct Row {
        D direction;
        engine::Int2 vector2Int;
        engine::Vec3 vector3;
        engine::Vec3 euler;
        D reverse, clockwise, reverseClockwise;
        bool horizontal, vertical;
        const char* text;
    };
    // A value that names no direction must not fail: it gives zero vectors, neither axis and an
    // empty text, while the three turning helpers fall back to Up.
    const D outside = static_cast<D>(7);
    const Row rows[] = {
        {D::Up, {0, 1}, {0, 0, 1}, {0, 0, 0}, D::Down, D::Right, D::Left, false, true, "^^^"},
        {D::Down, {0, -1}, {0, 0, -1}, {0, 180, 0}, D::Up, D::Left, D::Right, false, true, "vvv"},
        {D::Left, {-1, 0}, {-1, 0, 0}, {0, 270, 0}, D::Right, D::Up, D::Down, true, false, "<<<"},
        {D::Right, {1, 0}, {1, 0, 0}, {0, 90, 0}, D::Left, D::Down, D::Up, true, false, ">>>"},
        {outside, {0, 0}, {0, 0, 0}, {0, 0, 0}, D::Up, D::Up, D::Up, false, false, ""},
    };
    for (const Row& r : rows) {
        // Every check in the loop sits on the same lines for each row, so the trace adds the
        // direction's number to a failure message.
        SCOPED_TRACE(static_cast<int>(r.direction));
        EXPECT_EQ(DirectionExtensions::ToVector2Int(r.direction), r.vector2Int);
        EXPECT_EQ(DirectionExtensions::ToVector3(r.direction), r.vector3);
        EXPECT_EQ(DirectionExtensions::ToEulerAngles(r.direction), r.euler);
        EXPECT_EQ(DirectionExtensions::GetReverseDirection(r.direction), r.reverse);
        EXPECT_EQ(DirectionExtensions::GetClockwiseDirection(r.direction), r.clockwise);
        EXPECT_EQ(DirectionExtensions::GetReverseClockwiseDirection(r.direction), r.reverseClockwise);
        EXPECT_EQ(DirectionExtensions::IsHorizontal(r.direction), r.horizontal);
        EXPECT_EQ(DirectionExtensions::IsVertical(r.direction), r.vertical);
        EXPECT_EQ(DirectionExtensions::GetDirectionString(r.direction), r.text);
    }
}

TEST(DirectionExtensions, TheBoardsDirectionStepsTheSameWayAndNoneStaysPut) {
    using B = enums::Direction;
    // This enum has a None member, which must give a zero step so that adding it to a cell leaves
    // the cell unchanged.
    const std::pair<B, engine::Int2> rows[] = {
        {B::Up, {0, 1}}, {B::Down, {0, -1}}, {B::Left, {-1, 0}}, {B::Right, {1, 0}}, {B::None, {0, 0}},
    };
    for (const auto& [direction, step] : rows)
        EXPECT_EQ(DirectionExtensions::ToVector2Int(direction), step) << static_cast<int>(direction);
}

// Ties the angle and vector helpers together, so changing one without the other fails: for Right,
// a yaw of 90 turns (0, 0, 1) into (1, 0, 0). The comparison is approximate because the rotation
// goes through floating-point trigonometry.
TEST(DirectionExtensions, EulerAnglesTurnForwardOntoTheDirection) {
    for (D d : {D::Up, D::Down, D::Left, D::Right}) {
        const engine::Vec3 turned =
            engine::math::Euler(DirectionExtensions::ToEulerAngles(d)) * engine::Vec3(0, 0, 1);
        EXPECT_TRUE(engine::math::ApproxEqual(turned, DirectionExtensions::ToVector3(d)))
            << static_cast<int>(d);
    }
}

}  // namespace
}  // namespace tandrel::game
