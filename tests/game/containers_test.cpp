/*
 * Checks a stack and a map from grid positions to items, covering order, lookups and failures.
 * Failures take three forms that callers must tell apart: an empty stack or a taken position
 * throws, a refused move logs an error and changes nothing, and a lookup that misses returns false
 * and resets its output. The stack's JSON form keeps the enumeration order, bottom first.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/item_position_map.h"
#include "game/serialized_stack.h"

namespace tandrel::game {
namespace {

TEST(SerializedStack, EnumeratesBottomFirstAndPopsTheTop) {
    SerializedStack<int> stack;
    for (int i : {1, 2, 3}) stack.Push(i);
    EXPECT_EQ(std::vector<int>(stack.begin(), stack.end()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(stack.ToList(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(stack.Peek(), 3);
    EXPECT_EQ(stack.Pop(), 3);
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_TRUE(stack.Contains(1));
    EXPECT_FALSE(stack.Contains(3));
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
}

TEST(SerializedStack, PopAndPeekOnAnEmptyStackSayItIsEmpty) {
    SerializedStack<std::string> stack;
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two would have different types and could not share one initializer list.
    for (auto operation : {+[](SerializedStack<std::string>& s) { s.Pop(); },
                           +[](SerializedStack<std::string>& s) { s.Peek(); }}) {
        try {
            operation(stack);
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "The stack is empty.");
        }
    }
}

TEST(SerializedStack, JsonFormIsAnObjectWithItems) {
    SerializedStack<int> stack;
    stack.Push(4);
    stack.Push(5);
    nlohmann::json json = stack;
    EXPECT_EQ(json.dump(), R"({"items":[4,5]})");
    auto back = nlohmann::json::parse(R"({"items":[7,8,9]})").get<SerializedStack<int>>();
    // The last array element is the top of the stack, so reading [7,8,9] pushes 9 last and Pop
    // returns it first.
    EXPECT_EQ(back.Pop(), 9);
}

TEST(ItemPositionMap, NeighboursComeUpDownLeftRight) {
    ItemPositionMap<std::string> map;
    map.Add("right", {2, 1});
    map.Add("up", {1, 2});
    map.Add("far", {3, 3});
    // Added right before up but reported up first, so the order comes from the directions and not
    // from insertion. (3, 3) is not next to (1, 1) and is left out.
    EXPECT_EQ(map.GetNeighbors({1, 1}), (std::vector<std::string>{"up", "right"}));
    std::string item;
    EXPECT_TRUE(map.TryGetNeighbourItem({1, 1}, map.directions[3], item));
    EXPECT_EQ(item, "right");
    // From (1, 1), directions[3] steps to (2, 1), which holds "right", while directions[2] steps
    // to (0, 1), which is empty. The miss also clears the "right" left in `item` by the previous
    // lookup.
    EXPECT_FALSE(map.TryGetNeighbourItem({1, 1}, map.directions[2], item));
    EXPECT_EQ(item, "");
}

TEST(ItemPositionMap, AddingOnATakenPositionFails) {
    ItemPositionMap<int> map;
    map.Add(1, {0, 0});
    try {
        map.Add(2, {0, 0});
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "ItemPositionMap: position (0, 0) already holds an item");
    }
    int item = 0;
    // The refused Add must leave the first item in place, not overwrite it before throwing.
    EXPECT_TRUE(map.TryGetItem({0, 0}, item));
    EXPECT_EQ(item, 1);
}

TEST(ItemPositionMap, UpdateMovesOnlyTheHeldItemToAFreePosition) {
    // Compared in full, so the odd spacing and wording are part of what is checked. All three
    // kinds of refused move share this text.
    const char* kError =
        "Update Item Position Map Failed. Possible mistakes:1- old position doesn't exist or contain the "
        "item. 2- new "
        "position is not empty.";
    ItemPositionMap<int> map;
    map.Add(1, {0, 0});
    map.Add(2, {1, 0});
    {
        // The recorder lives only in this block, so the three refused moves are the only ones it
        // sees.
        engine::LogRecorder log;
        map.UpdateItemPosition(1, {0, 0}, {1, 0});  // taken
        map.UpdateItemPosition(2, {0, 0}, {5, 5});  // not the item there
        map.UpdateItemPosition(1, {4, 4}, {5, 5});  // nothing there
        ASSERT_EQ(log.Entries().size(), 3u);
        for (const auto& entry : log.Entries()) {
            EXPECT_EQ(entry.level, engine::LogLevel::Error);
            EXPECT_EQ(entry.text, kError);
        }
    }
    int item = 0;
    EXPECT_TRUE(map.TryGetItem({0, 0}, item));
    EXPECT_EQ(item, 1);
    EXPECT_TRUE(map.TryGetItem({1, 0}, item));
    EXPECT_EQ(item, 2);
    EXPECT_TRUE(map.IsPositionEmpty({5, 5}));

    // A valid move empties the old position and makes the item findable by value at the new one.
    map.UpdateItemPosition(1, {0, 0}, {0, 3});
    EXPECT_TRUE(map.IsPositionEmpty({0, 0}));
    engine::Int2 position;
    EXPECT_TRUE(map.TryGetPosition(1, position));
    EXPECT_EQ(position, engine::Int2(0, 3));
}

TEST(ItemPositionMap, TryGetPositionReportsTheFirstInRowOrder) {
    ItemPositionMap<int> map;
    map.Add(7, {5, 2});
    map.Add(7, {9, 1});
    map.Add(7, {3, 2});
    engine::Int2 position{-1, -1};
    EXPECT_TRUE(map.TryGetPosition(7, position));
    // Rows are compared first, so (9, 1) wins over (5, 2) and (3, 2) despite its larger x. Once it
    // is removed, x decides within row 2 and (3, 2) comes before (5, 2), though it was added
    // later.
    EXPECT_EQ(position, engine::Int2(9, 1));
    EXPECT_FALSE(map.TryGetPosition(8, position));
    EXPECT_EQ(position, engine::Int2(0, 0));
    map.Remove({9, 1});
    // Removing from a position that is already empty must do no harm: the two other entries stay.
    map.Remove({9, 1});
    EXPECT_TRUE(map.TryGetPosition(7, position));
    EXPECT_EQ(position, engine::Int2(3, 2));
}

}  // namespace
}  // namespace tandrel::game
