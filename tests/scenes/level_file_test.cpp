// The level file loader: what a good file gives, the message each kind of bad file gives, and that
// no input crashes it.
#include "scenes/level_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>

namespace {

using nlohmann::json;
using scenes::CellIndex;
using scenes::ColorEnum;
using scenes::Direction;

// The other tests damage or extend this level, so their indexes and numbers depend on it. The
// queue matches the seats exactly: 2 Red groups for bus 0, 3 Blue for bus 1 and 1 Green for bus 2.
// Bus 1 carries the one Green key and bus 2 has the one Green lock. A change to a colour, a seat
// count or a cell here can therefore alter the message that a bad case expects.
const char* const kGoodLevel = R"({
  "board": {"columns": 4, "rows": 5, "holes": [[0, 0]]},
  "slots": 3,
  "buses": [
    {"cells": [[1, 0], [1, 1]], "color": "Red", "direction": "Down"},
    {"cells": [[2, 1], [3, 1]], "color": "Blue", "direction": "Left", "seats": 3, "key": "Green",
     "controlNeeded": true},
    {"cells": [[3, 3]], "color": "Green", "direction": "Up", "lock": "Green", "chains": 2, "ice": 1,
     "immovable": true}
  ],
  "obstacles": [[0, 3]],
  "walls": [[2, 3]],
  "gates": [
    {"side": "Up", "from": 1, "to": 1, "color": "Red"},
    {"side": "Right", "from": 1, "to": 2, "color": "Blue"},
    {"side": "Up", "from": 3, "to": 3, "color": "Green"}
  ],
  "queues": [{"colors": ["Red", "Blue", "Red", "Blue", "Blue", "Green"]}],
  "tutorial": {"blocked": [1], "targets": [{"bus": 0, "cell": [1, 4]}]},
  "countdown": 120,
  "moveLimit": 30
})";

TEST(LevelFile, GoodFileGivesTheWholeModel) {
    const auto result = scenes::ParseLevelText(kGoodLevel, "good.json");
    ASSERT_TRUE(result) << result.error;
    const scenes::LevelFile& level = *result.level;
    EXPECT_EQ(level.fileName, "good.json");
    EXPECT_EQ(level.columns, 4);
    EXPECT_EQ(level.rows, 5);
    EXPECT_TRUE(level.IsHole(CellIndex(0, 0)));
    // A hole lies inside the 4 x 5 rectangle and still is no board cell. The next two checks take
    // the far corner (3, 4), which is on the board, and (4, 0), one column past it.
    EXPECT_FALSE(level.IsBoardCell(CellIndex(0, 0)));
    EXPECT_TRUE(level.IsBoardCell(CellIndex(3, 4)));
    EXPECT_FALSE(level.IsBoardCell(CellIndex(4, 0)));
    EXPECT_EQ(level.slots, 3);

    ASSERT_EQ(level.buses.size(), 3u);
    const auto& red = level.buses[0];
    EXPECT_EQ(red.cells, (std::vector<CellIndex>{{1, 0}, {1, 1}}));
    EXPECT_EQ(red.color, ColorEnum::Red);
    EXPECT_EQ(red.direction, Direction::Down);
    EXPECT_EQ(red.seats, 2) << "seats default to the number of cells";
    EXPECT_EQ(red.ice, 0);
    EXPECT_EQ(red.keyColor, ColorEnum::None);
    EXPECT_EQ(red.lockColor, ColorEnum::None);
    EXPECT_FALSE(red.immovable);
    EXPECT_FALSE(red.controlNeeded);
    const auto& blue = level.buses[1];
    // Bus 1 has two cells but names 3 seats, so a given number wins over the default.
    EXPECT_EQ(blue.seats, 3);
    EXPECT_EQ(blue.keyColor, ColorEnum::Green);
    EXPECT_TRUE(blue.controlNeeded);
    const auto& green = level.buses[2];
    EXPECT_EQ(green.lockColor, ColorEnum::Green);
    EXPECT_EQ(green.chains, 2);
    EXPECT_EQ(green.ice, 1);
    EXPECT_TRUE(green.immovable);

    EXPECT_EQ(level.obstacles, (std::vector<CellIndex>{{0, 3}}));
    EXPECT_EQ(level.walls, (std::vector<CellIndex>{{2, 3}}));

    ASSERT_EQ(level.gates.size(), 3u);
    const auto& side = level.gates[1];
    EXPECT_EQ(side.side, Direction::Right);
    // Both ends of a gate count: from 1 to 2 is two cells.
    EXPECT_EQ(side.Length(), 2);
    // The gate's own cells lie just past the edge, the anchor (highest row) first.
    EXPECT_EQ(side.gridIndexes, (std::vector<CellIndex>{{4, 2}, {4, 1}}));
    // InnerCell uses the same index as gridIndexes and steps one cell inward, so entry 0 at (4, 2)
    // gives (3, 2).
    EXPECT_EQ(side.InnerCell(0), CellIndex(3, 2));
    // The board's rows are 0 to 4, so a gate on the Up edge lies in row 5.
    EXPECT_EQ(level.gates[0].gridIndexes, (std::vector<CellIndex>{{1, 5}}));
    EXPECT_EQ(level.gates[0].InnerCell(0), CellIndex(1, 4));

    ASSERT_EQ(level.queues.size(), 1u);
    EXPECT_EQ(level.queues[0].colors.front(), ColorEnum::Red);
    EXPECT_EQ(level.queues[0].colors.back(), ColorEnum::Green);
    ASSERT_TRUE(level.tutorial);
    EXPECT_EQ(level.tutorial->blocked, std::vector<int>{1});
    ASSERT_EQ(level.tutorial->targets.size(), 1u);
    EXPECT_EQ(level.tutorial->targets[0].bus, 0);
    EXPECT_EQ(level.tutorial->targets[0].cell, CellIndex(1, 4));
    EXPECT_EQ(level.countdown, 120);
    EXPECT_EQ(level.moveLimit, 30);
}

