// The road around the board: one ordered list of tiles, both ends of which lead on to the
// loading slots. A bus that leaves through a gate not facing the slots drives from the tile
// nearest to it along the road to the nearer end. Keep-first: a second road stays alive,
// unregistered.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/single_instance.h"
#include "engine/math/math.h"
#include "game/outer_way.h"

namespace tandrel {

class OuterWayManager : public engine::Behaviour, public engine::SingleInstance<OuterWayManager> {
public:
    // The tiles in order along the road, from one end (element 0) to the other.
    std::vector<engine::Ref<OuterWay>> outerWayPositions;

    // The tile nearest to a world position (the earliest of equally near ones); none on an
    // empty road.
    OuterWay* GetNearestOuterWay(const engine::Vec3& position) const;
    // The road end nearer to the tile by its place in the list; none on an empty road.
    OuterWay* GetNearestExit(const OuterWay* startPos) const;
    // The tiles' objects from `start` to `exit`, both included, in walking order; empty (with
    // an error in the log) when either is not on the road.
    std::vector<engine::Ref<engine::GameObject>> GetExitFromOuterWay(const OuterWay* start,
                                                                     const OuterWay* exit) const;
    OuterWay* GetOuterWayByGridIndex(engine::Int2 gridIndex) const;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    int IndexOf(const OuterWay* tile) const;
};

}  // namespace tandrel
