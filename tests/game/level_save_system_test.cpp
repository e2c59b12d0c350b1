/*
 * Checks that levels survive being saved as JSON, that faulty text is refused with an error naming
 * the place, and that numbered level files load from a resource folder. The round-trip tests build
 * a model with every object kind and two shared objects, write it, read it back and compare text,
 * values and identity. The error tests damage a valid document one way at a time. The file tests
 * point the save system at a temporary folder; that folder is state shared by all tests, so they
 * put the old one back afterwards.
 */
#include "game/level_save_system.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/hidden_object_data.h"
#include "game/locked_object_data.h"
#include "game/obstacle_object_data.h"
#include "game/wall_object_data.h"

namespace tandrel::game {
namespace {

using enums::BusShape;
using enums::ColorEnum;
using enums::Direction;
using enums::ObjectType;
using Json = nlohmann::ordered_json;

// Reports a failed read together with its error text but still returns the empty result, since a
// fatal assertion cannot be used in a function that returns a value. Callers must assert the
// result before they use it.
std::optional<LevelData> Read(const std::string& text) {
    std::string error;
    auto level = LevelSaveSystem::ReadLevelJson(text, error);
    EXPECT_TRUE(level) << error;
    return level;
}

// Returns the cell's object as T after comparing exact types, so a HiddenObjectData does not pass
// for a SingleObjectData. The reference points into the level and lasts as long as the level keeps
// that object.
template <class T>
T& KindAt(LevelData& level, int x, int y) {
    auto* object = level.gridData(x, y).basePlaceableData.get();
    EXPECT_NE(object, nullptr);
    EXPECT_EQ(typeid(*object), typeid(T)) << x << ", " << y;
    return static_cast<T&>(*object);
}

// A board with every kind, one of each non-default value, and two shared objects.
LevelData EveryKind() {
    LevelData level({4, 2}, 2, 1);
    // Grid index (-3, 8) differs from the cell the bus goes into, so the round trip holds only if
    // the saved value is read, not worked out from the position.
    auto bus = std::make_shared<SingleObjectData>(engine::Int2(-3, 8));
    bus->direction = Direction::Right;
    bus->objectType = ObjectType::Bus;
    bus->isMain = true;
    bus->iceCount = 2;
    bus->busShape = BusShape::TwoVertical;
    bus->colorEnum = ColorEnum::Yellow;
    bus->hasKey = true;
    bus->hasLock = true;
    bus->keyColor = ColorEnum::Blue;
    bus->lockColor = ColorEnum::DarkBlue;
    level.gridData(0, 0).basePlaceableData = bus;

    auto obstacle = std::make_shared<ObstacleObjectData>();
    obstacle->objectType = ObjectType::Obstacle;
    level.gridData(0, 1).basePlaceableData = obstacle;

    auto locked = std::make_shared<LockedObjectData>(5);
    locked->colorEnum = ColorEnum::Brown;
    level.gridData(1, 0).basePlaceableData = locked;

    auto gate = std::make_shared<WallObjectData>(engine::Int2(1, 1));
    gate->objectType = ObjectType::Wall;
    gate->isEntrance = true;
    gate->entranceColor = ColorEnum::Green;
    level.gridData(1, 1).basePlaceableData = gate;

    auto hidden = std::make_shared<HiddenObjectData>();
    hidden->colorEnum = ColorEnum::Pink;
    hidden->direction = Direction::Down;
    auto stack = std::make_shared<StackedObjectData>(engine::Int2(2, 1));
    stack->objectType = ObjectType::Ice;
    stack->stackList = {hidden, bus};  // the bus is shared with cell (0, 0)
    level.gridData(2, 1).basePlaceableData = stack;
    level.TargetQueue[1] = stack;  // and the stack with the queue

    // The base kind itself, with a type but no colour, checks that it is written under its own
    // name and not as a single object.
    auto bare = std::make_shared<BasePlaceableData>();
    bare->objectType = ObjectType::Key;
    level.gridData(2, 0).basePlaceableData = bare;
    level.gridData(3, 0).basePlaceableData = nullptr;
    level.gridData(3, 1).isActive = false;
    // Again a value that does not match its cell, (3, 1), so a reader that rebuilt the index from
    // the position would be caught.
    level.gridData(3, 1).index = {7, 7};
    level.verticalEmptyAreaData(3, 1) = -4;
    level.horizontalEmptyAreaData(2, 0) = 6;
    return level;
}

TEST(LevelSaveSystem, RoundTripKeepsEveryKindValueAndSharedObject) {
    const LevelData original = EveryKind();
    const std::string text = LevelSaveSystem::WriteLevelJson(original);
    auto level = Read(text);
    ASSERT_TRUE(level);
    // Writing the loaded model must give the same text, which also covers written members that
    // have no check of their own below.
    EXPECT_EQ(LevelSaveSystem::WriteLevelJson(*level), text);

    EXPECT_EQ(level->gridSize, engine::Int2(4, 2));
    auto& bus = KindAt<SingleObjectData>(*level, 0, 0);
    EXPECT_EQ(bus.direction, Direction::Right);
    EXPECT_EQ(bus.objectType, ObjectType::Bus);
    EXPECT_TRUE(bus.isMain);
    EXPECT_EQ(bus.iceCount, 2);
    EXPECT_EQ(bus.gridIndex, engine::Int2(-3, 8));
    EXPECT_EQ(bus.busShape, BusShape::TwoVertical);
    EXPECT_EQ(bus.colorEnum, ColorEnum::Yellow);
    EXPECT_TRUE(bus.hasKey);
    EXPECT_TRUE(bus.hasLock);
    EXPECT_EQ(bus.keyColor, ColorEnum::Blue);
    EXPECT_EQ(bus.lockColor, ColorEnum::DarkBlue);
    EXPECT_EQ(KindAt<ObstacleObjectData>(*level, 0, 1).objectType, ObjectType::Obstacle);
    EXPECT_EQ(KindAt<LockedObjectData>(*level, 1, 0).LockCount, 5);
    EXPECT_EQ(KindAt<LockedObjectData>(*level, 1, 0).colorEnum, ColorEnum::Brown);
    auto& gate = KindAt<WallObjectData>(*level, 1, 1);
    EXPECT_TRUE(gate.isEntrance);
    EXPECT_EQ(gate.entranceColor, ColorEnum::Green);
    EXPECT_EQ(gate.gridIndex, engine::Int2(1, 1));
    EXPECT_EQ(KindAt<BasePlaceableData>(*level, 2, 0).objectType, ObjectType::Key);
    auto& stack = KindAt<StackedObjectData>(*level, 2, 1);
    EXPECT_EQ(stack.gridIndex, engine::Int2(2, 1));
    EXPECT_EQ(stack.objectType, ObjectType::Ice);
    ASSERT_EQ(stack.stackList.size(), 2u);
    // Entry 0 is a hidden object in a list typed for single objects; its exact kind must survive
    // as well.
    const SingleObjectData& bottom = *stack.stackList[0];
    EXPECT_EQ(typeid(bottom), typeid(HiddenObjectData));
    EXPECT_EQ(stack.stackList[0]->colorEnum, ColorEnum::Pink);
    EXPECT_EQ(level->gridData(3, 0).basePlaceableData, nullptr);
    EXPECT_FALSE(level->gridData(3, 1).isActive);
    EXPECT_EQ(level->gridData(3, 1).index, engine::Int2(7, 7));
    EXPECT_EQ(level->verticalEmptyAreaData(3, 1), -4);
    EXPECT_EQ(level->horizontalEmptyAreaData(2, 0), 6);

    // Shared objects come back shared, not copied.
    EXPECT_EQ(stack.stackList[1].get(), &bus);
    EXPECT_EQ(level->TargetQueue[1].get(), &stack);
    EXPECT_NE(level->TargetQueue[0], level->TargetQueue[1]);
    // The change is made through the grid's bus and must show in the stack, which is what editing
    // a loaded level relies on.
    bus.colorEnum = ColorEnum::Red;
    EXPECT_EQ(stack.stackList[1]->colorEnum, ColorEnum::Red);
}

TEST(LevelSaveSystem, WritesKindsAndReferencesInTheDocumentedForm) {
    // A queue column of depth 0 starts empty, so the wall added below is its sole entry.
    LevelData level({1, 1}, 1, 0);
    auto gate = std::make_shared<WallObjectData>(engine::Int2(0, 0));
    gate->isEntrance = true;
    level.gridData(0, 0).basePlaceableData = gate;
    auto& column = static_cast<StackedObjectData&>(*level.TargetQueue[0]);
    // The wall is now reachable from the grid and from the queue. The grid is written first, so
    // the full object with "$id" 1 goes there and the queue gets the reference.
    column.stackList.push_back(gate);
    const Json document = Json::parse(LevelSaveSystem::WriteLevelJson(level));

    const Json& cell = document["gridData"][0][0];
    // Compares text, not values, so the order of the members counts too; the ordered document
    // keeps it as written.
    EXPECT_EQ(
        cell.dump(),
        R"({"isActive":true,"index":{"x":0,"y":0},"basePlaceableData":{"$id":1,"$kind":"WallObjectData",)"
        R"("direction":0,"objectType":0,"isMain":false,"iceCount":0,"gridIndex":{"x":0,"y":0},"busShape":0,)"
        R"("colorEnum":0,"hasKey":false,"hasLock":false,"keyColor":0,"lockColor":0,"isEntrance":true,)"
        R"("entranceColor":0}})");
    // A reference is a bare "$ref" without a kind or other members, the one form the reader
    // accepts.
    EXPECT_EQ(document["TargetQueue"][0]["stackList"].dump(), R"([{"$ref":1}])");
    EXPECT_FALSE(document["TargetQueue"][0].contains("$id")) << "only shared objects carry an id";
    EXPECT_EQ(document["levelDataDefaultObjectType"], 0);
}

TEST(LevelSaveSystem, MissingObjectMembersTakeTheirZeroValues) {
    // The cell has no "isActive" or "index", the objects leave out most members, and the mode is
    // absent; none of that is an error.
    auto level = Read(R"({
        "gridSize": {"x": 1, "y": 1},
        "gridData": [[{"basePlaceableData": {"$kind": "LockedObjectData", "colorEnum": 8}}]],
        "verticalEmptyAreaData": [[0]], "horizontalEmptyAreaData": [[0]],
        "TargetQueue": [null, {"$kind": "StackedObjectData"}]
    })");
    ASSERT_TRUE(level);
    // The active flag is the exception to the zero values: left out, it reads as true.
    EXPECT_TRUE(level->gridData(0, 0).isActive);
    EXPECT_EQ(level->levelDataDefaultObjectType(), enums::LevelDataDefaultObjectType::Single);
    auto& locked = KindAt<LockedObjectData>(*level, 0, 0);
    EXPECT_EQ(locked.LockCount, 0);
    // Colour 8 was given in the text, which shows that a present member is kept while the absent
    // LockCount beside it falls to 0.
    EXPECT_EQ(locked.colorEnum, ColorEnum::Red);
    // A null queue column is accepted and stays null, unlike a null entry inside a stack, which is
    // refused.
    EXPECT_EQ(level->TargetQueue[0], nullptr);
    EXPECT_TRUE(dynamic_cast<StackedObjectData&>(*level->TargetQueue[1]).stackList.empty());
}

TEST(LevelSaveSystem, MalformedDocumentsGiveAClearErrorAndNoModel) {
    // A valid board 2 wide and 1 high, with one queue column of one entry. None of its objects is
    // shared, so the text holds no "$id" and the cases can use any number.
    const std::string base = LevelSaveSystem::WriteLevelJson(LevelData({2, 1}, 1, 1));
    // Part of two expected messages; the names must stand in the order in which the reader lists
    // them.
    const std::string kinds =
        "BasePlaceableData, SingleObjectData, ObstacleObjectData, LockedObjectData, HiddenObjectData, "
        "WallObjectData, StackedObjectData";
    // A stack whose sole entry refers to the stack itself. Its id must already be known while its
    // entries are read, or the error would be a dangling reference instead of a cyclic one.
    const Json stackOfOwnRef =
        Json::parse(R"({"$kind": "StackedObjectData", "$id": 1, "stackList": [{"$ref": 1}]})");
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        std::string error;
    };
    // Each case damages a fresh copy of the valid text, so the error comes from that change. Some
    // changes break two rules, and the message shows which is tested first: a height of 1 << 30 =
    // 1073741824 also disagrees with gridData, but the limit of 64 a side is reported, before
    // anything of that size is looked for. Grids are indexed by x, then y, so "gridData[1]: length
    // 2" speaks of column 1.
    const std::vector<Case> cases = {
        {"not an object", [](Json& d) { d = Json::array(); },
         "a level description must be an object, not array"},
        {"no grid size", [](Json& d) { d.erase("gridSize"); }, "missing member \"gridSize\""},
        {"no queue", [](Json& d) { d.erase("TargetQueue"); }, "missing member \"TargetQueue\""},
        {"unknown member", [](Json& d) { d["gridSizes"] = 1; }, "unknown member \"gridSizes\""},
        {"negative size", [](Json& d) { d["gridSize"]["x"] = -2; }, "gridSize: (-2, 1) must not be negative"},
        {"bad size", [](Json& d) { d["gridSize"] = "2x1"; },
         "gridSize: an integer pair must be an object with \"x\" and \"y\", not string"},
        {"huge grid", [](Json& d) { d["gridSize"]["y"] = 1 << 30; },
         "gridSize: (2, 1073741824) is larger than a board can be (64 a side)"},
        {"too few columns", [](Json& d) { d["gridData"].erase(1); },
         "gridData: length 1, but gridSize.x is 2"},
        {"too many rows", [](Json& d) { d["gridData"][1].push_back(d["gridData"][1][0]); },
         "gridData[1]: length 2, but gridSize.y is 1"},
        {"size grown alone", [](Json& d) { d["gridSize"]["y"] = 2; },
         "gridData[0]: length 1, but gridSize.y is 2"},
        {"counter shape", [](Json& d) { d["verticalEmptyAreaData"][0] = Json::array(); },
         "verticalEmptyAreaData[0]: length 0, but gridSize.y is 1"},
        {"counter not an array", [](Json& d) { d["horizontalEmptyAreaData"] = 0; },
         "horizontalEmptyAreaData: expected an array, found number"},
        {"counter not whole", [](Json& d) { d["horizontalEmptyAreaData"][1][0] = 1.5; },
         "horizontalEmptyAreaData[1][0]: expected a whole number, found 1.5"},
        {"counter too big", [](Json& d) { d["verticalEmptyAreaData"][1][0] = 4294967296; },
         "verticalEmptyAreaData[1][0]: 4294967296 is out of range (-2147483648 to 2147483647)"},
        {"cell not an object", [](Json& d) { d["gridData"][0][0] = nullptr; },
         "gridData[0][0]: a cell must be an object, not null"},
        {"unknown cell member", [](Json& d) { d["gridData"][0][0]["active"] = true; },
         "gridData[0][0]: unknown member \"active\" of a cell"},
        {"flag not a bool", [](Json& d) { d["gridData"][1][0]["isActive"] = "yes"; },
         "gridData[1][0].isActive: expected true or false, found string"},
        {"unknown kind", [](Json& d) { d["gridData"][0][0]["basePlaceableData"]["$kind"] = "BusObjectData"; },
         "gridData[0][0].basePlaceableData.$kind: unknown kind \"BusObjectData\" (the kinds are " + kinds +
             ")"},
        {"kind not a name", [](Json& d) { d["gridData"][0][0]["basePlaceableData"]["$kind"] = 2; },
         "gridData[0][0].basePlaceableData.$kind: expected a kind name, found 2"},
        {"no kind", [](Json& d) { d["gridData"][0][0]["basePlaceableData"].erase("$kind"); },
         "gridData[0][0].basePlaceableData: missing \"$kind\" (one of " + kinds + ")"},
        {"object not an object", [](Json& d) { d["gridData"][0][0]["basePlaceableData"] = 3; },
         "gridData[0][0].basePlaceableData: expected an object with \"$kind\" or \"$ref\", or null, found "
         "number"},
        {"member of another kind", [](Json& d) { d["gridData"][0][0]["basePlaceableData"]["LockCount"] = 1; },
         "gridData[0][0].basePlaceableData: unknown member \"LockCount\" of SingleObjectData"},
        {"colour out of range", [](Json& d) { d["gridData"][1][0]["basePlaceableData"]["colorEnum"] = 10; },
         "gridData[1][0].basePlaceableData.colorEnum: 10 is not a ColorEnum value (0 to 9)"},
        {"negative direction", [](Json& d) { d["gridData"][1][0]["basePlaceableData"]["direction"] = -1; },
         "gridData[1][0].basePlaceableData.direction: -1 is not a Direction value (0 to 4)"},
        {"mode out of range", [](Json& d) { d["levelDataDefaultObjectType"] = 2; },
         "levelDataDefaultObjectType: 2 is not a LevelDataDefaultObjectType value (0 to 1)"},
        {"dangling reference",
         [](Json& d) {
             // No object in the document has id 9. The braces hold a list of one name and value,
             // which the library turns into an object, not an array.
             d["gridData"][0][0]["basePlaceableData"] = Json{{"$ref", 9}};
         },
         "gridData[0][0].basePlaceableData: dangling reference: no object with \"$id\": 9 comes before it"},
        {"reference before its object",
         [](Json& d) {
             // Cell (1, 0) is read after cell (0, 0), so id 4 exists in the document but is not
             // yet known where the reference stands.
             d["gridData"][1][0]["basePlaceableData"]["$id"] = 4;
             d["gridData"][0][0]["basePlaceableData"] = Json{{"$ref", 4}};
         },
         "gridData[0][0].basePlaceableData: dangling reference: no object with \"$id\": 4 comes before it"},
        {"cyclic reference", [&](Json& d) { d["TargetQueue"][0] = stackOfOwnRef; },
         "TargetQueue[0].stackList[0]: cyclic reference: \"$ref\": 1 is an object that contains it"},
        {"stack in a stack",
         [](Json& d) {
             // A stack without "stackList" is valid and reads as empty, so the grid passes and the
             // fault lies in the queue entry alone.
             d["gridData"][0][0]["basePlaceableData"] =
                 Json::parse(R"({"$kind": "StackedObjectData", "$id": 2})");
             // The grid is read before the queue, so the reference resolves; what is refused is
             // the kind of the object it leads to.
             d["TargetQueue"][0]["stackList"][0] = Json{{"$ref", 2}};
         },
         "TargetQueue[0].stackList[0]: a stack entry must be a single-object kind, not StackedObjectData"},
        {"null stack entry", [](Json& d) { d["TargetQueue"][0]["stackList"][0] = nullptr; },
         "TargetQueue[0].stackList[0]: a stack entry cannot be null"},
        {"id used twice",
         [](Json& d) {
             // Both objects are valid by themselves; the second one's id is refused, at its own
             // path.
             d["gridData"][0][0]["basePlaceableData"]["$id"] = 3;
             d["gridData"][1][0]["basePlaceableData"]["$id"] = 3;
         },
         "gridData[1][0].basePlaceableData.$id: 3 is used by an earlier object"},
        {"reference with members",
         [](Json& d) {
             // Gives the first object the id, so that the reference would resolve and the extra
             // "colorEnum" is the one thing wrong.
             d["gridData"][0][0]["basePlaceableData"]["$id"] = 1;
             d["gridData"][1][0]["basePlaceableData"] = Json{{"$ref", 1}, {"colorEnum", 2}};
         },
         "gridData[1][0].basePlaceableData: a reference holds \"$ref\" and nothing else"},
        {"id not whole", [](Json& d) { d["gridData"][0][0]["basePlaceableData"]["$id"] = "a"; },
         "gridData[0][0].basePlaceableData.$id: expected a whole number, found \"a\""},
    };
    for (const Case& c : cases) {
        // Parsed anew for each case, so that changes do not add up from one to the next.
        Json document = Json::parse(base);
        c.change(document);
        std::string error;
        EXPECT_FALSE(LevelSaveSystem::ReadLevelJson(document.dump(), error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(LevelSaveSystem, TextThatIsNoJsonIsReportedWithItsPlace) {
    std::string error;
    // The second comma, the first character that cannot stand there, is character 22 of the line.
    EXPECT_FALSE(LevelSaveSystem::ReadLevelJson("{\"gridSize\": {\"x\": 1,,", error));
    // rfind with position 0 tests for a prefix, so the rest of the parser's message is left open.
    EXPECT_EQ(error.rfind("not valid JSON: parse error at line 1, column 22", 0), 0u) << error;
    EXPECT_FALSE(LevelSaveSystem::ReadLevelJson("", error));
    EXPECT_EQ(error.rfind("not valid JSON: ", 0), 0u) << error;
    // 1e400 is well-formed JSON but beyond the largest double, about 1.8e308, so it gets a message
    // of its own without a position.
    EXPECT_FALSE(LevelSaveSystem::ReadLevelJson(R"({"gridSize": {"x": 1e400, "y": 1}})", error));
    EXPECT_EQ(error, "not valid JSON: a number is too large to read");
}

TEST(LevelSaveSystem, DeepNestingIsSkippedInsidePairsUpToALimitAndRefusedBeyond) {
    // Builds arrays inside arrays: a depth of 3 gives [[[]]].
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Puts the nested value into the size pair as a member the pair does not know. Reading skips
    // such members whole, so their depth would otherwise go unnoticed.
    auto withPair = [](const std::string& member) {
        return R"({"gridSize": {"x": 1, "extra": )" + member + R"(, "y": 1},
            "gridData": [[{}]], "verticalEmptyAreaData": [[0]], "horizontalEmptyAreaData": [[0]], "TargetQueue": []})";
    };
    std::string error;
    // The document and the size pair add two levels of their own, so 90 arrays reach level 92,
    // within the limit of 100.
    EXPECT_TRUE(LevelSaveSystem::ReadLevelJson(withPair(nested(90)), error)) << error;
    // 100 arrays reach level 102, just beyond the limit. 100000 must end in the same error and not
    // in an exhausted call stack.
    for (int depth : {100, 100000}) {
        EXPECT_FALSE(LevelSaveSystem::ReadLevelJson(withPair(nested(depth)), error)) << depth;
        EXPECT_EQ(error, "values are nested deeper than 100 levels") << depth;
    }
}

// Gives each test a resource folder of its own and afterwards puts back the folder that was set
// before.
class LevelResources : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be read before the new folder is set, or the old path would be lost to TearDown.
        previous_ = LevelSaveSystem::ResourceFolder();
        // Named after the running test, so that the level files of one test are not seen by
        // another.
        folder_ = std::filesystem::path(LUMBROOK_BINARY_DIR) / "test_level_resources" /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an interrupted run may have left; an old Level4.json, for one, would break
        // the checks for a missing level.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "LevelData");
        LevelSaveSystem::SetResourceFolder(folder_);
    }
    void TearDown() override {
        // Points the save system away from the folder before that folder is deleted.
        LevelSaveSystem::SetResourceFolder(previous_);
        std::filesystem::remove_all(folder_);
    }
    // Needs the folders SetUp made, since opening a stream creates a file but no directories. The
    // temporary stream closes at the end of the statement, so the text is on disk before the test
    // loads it.
    void WriteResource(const std::string& name, const std::string& text) {
        std::ofstream(folder_ / "LevelData" / name) << text;
    }

    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

TEST_F(LevelResources, LoadsTheLevelsResourceAndTellsWhichExist) {
    // The file name is made of "Level", the number and ".json", which is how level 3 finds it.
    WriteResource("Level3.json", LevelSaveSystem::WriteLevelJson(EveryKind()));
    EXPECT_TRUE(LevelSaveSystem::IsLevelExists(3));
    EXPECT_FALSE(LevelSaveSystem::IsLevelExists(4));
    auto level = LevelSaveSystem::LoadLevel(3);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->gridSize, engine::Int2(4, 2));
}