TEST(LevelFile, SideGatesAndDownGatesGetTheirCellsOnTheirEdge) {
    json j = json::parse(kGoodLevel);
    // The two gates are appended after the three existing ones and become gates 3 and 4. The Down
    // gate covers columns 2 and 3 and so keeps clear of the hole at (0, 0).
    j["gates"].push_back({{"side", "Down"}, {"from", 2}, {"to", 3}, {"color", "Red"}});
    j["gates"].push_back({{"side", "Left"}, {"from", 4}, {"to", 4}, {"color", "Red"}});
    const auto result = scenes::ParseLevelText(j.dump(), "t.json");
    ASSERT_TRUE(result) << result.error;
    const auto& down = result.level->gates[3];
    // On a horizontal edge the highest column comes first, and the row below the board is -1.
    // Index 1 is therefore column 2, whose inner cell is (2, 0).
    EXPECT_EQ(down.gridIndexes, (std::vector<CellIndex>{{3, -1}, {2, -1}}));
    EXPECT_EQ(down.InnerCell(1), CellIndex(2, 0));
    const auto& left = result.level->gates[4];
    EXPECT_EQ(left.gridIndexes, (std::vector<CellIndex>{{-1, 4}}));
    EXPECT_EQ(left.InnerCell(0), CellIndex(0, 4));
}

// One change to a fresh copy of the good level and the whole message it must lead to.
struct BadCase {
    std::function<void(json&)> change;
    std::string error;  // after "t.json: "
};

