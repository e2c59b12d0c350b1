// The walks over a bus's cells: the ordered walk that visits every cell and the shortest path
// between two cells.
#include <gtest/gtest.h>

#include <vector>

#include "game/bus_path_finder.h"
#include "game_support/game_test_world.h"
#include "support/board_builder.h"

namespace tandrel::game {
namespace {

using engine::Int2;

// Each cell's number is its position in the list, as it is in the walks that name cells by number.
std::vector<BusCell> Cells(const std::vector<Int2>& indexes) {
    std::vector<BusCell> cells;
    for (std::size_t i = 0; i < indexes.size(); ++i)
        cells.emplace_back(static_cast<int32_t>(i), indexes[i], nullptr);
    return cells;
}

std::vector<Int2> IndexesOf(const std::vector<const BusCell*>& walk) {
    std::vector<Int2> out;
    for (const BusCell* c : walk) out.push_back(c->Index());
    return out;
}

// The walk goes as deep as it can and tries right, left, up and down in that order. A cell passed
// again on the way back is not listed twice, so two neighbours in the result need not touch: in
// the T, (2, 0) is followed by (1, 1), reached through (1, 0).
TEST(BusPathFinder, OrderedWalkTable) {
    struct Case {
        const char* name;
        std::vector<Int2> cells;
        std::size_t start;
        std::vector<Int2> walk;
    };
    const Case cases[] = {
        {"single cell", {{0, 0}}, 0, {{0, 0}}},
        {"T: back at the middle after the dead end",
         {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
         0,
         {{0, 0}, {1, 0}, {2, 0}, {1, 1}}},
        {"straight three from the middle: up first, then back",
         {{0, 0}, {0, 1}, {0, 2}},
         1,
         {{0, 1}, {0, 2}, {0, 0}}},
        {"L from its top", {{0, 0}, {0, 1}, {0, 2}, {1, 0}}, 2, {{0, 2}, {0, 1}, {0, 0}, {1, 0}}},
        {"a plus: right, then back at the centre left, up, down",
         {{1, 1}, {0, 1}, {2, 1}, {1, 2}, {1, 0}},
         0,
         {{1, 1}, {2, 1}, {0, 1}, {1, 2}, {1, 0}}},
    };
    // One finder serves all cases, so a visited mark left over from an earlier walk would show up
    // as a wrong result here.
    BusPathFinder finder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BusCell> cells = Cells(c.cells);
        // The walk holds pointers to cells, not copies, so the list must outlive it.
        auto walk = finder.GetOrderedPath(cells[c.start], cells);
        ASSERT_TRUE(walk);
        EXPECT_EQ(IndexesOf(*walk), c.walk);
    }
}

TEST(BusPathFinder, NoWalkForAStartOutsideTheListOrCellsThatAreNotConnected) {
    BusPathFinder finder;
    std::vector<BusCell> cells = Cells({{0, 0}, {1, 0}});
    // It has the same grid index as the first listed cell, which shows that a matching index is
    // not enough to count as a member.
    BusCell stranger(7, {0, 0}, nullptr);
    EXPECT_FALSE(finder.GetOrderedPath(stranger, cells));
    std::vector<BusCell> apart = Cells({{0, 0}, {2, 0}});
    EXPECT_FALSE(finder.GetOrderedPath(apart[0], apart));
}

TEST(BusPathFinder, ShortestPathThroughTheAllowedCells) {
    tandrel::testing::GameTestWorld w;
    // An L: (0,2) (0,1) (0,0) corner, (1,0).
    auto b = tandrel::testing::BoardBuilder(3, 3).AddBus({.cells = {{0, 2}, {0, 1}, {0, 0}, {1, 0}}}).Build();
    const Bus& bus = *b.buses[0];
    const auto& cells = bus.CellList();
    BusPathFinder finder;
    // The numbers are the cells the path may use, by position in the bus's list, and both ends
    // have to be among them.
    auto path = finder.GetPath(bus, {0, 1, 2, 3}, cells[0], cells[3]);
    ASSERT_TRUE(path);
    EXPECT_EQ(IndexesOf(*path), (std::vector<Int2>{{0, 2}, {0, 1}, {0, 0}, {1, 0}}));
    // When start and end are the same cell, the path is that one cell and not an empty result.
    EXPECT_EQ(IndexesOf(*finder.GetPath(bus, {1}, cells[1], cells[1])), (std::vector<Int2>{{0, 1}}));
    // Without the corner the ends cannot meet; an end outside the list is refused.
    EXPECT_FALSE(finder.GetPath(bus, {0, 1, 3}, cells[0], cells[3]));
    // The last cell is missing from the allowed numbers, so the path is refused although its
    // neighbour, the corner, is allowed.
    EXPECT_FALSE(finder.GetPath(bus, {0, 1, 2}, cells[0], cells[3]));
}

}  // namespace
}  // namespace tandrel::game
