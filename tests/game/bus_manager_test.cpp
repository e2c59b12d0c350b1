// The bus registry: each cell's walk over its bus, the level's coin reward and its single
// instance.
#include <gtest/gtest.h>

#include "game/bus_manager.h"
#include "game_support/game_test_world.h"
#include "support/board_builder.h"

namespace tandrel::game {
namespace {

using tandrel::testing::BoardBuilder;
using tandrel::testing::BusSetup;
using tandrel::testing::GameTestWorld;
using tandrel::testing::TestBoard;

// The walks are read straight after this call, before any step, so the registry must find its
// buses when it is set up. The batch lasts until the function returns, which leaves time to fill
// _busList after AddComponent.
BusManager* MakeRegistry(const TestBoard& b, const char* name = "BusManager") {
    engine::CreationBatch batch;
    auto* registry = engine::CreateGameObject(name)->AddComponent<BusManager>();
    for (Bus* bus : b.buses) registry->_busList.emplace_back(bus);
    return registry;
}

// The reward is 5 for each bus, so 7 buses make 35. A walk lists cell numbers and begins with its
// own cell: from the middle of the column it goes to 2 and then returns for 0.
TEST(BusManager, SevenBusesMakeARewardOf35AndEveryCellGetsItsWalk) {
    GameTestWorld w;
    BoardBuilder builder(7, 3);
    builder.Managers().AddBus({.cells = {{0, 0}, {0, 1}, {0, 2}}});
    for (int x = 1; x < 7; ++x) builder.AddBus({.cells = {{x, 0}}});
    TestBoard b = builder.Build();
    BusManager* registry = MakeRegistry(b);
    EXPECT_EQ(BusManager::Instance(), registry);
    const auto& cells = b.buses[0]->CellList();
    EXPECT_EQ(cells[0].PathList(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(cells[1].PathList(), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(b.buses[3]->CellList()[0].PathList(), (std::vector<int32_t>{0}));
    // The walks are ready on creation, but the reward is read only after the first step.
    w.Step();
    EXPECT_EQ(economy::CurrencyManager::Instance()->thisLevelReward, 35);
    EXPECT_EQ(registry->GetBusByColorEnum(enums::ColorEnum::Red), b.buses[0]);
    EXPECT_EQ(registry->GetBusByColorEnum(enums::ColorEnum::Pink), nullptr);
}

// The second bus fills the gap at (1, 0), yet it does not join the cells of the first. The error
// does not stop the registry: the second bus still gets its walk.
TEST(BusManager, ABusWhoseCellsAreNotConnectedGetsEmptyWalks) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(3, 1).AddBus({.cells = {{0, 0}, {2, 0}}}).AddBus({.cells = {{1, 0}}}).Build();
    MakeRegistry(b);
    for (const BusCell& cell : b.buses[0]->CellList()) EXPECT_TRUE(cell.PathList().empty());
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Error, "not all connected"));
    EXPECT_EQ(b.buses[1]->CellList()[0].PathList(), (std::vector<int32_t>{0}));
}

TEST(BusManager, ASecondRegistryDestroysItsObjectAfterWorkingOutItsWalks) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(2, 1).AddBus({.cells = {{0, 0}, {1, 0}}}).Build();
    BusManager* first = MakeRegistry(b);
    // The walk is emptied first, so the {0, 1} found below can only have come from the second
    // registry.
    b.buses[0]->CellList()[0].SetPathList({});
    // The Ref turns empty once the component is gone, so it can be tested after the step, where a
    // plain pointer would dangle.
    engine::Ref<BusManager> second(MakeRegistry(b, "BusManagerCopy"));
    EXPECT_EQ(b.buses[0]->CellList()[0].PathList(), (std::vector<int32_t>{0, 1}));
    w.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(BusManager::Instance(), first);
}

}  // namespace
}  // namespace tandrel::game
