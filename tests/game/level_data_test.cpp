/*
 * Checks the editing operations of a level model on small boards: placing and removing objects,
 * queue edits, resizing, locking areas and counting empty areas. Cells and queue columns hold
 * shared pointers, so many checks compare object identity to tell an object that was moved or
 * changed in place from one that was replaced. Most operations take several calls to run through
 * their states, so the order of calls inside a test matters. Boards start in single mode; the
 * stacked-mode test gets its model by editing saved JSON and loading it.
 */
#include "game/level_data.h"

#include <limits>
#include <set>
#include <typeinfo>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/hidden_object_data.h"
#include "game/level_save_system.h"
#include "game/locked_object_data.h"
#include "game/wall_object_data.h"

namespace tandrel::game {
namespace {

using enums::ColorEnum;
using enums::Direction;
using enums::LevelDataDefaultObjectType;
using enums::ObjectType;

// The dynamic type of a held entry.
const std::type_info& TypeOf(const std::shared_ptr<BasePlaceableData>& object) {
    // typeid gives the dynamic type here because it is applied to a reference to a polymorphic
    // class; applied to the shared pointer it would name the pointer's type. The object must not
    // be null, and the returned reference stays valid for the whole program.
    const BasePlaceableData& data = *object;
    return typeid(data);
}

// Blank means exactly a SingleObjectData without object type or colour, so a hidden or locked
// object fails even if its colour is None. Null is not blank either. The cast is reached only
// after the type comparison has held, which is what makes it valid; direction and the other
// members are not looked at.
bool IsBlank(const std::shared_ptr<BasePlaceableData>& object) {
    if (!object) return false;
    const BasePlaceableData& data = *object;
    return typeid(data) == typeid(SingleObjectData) && object->objectType == ObjectType::None &&
           static_cast<SingleObjectData&>(*object).colorEnum == ColorEnum::None;
}

TEST(LevelData, NewThreeByTwoModelHasActiveBlankCellsAndBlankQueueColumns) {
    // A board 3 wide and 2 high, with 2 queue columns of 4 entries.
    LevelData level({3, 2}, 2, 4);
    EXPECT_EQ(level.gridSize, engine::Int2(3, 2));
    EXPECT_EQ(level.levelDataDefaultObjectType(), LevelDataDefaultObjectType::Single);
    // The lengths are asserted before the loops, which index the grid up to (2, 1).
    ASSERT_EQ(level.gridData.GetLength(0), 3);
    ASSERT_EQ(level.gridData.GetLength(1), 2);
    // The set drops duplicate addresses, so 3 x 2 cells give 6 entries only if no two cells share
    // an object. Sharing would make an edit of one cell show up in another.
    std::set<BasePlaceableData*> objects;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y) {
            const GridCellData& cell = level.gridData(x, y);
            EXPECT_TRUE(cell.isActive);
            EXPECT_EQ(cell.index, engine::Int2(x, y));
            EXPECT_TRUE(IsBlank(cell.basePlaceableData));
            objects.insert(cell.basePlaceableData.get());
            EXPECT_EQ(level.verticalEmptyAreaData(x, y), 0);
            EXPECT_EQ(level.horizontalEmptyAreaData(x, y), 0);
        }
    }
    EXPECT_EQ(objects.size(), 6u) << "every cell has its own object";
    ASSERT_EQ(level.TargetQueue.size(), 2u);
    EXPECT_NE(level.TargetQueue[0], level.TargetQueue[1]);
    for (const auto& column : level.TargetQueue) {
        auto* stack = dynamic_cast<StackedObjectData*>(column.get());
        ASSERT_NE(stack, nullptr);
        EXPECT_EQ(stack->gridIndex, engine::Int2(0, 0));
        ASSERT_EQ(stack->stackList.size(), 4u);
        for (const auto& entry : stack->stackList) EXPECT_TRUE(IsBlank(entry));
    }
}

