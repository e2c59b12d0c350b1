/*
 * Builds ready-made tweens that move, turn, scale, punch, shake or bounce a Transform. Each public
 * function picks a getter and setter pair and passes it to a helper, which fills a tween core;
 * ForTransform then ties the core to the transform, registers it and wraps it in a handle.
 * Rotations and shapes read their start value in OnStart, not when they are built, so they begin
 * from wherever the transform is by then. The closures hold a plain pointer to the Transform, and
 * ReleaseClosures drops them.
 */
#include "engine/tween/shortcuts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine::tween {

namespace {

// Rotation from a start rotation: the short way (quaternions) or angle by angle (Euler).
class RotationTween final : public detail::TweenCore {
public:
    std::function<Quat()> getter;
    std::function<void(const Quat&)> setter;
    // The end angles or, when the tween is relative, the angles to add to the start.
    Vec3 endEuler{0.0f};
    RotateMode mode = RotateMode::Fast;
    std::function<Quat()> resolveEnd;  // an end known only at the start (look-at)

protected:
    void OnStart() override {
        startQ_ = getter();
        // An end resolved at the start wins over both relative and mode.
        if (resolveEnd) {
            byAngles_ = false;
            endQ_ = resolveEnd();
        } else if (relative || mode == RotateMode::FastBeyond360) {
            // Angles keep whole turns that a quaternion loses. From 0 to 720 about one axis,
            // change_ is 720 and the object spins twice, while the quaternion for 720 equals the
            // one for 0 and gives no turn.
            byAngles_ = true;
            startE_ = math::ToEuler(startQ_);
            change_ = relative ? endEuler : endEuler - startE_;
        } else {
            byAngles_ = false;
            endQ_ = math::Euler(endEuler);
        }
    }
    void Render(int loop, float fraction) override {
        float e = Eased(loop, fraction);
        if (byAngles_) {
            Vec3 from = startE_;
            // Each loop starts where the last one ended: with a change of 90, halfway through loop
            // 2 the angle is the start plus 180 plus 45.
            if (loopType == LoopType::Incremental) from += change_ * static_cast<float>(loop);
            setter(math::Euler(from + change_ * e));
        } else {
            // Unclamped, so that eases which leave 0..1, such as Back, can swing past the end
            // rotation.
            setter(math::SlerpUnclamped(startQ_, endQ_, e));
        }
    }
    // Uses what OnStart worked out, so it has a meaning only after OnStart has run.
    float Distance() const override { return byAngles_ ? glm::length(change_) : math::Angle(startQ_, endQ_); }
    void ReleaseClosures() override {
        // Frees whatever the closures captured. Render must not run after this, as calling an
        // empty std::function throws.
        TweenCore::ReleaseClosures();
        getter = nullptr;
        setter = nullptr;
        resolveEnd = nullptr;
    }

private:
    bool byAngles_ = false;
    Quat startQ_{1, 0, 0, 0};
    Quat endQ_{1, 0, 0, 0};
    Vec3 startE_{0.0f};
    Vec3 change_{0.0f};
};

// A vector that moves along a shape around its rest value (punch, shake, jump).
class ShapeTween final : public detail::TweenCore {
public:
    std::function<Vec3()> getter;
    std::function<void(const Vec3&)> setter;
    // Prepares the shape from the rest value (random moves, the end of a jump).
    std::function<void(const Vec3& rest)> prepare;
    // The value at eased time u (0..1).
    std::function<Vec3(const Vec3& rest, float u)> shape;

protected:
    void OnStart() override {
        // Read once. Every later value is computed from this rest value, not from the current one,
        // so rounding does not build up over the steps, but changes made to the property by other
        // code meanwhile are overwritten.
        rest_ = getter();
        if (prepare) prepare(rest_);
    }
    void Render(int loop, float fraction) override { setter(shape(rest_, Eased(loop, fraction))); }
    void ReleaseClosures() override {
        TweenCore::ReleaseClosures();
        getter = nullptr;
        setter = nullptr;
        prepare = nullptr;
        shape = nullptr;
    }

private:
    Vec3 rest_{0.0f};
};

Tween ForTransform(const std::shared_ptr<detail::TweenCore>& core, Transform& t) {
    core->target = &t;
    core->link = t.gameObject().Control();
    detail::Register(core);
    return Tween(core);
}

// T has to be named by the caller, because it cannot be deduced from a lambda passed as a
// std::function.
template <class T>
Tween TransformTo(Transform& t, std::function<T()> getter, std::function<void(const T&)> setter, const T& end,
                  float duration) {
    auto core = std::make_shared<detail::ValueTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = end;
    core->duration = duration;
    return ForTransform(core, t);
}

// One axis of a vector property, leaving the other two as they are at each step.
Tween AxisTo(Transform& t, Vec3 (*get)(const Transform&), void (*set)(Transform&, const Vec3&), int axis,
             float end, float duration) {
    Transform* tr = &t;
    return TransformTo<float>(
        t, [tr, get, axis] { return get(*tr)[axis]; },
        [tr, get, set, axis](const float& v) {
            // The whole vector is read again at each step: with (1, 2, 3), axis 0 and a value of 5
            // it writes (5, 2, 3). This lets tweens on different axes of one property run
            // together.
            Vec3 p = get(*tr);
            p[axis] = v;
            set(*tr, p);
        },
        end, duration);
}

// These wrappers give position, local position and local scale the same plain function signature,
// so AxisTo, VectorTo and Shape can work on any of them through function pointers.
Vec3 GetPosition(const Transform& t) {
    return t.position();
}
void SetPosition(Transform& t, const Vec3& v) {
    t.SetPosition(v);
}
Vec3 GetLocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, const Vec3& v) {
    t.SetLocalPosition(v);
}
Vec3 GetLocalScale(const Transform& t) {
    return t.localScale();
}
void SetLocalScale(Transform& t, const Vec3& v) {
    t.SetLocalScale(v);
}