TEST_F(LevelResources, AMissingOrFaultyResourceIsLoggedAndGivesNoModel) {
    // Valid JSON that gives a size but no grid, so the level is found and then refused by the
    // reader.
    WriteResource("Level5.json", R"({"gridSize": {"x": 1, "y": 1}})");
    // 5 << 20 is 5242880 spaces, above the limit of 4 MiB = 4194304. The expected message names
    // the size, not the missing JSON.
    WriteResource("Level6.json", std::string(5 << 20, ' '));
    engine::LogRecorder log;
    EXPECT_FALSE(LevelSaveSystem::LoadLevel(4));
    EXPECT_FALSE(LevelSaveSystem::LoadLevel(5));
    EXPECT_FALSE(LevelSaveSystem::LoadLevel(6));
    // Asserted, because the checks below index three entries, in the order of the three loads.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_EQ(log.Entries()[0].text.rfind("Level description LevelData/Level4: no such resource", 0), 0u);
    // A reader error is logged word for word behind the name of the resource, which tells which
    // level is at fault.
    EXPECT_EQ(log.Entries()[1].text, "Level description LevelData/Level5: missing member \"gridData\"");
    EXPECT_NE(log.Entries()[2].text.find("is larger than 4 MiB"), std::string::npos) << log.Entries()[2].text;
}

// Runs without the fixture and so sees the default folder; it holds after the tests above because
// they restore what they changed.
TEST(LevelSaveSystemDefaults, ResourcesLiveInTheContentFolder) {
    EXPECT_EQ(LevelSaveSystem::ResourceFolder(), std::filesystem::path(LUMBROOK_SOURCE_DIR) / "content");
}

}  // namespace
}  // namespace tandrel::game