TEST(LevelData, GetGridCellDataIsNoneOffTheBoard) {
    LevelData level({3, 2}, 0, 0);
    EXPECT_NE(level.GetGridCellData(2, 1), nullptr);
    // Takes the first value past each edge: x = 3 on a width of 3, y = 2 on a height of 2, and -1
    // on both axes. The first element names the pair type for the plain braces after it.
    for (auto [x, y] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        EXPECT_EQ(level.GetGridCellData(x, y), nullptr) << x << ", " << y;
    }
}

TEST(LevelData, PlacingOnAnInactiveCellOnlyActivatesIt) {
    LevelData level({2, 2}, 0, 0);
    level.gridData(1, 1).isActive = false;
    // The cell is inactive, so this call spends itself on the active flag; its colour, direction
    // and type are dropped.
    level.SetGridCellStack(1, 1, ColorEnum::Red, Direction::Left, ObjectType::Bus);
    EXPECT_TRUE(level.gridData(1, 1).isActive);
    EXPECT_TRUE(IsBlank(level.gridData(1, 1).basePlaceableData));

    // The same call again finds the cell active and now does place the bus.
    level.SetGridCellStack(1, 1, ColorEnum::Red, Direction::Left, ObjectType::Bus);
    auto& placed = dynamic_cast<SingleObjectData&>(*level.gridData(1, 1).basePlaceableData);
    EXPECT_EQ(placed.colorEnum, ColorEnum::Red);
    EXPECT_EQ(placed.direction, Direction::Left);
    EXPECT_EQ(placed.objectType, ObjectType::Bus);
}

TEST(LevelData, RemovingStepsBackFromBusToBlankToInactive) {
    LevelData level({1, 1}, 0, 0);
    level.SetGridCellStack(0, 0, ColorEnum::Blue, Direction::Up, ObjectType::Bus);
    // Takes the bus but leaves the cell active with a blank object, so placing there again needs
    // one call, not two.
    level.RemoveGridCellStack(0, 0);
    EXPECT_TRUE(level.gridData(0, 0).isActive);
    EXPECT_TRUE(IsBlank(level.gridData(0, 0).basePlaceableData));
    // With nothing but a blank object left, the next removal turns the cell itself off.
    level.RemoveGridCellStack(0, 0);
    EXPECT_FALSE(level.gridData(0, 0).isActive);
    EXPECT_TRUE(IsBlank(level.gridData(0, 0).basePlaceableData)) << "an inactive cell keeps its blank object";
}

TEST(LevelData, RemovingFromAGateClearsTheGateThenBlanksTheWall) {
    LevelData level({1, 1}, 0, 0);
    // The test keeps its own pointer to the wall, so it can see whether a removal changed this
    // object or put another in the cell.
    auto gate = std::make_shared<WallObjectData>(engine::Int2(0, 0));
    gate->objectType = ObjectType::Wall;
    gate->isEntrance = true;
    gate->entranceColor = ColorEnum::Green;
    level.gridData(0, 0).basePlaceableData = gate;

    level.RemoveGridCellStack(0, 0);
    // The first removal clears the entrance flag in place: the cell still holds the very same
    // wall.
    EXPECT_EQ(level.gridData(0, 0).basePlaceableData, gate);
    EXPECT_FALSE(gate->isEntrance);
    level.RemoveGridCellStack(0, 0);
    EXPECT_TRUE(IsBlank(level.gridData(0, 0).basePlaceableData));
    EXPECT_TRUE(level.gridData(0, 0).isActive);
    // By now the cell holds a blank object, so the third call falls into the ordinary step that
    // deactivates it.
    level.RemoveGridCellStack(0, 0);
    EXPECT_FALSE(level.gridData(0, 0).isActive);
}