TEST(LevelFile, EachBadFileGivesItsMessage) {
    // The message is compared in full, so where a change breaks several rules the case also fixes
    // which check speaks first. Keep that in mind when reordering checks in the loader or adding a
    // case.
    const BadCase cases[] = {
        // Fields of their own.
        {[](json& j) { j["colour"] = 1; }, "colour: unknown field"},
        {[](json& j) { j.erase("board"); }, "board: missing"},
        {[](json& j) { j["board"] = 4; }, "board: must be an object"},
        {[](json& j) { j["board"]["columns"] = 0; }, "board.columns: must be 1 to 12, not 0"},
        {[](json& j) { j["board"]["rows"] = "5"; }, "board.rows: must be a whole number"},
        {[](json& j) { j["board"]["rows"] = 5.5; }, "board.rows: must be a whole number"},
        {[](json& j) { j["board"]["rows"] = 18446744073709551615ull; },
         "board.rows: must be 1 to 12, not 18446744073709551615"},
        {[](json& j) {
             // Columns run from 0 to 3, so 4 is the first one off the board.
             j["board"]["holes"] = json::array({{4, 0}});
         },
         "board.holes[0]: cell (4, 0) is off the 4 x 5 board"},
        {[](json& j) {
             // The good level already has this hole as entry 0; the message points at the repeat,
             // entry 1.
             j["board"]["holes"].push_back({0, 0});
         },
         "board.holes[1]: cell (0, 0) is listed twice"},
        {[](json& j) { j["board"]["holes"][0] = {0}; }, "board.holes[0]: must be a cell [column, row]"},
        {[](json& j) { j["slots"] = 8; }, "slots: must be 1 to 7, not 8"},
        {[](json& j) { j["buses"] = json::array(); }, "buses: must not be empty"},
        {[](json& j) {
             // Cell (1, -1) would not touch the bus's other cell (1, 1) either, so this case also
             // needs the bounds check to come before the joining check.
             j["buses"][0]["cells"][0] = {1, -1};
         },
         "buses[0].cells[0]: cell (1, -1) is off the 4 x 5 board"},
        {[](json& j) {
             // Cells (0, 0) and (1, 1) meet only at a corner, which does not join them. The hole
             // must still be reported first.
             j["buses"][0]["cells"][0] = {0, 0};
         },
         "buses[0].cells[0]: cell (0, 0) is a hole"},
        {[](json& j) {
             j["buses"][0]["cells"][1] = {1, 0};
         },
         "buses[0].cells[1]: cell (1, 0) is listed twice"},
        {[](json& j) {
             // Both (1, 0) and (2, 2) are free board cells, but they share no side, so only the
             // joining rule is broken.
             j["buses"][0]["cells"][1] = {2, 2};
         },
         "buses[0].cells: the cells must join side by side into one piece"},
        {[](json& j) {
             // These seven cells are free and form one connected path, so the only cell rule they
             // break is the limit of six.
             j["buses"][0]["cells"] = json::array({{0, 1}, {0, 2}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}});
         },
         "buses[0].cells: must hold 1 to 6 entries, not 7"},
        {[](json& j) { j["buses"][0].erase("color"); }, "buses[0].color: missing"},
        {[](json& j) { j["buses"][0]["color"] = "Violet"; },
         "buses[0].color: must be a colour: Blue, Brown, DarkBlue, Green, Orange, Pink, Purple, Red or "
         "Yellow"},
        {[](json& j) { j["buses"][0]["color"] = "None"; },
         "buses[0].color: must be a colour: Blue, Brown, DarkBlue, Green, Orange, Pink, Purple, Red or "
         "Yellow"},
        {[](json& j) { j["buses"][0]["direction"] = "Forward"; },
         "buses[0].direction: must be Up, Down, Left or Right"},
        {[](json& j) { j["buses"][0]["seats"] = 0; }, "buses[0].seats: must be 1 to 12, not 0"},
        {[](json& j) { j["buses"][0]["ice"] = -1; }, "buses[0].ice: must be 0 to 20, not -1"},
        {[](json& j) { j["buses"][0]["immovable"] = 1; }, "buses[0].immovable: must be true or false"},
        {[](json& j) { j["buses"][0]["chains"] = 1; }, "buses[0].chains: chains need a lock"},
        {[](json& j) { j["buses"][2]["key"] = "Green"; },
         "buses[2].key: a bus cannot carry the key of its own lock"},
        {[](json& j) { j["buses"][0]["seat"] = 2; }, "buses[0].seat: unknown field"},
        // Cells that two things claim.
        {[](json& j) {
             // Bus 0 already holds (1, 1). The later claimant gets the message and the earlier one
             // is named in it. The cells still join, and this bus states its seats, so nothing
             // else goes wrong.
             j["buses"][1]["cells"] = json::array({{1, 1}, {2, 1}});
         },
         "buses[1].cells[0]: cell (1, 1) is already taken by buses[0]"},
        {[](json& j) {
             // Buses claim their cells before obstacles do, so the obstacle is the one at fault.
             j["obstacles"].push_back({3, 3});
         },
         "obstacles[1]: cell (3, 3) is already taken by buses[2]"},
        {[](json& j) {
             // Walls come after obstacles in turn, so a wall on (0, 3) is told that obstacles[0]
             // has it.
             j["walls"].push_back({0, 3});
         },
         "walls[1]: cell (0, 3) is already taken by obstacles[0]"},
        {[](json& j) {
             // A repeat within one list has its own wording, unlike a clash between two lists.
             j["walls"].push_back({2, 3});
         },
         "walls[1]: cell (2, 3) is listed twice"},
        {[](json& j) {
             j["obstacles"][0] = {0, 0};
         },
         "obstacles[0]: cell (0, 0) is a hole"},
        // Gates.
        {[](json& j) { j["gates"][0]["side"] = "None"; }, "gates[0].side: must be Up, Down, Left or Right"},
        {[](json& j) { j["gates"][1]["to"] = 5; }, "gates[1].to: must be 0 to 4, not 5"},
        {[](json& j) { j["gates"][0]["to"] = 4; }, "gates[0].to: must be 0 to 3, not 4"},
        {[](json& j) { j["gates"][1]["from"] = 3; }, "gates[1].to: must not be below from"},
        {[](json& j) {
             // Down and Up gates count columns, 0 to 3 here, while Left and Right gates count
             // rows, 0 to 4. This gate is within its range, but a bus could not stand inside it at
             // (0, 0).
             j["gates"].push_back({{"side", "Down"}, {"from", 0}, {"to", 1}, {"color", "Red"}});
         },
         "gates[3]: the board cell (0, 0) inside the gate is a hole"},
        {[](json& j) {
             // The new gate covers columns 0 and 1 and gate 0 covers only column 1. One shared
             // cell is enough to overlap.
             j["gates"].push_back({{"side", "Up"}, {"from", 0}, {"to", 1}, {"color", "Red"}});
         },
         "gates[3]: overlaps gates[0] on the Up edge"},
        {[](json& j) { j["gates"][0].erase("color"); }, "gates[0].color: missing"},
        {[](json& j) { j["gates"][0]["color"] = "Blue"; }, "buses[0].color: no gate is Red"},
        // Queues against buses and seats.
        {[](json& j) { j["queues"] = json::array(); }, "queues: must not be empty"},
        {[](json& j) { j["queues"][0]["colors"].push_back("Pink"); }, "queues[0].colors[6]: no bus is Pink"},
        {[](json& j) { j["queues"][0]["colors"].push_back("Red"); },
         "queues: 3 Red groups wait but the Red buses have 2 seats"},
        {[](json& j) { j["buses"][1]["seats"] = 4; },
         "queues: 3 Blue groups wait but the Blue buses have 4 seats"},
        {[](json& j) {
             // An empty second queue leaves the totals per colour as they were, so the seat check
             // cannot be what fails.
             j["queues"].push_back({{"colors", json::array()}});
         },
         "queues[1].colors: must not be empty"},
        {[](json& j) {
             // Four copies would also make 8 Red groups wait for 2 seats. The limit on queues has
             // to be checked before the totals.
             j["queues"] = json::array({j["queues"][0], j["queues"][0], j["queues"][0], j["queues"][0]});
         },
         "queues: must hold 1 to 3 entries, not 4"},
        // Keys and locks pair up.
        {[](json& j) { j["buses"][0]["key"] = "Green"; }, "buses[1].key: no Green lock is left for this key"},
        {[](json& j) { j["buses"][1].erase("key"); },
         "buses[2].lock: no bus carries a key for this Green lock"},
        // Tutorial.
        {[](json& j) { j["tutorial"]["blocked"] = {3}; }, "tutorial.blocked[0]: must be 0 to 2, not 3"},
        {[](json& j) {
             // Bus 0 exists and is not immovable, so the first entry is good and only the repeat
             // fails.
             j["tutorial"]["blocked"] = {0, 0};
         },
         "tutorial.blocked[1]: bus 0 is listed twice"},
        {[](json& j) { j["tutorial"]["blocked"] = {2}; }, "tutorial.blocked[0]: bus 2 is already immovable"},
        {[](json& j) {
             // The target is inside the rectangle, so this reaches the hole check and not the
             // bounds check.
             j["tutorial"]["targets"][0]["cell"] = {0, 0};
         },
         "tutorial.targets[0].cell: cell (0, 0) is a hole"},
        {[](json& j) { j["tutorial"]["targets"][0].erase("bus"); }, "tutorial.targets[0].bus: missing"},
        // Overrides.
        {[](json& j) { j["countdown"] = 0; }, "countdown: must be 1 to 3600, not 0"},
        {[](json& j) { j["moveLimit"] = "ten"; }, "moveLimit: must be a whole number"},
    };
    for (const auto& c : cases) {
        // Each case parses the good level anew, so no change carries over into the next one.
        json j = json::parse(kGoodLevel);
        c.change(j);
        // The changed tree is written back to text so that it takes the same road through the
        // loader as a file does.
        const auto result = scenes::ParseLevelText(j.dump(), "t.json");
        EXPECT_FALSE(result) << c.error;
        EXPECT_EQ(result.error, "t.json: " + c.error);
    }
}