Tween VectorTo(Transform& t, Vec3 (*get)(const Transform&), void (*set)(Transform&, const Vec3&),
               const Vec3& end, float duration) {
    // Unlike AxisTo, this writes all three components, so next to an axis tween on the same
    // property the last one to write wins.
    Transform* tr = &t;
    return TransformTo<Vec3>(
        t, [tr, get] { return get(*tr); }, [tr, set](const Vec3& v) { set(*tr, v); }, end, duration);
}

Tween Rotation(Transform& t, bool local, const Vec3& euler, float duration, RotateMode mode) {
    auto core = std::make_shared<RotationTween>();
    Transform* tr = &t;
    // Getter and setter must use the same space; a local start written as a world rotation would
    // make the object jump under a rotated parent.
    if (local) {
        core->getter = [tr] { return tr->localRotation(); };
        core->setter = [tr](const Quat& q) { tr->SetLocalRotation(q); };
    } else {
        core->getter = [tr] { return tr->rotation(); };
        core->setter = [tr](const Quat& q) { tr->SetRotation(q); };
    }
    core->endEuler = euler;
    core->mode = mode;
    core->duration = duration;
    return ForTransform(core, t);
}

Tween Shape(Transform& t, Vec3 (*get)(const Transform&), void (*set)(Transform&, const Vec3&), float duration,
            std::function<void(const Vec3&)> prepare, std::function<Vec3(const Vec3&, float)> shape) {
    // The getter and setter decide which property is animated, while prepare and shape decide how.
    // prepare may be null when the shape needs nothing beyond the rest value.
    auto core = std::make_shared<ShapeTween>();
    Transform* tr = &t;
    core->getter = [tr, get] { return get(*tr); };
    core->setter = [tr, set](const Vec3& v) { set(*tr, v); };
    core->prepare = std::move(prepare);
    core->shape = std::move(shape);
    core->duration = duration;
    return ForTransform(core, t);
}

Tween Jump(Transform& t, bool local, const Vec3& end, float power, int jumps, float duration) {
    // Fewer than one jump counts as one, so the arc always has at least one hop.
    int n = std::max(1, jumps);
    return Shape(t, local ? GetLocalPosition : GetPosition, local ? SetLocalPosition : SetPosition, duration,
                 nullptr, [end, power, n](const Vec3& rest, float u) {
                     // s counts hops and f is the progress within the current one. With 2 jumps
                     // and u = 0.25, s and f are 0.5 and the arc factor is 4 * 0.5 * 0.5 = 1, so
                     // the hop peaks at power above the straight line. An ease that overshoots 1
                     // carries on along that line without starting another hop.
                     float s = u * static_cast<float>(n);
                     float f = s - std::floor(s);
                     // The last hop lands exactly: at u = 1 the arc is back at 0.
                     if (u >= 1.0f) f = 0.0f;
                     Vec3 p = rest + (end - rest) * u;
                     p.y += power * 4.0f * f * (1.0f - f);
                     return p;
                 });
}