TEST(LevelData, RemovingFromStacksAndEmptyCells) {
    LevelData level({3, 1}, 0, 0);
    auto stack = std::make_shared<StackedObjectData>();
    auto bottom = std::make_shared<SingleObjectData>();
    // Index 0 is the bottom of a stack and the last index its top, the end that removal takes
    // from.
    stack->stackList = {bottom, std::make_shared<SingleObjectData>()};
    level.gridData(0, 0).basePlaceableData = stack;
    // A bare BasePlaceableData is neither a single object nor a stack; one removal leaves null,
    // not a blank object, and the cell stays active.
    level.gridData(1, 0).basePlaceableData = std::make_shared<BasePlaceableData>();
    level.gridData(2, 0).basePlaceableData = nullptr;

    level.RemoveGridCellStack(0, 0);
    ASSERT_EQ(stack->stackList.size(), 1u);
    EXPECT_EQ(stack->stackList[0], bottom) << "the top entry goes";
    level.RemoveGridCellStack(0, 0);
    EXPECT_EQ(level.gridData(0, 0).basePlaceableData, nullptr) << "a stack of one goes whole";
    EXPECT_TRUE(level.gridData(0, 0).isActive);

    level.RemoveGridCellStack(1, 0);
    EXPECT_EQ(level.gridData(1, 0).basePlaceableData, nullptr);
    EXPECT_TRUE(level.gridData(1, 0).isActive);

    // A null cell has no object to give up, so the first removal already deactivates it.
    level.RemoveGridCellStack(2, 0);
    EXPECT_FALSE(level.gridData(2, 0).isActive);
}

TEST(LevelData, HiddenAndLockedObjects) {
    LevelData level({2, 1}, 0, 0);
    // Unlike SetGridCellStack, which would spend its call on activating this cell, AddHiddenObject
    // puts its object in at once and leaves the flag false.
    level.gridData(0, 0).isActive = false;
    level.AddHiddenObject(0, 0, ColorEnum::Pink, Direction::Down);
    auto* hidden = dynamic_cast<HiddenObjectData*>(level.gridData(0, 0).basePlaceableData.get());
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->colorEnum, ColorEnum::Pink);
    EXPECT_EQ(hidden->direction, Direction::Down);
    EXPECT_EQ(hidden->objectType, ObjectType::None);
    EXPECT_FALSE(level.gridData(0, 0).isActive) << "the active flag is not touched";
    // Leaves null behind, where RemoveGridCellStack leaves a blank object after taking a bus.
    level.RemoveHiddenObject(0, 0);
    EXPECT_EQ(level.gridData(0, 0).basePlaceableData, nullptr);

    level.AddLockedObject(1, 0, ColorEnum::Orange, 3);
    auto* locked = dynamic_cast<LockedObjectData*>(level.gridData(1, 0).basePlaceableData.get());
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->LockCount, 3);
    EXPECT_EQ(locked->colorEnum, ColorEnum::Orange);
}

TEST(LevelData, QueueColumnsByPositionInTheColumn) {
    LevelData level({1, 1}, 2, 3);
    // Copies the vector but not the columns: both vectors point to the same stacks, so an edit
    // made through the list shows in the level too.
    auto list = level.TargetQueue;
    auto* column = dynamic_cast<StackedObjectData*>(list[1].get());
    auto before = column->stackList[2];
    // The first number is the column and the second the position in it, so this sets the last of
    // column 1's three entries.
    level.SetQueueCellStack(1, 2, ColorEnum::Purple, list);
    EXPECT_NE(column->stackList[2], before) << "the entry is replaced";
    EXPECT_EQ(column->stackList[2]->colorEnum, ColorEnum::Purple);
    EXPECT_EQ(level.TargetQueue[1], list[1]);

    // Removal blanks the entry's colour and does not shorten the column, so position 2 can still
    // be read.
    level.RemoveQueueCellStack(1, 2, list);
    EXPECT_EQ(column->stackList[2]->colorEnum, ColorEnum::None);
    // A position past the column changes nothing in it but still stores the column.
    auto replacement = std::make_shared<StackedObjectData>();
    replacement->stackList.push_back(std::make_shared<SingleObjectData>());
    // Changes the local list alone; the level keeps its old column 0 until the call below. The
    // last check can therefore pass only if that call stored the list's column, although position
    // 5 lies past its single entry.
    list[0] = replacement;
    level.RemoveQueueCellStack(0, 5, list);
    EXPECT_EQ(level.TargetQueue[0], replacement);
}

