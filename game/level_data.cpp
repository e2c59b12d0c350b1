/*
 * Edits a level's board and queue columns in place. Board operations first resolve their
 * coordinates through CellOrLog or CounterOrLog and stop on null, so a bad position costs a log
 * line and no change. The default object type then decides whether a new object replaces the
 * cell's content or joins its stack. The cells and both counter arrays must keep the same
 * dimensions as gridSize, which is why ResizeGridCells rebuilds them together. Queue operations
 * work on a list given by the caller and also store the edited column in TargetQueue, except the
 * overloads that find a stack by grid index.
 */
#include "game/level_data.h"

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "game/hidden_object_data.h"
#include "game/locked_object_data.h"
#include "game/wall_object_data.h"

namespace tandrel::game {

using enums::LevelDataDefaultObjectType;

namespace {

// Each cell gets its own SingleObjectData, so editing one cell's object cannot show up in another.
GridCellData FreshCell(int x, int y) {
    GridCellData cell;
    cell.isActive = true;
    cell.index = {x, y};
    cell.basePlaceableData = std::make_shared<SingleObjectData>();
    return cell;
}

// True only when the cell was inactive and has just been switched on. Callers use that to end the
// operation there, so the first edit of an inactive cell revives it and the second one changes it.
// The object on the cell is left as it was.
bool Activate(GridCellData& cell) {
    if (cell.isActive) return false;
    cell.isActive = true;
    return true;
}

std::string Position(int x, int y) {
    // Appended piece by piece: "(" + std::string trips a false -Wrestrict in GCC 12 release builds.
    std::string text = "(";
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += ")";
    return text;
}

// Stacked mode: a cell without an object gets an empty stack; the new entry goes on a stack.
void AppendToCellStack(GridCellData& cell, std::shared_ptr<SingleObjectData> entry) {
    // Cells get a null object from RemoveGridCellStack once their last stack entry is gone, and
    // from RemoveHiddenObject.
    if (!cell.basePlaceableData) cell.basePlaceableData = std::make_shared<StackedObjectData>();
    if (auto* stack = dynamic_cast<StackedObjectData*>(cell.basePlaceableData.get())) {
        stack->stackList.push_back(std::move(entry));
    }
}

}  // namespace

LevelData::LevelData(engine::Int2 size, int targetQueueLength, int targetQueueDepth)
    : gridSize(size),
      gridData(size.x, size.y),
      verticalEmptyAreaData(size.x, size.y, 0),
      horizontalEmptyAreaData(size.x, size.y, 0) {
    for (int x = 0; x < gridData.GetLength(0); ++x) {
        for (int y = 0; y < gridData.GetLength(1); ++y) gridData(x, y) = FreshCell(x, y);
    }
    // A length of zero or below yields no columns, and a depth of zero or below yields empty
    // stacks.
    for (int column = 0; column < targetQueueLength; ++column) {
        auto stack = std::make_shared<StackedObjectData>(engine::Int2(0, 0));
        for (int entry = 0; entry < targetQueueDepth; ++entry) {
            // Entries are separate objects because RemoveQueueCellStack recolours them in place; a
            // shared one would change the whole column.
            stack->stackList.push_back(std::make_shared<SingleObjectData>());
        }
        TargetQueue.push_back(std::move(stack));
    }
}

// The silent look-up, for callers that treat an off-board position as normal. Don't keep the
// pointer across ResizeGridCells, which replaces the whole array.
GridCellData* LevelData::GetGridCellData(int x, int y) {
    return gridData.Contains(x, y) ? &gridData(x, y) : nullptr;
}

const GridCellData* LevelData::GetGridCellData(int x, int y) const {
    return gridData.Contains(x, y) ? &gridData(x, y) : nullptr;
}

// The logging look-up behind the cell edits; `operation` is the public method's name and appears
// in the message.
GridCellData* LevelData::CellOrLog(int x, int y, const char* operation) {
    GridCellData* cell = GetGridCellData(x, y);
    if (!cell) {
        engine::Log::Error(std::string("LevelData::") + operation + ": cell " + Position(x, y) +
                           " is off the board; nothing changed");
    }
    return cell;
}

std::int32_t* LevelData::CounterOrLog(int x, int y, bool isVertical, const char* operation) {
    // Taken by reference, so the pointer returned below addresses the stored counter and callers
    // can change it directly.
    auto& counters = isVertical ? verticalEmptyAreaData : horizontalEmptyAreaData;
    if (!counters.Contains(x, y)) {
        engine::Log::Error(std::string("LevelData::") + operation + ": cell " + Position(x, y) +
                           " is off the board; nothing changed");
        return nullptr;
    }
    return &counters(x, y);
}

bool LevelData::TryActivateCell(int x, int y) {
    GridCellData* cell = CellOrLog(x, y, "TryActivateCell");
    return cell && Activate(*cell);
}

void LevelData::SetGridCellStack(int x, int y, enums::ColorEnum colorEnum, enums::Direction direction,
                                 enums::ObjectType objectType) {
    GridCellData* cell = CellOrLog(x, y, "SetGridCellStack");
    if (!cell || Activate(*cell)) return;
    // Stacked mode uses only the colour; direction and object type are ignored.
    if (levelDataDefaultObjectType_ == LevelDataDefaultObjectType::Stacked) {
        auto entry = std::make_shared<SingleObjectData>();
        entry->colorEnum = colorEnum;
        AppendToCellStack(*cell, std::move(entry));
        return;
    }
    auto object = std::make_shared<SingleObjectData>();
    object->colorEnum = colorEnum;
    object->direction = direction;
    object->objectType = objectType;
    cell->basePlaceableData = std::move(object);
}

void LevelData::RemoveGridCellStack(int x, int y) {
    GridCellData* cell = CellOrLog(x, y, "RemoveGridCellStack");
    if (!cell) return;
    BasePlaceableData* object = cell->basePlaceableData.get();
    // An active cell with no object has nothing left to take away but its active flag. A stack of
    // two therefore needs three calls to switch the cell off: two entries, one entry, no object,
    // inactive.
    if (!object) {
        cell->isActive = false;
        return;
    }
    if (auto* single = dynamic_cast<SingleObjectData*>(object)) {
        // The blank test comes first, since a blank object is the last stage before inactive. An
        // entrance wall with a type other than None loses its entrance flag on the first call,
        // becomes blank on the second and turns the cell inactive on the third.
        if (single->objectType == enums::ObjectType::None) {
            cell->isActive = false;
        } else if (auto* wall = dynamic_cast<WallObjectData*>(single); wall && wall->isEntrance) {
            wall->isEntrance = false;
        } else {
            cell->basePlaceableData = std::make_shared<SingleObjectData>();
        }
        return;
    }
    if (auto* stack = dynamic_cast<StackedObjectData*>(object); stack && stack->stackList.size() > 1) {
        stack->stackList.pop_back();
        return;
    }
    // Reached by a stack with one entry or none: the whole stack goes, so an empty one is not left
    // behind.
    cell->basePlaceableData.reset();
}

// Unlike SetGridCellStack, this does not look at the active flag: an inactive cell receives the
// object and stays inactive.
void LevelData::AddHiddenObject(int x, int y, enums::ColorEnum colorEnum, enums::Direction direction) {
    GridCellData* cell = CellOrLog(x, y, "AddHiddenObject");
    if (!cell) return;
    auto hidden = std::make_shared<HiddenObjectData>();
    hidden->colorEnum = colorEnum;
    hidden->direction = direction;
    if (levelDataDefaultObjectType_ == LevelDataDefaultObjectType::Stacked) {
        AppendToCellStack(*cell, std::move(hidden));
    } else {
        cell->basePlaceableData = std::move(hidden);
    }
}

void LevelData::RemoveHiddenObject(int x, int y) {
    // Leaves the cell with no object at all rather than a blank one, and keeps its active flag.
    if (GridCellData* cell = CellOrLog(x, y, "RemoveHiddenObject")) cell->basePlaceableData.reset();
}

void LevelData::AddLockedObject(int x, int y, enums::ColorEnum colorEnum, int lockCount) {
    // Tested before the position, so in Stacked mode even an off-board call returns without a log
    // line.
    if (levelDataDefaultObjectType_ == LevelDataDefaultObjectType::Stacked) return;
    GridCellData* cell = CellOrLog(x, y, "AddLockedObject");
    if (!cell) return;
    auto locked = std::make_shared<LockedObjectData>(lockCount);
    locked->colorEnum = colorEnum;
    cell->basePlaceableData = std::move(locked);
}

void LevelData::SetQueueCellStack(int x, int i, enums::ColorEnum color,
                                  std::vector<std::shared_ptr<BasePlaceableData>>& list) {
    // The sign is checked before the cast, because -1 as size_t would become a huge index.
    const bool inList = x >= 0 && static_cast<std::size_t>(x) < list.size();
    auto stack =
        inList ? std::dynamic_pointer_cast<StackedObjectData>(list[static_cast<std::size_t>(x)]) : nullptr;
    // The column must exist in both the given list and TargetQueue, which may differ in length.
    // Checking everything here, before the first write, keeps a refused call from changing either
    // one.
    if (!stack || i < 0 || static_cast<std::size_t>(i) >= stack->stackList.size() ||
        static_cast<std::size_t>(x) >= TargetQueue.size()) {
        engine::Log::Error("LevelData::SetQueueCellStack: queue column " + std::to_string(x) +
                           " has no entry " + std::to_string(i) + "; nothing changed");
        return;
    }
    // A new object replaces the entry, so anyone still holding the old one keeps its old colour.
    auto entry = std::make_shared<SingleObjectData>();
    entry->colorEnum = color;
    stack->stackList[static_cast<std::size_t>(i)] = std::move(entry);
    // From here on the list and TargetQueue share the same stack object, and a later change to its
    // entries is seen through both.
    TargetQueue[static_cast<std::size_t>(x)] = stack;
}

void LevelData::RemoveQueueCellStack(int x, int i, std::vector<std::shared_ptr<BasePlaceableData>>& list) {
    if (x < 0 || static_cast<std::size_t>(x) >= list.size()) {
        engine::Log::Error("LevelData::RemoveQueueCellStack: there is no queue column " + std::to_string(x) +
                           "; nothing changed");
        return;
    }
    // A shared copy rather than a reference: the list may be TargetQueue itself, and the
    // assignment at the end would then move an element onto itself.
    std::shared_ptr<BasePlaceableData> column = list[static_cast<std::size_t>(x)];
    if (!column) return;
    auto* stack = dynamic_cast<StackedObjectData*>(column.get());
    auto* single = dynamic_cast<SingleObjectData*>(column.get());
    if (!stack && !single) return;
    if (static_cast<std::size_t>(x) >= TargetQueue.size()) {
        engine::Log::Error("LevelData::RemoveQueueCellStack: TargetQueue has no column " + std::to_string(x) +
                           "; nothing changed");
        return;
    }
    // Only the colour is cleared, so the column keeps its length. An `i` outside the stack clears
    // nothing, yet the column is still stored in TargetQueue; for a single object `i` plays no
    // part.
    if (stack) {
        if (i >= 0 && static_cast<std::size_t>(i) < stack->stackList.size() &&
            stack->stackList[static_cast<std::size_t>(i)]) {
            stack->stackList[static_cast<std::size_t>(i)]->colorEnum = enums::ColorEnum::None;
        }
    } else {
        single->colorEnum = enums::ColorEnum::None;
    }
    TargetQueue[static_cast<std::size_t>(x)] = std::move(column);
}

namespace {

// Finds the entry for both grid-index overloads. The first stack with a matching gridIndex
// decides: if it lacks that entry the result is null, even if a later stack has the same index. A
// null entry also gives null, so callers report it as missing.
SingleObjectData* QueueEntryAt(int x, int y, int orderInList,
                               std::vector<std::shared_ptr<StackedObjectData>>& list) {
    for (auto& stack : list) {
        if (!stack || stack->gridIndex != engine::Int2(x, y)) continue;
        if (orderInList < 0 || static_cast<std::size_t>(orderInList) >= stack->stackList.size())
            return nullptr;
        return stack->stackList[static_cast<std::size_t>(orderInList)].get();
    }
    return nullptr;
}

}  // namespace

void LevelData::SetQueueCellStack(int x, int y, int orderInList, enums::ColorEnum colorEnum,
                                  std::vector<std::shared_ptr<StackedObjectData>>& list) {
    if (SingleObjectData* entry = QueueEntryAt(x, y, orderInList, list)) {
        entry->colorEnum = colorEnum;
        return;
    }
    engine::Log::Error("LevelData::SetQueueCellStack: no stack at " + Position(x, y) + " has an entry " +
                       std::to_string(orderInList) + "; nothing changed");
}

void LevelData::RemoveQueueCellStack(int x, int y, int orderInList,
                                     std::vector<std::shared_ptr<StackedObjectData>>& list) {
    if (SingleObjectData* entry = QueueEntryAt(x, y, orderInList, list)) {
        entry->colorEnum = enums::ColorEnum::None;
        return;
    }
    engine::Log::Error("LevelData::RemoveQueueCellStack: no stack at " + Position(x, y) + " has an entry " +
                       std::to_string(orderInList) + "; nothing changed");
}

// A size of zero is accepted and gives an empty board.
void LevelData::ResizeGridCells(engine::Int2 newGridSize, bool expandDown, bool expandLeft) {
    if (newGridSize.x < 0 || newGridSize.y < 0) {
        engine::Log::Error("LevelData::ResizeGridCells: size " + Position(newGridSize.x, newGridSize.y) +
                           " is negative; nothing changed");
        return;
    }
    const int oldWidth = gridData.GetLength(0);
    const int oldHeight = gridData.GetLength(1);
    const int width = newGridSize.x;
    const int height = newGridSize.y;
    gridSize = newGridSize;
    // The offset from a new coordinate to the old one. Growing from 3 to 5 columns on the left
    // gives dx = -2: new columns 0 and 1 map to -2 and -1 and are filled fresh, while new column 2
    // takes old column 0. Shrinking from 5 to 3 gives dx = 2, which drops old columns 0 and 1.
    const int dx = expandLeft ? oldWidth - width : 0;
    const int dy = expandDown ? oldHeight - height : 0;

    RectArray<GridCellData> cells(width, height);
    RectArray<std::int32_t> vertical(width, height, 0);
    RectArray<std::int32_t> horizontal(width, height, 0);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const int oldX = x + dx;
            const int oldY = y + dy;
            if (gridData.Contains(oldX, oldY)) {
                // Moving is possible because the offset is constant, so each old cell is taken at
                // most once. Its stored index must then be rewritten to match the new place.
                cells(x, y) = std::move(gridData(oldX, oldY));
                cells(x, y).index = {x, y};
                vertical(x, y) = verticalEmptyAreaData(oldX, oldY);
                horizontal(x, y) = horizontalEmptyAreaData(oldX, oldY);
            } else {
                // The counters of a fresh cell keep the 0 they were created with.
                cells(x, y) = FreshCell(x, y);
            }
        }
    }
    gridData = std::move(cells);
    verticalEmptyAreaData = std::move(vertical);
    horizontalEmptyAreaData = std::move(horizontal);
}