// A unit vector in a random direction.
Vec3 RandomDirection() {
    // Points are drawn in a cube and kept only inside the unit ball, so the cube's corners do not
    // make diagonal directions more likely. About half the draws pass, so running out of tries is
    // very rare.
    for (int i = 0; i < 16; ++i) {
        // One draw per statement: the order of a call's arguments differs between compilers, and
        // a seeded shake must move the same way on every build.
        float x = Random::Range(-1.0f, 1.0f);
        float y = Random::Range(-1.0f, 1.0f);
        float z = Random::Range(-1.0f, 1.0f);
        Vec3 v(x, y, z);
        float len = glm::length(v);
        // Very short vectors are refused too: dividing by a length near zero would give a poor
        // direction or none.
        if (len > 0.1f && len <= 1.0f) return v / len;
    }
    return Vec3(1, 0, 0);
}

}  // namespace

Tween MoveTo(Transform& t, const Vec3& end, float duration) {
    return VectorTo(t, GetPosition, SetPosition, end, duration);
}
Tween MoveX(Transform& t, float end, float duration) {
    return AxisTo(t, GetPosition, SetPosition, 0, end, duration);
}
Tween MoveY(Transform& t, float end, float duration) {
    return AxisTo(t, GetPosition, SetPosition, 1, end, duration);
}
Tween MoveZ(Transform& t, float end, float duration) {
    return AxisTo(t, GetPosition, SetPosition, 2, end, duration);
}

// The local variants write the position relative to the parent, so the object is still carried
// along when the parent moves during the tween.
Tween LocalMoveTo(Transform& t, const Vec3& end, float duration) {
    return VectorTo(t, GetLocalPosition, SetLocalPosition, end, duration);
}
Tween LocalMoveX(Transform& t, float end, float duration) {
    return AxisTo(t, GetLocalPosition, SetLocalPosition, 0, end, duration);
}
Tween LocalMoveY(Transform& t, float end, float duration) {
    return AxisTo(t, GetLocalPosition, SetLocalPosition, 1, end, duration);
}
Tween LocalMoveZ(Transform& t, float end, float duration) {
    return AxisTo(t, GetLocalPosition, SetLocalPosition, 2, end, duration);
}

Tween RotateTo(Transform& t, const Vec3& eulerDegrees, float duration, RotateMode mode) {
    return Rotation(t, false, eulerDegrees, duration, mode);
}
Tween LocalRotateTo(Transform& t, const Vec3& eulerDegrees, float duration, RotateMode mode) {
    return Rotation(t, true, eulerDegrees, duration, mode);
}

Tween LookAtTween(Transform& t, const Vec3& worldPoint, float duration, const Vec3& up) {
    // The zero angles are only a placeholder, since resolveEnd takes precedence in OnStart.
    Tween tween = Rotation(t, false, Vec3(0.0f), duration, RotateMode::Fast);
    Transform* tr = &t;
    // The cast relies on Rotation building a RotationTween. The end is computed once, when the
    // tween starts, from the position at that moment; later movement of the transform does not
    // change the aim.
    static_cast<RotationTween*>(tween.Core().get())->resolveEnd = [tr, worldPoint, up] {
        Vec3 d = worldPoint - tr->position();
        // A point at the transform's own position gives no direction, so the current rotation
        // becomes the end and nothing turns.
        return glm::length(d) < 1e-6f ? tr->rotation() : math::LookRotation(d, up);
    };
    return tween;
}

Tween ScaleTo(Transform& t, const Vec3& end, float duration) {
    return VectorTo(t, GetLocalScale, SetLocalScale, end, duration);
}
Tween ScaleTo(Transform& t, float uniformEnd, float duration) {
    return ScaleTo(t, Vec3(uniformEnd), duration);
}
Tween ScaleX(Transform& t, float end, float duration) {
    return AxisTo(t, GetLocalScale, SetLocalScale, 0, end, duration);
}
Tween ScaleY(Transform& t, float end, float duration) {
    return AxisTo(t, GetLocalScale, SetLocalScale, 1, end, duration);
}
Tween ScaleZ(Transform& t, float end, float duration) {
    return AxisTo(t, GetLocalScale, SetLocalScale, 2, end, duration);
}