TEST(LevelData, QueueEntriesByStackGridIndex) {
    LevelData level({1, 1}, 0, 0);
    std::vector<std::shared_ptr<StackedObjectData>> list;
    for (int x = 0; x < 2; ++x) {
        // Gives the stacks grid indexes (0, 4) and (1, 4), which the overload below takes as its
        // first two arguments; the third is the position in the stack.
        auto stack = std::make_shared<StackedObjectData>(engine::Int2(x, 4));
        stack->stackList = {std::make_shared<SingleObjectData>(), std::make_shared<SingleObjectData>()};
        list.push_back(stack);
    }
    // The level has no queue columns and (1, 4) is off its 1 x 1 board, so the change lands in the
    // stack that the passed list holds.
    level.SetQueueCellStack(1, 4, 1, ColorEnum::Yellow, list);
    EXPECT_EQ(list[1]->stackList[1]->colorEnum, ColorEnum::Yellow);
    EXPECT_EQ(list[0]->stackList[1]->colorEnum, ColorEnum::None);
    level.RemoveQueueCellStack(1, 4, 1, list);
    EXPECT_EQ(list[1]->stackList[1]->colorEnum, ColorEnum::None);
}

TEST(LevelData, ResizingWithExpandLeftMovesOldColumnsRight) {
    LevelData level({3, 3}, 0, 0);
    std::vector<std::shared_ptr<BasePlaceableData>> objects;
    for (int x = 0; x < 3; ++x) {
        objects.push_back(level.gridData(x, 1).basePlaceableData);
        // Marks row 1 of one counter grid with 10 to 12 and row 2 of the other with 20 to 22, so a
        // value that moved to a wrong column, or into the other grid, would show.
        level.verticalEmptyAreaData(x, 1) = 10 + x;
        level.horizontalEmptyAreaData(x, 2) = 20 + x;
    }
    level.gridData(0, 0).isActive = false;

    // The last flag adds the new columns on the left. Growing from 3 to 5 shifts old columns by 2,
    // so old column 0 ends at x = 2 and columns 0 and 1 are new.
    level.ResizeGridCells({5, 3}, false, true);
    EXPECT_EQ(level.gridSize, engine::Int2(5, 3));
    ASSERT_EQ(level.gridData.GetLength(0), 5);
    ASSERT_EQ(level.verticalEmptyAreaData.GetLength(0), 5);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(level.gridData(x + 2, 1).basePlaceableData, objects[x]);
        // The object moves unchanged, but the cell's index is rewritten to its new place; an index
        // kept from the old one would be off by 2.
        EXPECT_EQ(level.gridData(x + 2, 1).index, engine::Int2(x + 2, 1));
        EXPECT_EQ(level.verticalEmptyAreaData(x + 2, 1), 10 + x);
        EXPECT_EQ(level.horizontalEmptyAreaData(x + 2, 2), 20 + x);
    }
    // The inactive flag travelled with its cell from (0, 0) to (2, 0).
    EXPECT_FALSE(level.gridData(2, 0).isActive);
    for (int x = 0; x < 2; ++x) {
        for (int y = 0; y < 3; ++y) {
            EXPECT_TRUE(level.gridData(x, y).isActive);
            EXPECT_EQ(level.gridData(x, y).index, engine::Int2(x, y));
            EXPECT_TRUE(IsBlank(level.gridData(x, y).basePlaceableData));
            EXPECT_EQ(level.verticalEmptyAreaData(x, y), 0);
        }
    }

    // Shrinking with the same flag takes the columns from the left again, so this undoes the
    // growth: old column 0, now at x = 2, returns to x = 0 with its object, counter and inactive
    // flag.
    level.ResizeGridCells({3, 3}, false, true);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(level.gridData(x, 1).basePlaceableData, objects[x]);
        EXPECT_EQ(level.gridData(x, 1).index, engine::Int2(x, 1));
        EXPECT_EQ(level.verticalEmptyAreaData(x, 1), 10 + x);
    }
    EXPECT_FALSE(level.gridData(0, 0).isActive);
}

