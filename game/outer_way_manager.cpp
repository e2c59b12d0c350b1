/*
 * Turns a world position into a drive along the road in three steps: the nearest tile, the road
 * end for that tile, and the run of tiles between the two. The last two steps go by places in
 * outerWayPositions, not by distance, so the order of that list decides the route.
 */
#include "game/outer_way_manager.h"

#include "engine/core/log.h"

namespace tandrel {

void OuterWayManager::Awake() {
    RegisterKeepFirst(this);
}

int OuterWayManager::IndexOf(const OuterWay* tile) const {
    // Without this test a null tile would match the first entry whose object is gone.
    if (!tile) return -1;
    for (std::size_t i = 0; i < outerWayPositions.size(); ++i)
        if (outerWayPositions[i].Get() == tile) return static_cast<int>(i);
    return -1;
}

OuterWay* OuterWayManager::GetNearestOuterWay(const engine::Vec3& position) const {
    OuterWay* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& ref : outerWayPositions) {
        OuterWay* tile = ref.Get();
        if (!tile) continue;
        float d = glm::distance(tile->transform().position(), position);
        // Only a strictly nearer tile replaces the best, so the earliest of a tie wins.
        if (!best || d < bestDistance) {
            best = tile;
            bestDistance = d;
        }
    }
    return best;
}

OuterWay* OuterWayManager::GetNearestExit(const OuterWay* startPos) const {
    if (outerWayPositions.empty()) return nullptr;
    int n = static_cast<int>(outerWayPositions.size());
    // With 6 tiles, place 2 has 2 tiles before it and 3 after, so it goes to the front; place 3
    // compares 3 < 2 and goes to the back.
    int i = IndexOf(startPos);
    // The middle tile of an odd road goes to the last end.
    return i < n - 1 - i ? outerWayPositions.front().Get() : outerWayPositions.back().Get();
}

std::vector<engine::Ref<engine::GameObject>> OuterWayManager::GetExitFromOuterWay(
    const OuterWay* start, const OuterWay* exit) const {
    std::vector<engine::Ref<engine::GameObject>> path;
    int from = IndexOf(start);
    int to = IndexOf(exit);
    if (from < 0 || to < 0) {
        engine::Log::Error("Start or exit position not found in outerWayPositions.");
        return path;
    }
    // From 4 to 2 the path is 4, 3, 2; equal places give that one tile.
    int step = to < from ? -1 : 1;
    for (int i = from;; i += step) {
        path.emplace_back(&outerWayPositions[static_cast<std::size_t>(i)]->gameObject());
        if (i == to) break;
    }
    return path;
}

OuterWay* OuterWayManager::GetOuterWayByGridIndex(engine::Int2 gridIndex) const {
    for (const auto& ref : outerWayPositions)
        if (OuterWay* tile = ref.Get(); tile && tile->gridIndex == gridIndex) return tile;
    return nullptr;
}

}  // namespace tandrel
