#include "engine/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {

Plane::Plane(const Vec3& inNormal, const Vec3& inPoint)
    : normal(math::Normalized(inNormal)), distance(-glm::dot(normal, inPoint)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = glm::dot(ray.direction, normal);
    if (math::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = (-glm::dot(ray.origin, normal) - distance) / along;
    return enter > 0.0f;
}

namespace detail {

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();

// The times while something moves through a box: on each axis two projections overlap while
// |s - v t| < r, and the whole span is where every axis agrees.
struct Span {
    float enter = -kInf;
    float exit = kInf;
};

// Narrows the span by one axis; `entered` tells whether this axis set the entry. False once
// no time is left. Inclusive spans count touching as meeting (rays graze faces).
bool Narrow(Span& span, float s, float r, float v, bool inclusive, bool& entered) {
    entered = false;
    if (std::fabs(v) <= 1e-12f) return inclusive ? std::fabs(s) <= r : std::fabs(s) < r;
    float t0 = (s - r) / v;
    float t1 = (s + r) / v;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > span.enter) {
        span.enter = t0;
        entered = true;
    }
    span.exit = std::min(span.exit, t1);
    return inclusive ? span.enter <= span.exit : span.enter < span.exit;
}

// The result of a ray or sweep from its span: nothing when the box lies behind or beyond
// maxDistance; distance 0 with the reversed direction as normal for a start inside; else
// the entry, with the normal `entryNormal()` gives.
template <class Normal>
bool Finish(const Span& span, float maxDistance, const Vec3& direction, Normal&& entryNormal, Contact& out) {
    if (span.exit <= 0.0f) return false;
    if (span.enter <= 0.0f) {
        out.distance = 0.0f;
        out.normal = -direction;
        return true;
    }
    if (span.enter > maxDistance) return false;
    out.distance = span.enter;
    out.normal = entryNormal();
    return true;
}

// The separating-axis test of two boxes, the first moving along `dir` (zero for a static
// test), worked in the frame of the first box. Candidate axes: the three faces of each box
// and the nine cross products of their edges; cross products of (nearly) parallel edges
// are skipped, the face axes already separate those cases. Scaling an axis scales every
// projection on it alike, so the cross products need no normalising. False when the boxes
// never overlap; else the span and the axis of entry (kind 0: a face of `a`, 1: a face of
// `b`, 2: an edge pair) with its closing speed.
struct Sat {
    Span span;
    int kind = -1, i = 0, j = 0;
    float v = 0.0f;
};

bool SeparatingAxes(const Obb& a, const Vec3& dir, const Obb& b, Sat& out) {
    float R[3][3], absR[3][3];
    Vec3 between = b.center - a.center;
    float T[3], D[3];
    bool aligned = true;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(a.axis[i], b.axis[j]);
            absR[i][j] = std::fabs(R[i][j]);
            aligned = aligned && (absR[i][j] < 1e-6f || absR[i][j] > 1.0f - 1e-6f);
        }
        T[i] = glm::dot(between, a.axis[i]);
        D[i] = glm::dot(dir, a.axis[i]);
    }
    auto axis = [&](float s, float r, float v, int kind, int i, int j) {
        bool entered;
        bool open = Narrow(out.span, s, r, v, false, entered);
        if (entered) {
            out.kind = kind;
            out.i = i;
            out.j = j;
            out.v = v;
        }
        return open;
    };
    for (int i = 0; i < 3; ++i) {
        float rb = b.half.x * absR[i][0] + b.half.y * absR[i][1] + b.half.z * absR[i][2];
        if (!axis(T[i], a.half[i] + rb, D[i], 0, i, 0)) return false;
    }
    // Boxes turned alike (the board's quarter turns): the faces of `a` are those of `b`.
    if (aligned) return true;
    for (int j = 0; j < 3; ++j) {
        float ra = a.half.x * absR[0][j] + a.half.y * absR[1][j] + a.half.z * absR[2][j];
        float s = T[0] * R[0][j] + T[1] * R[1][j] + T[2] * R[2][j];
        float v = D[0] * R[0][j] + D[1] * R[1][j] + D[2] * R[2][j];
        if (!axis(s, ra + b.half[j], v, 1, 0, j)) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            if (1.0f - R[i][j] * R[i][j] < 1e-6f) continue;
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
            float rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
            float s = T[i2] * R[i1][j] - T[i1] * R[i2][j];
            float v = D[i2] * R[i1][j] - D[i1] * R[i2][j];
            if (!axis(s, ra + rb, v, 2, i, j)) return false;
        }
    }
    return true;
}
}  // namespace