TEST(LevelData, ResizingRowsWithAndWithoutExpandDown) {
    LevelData level({1, 2}, 0, 0);
    auto low = level.gridData(0, 0).basePlaceableData;
    // Without the flags the row with the highest y is dropped, so row 0 survives in place.
    level.ResizeGridCells({1, 1}, false, false);
    EXPECT_EQ(level.gridData(0, 0).basePlaceableData, low) << "rows go at the top";
    // With the first flag, growing from 1 row to 3 shifts the old row by 2, from y = 0 to y = 2.
    level.ResizeGridCells({1, 3}, true, false);
    EXPECT_EQ(level.gridData(0, 2).basePlaceableData, low) << "rows come at the bottom";
    EXPECT_EQ(level.gridData(0, 2).index, engine::Int2(0, 2));
}

TEST(LevelData, ResizeListMakesDistinctObjectsAndKeepsTheFirstWhenShortening) {
    std::vector<std::shared_ptr<BasePlaceableData>> list = {std::make_shared<StackedObjectData>(),
                                                            std::make_shared<StackedObjectData>()};
    auto first = list[0];
    // Elements 0 and 1 stay and 2 and 3 are added, as stacks without entries, since the list's
    // width says nothing about their depth.
    LevelData::ResizeList(list, 4, LevelDataDefaultObjectType::Stacked);
    ASSERT_EQ(list.size(), 4u);
    for (int i = 2; i < 4; ++i) {
        auto* stack = dynamic_cast<StackedObjectData*>(list[i].get());
        ASSERT_NE(stack, nullptr);
        EXPECT_TRUE(stack->stackList.empty());
    }
    EXPECT_NE(list[2], list[3]);

    // Shortening cuts from the end and makes no objects, so the mode has no effect on what
    // remains.
    LevelData::ResizeList(list, 1, LevelDataDefaultObjectType::Single);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], first);

    // Existing elements are not converted to the mode: element 0 remains a stack while 1 and 2 are
    // new blank singles.
    LevelData::ResizeList(list, 3, LevelDataDefaultObjectType::Single);
    EXPECT_TRUE(IsBlank(list[1]));
    EXPECT_NE(list[1], list[2]);

    // An element kind that cannot hold a stack gets none.
    std::vector<std::shared_ptr<SingleObjectData>> singles;
    LevelData::ResizeList(singles, 2, LevelDataDefaultObjectType::Stacked);
    EXPECT_EQ(singles, (std::vector<std::shared_ptr<SingleObjectData>>{nullptr, nullptr}));
}

TEST(LevelData, ResizeListRejectsOtherModesAndNegativeWidthsUnlessShortening) {
    // The valid modes are 0 and 1, so 2 is a value outside the enumeration.
    const auto other = static_cast<LevelDataDefaultObjectType>(2);
    std::vector<std::shared_ptr<BasePlaceableData>> list(2);
    EXPECT_THROW(LevelData::ResizeList(list, 3, other), std::out_of_range);
    // An unknown mode is refused even when the width stays at 2 and no object would have to be
    // made.
    EXPECT_THROW(LevelData::ResizeList(list, 2, other), std::out_of_range);
    // Here the mode is valid and the negative width is what is refused.
    EXPECT_THROW(LevelData::ResizeList(list, -1, LevelDataDefaultObjectType::Single), std::out_of_range);
    EXPECT_EQ(list.size(), 2u);
    // Going from 2 to 1 needs no new object, so the same unknown mode passes.
    LevelData::ResizeList(list, 1, other);
    EXPECT_EQ(list.size(), 1u);
}