TEST(LevelFile, BadTextGivesItsMessage) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "t.json: json: not valid JSON at line 1, column 1"},
        {"{\n  \"board\": ,\n}", "t.json: json: not valid JSON at line 2, column 12"},
        {"[1, 2]", "t.json: level: must be an object"},
        {R"({"slots": 1, "slots": 2})", "t.json: json: the key \"slots\" appears twice in one object"},
        {std::string("{\"\x01\xff\": 1}"), "t.json: json: not valid JSON at line 1, column 3"},
        {R"({"slots": 1e400})", "t.json: json: a number is too large to read"},
        {std::string(scenes::kMaxFileBytes + 1, ' '), "t.json: file: larger than 1024 KiB"},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(scenes::ParseLevelText(text, "t.json").error, error);
}

TEST(LevelFile, LoadsFromDiskAndNamesAMissingFile) {
    const testing_support::ScratchDir dirScratch("level_file");
    const auto dir = dirScratch.path();
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "level.json").string();
    {
        // The inner block closes the stream, so the whole text is on disk before the loader opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        out << kGoodLevel;
    }
    const auto loaded = scenes::LoadLevelFile(path);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.level->fileName, path);
    std::filesystem::remove(path);

    // The file has just been removed, so the same path that loaded above now fails to open.
    EXPECT_EQ(scenes::LoadLevelFile(path).error, path + ": file: cannot be opened");
    // A directory exists but holds no text, and it gets a message of its own.
    EXPECT_EQ(scenes::LoadLevelFile(dir.string()).error, dir.string() + ": file: cannot be read");
}

