/*
 * Builds each wire shape from single line segments, all passed through one local helper to the
 * renderer's debug lines. Corner and rim points are computed afresh on every call and nothing is
 * kept between calls.
 */
#include "game/debug_draw.h"

#include <array>
#include <cmath>

#include "engine/render/render_registry.h"

namespace tandrel::game {

using engine::Vec3;

namespace {
void Line(const Vec3& a, const Vec3& b, const engine::Color& color) {
    engine::render::DebugDraw::Line(a, b, color);
}
}  // namespace

void DebugDraw::Box(Vec3 center, Vec3 halfExtents, engine::Quat rotation, engine::Color color) {
    const Vec3& h = halfExtents;
    // Corners 0 to 3 go round the bottom face and 4 to 7 round the top in the same order, so
    // corner 4 + i lies straight above corner i. The edge loop depends on this order.
    const std::array<Vec3, 8> local{Vec3(-h.x, -h.y, -h.z), Vec3(h.x, -h.y, -h.z), Vec3(h.x, -h.y, h.z),
                                    Vec3(-h.x, -h.y, h.z),  Vec3(-h.x, h.y, -h.z), Vec3(h.x, h.y, -h.z),
                                    Vec3(h.x, h.y, h.z),    Vec3(-h.x, h.y, h.z)};
    std::array<Vec3, 8> p;
    for (std::size_t i = 0; i < 8; ++i) p[i] = center + rotation * local[i];
    // Each pass draws a bottom edge, a top edge and an upright, 12 edges in four passes. At i = 3
    // the modulo leads back to corner 0 and closes both rings.
    for (std::size_t i = 0; i < 4; ++i) {
        Line(p[i], p[(i + 1) % 4], color);
        Line(p[4 + i], p[4 + (i + 1) % 4], color);
        Line(p[i], p[4 + i], color);
    }
}

void DebugDraw::Sphere(Vec3 center, float radius, engine::Color color, int longitudeSegments,
                       int latitudeSegments) {
    // Without a segment either way there is no outline, and the steps would divide by zero.
    if (longitudeSegments < 1 || latitudeSegments < 1) return;
    const float latStep = engine::math::kPi / static_cast<float>(latitudeSegments);
    const float lonStep = 2.0f * engine::math::kPi / static_cast<float>(longitudeSegments);
    auto point = [&](float theta, float phi) {
        return center + Vec3(radius * std::sin(theta) * std::cos(phi), radius * std::cos(theta),
                             radius * std::sin(theta) * std::sin(phi));
    };
    // Rings run from pole to pole inclusive, while the lines down to the next ring stop one short.
    // With 8 by 4 segments that is 40 ring lines and 32 meridian lines; the first and last rings
    // shrink to the poles.
    for (int i = 0; i <= latitudeSegments; ++i) {
        for (int j = 0; j < longitudeSegments; ++j) {
            const float theta = static_cast<float>(i) * latStep;
            const float phi = static_cast<float>(j) * lonStep;
            const Vec3 p = point(theta, phi);
            if (i < latitudeSegments) Line(p, point(theta + latStep, phi), color);
            Line(p, point(theta, phi + lonStep), color);
        }
    }
}

void DebugDraw::Prism(Vec3 baseCenter, Vec3 direction, float radius, float height, engine::Color color,
                      int segments) {
    // Fewer than one side is no prism, and the turn per side would divide by zero.
    if (segments < 1) return;
    const Vec3 axis = engine::math::Normalized(direction) * height;
    // The spoke must be perpendicular to the axis. A vertical axis has no cross product with world
    // up, so world x is used instead: direction (0, 1, 0) gives a spoke along -z.
    Vec3 spoke = engine::math::Normalized(glm::cross(axis, Vec3(0, 1, 0))) * radius;
    if (glm::dot(spoke, spoke) < 1e-10f)
        spoke = engine::math::Normalized(glm::cross(axis, Vec3(1, 0, 0))) * radius;
    Vec3 bottom = baseCenter + spoke;
    Vec3 top = bottom + axis;
    for (int i = 1; i <= segments; ++i) {
        // The angle is measured from the first spoke, not added up: six segments give 60, 120 and
        // so on to 360, where the last side meets the first.
        const float degrees = 360.0f / static_cast<float>(segments) * static_cast<float>(i);
        // A zero axis (no direction or no height) has nothing to turn about.
        const Vec3 turned = glm::dot(axis, axis) > 0 ? engine::math::AngleAxis(degrees, axis) * spoke : spoke;
        const Vec3 b = baseCenter + turned;
        const Vec3 t = b + axis;
        Line(bottom, b, color);
        Line(top, t, color);
        Line(b, t, color);
        bottom = b;
        top = t;
    }
}

}  // namespace tandrel::game