TEST(LevelData, ResizeTargetQueueListSetsEveryStackToTheNewDepth) {
    LevelData level({1, 1}, 2, 3);
    // Remembers the bottom entry of column 0, to prove that deepening to 5 and cutting to 1 both
    // leave it in place.
    auto keptEntry = dynamic_cast<StackedObjectData&>(*level.TargetQueue[0]).stackList[0];
    // Takes the width first and the depth second: a third column is added, and the two old ones
    // grow from 3 entries to 5.
    LevelData::ResizeTargetQueueList(level.TargetQueue, 3, 5, LevelDataDefaultObjectType::Stacked);
    ASSERT_EQ(level.TargetQueue.size(), 3u);
    for (const auto& column : level.TargetQueue) {
        EXPECT_EQ(dynamic_cast<StackedObjectData&>(*column).stackList.size(), 5u);
    }
    LevelData::ResizeTargetQueueList(level.TargetQueue, 3, 1, LevelDataDefaultObjectType::Stacked);
    EXPECT_EQ(dynamic_cast<StackedObjectData&>(*level.TargetQueue[0]).stackList,
              (std::vector<std::shared_ptr<SingleObjectData>>{keptEntry}));

    // Both numbers ask for growth, so a mode checked too late would leave the queue half changed.
    // The checks after it want the width still 3 and the depth still 1.
    EXPECT_THROW(
        LevelData::ResizeTargetQueueList(level.TargetQueue, 4, 7, static_cast<LevelDataDefaultObjectType>(5)),
        std::out_of_range);
    EXPECT_EQ(level.TargetQueue.size(), 3u);
    EXPECT_EQ(dynamic_cast<StackedObjectData&>(*level.TargetQueue[2]).stackList.size(), 1u)
        << "nothing changed";
}

TEST(LevelData, LockingAnAreaDeactivatesItUnlessTheCornerWasInactiveOrTheAreaLeavesTheBoard) {
    LevelData level({4, 4}, 0, 0);
    // A size of (2, 3) from corner (1, 1) covers x from 1 to 2 and y from 1 to 3, six cells in
    // all.
    level.TryToLockGridCellsInArea(1, 1, {2, 3}, 0);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 3;
            EXPECT_EQ(level.gridData(x, y).isActive, !inside) << x << ", " << y;
        }
    }
    // The corner is inactive from the call before. This call therefore turns that one cell on and
    // locks nothing, as placing on an inactive cell does.
    level.TryToLockGridCellsInArea(1, 1, {1, 1}, 0);
    EXPECT_TRUE(level.gridData(1, 1).isActive) << "an inactive corner is only activated";
    EXPECT_FALSE(level.gridData(2, 1).isActive);

    LevelData other({4, 4}, 0, 0);
    // The corner is on the board, but the area would reach x = 4 on a width of 4, and in the next
    // call y = 4. Both calls leave even the cells that lie on the board active.
    other.TryToLockGridCellsInArea(3, 0, {2, 1}, 0);
    other.TryToLockGridCellsInArea(0, 3, {1, 2}, 0);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) EXPECT_TRUE(other.gridData(x, y).isActive) << x << ", " << y;
    }
}