// Every result is either a level whose cells all lie on its board or a message naming the file.
void ExpectSound(const scenes::LevelLoadResult& result) {
    if (!result) {
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix. A failed ASSERT leaves just this helper, and the caller's loop goes on to its
        // next round.
        ASSERT_EQ(result.error.rfind("t.json: ", 0), 0u) << result.error;
        // A failed result has no level to look into, so the checks below must not be reached.
        return;
    }
    const auto& level = *result.level;
    for (const auto& bus : level.buses)
        for (const auto& c : bus.cells) ASSERT_TRUE(level.IsBoardCell(c));
    for (const auto& c : level.obstacles) ASSERT_TRUE(level.IsBoardCell(c));
    // A gate's own cells lie outside the board by design, so the cells just inside it are checked
    // instead.
    for (const auto& gate : level.gates)
        for (std::size_t i = 0; i < gate.gridIndexes.size(); ++i)
            ASSERT_TRUE(level.IsBoardCell(gate.InnerCell(i)));
}

TEST(LevelFile, RandomDamageNeverCrashes) {
    // The fixed seed gives the same sequence of random numbers on each run, so a failure can be
    // met again.
    std::mt19937 random(7);
    const std::string good = kGoodLevel;
    // These include brackets and separators that upset the structure, an integer beyond 64 bits, a
    // number beyond a double, an escaped null character and a lone lead byte of a two-byte UTF-8
    // character.
    const std::string pieces[] = {
        "{",     "}",    "[",    "]",       ",",     ":",       "\"",   "-", "0", "99999999999999999999",
        "1e400", "null", "true", "\"Red\"", "[0,0]", "\\u0000", "\xc3", " "};
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(random() % 4);
        // Erasing can leave the text empty, and the remainder by its size below would then divide
        // by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 4) {
                case 0:
                    // This asks for 1 to 8 characters; std::string stops at the end of the text if
                    // fewer are left.
                    text.erase(at, 1 + random() % 8);
                    break;
                case 1:
                    text.insert(at, pieces[random() % std::size(pieces)]);
                    break;
                case 2:
                    // Any byte value may land here, including control characters and bytes that
                    // are not valid UTF-8.
                    text[at] = static_cast<char>(random() % 256);
                    break;
                default:
                    // A stretch of up to 39 characters is copied to another place, which can
                    // double keys, entries or brackets.
                    text.insert(at, text.substr(random() % text.size(), random() % 40));
                    break;
            }
        }
        ExpectSound(scenes::ParseLevelText(text, "t.json"));
    }
}

