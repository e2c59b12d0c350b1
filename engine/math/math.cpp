/*
 * Implements rotation, angle, smoothing and rounding helpers over GLM. The functions hold no state
 * of their own; the SmoothDamp family keeps its motion in the caller's velocity, which must be
 * passed back on every step. Angles go in and out as degrees. Some functions build on others:
 * RotateTowards measures with Angle before calling SlerpUnclamped, and SmoothDampAngle picks the
 * short way with DeltaAngle before the scalar SmoothDamp.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <limits>

namespace engine::math {

Quat AngleAxis(float degrees, const Vec3& axis) {
    // The axis need not be unit length, but must not be zero: normalising that divides by zero.
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quat Euler(const Vec3& d) {
    Quat qx = glm::angleAxis(d.x * kDeg2Rad, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(d.y * kDeg2Rad, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(d.z * kDeg2Rad, Vec3(0, 0, 1));
    return qy * qx * qz;
}

float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -90 stays -90 and is lifted to 270, while 725 gives 5.
    if (r < 0) r += 360.0f;
    // fmod of a tiny negative can round back up to exactly 360; and -0 reads as 0.
    if (r >= 360.0f || r == 0.0f) r = 0.0f;
    return r;
}

Vec3 ToEuler(const Quat& qIn) {
    // In double: near the poles y and z come from small entries, and float would lose them.
    glm::dquat q = glm::normalize(glm::dquat(qIn.w, qIn.x, qIn.y, qIn.z));
    glm::dmat3 m = glm::mat3_cast(q);
    // m[col][row]; with R = Ry * Rx * Rz, row 1 is (cos x sin z, cos x cos z, -sin x).
    auto at = [&](int r, int c) { return m[c][r]; };
    double sx = -at(1, 2);
    double cx = std::sqrt(at(1, 0) * at(1, 0) + at(1, 1) * at(1, 1));
    // cx is never negative, so x lies in -90 to 90 before wrapping; a pitch of -30 comes out as
    // 330.
    double x = std::atan2(sx, cx);
    double y, z;
    if (cx > 1e-6) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // At a pole only the sum (or difference) of y and z counts: put the whole turn on y.
        z = 0.0;
        // With z at 0, column 0 of the matrix is (cos y, 0, -sin y), which still gives y when cos
        // x is near 0.
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    constexpr double kToDeg = 180.0 / 3.14159265358979323846;
    return {Wrap360(static_cast<float>(x * kToDeg)), Wrap360(static_cast<float>(y * kToDeg)),
            Wrap360(static_cast<float>(z * kToDeg))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    float len = glm::length(forward);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 z = forward / len;
    Vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Forward parallel to up: any perpendicular will do.
        x = glm::cross(std::fabs(z.y) < 0.99f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), z);
    }
    x = glm::normalize(x);
    Vec3 y = glm::cross(z, x);
    Mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quat& a, const Quat& b) {
    // From the relative rotation's sine and cosine halves: exact for small angles too, where
    // an arc cosine of the dot product loses everything under a few tenths of a degree.
    Quat r = glm::conjugate(a) * b;
    float s = glm::length(Vec3(r.x, r.y, r.z));
    // q and -q are the same rotation, so the absolute w keeps the result in 0 to 180.
    return 2.0f * std::atan2(s, std::fabs(r.w)) * kRad2Deg;
}

float Angle(const Vec3& a, const Vec3& b) {
    if (glm::dot(a, a) * glm::dot(b, b) < 1e-30f) return 0.0f;
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kRad2Deg;
}

Quat SlerpUnclamped(const Quat& a, const Quat& bIn, float t) {
    Quat b = bIn;
    float cosTheta = glm::dot(a, b);
    // Flipping the sign of b keeps its rotation but picks the shorter of the two arcs.
    if (cosTheta < 0) {
        b = -b;
        cosTheta = -cosTheta;
    }
    // sin(angle) goes to 0 as the rotations meet, and the weights below divide by it, so a
    // normalised linear blend takes over.
    if (cosTheta > 1.0f - 1e-6f)
        return glm::normalize(
            Quat(glm::mix(a.w, b.w, t), glm::mix(a.x, b.x, t), glm::mix(a.y, b.y, t), glm::mix(a.z, b.z, t)));
    float angle = std::acos(cosTheta);
    float s = std::sin(angle);
    float wa = std::sin((1 - t) * angle) / s, wb = std::sin(t * angle) / s;
    return glm::normalize(
        Quat(a.w * wa + b.w * wb, a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // 90 degrees apart with a limit of 30 gives t = 1/3; the cap at 1 stops at the goal, and a
    // negative limit turns away from it.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quat Nlerp(const Quat& a, const Quat& bIn, float t) {
    t = Clamp01(t);
    Quat b = glm::dot(a, bIn) < 0 ? -bIn : bIn;
    Quat r(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    return glm::normalize(r);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // A far target is replaced by one at most maxChange away, which bounds the speed; originalTo
    // keeps the real one for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    // From 0 towards 10 with velocity 0, smoothTime 1 and dt 0.1: omega is 2, exp about 0.819,
    // temp -2, so output is about 0.17 and velocity about 3.28.
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0.0f;
    }
    return output;
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& targetIn, Vec3& velocity, float smoothTime, float maxSpeed,
                float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - targetIn;
    Vec3 originalTo = targetIn;
    float maxChange = maxSpeed * smoothTime;
    float sqrLen = glm::dot(change, change);
    // Limits the length rather than each component, so the direction of travel stays.
    if (sqrLen > maxChange * maxChange) change = change / std::sqrt(sqrLen) * maxChange;
    Vec3 target = current - change;
    Vec3 temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    Vec3 output = target + (change + temp) * exp;
    if (glm::dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : Vec3(0);
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float dt) {
    // From 350 to 10 the target becomes 370, so the result can leave [0, 360).
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, dt);
}

bool Approximately(float a, float b) {
    // The kEpsilon floor lets 0 match 0 in spite of the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

bool ApproxEqual(const Vec3& a, const Vec3& b, float tolerance) {
    return glm::length(a - b) <= tolerance;
}
bool ApproxEqual(const Quat& a, const Quat& b, float toleranceDegrees) {
    return Angle(a, b) <= toleranceDegrees;
}

float RoundHalfToEven(float v) {
    float f = std::floor(v);
    float diff = v - f;
    if (diff > 0.5f) return f + 1.0f;
    if (diff < 0.5f) return f;
    // An exact half: 2.5 has floor 2 and stays 2, 3.5 has floor 3 and goes to 4.
    return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}
int RoundToInt(float v) {
    return static_cast<int>(RoundHalfToEven(v));
}
int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}

float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // From 10 to 350, Repeat gives 340, which becomes -20; exactly 180 stays positive.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    Vec3 d = target - current;
    float len = glm::length(d);
    // The zero test guards the division below when maxDistance is negative.
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}

Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Mat4 TRS(const Vec3& p, const Quat& r, const Vec3& s) {
    Mat4 m = glm::mat4_cast(r);
    // Scaling the columns puts scale before rotation, and translation comes last.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(p, 1.0f);
    return m;
}

}  // namespace engine::math
