// Wire shapes for looking at the level while developing: boxes, spheres and prisms drawn as
// debug lines for one frame. A shape with too few segments to have an outline draws nothing.
#pragma once

#include "engine/math/math.h"

namespace tandrel::game {

class DebugDraw {
public:
    static void Box(engine::Vec3 center, engine::Vec3 halfExtents, engine::Quat rotation,
                    engine::Color color);
    static void Sphere(engine::Vec3 center, float radius, engine::Color color, int longitudeSegments,
                       int latitudeSegments);
    static void Prism(engine::Vec3 baseCenter, engine::Vec3 direction, float radius, float height,
                      engine::Color color, int segments);
};

}  // namespace tandrel::game
