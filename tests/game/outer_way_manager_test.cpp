// The road around the board: nearest tile, nearer road end and the tiles between two tiles.
#include "game/outer_way_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_world.h"

namespace {

using engine::Vec3;
using tandrel::OuterWay;
using tandrel::OuterWayManager;

// Builds straight roads of a few tiles in a test world and checks what the manager answers about
// them: the end a tile leads to, the tiles between two tiles and the tile nearest a point. A
// tile's number, its x position and its grid x are the same value, so expected answers can be read
// off the road. Paths come back as object references and are turned into tile numbers before they
// are compared.
struct Road {
    OuterWayManager* manager = nullptr;
    std::vector<OuterWay*> tiles;
};

// Tiles along +x, one unit apart.
Road MakeRoad(TestWorld& w, int count) {
    Road road;
    road.manager = w.MakeWith<OuterWayManager>("Road");
    for (int i = 0; i < count; ++i) {
        auto* tile = w.MakeWith<OuterWay>("Tile " + std::to_string(i));
        tile->transform().SetPosition(Vec3(static_cast<float>(i), 0.0f, 0.0f));
        tile->gridIndex = {i, -1};
        // The order of this list is the order of the road: its first and last entries are the
        // ends. The tiles are kept in the same order, so one index names the same tile in both.
        road.manager->outerWayPositions.emplace_back(tile);
        road.tiles.push_back(tile);
    }
    return road;
}

// Keeps the path's order. An object that is not a tile of this road is dropped, so it shows up as
// a shorter list.
std::vector<int> Indexes(const Road& road, const std::vector<engine::Ref<engine::GameObject>>& path) {
    std::vector<int> out;
    for (const auto& go : path)
        for (std::size_t i = 0; i < road.tiles.size(); ++i)
            if (&road.tiles[i]->gameObject() == go.Get()) out.push_back(static_cast<int>(i));
    return out;
}

TEST(OuterWayManager, EachTileGoesToTheNearerEnd) {
    TestWorld w;
    struct Case {
        int length;
        std::vector<int> endOf;  // the end each tile leads to
    };
    // In the road of four, tile 1 is one step from end 0 and two from end 3, so it goes to 0. In
    // the road of five, tile 2 is two steps from both.
    const Case cases[] = {
        {4, {0, 0, 3, 3}},
        // The middle tile of an odd road goes to the last end.
        {5, {0, 0, 4, 4, 4}},
        {2, {0, 1}},
    };
    for (const Case& c : cases) {
        // Earlier roads stay in the same world, so each question goes to this road's own manager
        // and not through Instance().
        Road road = MakeRoad(w, c.length);
        for (int i = 0; i < c.length; ++i)
            EXPECT_EQ(road.manager->GetNearestExit(road.tiles[static_cast<std::size_t>(i)]),
                      road.tiles[static_cast<std::size_t>(c.endOf[static_cast<std::size_t>(i)])])
                << "road of " << c.length << ", tile " << i;
    }
}

TEST(OuterWayManager, PathRunsFromStartToEndBothIncluded) {
    TestWorld w;
    Road road = MakeRoad(w, 5);
    auto& m = *road.manager;
    EXPECT_EQ(Indexes(road, m.GetExitFromOuterWay(road.tiles[3], road.tiles[0])),
              (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(Indexes(road, m.GetExitFromOuterWay(road.tiles[1], road.tiles[4])),
              (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Indexes(road, m.GetExitFromOuterWay(road.tiles[2], road.tiles[2])), (std::vector<int>{2}));

    // Never added to the manager's list, so no path can start from it.
    auto* stray = w.MakeWith<OuterWay>("Stray");
    EXPECT_TRUE(m.GetExitFromOuterWay(stray, road.tiles[0]).empty());
    EXPECT_TRUE(
        w.log().Contains(engine::LogLevel::Error, "Start or exit position not found in outerWayPositions."));
}

TEST(OuterWayManager, NearestTileKeepsTheEarliestOfATie) {
    TestWorld w;
    Road road = MakeRoad(w, 4);
    auto& m = *road.manager;
    // Tile 2 is about 1.02 away and tile 3 about 1.28.
    EXPECT_EQ(m.GetNearestOuterWay(Vec3(2.2f, 0.0f, 1.0f)), road.tiles[2]);
    // Exactly between tiles 1 and 2.
    EXPECT_EQ(m.GetNearestOuterWay(Vec3(1.5f, 0.0f, 3.0f)), road.tiles[1]);
    // Both numbers of the index must match: x alone does not find the tile.
    EXPECT_EQ(m.GetOuterWayByGridIndex({3, -1}), road.tiles[3]);
    EXPECT_EQ(m.GetOuterWayByGridIndex({3, 0}), nullptr);
}

TEST(OuterWayManager, AnEmptyRoadAnswersNone) {
    TestWorld w;
    auto* m = w.MakeWith<OuterWayManager>("Road");
    EXPECT_EQ(m->GetNearestOuterWay(Vec3(0.0f)), nullptr);
    EXPECT_EQ(m->GetNearestExit(nullptr), nullptr);
    // A second road stays alive and unregistered.
    auto* second = w.MakeWith<OuterWayManager>("Road 2");
    w.Step();
    EXPECT_EQ(OuterWayManager::Instance(), m);
    EXPECT_FALSE(second->IsDestroyRequested());
}

}  // namespace