// Replaces one value somewhere in the tree with a value of a random kind.
void ReplaceSomething(json& node, std::mt19937& random, const std::vector<json>& values) {
    // A non-empty object or array is entered three times in four and otherwise replaced whole. A
    // field such as board.columns is thus reached only if both the root and the board are entered.
    // The test for emptiness must come first, as there is no child to pick and the remainder by
    // size would divide by zero.
    if ((node.is_object() || node.is_array()) && !node.empty() && random() % 4 != 0) {
        auto it = node.begin();
        std::advance(it, random() % node.size());
        ReplaceSomething(*it, random, values);
        return;
    }
    // Plain values and empty containers end up here, so the recursion always stops with one
    // replacement.
    node = values[random() % values.size()];
}

TEST(LevelFile, RandomValuesNeverCrash) {
    // Unlike damage to the text, these changes always give well-formed JSON, so they get past the
    // parser and try the checks on fields.
    std::mt19937 random(11);
    // The numbers sit at or near limits: 0, 1, 11 and 12 around the board size, and one below the
    // smallest 32-bit int. The names and lists are valid in some fields and wrong in others, so
    // some changes may pass.
    const std::vector<json> values = {nullptr,
                                      -1,
                                      0,
                                      1,
                                      2,
                                      3,
                                      4,
                                      11,
                                      12,
                                      1000000,
                                      -2147483649LL,
                                      2.5,
                                      "",
                                      "Red",
                                      "Up",
                                      "None",
                                      json::array(),
                                      json::object(),
                                      json::array({0, 0}),
                                      json::array({json::array({1, 4})}),
                                      true,
                                      false};
    const json good = json::parse(kGoodLevel);
    for (int round = 0; round < 2000; ++round) {
        json j = good;
        const int edits = 1 + static_cast<int>(random() % 3);
        // A later replacement may fall inside or overwrite what an earlier one put in, so fewer
        // than the drawn one to three changes may remain.
        for (int e = 0; e < edits; ++e) ReplaceSomething(j, random, values);
        ExpectSound(scenes::ParseLevelText(j.dump(), "t.json"));
    }
}

TEST(LevelFile, DeepNestingIsRefusedWithoutCrashing) {
    // The 400000 characters are under the 1024 KiB limit and each bracket is closed, so neither
    // the size check nor the syntax check stops them. Handling that used one stack frame per level
    // could overflow the stack. The answer must be the ordinary one for a top level that is an
    // array.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_EQ(scenes::ParseLevelText(deep, "t.json").error, "t.json: level: must be an object");
}

}  // namespace
