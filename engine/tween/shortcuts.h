// Tween shortcuts for transforms: move, rotate, look at, scale, punch, shake and jump. Each
// targets the transform (KillTweensOf(&transform) finds it) and dies with its object.
// Other areas add their own shortcuts the same way, on To<T> and SetTarget / SetLink.
#pragma once

#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace engine::tween {

enum class RotateMode : std::uint8_t {
    Fast,           // the short way to the end rotation
    FastBeyond360,  // angle by angle, so 360 degrees is a full turn
};

// World position.
Tween MoveTo(Transform& t, const Vec3& end, float duration);
Tween MoveX(Transform& t, float end, float duration);
Tween MoveY(Transform& t, float end, float duration);
Tween MoveZ(Transform& t, float end, float duration);
// Local position.
Tween LocalMoveTo(Transform& t, const Vec3& end, float duration);
Tween LocalMoveX(Transform& t, float end, float duration);
Tween LocalMoveY(Transform& t, float end, float duration);
Tween LocalMoveZ(Transform& t, float end, float duration);

// World rotation to Euler angles in degrees. Relative (SetRelative) turns by the angles
// given, whatever the mode: +360 about z is a full turn.
Tween RotateTo(Transform& t, const Vec3& eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotateTo(Transform& t, const Vec3& eulerDegrees, float duration,
                    RotateMode mode = RotateMode::Fast);
// Turns the short way until the forward axis points at `worldPoint` (fixed when it starts).
Tween LookAtTween(Transform& t, const Vec3& worldPoint, float duration, const Vec3& up = Vec3(0, 1, 0));

// Local scale.
Tween ScaleTo(Transform& t, const Vec3& end, float duration);
Tween ScaleTo(Transform& t, float uniformEnd, float duration);
Tween ScaleX(Transform& t, float end, float duration);
Tween ScaleY(Transform& t, float end, float duration);
Tween ScaleZ(Transform& t, float end, float duration);

// Scale pushed by `punch` and swinging back to where it was: `vibrato` swings, the swings
// back reaching `elasticity` (0..1) of the way past the rest value. Ends at the rest value.
Tween PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
// Local position shaken around its rest value: `vibrato` moves per second, each turning up to
// `randomness` degrees away from straight back; with `fadeOut` the moves shrink to nothing.
// Ends at the rest value.
Tween ShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
// Hops to `end` in `jumps` arcs rising `power` above the straight line. Ends at `end`.
Tween JumpTo(Transform& t, const Vec3& end, float power, int jumps, float duration);
Tween LocalJumpTo(Transform& t, const Vec3& end, float power, int jumps, float duration);

}  // namespace engine::tween