Obb MakeObb(const Vec3& center, const Vec3& halfExtents, const Quat& orientation) {
    Obb b;
    b.center = center;
    b.axis[0] = orientation * Vec3(1, 0, 0);
    b.axis[1] = orientation * Vec3(0, 1, 0);
    b.axis[2] = orientation * Vec3(0, 0, 1);
    b.half = glm::abs(halfExtents);
    return b;
}

Bounds BoundsOf(const Obb& box) {
    Bounds out;
    out.center = box.center;
    for (int j = 0; j < 3; ++j) {
        out.extents[j] = std::fabs(box.axis[0][j]) * box.half.x + std::fabs(box.axis[1][j]) * box.half.y +
                         std::fabs(box.axis[2][j]) * box.half.z;
    }
    return out;
}

bool WorldAligned(const Obb& box) {
    for (const Vec3& a : box.axis)
        for (int j = 0; j < 3; ++j)
            if (float c = std::fabs(a[j]); c > 1e-6f && c < 1.0f - 1e-6f) return false;
    return true;
}

bool RayBox(const Vec3& origin, const Vec3& direction, const Obb& box, float maxDistance, Contact& out) {
    // Slabs in the box's own frame.
    Vec3 between = box.center - origin;
    Span span;
    int entry = 0;
    for (int i = 0; i < 3; ++i) {
        bool entered;
        if (!Narrow(span, glm::dot(box.axis[i], between), box.half[i], glm::dot(box.axis[i], direction), true,
                    entered))
            return false;
        if (entered) entry = i;
    }
    return Finish(
        span, maxDistance, direction,
        [&] { return glm::dot(box.axis[entry], direction) > 0 ? -box.axis[entry] : box.axis[entry]; }, out);
}

bool SweepBox(const Obb& moving, const Vec3& direction, const Obb& box, float maxDistance, Contact& out) {
    Sat sat;
    if (!SeparatingAxes(moving, direction, box, sat)) return false;
    return Finish(
        sat.span, maxDistance, direction,
        [&] {
            Vec3 l = sat.kind == 0   ? moving.axis[sat.i]
                     : sat.kind == 1 ? box.axis[sat.j]
                                     : glm::normalize(glm::cross(moving.axis[sat.i], box.axis[sat.j]));
            return sat.v > 0 ? -l : l;
        },
        out);
}

bool SweepBounds(const Bounds& moving, const Vec3& direction, const Bounds& box, float maxDistance,
                 Contact& out) {
    Span span;
    int entry = 0;
    for (int i = 0; i < 3; ++i) {
        bool entered;
        float r = moving.extents[i] + box.extents[i];
        if (!Narrow(span, box.center[i] - moving.center[i], r, direction[i], false, entered)) return false;
        if (entered) entry = i;
    }
    return Finish(
        span, maxDistance, direction,
        [&] {
            Vec3 n(0.0f);
            n[entry] = direction[entry] > 0 ? -1.0f : 1.0f;
            return n;
        },
        out);
}

bool BoxesOverlap(const Obb& a, const Obb& b) {
    Sat sat;
    return SeparatingAxes(a, Vec3(0.0f), b, sat);
}

Vec3 ClosestPoint(const Obb& box, const Vec3& p) {
    Vec3 rel = p - box.center;
    Vec3 q = box.center;
    for (int i = 0; i < 3; ++i)
        q += math::Clamp(glm::dot(rel, box.axis[i]), -box.half[i], box.half[i]) * box.axis[i];
    return q;
}

}  // namespace detail
}  // namespace engine::physics
