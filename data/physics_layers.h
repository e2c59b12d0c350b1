// The game's physics layers and the tags it compares, named once for every scene. Bus cells'
// colliders lie on "Bus" (the finger's pick ray sees only them), board cells' colliders on
// "Grid" (the downward snap ray sees only them). Everything else stays on the default layer.
#pragma once

namespace tandrel::data {

class PhysicsLayers {
public:
    static constexpr int Bus = 8;
    static constexpr int Grid = 9;
    // Tag of a bus's body collider and of each bus cell's collider.
    static constexpr const char* BusTag = "Bus";
    static constexpr const char* BusColliderTag = "BusCollider";

    // Names the layers; every scene builder calls it before it makes colliders.
    static void Register();
    static int BusMask() { return 1 << Bus; }
    static int GridMask() { return 1 << Grid; }
};

}  // namespace tandrel::data