Tween PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    // Each unit of vibrato is one half wave, alternately towards the punch and away from it.
    float swings = static_cast<float>(std::max(1, vibrato));
    float back = math::Clamp01(elasticity);
    return Shape(t, GetLocalScale, SetLocalScale, duration, nullptr,
                 [punch, swings, back](const Vec3& rest, float u) {
                     // The sine starts at 0 and the factor 1 - u ends at 0, so the scale begins
                     // and finishes at rest. With vibrato 2 and elasticity 0.5, u = 0.25 gives
                     // +0.75 of the punch and u = 0.75 gives -0.125. Elasticity 0 removes the
                     // swings to the far side.
                     float lobe = std::sin(math::kPi * swings * u);
                     if (lobe < 0.0f) lobe *= back;
                     return rest + punch * ((1.0f - u) * lobe);
                 });
}

Tween ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return ShakePosition(t, duration, Vec3(strength), vibrato, randomness, fadeOut);
}

Tween ShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness,
                    bool fadeOut) {
    // Knots of the shake, as offsets from rest; the first and last are the rest value itself.
    auto knots = std::make_shared<std::vector<Vec3>>();
    // A vibrato of 10 over 0.5 seconds makes 5 moves. The count is fixed here, from the duration
    // passed in, and is at least 1.
    int moves = std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
    auto prepare = [knots, moves, strength, randomness, fadeOut](const Vec3&) {
        // Replaces any earlier knots, so preparing again starts a fresh shake. prepare fills the
        // list that shape reads through the shared pointer, and so has to run first.
        knots->assign(1, Vec3(0.0f));
        Vec3 dir = RandomDirection();
        for (int k = 0; k < moves; ++k) {
            if (k > 0) {
                // Roughly back the other way, turned by up to `randomness` degrees.
                Vec3 axis = glm::cross(dir, RandomDirection());
                // Two nearly parallel directions have a cross product close to zero, which cannot
                // be normalized, so a fixed second direction is used instead.
                if (glm::length(axis) < 1e-4f) axis = glm::cross(dir, Vec3(0, 1, 0.5f));
                axis = glm::normalize(axis);
                // The axis is perpendicular to dir, so the angle is the full deviation from
                // straight back. With a randomness of 0 the shake goes to and fro along one line.
                dir = math::AngleAxis(Random::Range(-randomness, randomness), axis) * -dir;
            }
            // With 5 moves the fade runs 1, 0.8, 0.6, 0.4, 0.2. Strength applies per axis, so a
            // zero component keeps that axis still.
            float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(moves) : 1.0f;
            knots->push_back(dir * strength * fade);
        }
        knots->push_back(Vec3(0.0f));
    };
    auto shape = [knots](const Vec3& rest, float u) {
        float segments = static_cast<float>(knots->size() - 1);
        // With 7 knots there are 6 segments: u = 0.5 gives s = 3, exactly on knot 3. The clamp
        // keeps overshooting eases inside the list.
        float s = math::Clamp(u, 0.0f, 1.0f) * segments;
        // At u = 1, s is 6 but i is held at 5, so f becomes 1 and the result is the last knot, the
        // rest value, without reading past the end.
        std::size_t i = std::min(static_cast<std::size_t>(s), knots->size() - 2);
        float f = s - static_cast<float>(i);
        return rest + (*knots)[i] + ((*knots)[i + 1] - (*knots)[i]) * f;
    };
    return Shape(t, GetLocalPosition, SetLocalPosition, duration, prepare, shape);
}

Tween JumpTo(Transform& t, const Vec3& end, float power, int jumps, float duration) {
    return Jump(t, false, end, power, jumps, duration);
}
Tween LocalJumpTo(Transform& t, const Vec3& end, float power, int jumps, float duration) {
    // The end and the hop height are both in the parent's space here, so under a tilted parent the
    // hops rise along its y axis.
    return Jump(t, true, end, power, jumps, duration);
}

}  // namespace engine::tween