TEST(LevelData, EmptyAreaCountersCountBothWaysWithoutFloor) {
    LevelData level({2, 2}, 0, 0);
    // The last argument picks the counter grid: true for the vertical one, false for the
    // horizontal one.
    level.SetEmptyAreaNumber(1, 0, true);
    level.SetEmptyAreaNumber(1, 0, true);
    level.RemoveEmptyAreaNumber(0, 1, false);
    EXPECT_EQ(level.verticalEmptyAreaData(1, 0), 2);
    EXPECT_EQ(level.horizontalEmptyAreaData(1, 0), 0);
    EXPECT_EQ(level.horizontalEmptyAreaData(0, 1), -1);

    // At the limits a counter stays put instead of wrapping round.
    level.verticalEmptyAreaData(0, 0) = std::numeric_limits<std::int32_t>::max();
    level.horizontalEmptyAreaData(0, 0) = std::numeric_limits<std::int32_t>::min();
    // One more step past either limit would overflow a signed integer, which C++ leaves undefined.
    level.SetEmptyAreaNumber(0, 0, true);
    level.RemoveEmptyAreaNumber(0, 0, false);
    EXPECT_EQ(level.verticalEmptyAreaData(0, 0), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(level.horizontalEmptyAreaData(0, 0), std::numeric_limits<std::int32_t>::min());
}

TEST(LevelData, StackedModeAppendsToStacksAndPlacesNoLocks) {
    // Only a loaded description can be in stacked mode.
    std::string text = LevelSaveSystem::WriteLevelJson(LevelData({2, 1}, 0, 0));
    auto document = nlohmann::ordered_json::parse(text);
    document["levelDataDefaultObjectType"] = 1;
    // Empties cell (0, 0), so the first placement must make the stack itself; cell (1, 0) keeps
    // its single object for the last part.
    document["gridData"][0][0]["basePlaceableData"] = nullptr;
    std::string error;
    auto level = LevelSaveSystem::ReadLevelJson(document.dump(), error);
    ASSERT_TRUE(level) << error;
    ASSERT_EQ(level->levelDataDefaultObjectType(), LevelDataDefaultObjectType::Stacked);

    // In stacked mode the colour alone reaches the new entry; the direction and the type passed
    // here are dropped, as the checks below show.
    level->SetGridCellStack(0, 0, ColorEnum::Red, Direction::Up, ObjectType::Bus);
    // Joins the stack on top of the first entry and, unlike it, keeps the direction it was given.
    level->AddHiddenObject(0, 0, ColorEnum::Blue, Direction::Left);
    auto* stack = dynamic_cast<StackedObjectData*>(level->gridData(0, 0).basePlaceableData.get());
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->stackList.size(), 2u);
    EXPECT_EQ(TypeOf(stack->stackList[0]), typeid(SingleObjectData));
    EXPECT_EQ(stack->stackList[0]->colorEnum, ColorEnum::Red);
    EXPECT_EQ(stack->stackList[0]->direction, Direction::None);
    EXPECT_EQ(stack->stackList[0]->objectType, ObjectType::None);
    EXPECT_EQ(TypeOf(stack->stackList[1]), typeid(HiddenObjectData));
    EXPECT_EQ(stack->stackList[1]->direction, Direction::Left);

    // A cell holding a single object is left alone; no locked object goes anywhere.
    auto single = level->gridData(1, 0).basePlaceableData;
    level->SetGridCellStack(1, 0, ColorEnum::Red, Direction::Up, ObjectType::Bus);
    level->AddLockedObject(1, 0, ColorEnum::Red, 2);
    EXPECT_EQ(level->gridData(1, 0).basePlaceableData, single);
}

TEST(LevelData, OperationsOffTheBoardLogAndChangeNothing) {
    // Created before the calls, so that it is there to record their errors.
    engine::LogRecorder log;
    LevelData level({2, 2}, 1, 1);
    level.SetGridCellStack(2, 0, ColorEnum::Red, Direction::Up, ObjectType::Bus);
    level.RemoveGridCellStack(-1, 0);
    level.SetEmptyAreaNumber(0, 2, true);
    level.TryToLockGridCellsInArea(5, 5, {1, 1}, 0);
    EXPECT_FALSE(level.TryActivateCell(0, -3));
    auto list = level.TargetQueue;
    level.SetQueueCellStack(4, 0, ColorEnum::Red, list);
    // Column 0 exists, but position 9 is past its single entry, which counts as an error here too.
    level.SetQueueCellStack(0, 9, ColorEnum::Red, list);
    level.RemoveQueueCellStack(4, 0, list);
    // Eight calls leave the board or the queue, and eight errors are expected.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 8);
    EXPECT_TRUE(log.Contains("off the board"));
}

}  // namespace
}  // namespace tandrel::game
