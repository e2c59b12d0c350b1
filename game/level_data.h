// A level description: the board's cells with what stands on them, two per-cell counters of
// empty areas, and the passenger-queue columns, with the editing operations of the level editor.
// Play does not use it (levels come from the level files and the scene builder).
// x and y address cell (x, y) of gridData; a position off the board is logged and ignored.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "data/enums.h"
#include "engine/math/math.h"
#include "game/base_placeable_data.h"
#include "game/grid_cell_data.h"
#include "game/rect_array.h"
#include "game/single_object_data.h"
#include "game/stacked_object_data.h"

namespace tandrel::game {

class LevelData {
public:
    // A gridSize.x by gridSize.y board of active cells, each with a blank SingleObjectData, and
    // targetQueueLength queue columns of targetQueueDepth blank entries each.
    LevelData(engine::Int2 gridSize, int targetQueueLength, int targetQueueDepth);

    // Columns (x) and rows (y).
    engine::Int2 gridSize{0, 0};
    RectArray<GridCellData> gridData;
    RectArray<std::int32_t> verticalEmptyAreaData;
    RectArray<std::int32_t> horizontalEmptyAreaData;
    // One StackedObjectData per queue column; its stack lists the column's passenger colours.
    std::vector<std::shared_ptr<BasePlaceableData>> TargetQueue;

    // Single (one object per cell) or Stacked (a stack per cell); only a loaded description
    // can be Stacked.
    enums::LevelDataDefaultObjectType levelDataDefaultObjectType() const {
        return levelDataDefaultObjectType_;
    }

    // None outside the board.
    GridCellData* GetGridCellData(int x, int y);
    const GridCellData* GetGridCellData(int x, int y) const;

    // Activates an inactive cell; true when it did.
    bool TryActivateCell(int x, int y);
    // On an inactive cell this only activates it.
    void SetGridCellStack(int x, int y, enums::ColorEnum colorEnum, enums::Direction direction,
                          enums::ObjectType objectType);
    // Takes one step back: a gate becomes a wall, an object becomes blank, a blank cell inactive,
    // a stack loses its top entry.
    void RemoveGridCellStack(int x, int y);
    void AddHiddenObject(int x, int y, enums::ColorEnum colorEnum, enums::Direction direction);
    void RemoveHiddenObject(int x, int y);
    void AddLockedObject(int x, int y, enums::ColorEnum colorEnum, int lockCount);

    // Queue column x, position i: a new entry of that colour; the column goes into TargetQueue.
    void SetQueueCellStack(int x, int i, enums::ColorEnum color,
                           std::vector<std::shared_ptr<BasePlaceableData>>& list);
    void RemoveQueueCellStack(int x, int i, std::vector<std::shared_ptr<BasePlaceableData>>& list);
    // The first stack of the list whose gridIndex is (x, y), entry orderInList.
    void SetQueueCellStack(int x, int y, int orderInList, enums::ColorEnum colorEnum,
                           std::vector<std::shared_ptr<StackedObjectData>>& list);
    void RemoveQueueCellStack(int x, int y, int orderInList,
                              std::vector<std::shared_ptr<StackedObjectData>>& list);

    // With expandLeft columns come and go on the left (low x), else on the right; with
    // expandDown rows come and go at the bottom (low y), else at the top.
    void ResizeGridCells(engine::Int2 newGridSize, bool expandDown, bool expandLeft);

    // Cuts the list to newWidth entries, or pads it with distinct new objects of the mode's kind
    // (none where T cannot hold that kind). A mode other than Single or Stacked, or a negative
    // width, throws std::out_of_range and changes nothing.
    template <class T>
    static void ResizeList(std::vector<std::shared_ptr<T>>& list, int newWidth,
                           enums::LevelDataDefaultObjectType typeOfListObjects);
    // ResizeList, then every stack in the list padded with blank entries or cut to newDepth.
    template <class T>
    static void ResizeTargetQueueList(std::vector<std::shared_ptr<T>>& list, int newWidth, int newDepth,
                                      enums::LevelDataDefaultObjectType typeOfListObjects);

    // An inactive corner (x, y) is only activated; otherwise the area of blockedAreaSize from
    // that corner becomes inactive, unless it leaves the board. blockAmount is not used.
    void TryToLockGridCellsInArea(int x, int y, engine::Int2 blockedAreaSize, int blockAmount);

    void SetEmptyAreaNumber(int x, int y, bool isVertical);
    // No lower limit.
    void RemoveEmptyAreaNumber(int x, int y, bool isVertical);

private:
    friend class LevelSaveSystem;
    LevelData() = default;

    // The cells of the area column by column, or none when any of them is off the board.
    std::optional<std::vector<GridCellData*>> GetCellsInArea(engine::Int2 startCellCoordinates,
                                                             engine::Int2 blockedAreaSize);
    // The cell, or none with an error naming the operation when (x, y) is off the board.
    GridCellData* CellOrLog(int x, int y, const char* operation);
    std::int32_t* CounterOrLog(int x, int y, bool isVertical, const char* operation);
    // Both throw std::out_of_range.
    static void CheckNotNegative(const char* argument, int value);
    static void CheckListMode(enums::LevelDataDefaultObjectType typeOfListObjects);

    enums::LevelDataDefaultObjectType levelDataDefaultObjectType_ = enums::LevelDataDefaultObjectType::Single;
};

template <class T>
void LevelData::ResizeList(std::vector<std::shared_ptr<T>>& list, int newWidth,
                           enums::LevelDataDefaultObjectType typeOfListObjects) {
    CheckNotNegative("newWidth", newWidth);
    const auto width = static_cast<std::size_t>(newWidth);
    if (list.size() > width) {
        // Shortening looks at no mode.
        list.resize(width);
        return;
    }
    CheckListMode(typeOfListObjects);
    while (list.size() < width) {
        if (typeOfListObjects == enums::LevelDataDefaultObjectType::Stacked) {
            if constexpr (std::is_convertible_v<StackedObjectData*, T*>) {
                list.push_back(std::make_shared<StackedObjectData>());
            } else {
                list.push_back(nullptr);
            }
        } else {
            if constexpr (std::is_convertible_v<SingleObjectData*, T*>) {
                list.push_back(std::make_shared<SingleObjectData>());
            } else {
                list.push_back(nullptr);
            }
        }
    }
}

template <class T>
void LevelData::ResizeTargetQueueList(std::vector<std::shared_ptr<T>>& list, int newWidth, int newDepth,
                                      enums::LevelDataDefaultObjectType typeOfListObjects) {
    CheckNotNegative("newDepth", newDepth);
    ResizeList(list, newWidth, typeOfListObjects);
    const auto depth = static_cast<std::size_t>(newDepth);
    for (auto& entry : list) {
        auto* stack = dynamic_cast<StackedObjectData*>(entry.get());
        if (!stack) continue;
        auto& entries = stack->stackList;
        if (entries.size() > depth) entries.resize(depth);
        while (entries.size() < depth) entries.push_back(std::make_shared<SingleObjectData>());
    }
}

}  // namespace tandrel::game