// Lets the list resizers reject a negative size before casting it to size_t, where it would turn
// into an enormous length.
void LevelData::CheckNotNegative(const char* argument, int value) {
    if (value < 0) {
        throw std::out_of_range(std::string(argument) + " is " + std::to_string(value) +
                                "; it must not be negative");
    }
}

void LevelData::CheckListMode(LevelDataDefaultObjectType typeOfListObjects) {
    if (typeOfListObjects != LevelDataDefaultObjectType::Single &&
        typeOfListObjects != LevelDataDefaultObjectType::Stacked) {
        throw std::out_of_range("typeOfListObjects is " +
                                std::to_string(static_cast<int>(typeOfListObjects)) +
                                "; a list holds only Single or Stacked objects");
    }
}

// All or nothing, so the caller never acts on part of an area. From (2, 1) with size (2, 2) the
// order is (2, 1), (2, 2), (3, 1), (3, 2). A size of zero or below in either direction gives an
// empty list, not nullopt.
std::optional<std::vector<GridCellData*>> LevelData::GetCellsInArea(engine::Int2 startCellCoordinates,
                                                                    engine::Int2 blockedAreaSize) {
    std::vector<GridCellData*> cells;
    for (int x = startCellCoordinates.x; x < startCellCoordinates.x + blockedAreaSize.x; ++x) {
        for (int y = startCellCoordinates.y; y < startCellCoordinates.y + blockedAreaSize.y; ++y) {
            GridCellData* cell = GetGridCellData(x, y);
            if (!cell) return std::nullopt;
            cells.push_back(cell);
        }
    }
    return cells;
}

