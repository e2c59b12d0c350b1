/*
 * Turns a level description into JSON text and back, and finds the description of a numbered level
 * on disk. Writing takes two walks over the model: the first counts how often each placeable
 * object is reached, the second emits the text, giving shared objects an "$id" and later mentions
 * a "$ref". Reading parses the text under a depth limit, then checks each value as it fills a
 * LevelData, and the first fault ends the read with no model. Kind names, member names and member
 * order tie the two directions together, so a change to one side needs its counterpart on the
 * other. The resource folder override is the one state kept between calls.
 */
#include "game/level_save_system.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/content_folder.h"
#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "game/hidden_object_data.h"
#include "game/int2_json_converter.h"
#include "game/locked_object_data.h"
#include "game/obstacle_object_data.h"
#include "game/wall_object_data.h"

namespace tandrel::game {

using Json = nlohmann::ordered_json;

namespace {

// Empty: the engine's content folder.
std::filesystem::path& Override() {
    // Constructed on the first call, so SetResourceFolder works even from another unit's static
    // initialisation. SetResourceFolder and ResourceFolder share this one object.
    static std::filesystem::path folder;
    return folder;
}

// Level 7 gives "LevelData/Level7". The name has no extension, because the log messages use it as
// it stands and ResourcePath adds ".json". The index is not checked here; a number without a file
// shows up as a missing resource.
std::string ResourceName(int levelIndex) {
    return "LevelData/Level" + std::to_string(levelIndex);
}

// ---------------------------------------------------------------------------------------------
// The kinds and their names in a document.

constexpr const char* kKindNames[] = {"BasePlaceableData", "SingleObjectData", "ObstacleObjectData",
                                      "LockedObjectData",  "HiddenObjectData", "WallObjectData",
                                      "StackedObjectData"};

// Builds the list for error texts from kKindNames, with a separator before each name but the
// first. A kind added to MakeKind and KindName but not to kKindNames would be readable yet absent
// from these messages.
std::string KindList() {
    std::string list;
    for (const char* name : kKindNames) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// Compares the exact dynamic type, so a LockedObjectData is not taken for the SingleObjectData it
// derives from, and the order of the tests does not matter. A type without a line here is written
// as "BasePlaceableData", so a new kind needs an entry here as well as in MakeKind.
const char* KindName(const BasePlaceableData& object) {
    const std::type_info& type = typeid(object);
    if (type == typeid(SingleObjectData)) return "SingleObjectData";
    if (type == typeid(ObstacleObjectData)) return "ObstacleObjectData";
    if (type == typeid(LockedObjectData)) return "LockedObjectData";
    if (type == typeid(HiddenObjectData)) return "HiddenObjectData";
    if (type == typeid(WallObjectData)) return "WallObjectData";
    if (type == typeid(StackedObjectData)) return "StackedObjectData";
    return "BasePlaceableData";
}

// The inverse of KindName; the match is exact and case-sensitive, and null means an unknown kind.
// The constructor arguments are only starting values: Reader::Field overwrites LockCount when the
// document gives it, and otherwise it stays 0.
std::shared_ptr<BasePlaceableData> MakeKind(std::string_view kind) {
    if (kind == "BasePlaceableData") return std::make_shared<BasePlaceableData>();
    if (kind == "SingleObjectData") return std::make_shared<SingleObjectData>();
    if (kind == "ObstacleObjectData") return std::make_shared<ObstacleObjectData>();
    if (kind == "LockedObjectData") return std::make_shared<LockedObjectData>(0);
    if (kind == "HiddenObjectData") return std::make_shared<HiddenObjectData>();
    if (kind == "WallObjectData") return std::make_shared<WallObjectData>(engine::Int2(0, 0));
    if (kind == "StackedObjectData") return std::make_shared<StackedObjectData>();
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Writing.

class Writer {
public:
    // Meant for one call per Writer, since the counts and ids would carry over into a second
    // document. The members keep the order in which they are added (ordered_json), and the reader
    // depends on that: an object shared between the grid and the queue gets its "$id" in gridData,
    // ahead of the "$ref" in TargetQueue.
    Json Write(const LevelData& level) {
        // Has to finish before the first Object call. Whether an object needs an "$id" is decided
        // when it is first written, at which point its later uses have not been met yet.
        CountAll(level);
        Json root = Json::object();
        root["gridSize"] = Int2JsonConverter::WriteJson(level.gridSize);
        root["gridData"] = Rect(level.gridData, [this](const GridCellData& cell) { return Cell(cell); });
        root["levelDataDefaultObjectType"] = static_cast<int>(level.levelDataDefaultObjectType());
        auto counter = [](std::int32_t value) { return Json(value); };
        root["verticalEmptyAreaData"] = Rect(level.verticalEmptyAreaData, counter);
        root["horizontalEmptyAreaData"] = Rect(level.horizontalEmptyAreaData, counter);
        Json queue = Json::array();
        // A null column is written as null, which keeps the positions of the columns after it.
        for (const auto& column : level.TargetQueue) queue.push_back(Object(column.get()));
        root["TargetQueue"] = std::move(queue);
        return root;
    }

private:
    // Each arrival adds one, but the entries of a stack are visited only on the first. For a stack
    // placed in two cells, the stack counts 2 and its entry 1. That matches the output, where the
    // entry appears once, inside the stack's only full form, and so needs no "$id".
    void Count(const BasePlaceableData* object) {
        if (!object || ++uses_[object] > 1) return;
        if (auto* stack = dynamic_cast<const StackedObjectData*>(object)) {
            for (const auto& entry : stack->stackList) Count(entry.get());
        }
    }

    void CountAll(const LevelData& level) {
        for (int x = 0; x < level.gridData.GetLength(0); ++x) {
            for (int y = 0; y < level.gridData.GetLength(1); ++y)
                Count(level.gridData(x, y).basePlaceableData.get());
        }
        for (const auto& column : level.TargetQueue) Count(column.get());
    }

    // Nested arrays, the outer one over x.
    template <class T, class WriteOne>
    static Json Rect(const RectArray<T>& rect, WriteOne writeOne) {
        // A 2 by 3 array becomes [[v00, v01, v02], [v10, v11, v12]], and a width of 0 becomes [].
        // The lengths come from the array itself, while the reader checks them against gridSize,
        // so the two must agree for the text to read back.
        Json columns = Json::array();
        for (int x = 0; x < rect.GetLength(0); ++x) {
            Json column = Json::array();
            for (int y = 0; y < rect.GetLength(1); ++y) column.push_back(writeOne(rect(x, y)));
            columns.push_back(std::move(column));
        }
        return columns;
    }

    Json Cell(const GridCellData& cell) {
        Json json = Json::object();
        json["isActive"] = cell.isActive;
        json["index"] = Int2JsonConverter::WriteJson(cell.index);
        json["basePlaceableData"] = Object(cell.basePlaceableData.get());
        return json;
    }

    // Writes an object in full the first time and as {"$ref": n} from then on. It must reach the
    // same objects as Count does, since it relies on those counts.
    Json Object(const BasePlaceableData* object) {
        if (!object) return nullptr;
        // The library makes an object, not an array, of a braced list of pairs that begin with
        // strings.
        if (auto written = ids_.find(object); written != ids_.end()) return Json{{"$ref", written->second}};
        Json json = Json::object();
        // Only shared objects get a number, so a level without sharing has no "$id" at all. The
        // first shared object gets 1, the next 2, in the order of writing.
        if (uses_[object] > 1) {
            ids_[object] = nextId_;
            json["$id"] = nextId_++;
        }
        json["$kind"] = KindName(*object);
        json["direction"] = static_cast<int>(object->direction);
        json["objectType"] = static_cast<int>(object->objectType);
        // Covers the single-object kinds together: the common members first, then those that only
        // a lock or a wall has. Each name written here needs a branch in Reader::Field, which
        // refuses names it does not know.
        if (auto* single = dynamic_cast<const SingleObjectData*>(object)) {
            json["isMain"] = single->isMain;
            json["iceCount"] = single->iceCount;
            json["gridIndex"] = Int2JsonConverter::WriteJson(single->gridIndex);
            json["busShape"] = static_cast<int>(single->busShape);
            json["colorEnum"] = static_cast<int>(single->colorEnum);
            json["hasKey"] = single->hasKey;
            json["hasLock"] = single->hasLock;
            json["keyColor"] = static_cast<int>(single->keyColor);
            json["lockColor"] = static_cast<int>(single->lockColor);
            if (auto* locked = dynamic_cast<const LockedObjectData*>(object))
                json["LockCount"] = locked->LockCount;
            if (auto* wall = dynamic_cast<const WallObjectData*>(object)) {
                json["isEntrance"] = wall->isEntrance;
                json["entranceColor"] = static_cast<int>(wall->entranceColor);
            }
        } else if (auto* stack = dynamic_cast<const StackedObjectData*>(object)) {
            json["gridIndex"] = Int2JsonConverter::WriteJson(stack->gridIndex);
            Json entries = Json::array();
            for (const auto& entry : stack->stackList) entries.push_back(Object(entry.get()));
            json["stackList"] = std::move(entries);
        }
        return json;
    }

    // How often the counting walk reached each object, keyed by address, so two equal but separate
    // objects stay separate in the text.
    std::unordered_map<const BasePlaceableData*, int> uses_;
    // The numbers of shared objects already written in full; being listed here is what turns the
    // next mention into a "$ref".
    std::unordered_map<const BasePlaceableData*, int> ids_;
    int nextId_ = 1;
};

// ---------------------------------------------------------------------------------------------
// Reading. A fault throws FormatError with the path of the value at fault; ReadLevelJson turns
// it into the error text.

struct FormatError {
    // The finished message, path included. The struct does not derive from std::exception, so
    // ReadLevelJson needs a handler of its own for it beside the std::exception one.
    std::string text;
};

constexpr int kMaxDepth = 100;
// Far past any board the game lays out (12 a side), and small enough to allocate without a care.
constexpr int kMaxGridSide = 64;
// A description of the largest board with every cell filled stays well under this.
constexpr std::size_t kMaxFileBytes = 4 * engine::kMiB;

// An empty path marks a fault of the document as a whole and leaves out the prefix. As this never
// returns, callers can use a value straight after its check without an else branch.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw FormatError{path.empty() ? what : path + ": " + what};
}

std::string Quoted(std::string_view name) {
    // Appended piece by piece: "\"" + std::string trips a false -Wrestrict in GCC 12 release builds.
    std::string text = "\"";
    text += name;
    text += "\"";
    return text;
}

// No conversion takes place: 0, 1 and "true" are refused.
bool ReadBool(const Json& value, const std::string& path) {
    if (!value.is_boolean()) Fail(path, std::string("expected true or false, found ") + value.type_name());
    return value.get<bool>();
}

// The range must contain 0. The unsigned branch compares only with `highest`, and the cast there
// needs `highest` not to be negative. Both ReadInt32 and Id pass ranges that fit.
std::int64_t ReadWhole(const Json& value, const std::string& path, std::int64_t lowest,
                       std::int64_t highest) {
    // Goes by how the number was parsed, so 3.0 is refused although its value is whole. An integer
    // too long for 64 bits is parsed as floating point and is refused here too.
    if (!value.is_number_integer()) Fail(path, std::string("expected a whole number, found ") + value.dump());
    // The parser stores non-negative integers as unsigned. Compared as signed,
    // 18446744073709551615 would turn into -1 and could slip into the range; compared as unsigned,
    // it is seen to be above `highest`.
    if (value.is_number_unsigned()
            ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(highest)
            : (value.get<std::int64_t>() < lowest || value.get<std::int64_t>() > highest)) {
        Fail(path, value.dump() + " is out of range (" + std::to_string(lowest) + " to " +
                       std::to_string(highest) + ")");
    }
    return value.get<std::int64_t>();
}

// The range check makes the narrowing cast lossless: 2147483647 passes and 2147483648 is refused.
std::int32_t ReadInt32(const Json& value, const std::string& path) {
    return static_cast<std::int32_t>(ReadWhole(value, path, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

// Accepts 0 to `highest` without gaps, so the enum's values must be contiguous from 0. With a
// highest of 4, 4 passes, 5 is refused by the unsigned test and -1 by the signed one. A value
// added to an enum stays refused until the bound its caller passes is raised.
template <class E>
E ReadEnum(const Json& value, const std::string& path, const char* typeName, int highest) {
    if (!value.is_number_integer()) {
        Fail(path, std::string("expected a ") + typeName + " value (a whole number), found " + value.dump());
    }
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(highest)
                                   : (value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > highest)) {
        Fail(path, value.dump() + " is not a " + typeName + " value (0 to " + std::to_string(highest) + ")");
    }
    return static_cast<E>(value.get<std::int64_t>());
}

// Yellow serves as the upper bound, so it has to remain the colour with the highest number.
enums::ColorEnum ReadColor(const Json& value, const std::string& path) {
    return ReadEnum<enums::ColorEnum>(value, path, "ColorEnum", static_cast<int>(enums::ColorEnum::Yellow));
}

// The converter reports a fault by an empty result and a text without a place; this adds the path
// and turns it into the common exception.
engine::Int2 ReadPair(const Json& value, const std::string& path) {
    std::string error;
    auto pair = Int2JsonConverter::ReadJson(value, error);
    if (!pair) Fail(path, error);
    return *pair;
}

// Demands the exact length, so surplus elements are a fault as much as missing ones: a column of 5
// on a board 6 high gives "gridData[2]: length 5, but gridSize.y is 6". `expected` must not be
// negative, or the cast would make it huge; Read checks gridSize for that first. The result is the
// argument itself, so it lives as long as the document.
const Json& ReadArray(const Json& value, const std::string& path, int expected, const char* what) {
    if (!value.is_array()) Fail(path, std::string("expected an array, found ") + value.type_name());
    if (value.size() != static_cast<std::size_t>(expected)) {
        Fail(path,
             "length " + std::to_string(value.size()) + ", but " + what + " is " + std::to_string(expected));
    }
    return value;
}

// Fills one LevelData from one parsed document. The ids it collects belong to that document, so
// each read takes a fresh Reader; a reused one would report repeated ids and resolve references to
// old objects.
class Reader {
public:
    // Fills `level`; its mode goes to `mode`, which only LevelSaveSystem may set.
    void Read(const Json& root, LevelData& level, enums::LevelDataDefaultObjectType& mode) {
        if (!root.is_object())
            Fail("", std::string("a level description must be an object, not ") + root.type_name());
        for (const char* required :
             {"gridSize", "gridData", "verticalEmptyAreaData", "horizontalEmptyAreaData", "TargetQueue"}) {
            // Must come before the lookup of "gridSize" below: on a const document, operator[]
            // with an absent key is undefined. "levelDataDefaultObjectType" is not in the list;
            // without it, `mode` keeps the value the caller passed in.
            if (!root.contains(required)) Fail("", "missing member " + Quoted(required));
        }
        // The size comes first: every array is checked against it.
        level.gridSize = ReadPair(root["gridSize"], "gridSize");
        // Zero is allowed and calls for empty arrays. With the upper limit below, a grid has at
        // most 64 * 64 = 4096 cells.
        if (level.gridSize.x < 0 || level.gridSize.y < 0) {
            Fail("gridSize", "(" + std::to_string(level.gridSize.x) + ", " +
                                 std::to_string(level.gridSize.y) + ") must not be negative");
        }
        // Before any grid is allocated: the size comes from the file.
        if (level.gridSize.x > kMaxGridSide || level.gridSize.y > kMaxGridSide) {
            Fail("gridSize", "(" + std::to_string(level.gridSize.x) + ", " +
                                 std::to_string(level.gridSize.y) + ") is larger than a board can be (" +
                                 std::to_string(kMaxGridSide) + " a side)");
        }
        // Then the rest in document order, so that an "$id" is met before its "$ref"s.
        for (const auto& [name, value] : root.items()) {
            if (name == "gridSize") continue;
            if (name == "levelDataDefaultObjectType") {
                mode =
                    ReadEnum<enums::LevelDataDefaultObjectType>(value, name, "LevelDataDefaultObjectType", 1);
            } else if (name == "gridData") {
                level.gridData = Rect<GridCellData>(
                    value, name, level.gridSize,
                    [this](const Json& cell, const std::string& at) { return Cell(cell, at); });
            } else if (name == "verticalEmptyAreaData") {
                level.verticalEmptyAreaData = Rect<std::int32_t>(value, name, level.gridSize, ReadInt32);
            } else if (name == "horizontalEmptyAreaData") {
                level.horizontalEmptyAreaData = Rect<std::int32_t>(value, name, level.gridSize, ReadInt32);
            } else if (name == "TargetQueue") {
                if (!value.is_array())
                    Fail(name, std::string("expected an array, found ") + value.type_name());
                // Unlike the grids, the queue may have any length. Its elements may be null, or
                // refer to objects defined in the grid, as ids_ lasts for the whole read.
                for (std::size_t i = 0; i < value.size(); ++i) {
                    level.TargetQueue.push_back(Object(value[i], name + "[" + std::to_string(i) + "]"));
                }
            } else {
                // An unknown name is a fault rather than ignored, so a misspelt optional member
                // cannot quietly leave its default in place.
                Fail("", "unknown member " + Quoted(name));
            }
        }
    }

private:
    // A rectangular array as nested arrays, the outer one over x, of the shape of gridSize.
    template <class T, class ReadOne>
    static RectArray<T> Rect(const Json& value, const std::string& path, engine::Int2 size, ReadOne readOne) {
        // The outer length is checked before the allocation, and each column's length on its own
        // in the loop, because nested JSON arrays can be ragged. The element path grows by index,
        // as in "gridData[2][5]".
        ReadArray(value, path, size.x, "gridSize.x");
        RectArray<T> rect(size.x, size.y);
        for (int x = 0; x < size.x; ++x) {
            const std::string columnPath = path + "[" + std::to_string(x) + "]";
            const Json& column =
                ReadArray(value[static_cast<std::size_t>(x)], columnPath, size.y, "gridSize.y");
            for (int y = 0; y < size.y; ++y) {
                rect(x, y) =
                    readOne(column[static_cast<std::size_t>(y)], columnPath + "[" + std::to_string(y) + "]");
            }
        }
        return rect;
    }

    // No member is required: one left out keeps the value a new GridCellData has.
    GridCellData Cell(const Json& value, const std::string& path) {
        if (!value.is_object()) Fail(path, std::string("a cell must be an object, not ") + value.type_name());
        GridCellData cell;
        for (const auto& [name, member] : value.items()) {
            const std::string memberPath = path + "." + name;
            if (name == "isActive") {
                cell.isActive = ReadBool(member, memberPath);
            } else if (name == "index") {
                cell.index = ReadPair(member, memberPath);
            } else if (name == "basePlaceableData") {
                cell.basePlaceableData = Object(member, memberPath);
            } else {
                Fail(path, "unknown member " + Quoted(name) + " of a cell");
            }
        }
        return cell;
    }

    // Any 64-bit whole number will do as an id, negative ones and gaps included; only uniqueness
    // within the document counts. The ids the Writer gives run from 1.
    std::int64_t Id(const Json& value, const std::string& path) {
        return ReadWhole(value, path, std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::int64_t>::max());
    }

    // A placeable object, a reference to one, or null.
    std::shared_ptr<BasePlaceableData> Object(const Json& value, const std::string& path) {
        if (value.is_null()) return nullptr;
        if (!value.is_object()) {
            Fail(path, std::string("expected an object with \"$kind\" or \"$ref\", or null, found ") +
                           value.type_name());
        }
        if (value.contains("$ref")) {
            // Members beside "$ref" would have no effect on the object referred to, so they are
            // refused instead of dropped.
            if (value.size() != 1) Fail(path, "a reference holds \"$ref\" and nothing else");
            const std::int64_t id = Id(value["$ref"], path + ".$ref");
            // Tested before ids_, which also holds objects that are still being read. Without this
            // test, a reference from within an object to itself would be handed the half-filled
            // object.
            if (open_.count(id)) {
                Fail(path,
                     "cyclic reference: \"$ref\": " + std::to_string(id) + " is an object that contains it");
            }
            // Only objects met earlier are known, so a reference ahead of its "$id" is refused
            // even if the id follows later in the text.
            auto found = ids_.find(id);
            if (found == ids_.end()) {
                Fail(path, "dangling reference: no object with \"$id\": " + std::to_string(id) +
                               " comes before it");
            }
            // Hands out the same pointer, not a copy, which restores the sharing: a change made
            // through one cell shows in every other place that refers to the object.
            return found->second;
        }
        if (!value.contains("$kind")) Fail(path, "missing \"$kind\" (one of " + KindList() + ")");
        const Json& kindValue = value["$kind"];
        if (!kindValue.is_string())
            Fail(path + ".$kind", std::string("expected a kind name, found ") + kindValue.dump());
        const std::string kind = kindValue.get<std::string>();
        std::shared_ptr<BasePlaceableData> object = MakeKind(kind);
        if (!object)
            Fail(path + ".$kind", "unknown kind " + Quoted(kind) + " (the kinds are " + KindList() + ")");

        std::optional<std::int64_t> id;
        // Registered before the members are read, so that a nested object reusing the id is caught
        // as a duplicate and a nested reference to it is reported as a cycle, not as dangling.
        if (value.contains("$id")) {
            id = Id(value["$id"], path + ".$id");
            if (ids_.count(*id)) Fail(path + ".$id", std::to_string(*id) + " is used by an earlier object");
            ids_[*id] = object;
            open_.insert(*id);
        }
        // "$kind" was looked up by name above, so it may stand anywhere among the members. Members
        // the document omits keep what MakeKind set.
        for (const auto& [name, member] : value.items()) {
            if (name == "$kind" || name == "$id") continue;
            if (!Field(*object, name, member, path + "." + name)) {
                Fail(path, "unknown member " + Quoted(name) + " of " + kind);
            }
        }
        // The object is complete from here on and can be referred to; its entry in ids_ stays. A
        // fault on the way leaves the id in open_, which does no harm, as the exception ends this
        // Reader's work.
        if (id) open_.erase(*id);
        return object;
    }

    // Goes through Object, so an entry may also be a "$ref" to an object elsewhere in the level.
    // The cast result shares ownership with the original pointer.
    std::shared_ptr<SingleObjectData> StackEntry(const Json& value, const std::string& path) {
        std::shared_ptr<BasePlaceableData> object = Object(value, path);
        if (!object) Fail(path, "a stack entry cannot be null");
        // Kinds derived from SingleObjectData, such as LockedObjectData, pass; a plain
        // BasePlaceableData does not.
        auto single = std::dynamic_pointer_cast<SingleObjectData>(object);
        if (!single) {
            Fail(path, std::string("a stack entry must be a single-object kind, not ") + KindName(*object));
        }
        return single;
    }

    // False for a member the object's kind does not have.
    bool Field(BasePlaceableData& object, const std::string& name, const Json& value,
               const std::string& path) {
        // These two members belong to the base class, so they are handled before the kind matters.
        // The number passed with each enum is its highest value and must follow the enum.
        if (name == "direction") {
            object.direction = ReadEnum<enums::Direction>(value, path, "Direction", 4);
        } else if (name == "objectType") {
            object.objectType = ReadEnum<enums::ObjectType>(value, path, "ObjectType", 8);
        } else if (auto* single = dynamic_cast<SingleObjectData*>(&object)) {
            // Null for the other kinds, which makes their special members unknown: "LockCount" on
            // a WallObjectData falls through to the final else, and Object reports it as an
            // unknown member of that kind.
            auto* locked = dynamic_cast<LockedObjectData*>(single);
            auto* wall = dynamic_cast<WallObjectData*>(single);
            if (name == "isMain") {
                single->isMain = ReadBool(value, path);
            } else if (name == "iceCount") {
                single->iceCount = ReadInt32(value, path);
            } else if (name == "gridIndex") {
                single->gridIndex = ReadPair(value, path);
            } else if (name == "busShape") {
                single->busShape = ReadEnum<enums::BusShape>(value, path, "BusShape", 13);
            } else if (name == "colorEnum") {
                single->colorEnum = ReadColor(value, path);
            } else if (name == "hasKey") {
                single->hasKey = ReadBool(value, path);
            } else if (name == "hasLock") {
                single->hasLock = ReadBool(value, path);
            } else if (name == "keyColor") {
                single->keyColor = ReadColor(value, path);
            } else if (name == "lockColor") {
                single->lockColor = ReadColor(value, path);
            } else if (locked && name == "LockCount") {
                locked->LockCount = ReadInt32(value, path);
            } else if (wall && name == "isEntrance") {
                wall->isEntrance = ReadBool(value, path);
            } else if (wall && name == "entranceColor") {
                wall->entranceColor = ReadColor(value, path);
            } else {
                return false;
            }
        } else if (auto* stack = dynamic_cast<StackedObjectData*>(&object)) {
            if (name == "gridIndex") {
                stack->gridIndex = ReadPair(value, path);
            } else if (name == "stackList") {
                if (!value.is_array())
                    Fail(path, std::string("expected an array, found ") + value.type_name());
                // The document's list replaces whatever entries the new object began with. Order
                // is kept, and the first faulty entry ends the read.
                stack->stackList.clear();
                for (std::size_t i = 0; i < value.size(); ++i) {
                    stack->stackList.push_back(StackEntry(value[i], path + "[" + std::to_string(i) + "]"));
                }
            } else {
                return false;
            }
        } else {
            // A plain BasePlaceableData has no members besides the two handled at the top.
            return false;
        }
        return true;
    }

    // Objects by their "$id", kept for the whole document. These pointers go with the Reader, and
    // the level then owns the objects through its own.
    std::unordered_map<std::int64_t, std::shared_ptr<BasePlaceableData>> ids_;
    // Objects whose members are still being read: a reference to one of them is a cycle.
    std::unordered_set<std::int64_t> open_;
};

}  // namespace

// An empty path removes the override and brings back the engine's content folder.
void LevelSaveSystem::SetResourceFolder(std::filesystem::path folder) {
    Override() = std::move(folder);
}

const std::filesystem::path& LevelSaveSystem::ResourceFolder() {
    // Decided anew at each call, so a changed override applies from the next lookup on.
    return Override().empty() ? engine::ContentFolder() : Override();
}

// With the folder "content", level 3 gives "content/LevelData/Level3.json". The resource name must
// not begin with a slash: joining an absolute path would discard the folder.
std::filesystem::path LevelSaveSystem::ResourcePath(int levelIndex) {
    return ResourceFolder() / (ResourceName(levelIndex) + ".json");
}

// The error_code overload reports a failed lookup as false instead of throwing. True means only
// that a regular file is there; LoadLevel can still refuse its content.
bool LevelSaveSystem::IsLevelExists(int levelIndex) {
    std::error_code error;
    return std::filesystem::is_regular_file(ResourcePath(levelIndex), error);
}

// Each way to fail logs one error and returns none, so callers need only test the result. A
// missing file gets its own message, ahead of the general test for other read faults, which adds
// the reader's reason.
std::optional<LevelData> LevelSaveSystem::LoadLevel(int levelIndex) {
    const std::string name = ResourceName(levelIndex);
    engine::FileReadResult file = engine::ReadFileCapped(ResourcePath(levelIndex), kMaxFileBytes);
    if (file.fault == engine::FileReadFault::Missing) {
        engine::Log::Error("Level description " + name + ": no such resource (" +
                           ResourcePath(levelIndex).string() + ")");
        return std::nullopt;
    }
    if (!file) {
        engine::Log::Error("Level description " + name + " (" + ResourcePath(levelIndex).string() +
                           "): " + file.reason);
        return std::nullopt;
    }
    std::string error;
    std::optional<LevelData> level = ReadLevelJson(file.data, error);
    if (!level) engine::Log::Error("Level description " + name + ": " + error);
    return level;
}

void LevelSaveSystem::SaveLevel(const LevelData& /*levelGrid*/, int /*levelIndex*/) {}

// A new Writer per call starts the ids at 1 again, so writing an unchanged level twice gives the
// same text. The argument to dump indents by two spaces.
std::string LevelSaveSystem::WriteLevelJson(const LevelData& level) {
    return Writer().Write(level).dump(2);
}

// Works in two stages, parsing and then filling the model, each with its own handlers, so that bad
// syntax and bad content get different messages. `error` is written only on failure; on success it
// keeps what the caller had in it.
std::optional<LevelData> LevelSaveSystem::ReadLevelJson(std::string_view text, std::string& error) {
    Json document;
    try {
        // A description needs a handful of levels; far deeper nesting is refused while parsing,
        // before the library's recursive copies of such values could exhaust the stack.
        auto limitDepth = [](int depth, Json::parse_event_t event, Json&) {
            // The outermost value has depth 0, so 100 nested levels pass and the 101st is refused.
            // A stack entry in a grid cell starts at depth 6: root 0, gridData 1, column 2, cell
            // 3, stack 4, stackList 5, entry 6.
            if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
                depth >= kMaxDepth) {
                throw FormatError{"values are nested deeper than " + std::to_string(kMaxDepth) + " levels"};
            }
            return true;
        };
        document = Json::parse(text.begin(), text.end(), limitDepth);
    } catch (const FormatError& fault) {
        error = fault.text;
        return std::nullopt;
    } catch (const Json::parse_error& fault) {
        // Drop the library's "[json.exception.parse_error.N] " tag.
        std::string what = fault.what();
        // A search backwards from position 0 can match only at the start, so this is a test for a
        // prefix; a message without the tag is left whole.
        if (auto tag = what.find("] "); what.rfind("[json.exception", 0) == 0 && tag != std::string::npos) {
            what.erase(0, tag + 2);
        }
        error = "not valid JSON: " + what;
        return std::nullopt;
    } catch (const Json::exception&) {
        // The parser's other refusal: a number beyond the range of a double.
        error = "not valid JSON: a number is too large to read";
        return std::nullopt;
    }
    try {
        // Local to the try block, so a fault halfway through discards the partly filled level and
        // the caller gets either a complete one or none.
        LevelData level;
        Reader().Read(document, level, level.levelDataDefaultObjectType_);
        return level;
    } catch (const FormatError& fault) {
        error = fault.text;
        return std::nullopt;
    } catch (const std::exception& fault) {
        // Every value is checked before it is taken, so this is a fault of ours; still no crash.
        error = std::string("cannot be read (") + fault.what() + ")";
        return std::nullopt;
    }
}

}  // namespace tandrel::game