void LevelData::TryToLockGridCellsInArea(int x, int y, engine::Int2 blockedAreaSize, int /*blockAmount*/) {
    GridCellData* corner = CellOrLog(x, y, "TryToLockGridCellsInArea");
    if (!corner || Activate(*corner)) return;
    auto cells = GetCellsInArea({x, y}, blockedAreaSize);
    // An area that leaves the board is dropped without a log line; only a bad corner is reported.
    if (!cells) return;
    // The corner belongs to the area, so a repeated call with the same corner finds it inactive
    // and switches just that one cell back on.
    for (GridCellData* cell : *cells) cell->isActive = false;
}

void LevelData::SetEmptyAreaNumber(int x, int y, bool isVertical) {
    std::int32_t* counter = CounterOrLog(x, y, isVertical, "SetEmptyAreaNumber");
    // A counter at the limit stays there rather than wrapping round.
    if (counter && *counter < std::numeric_limits<std::int32_t>::max()) ++*counter;
}

void LevelData::RemoveEmptyAreaNumber(int x, int y, bool isVertical) {
    std::int32_t* counter = CounterOrLog(x, y, isVertical, "RemoveEmptyAreaNumber");
    // Counters may go below zero; the test only stops the decrement from overflowing at the
    // smallest 32-bit value.
    if (counter && *counter > std::numeric_limits<std::int32_t>::min()) --*counter;
}

}  // namespace tandrel::game
