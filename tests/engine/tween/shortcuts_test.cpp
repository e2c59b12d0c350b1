// Transform shortcuts: where moves, rotations, look-at, scales, punches, shakes and jumps end,
// and the way rotations take.
#include <cmath>

#include "tests/engine/tween/tween_fixture.h"

namespace engine::tween::testing {
namespace {

// Compares by distance, not axis by axis, so one tolerance bounds the error of the whole vector; a
// distance equal to the tolerance still passes.
bool Near(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
    return glm::length(a - b) <= tolerance;
}

// One row of the table below: start makes the tween on the transform it is given, and read picks
// the space (world, local or scale) in which expected is written.
struct MoveCase {
    const char* name;
    std::function<Tween(Transform&)> start;
    std::function<Vec3(Transform&)> read;
    Vec3 expected;
};

TEST_F(TweenTest, MovesAndScalesEndWhereTheyShould) {
    auto* parent = world.CreateGameObject("parent");
    parent->transform().SetPosition(Vec3(10, 0, 0));
    transform.SetParent(&parent->transform(), false);
    auto world_ = [](Transform& t) { return t.position(); };
    auto local = [](Transform& t) { return t.localPosition(); };
    auto scale = [](Transform& t) { return t.localScale(); };
    // The parent stands at x = 10, which tells the two spaces apart: a world move to y = 4 keeps x
    // at 10, while a local move to (1, 2, 3) reads as (11, 2, 3) in world space. The relative move
    // adds its -1.5 to the world start (10, 0, 0).
    const MoveCase cases[] = {
        {"move", [](Transform& t) { return MoveTo(t, Vec3(1, 2, 3), 0.5f); }, world_, Vec3(1, 2, 3)},
        {"move x", [](Transform& t) { return MoveX(t, 4.0f, 0.5f); }, world_, Vec3(4, 0, 0)},
        {"move y", [](Transform& t) { return MoveY(t, 4.0f, 0.5f); }, world_, Vec3(10, 4, 0)},
        {"move z", [](Transform& t) { return MoveZ(t, 4.0f, 0.5f); }, world_, Vec3(10, 0, 4)},
        {"local move", [](Transform& t) { return LocalMoveTo(t, Vec3(1, 2, 3), 0.5f); }, world_,
         Vec3(11, 2, 3)},
        {"local x", [](Transform& t) { return LocalMoveX(t, 2.0f, 0.5f); }, local, Vec3(2, 0, 0)},
        {"local y", [](Transform& t) { return LocalMoveY(t, 2.0f, 0.5f); }, local, Vec3(0, 2, 0)},
        {"local z", [](Transform& t) { return LocalMoveZ(t, 2.0f, 0.5f); }, local, Vec3(0, 0, 2)},
        {"relative move", [](Transform& t) { return MoveTo(t, Vec3(0, 0, -1.5f), 0.5f).SetRelative(); },
         world_, Vec3(10, 0, -1.5f)},
        {"scale", [](Transform& t) { return ScaleTo(t, 0.8f, 0.5f); }, scale, Vec3(0.8f)},
        {"scale vector", [](Transform& t) { return ScaleTo(t, Vec3(1, 2, 3), 0.5f); }, scale, Vec3(1, 2, 3)},
        {"scale x", [](Transform& t) { return ScaleX(t, 1.1f, 0.5f); }, scale, Vec3(1.1f, 1, 1)},
        {"scale y", [](Transform& t) { return ScaleY(t, 1.1f, 0.5f); }, scale, Vec3(1, 1.1f, 1)},
        {"scale z", [](Transform& t) { return ScaleZ(t, 1.1f, 0.5f); }, scale, Vec3(1, 1, 1.1f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts again from local zero and scale one, since the expected values count on
        // the untouched axes and the rows share one transform.
        transform.SetLocalPosition(Vec3(0.0f));
        transform.SetLocalScale(Vec3(1.0f));
        Tween t = c.start(transform);
        EXPECT_EQ(t.Target(), &transform);
        Step(15);
        // 15 frames are 0.25 s of the 0.5 s, so a tween that jumped straight to its end would be
        // caught here.
        EXPECT_FALSE(Near(c.read(transform), c.expected));
        Step(15);
        EXPECT_FALSE(t.IsActive());
        EXPECT_TRUE(Near(c.read(transform), c.expected));
    }
}

TEST_F(TweenTest, PerAxisMovesRunTogether) {
    transform.SetPosition(Vec3(1, 0.05f, 2));
    // Three tweens work on one position at the same time. Each may change only its own axis; if
    // one wrote back a whole vector remembered from its start, it would undo the other two.
    MoveX(transform, 3.0f, 0.1f).SetEase(Ease::InOutSine);
    MoveY(transform, 0.0f, 0.1f).SetEase(Ease::InOutSine);
    MoveZ(transform, 5.0f, 0.1f).SetEase(Ease::InOutSine);
    Step(6);
    EXPECT_TRUE(Near(transform.position(), Vec3(3, 0, 5)));
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrTurnAngleByAngle) {
    // The short way from 350 to 10 degrees about y passes 0, not 180.
    transform.SetRotation(math::Euler(0, 350, 0));
    RotateTo(transform, Vec3(0, 10, 0), 1.0f).SetEase(Ease::Linear);
    Step(30);
    EXPECT_LT(math::Angle(transform.rotation(), math::Euler(0, 0, 0)), 0.01f);
    Step(30);
    EXPECT_LT(math::Angle(transform.rotation(), math::Euler(0, 10, 0)), 0.01f);

    // Angle by angle, the same rotation goes the long way round.
    transform.SetRotation(math::Euler(0, 350, 0));
    // From 350 down to 10 is -340 degrees, so half the time gives 350 - 170 = 180.
    RotateTo(transform, Vec3(0, 10, 0), 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Step(30);
    EXPECT_LT(math::Angle(transform.rotation(), math::Euler(0, 180, 0)), 0.01f);
    Step(30);

    // A relative turn of +360 about z is a full turn, whatever the mode.
    transform.SetRotation(Quat(1, 0, 0, 0));
    // Start and end are the same orientation, so a short way would not move at all; the check at
    // 180 degrees half way proves that the turn is really made.
    LocalRotateTo(transform, Vec3(0, 0, 360), 1.0f).SetRelative().SetEase(Ease::Linear);
    Step(30);
    EXPECT_LT(math::Angle(transform.localRotation(), math::Euler(0, 0, 180)), 0.01f);
    Step(30);
    EXPECT_LT(math::Angle(transform.localRotation(), Quat(1, 0, 0, 0)), 0.01f);

    // A door: local (0, 0, -90) the short way, then back after a delay.
    transform.SetLocalRotation(Quat(1, 0, 0, 0));
    LocalRotateTo(transform, Vec3(0, 0, -90), 0.2f).OnComplete([this] {
        // Made inside the completion callback in frame 12, so its 30 frames of delay and 12 of
        // motion end in frame 54.
        LocalRotateTo(transform, Vec3(0, 0, 0), 0.2f).SetDelay(0.5f);
    });
    Step(12);
    EXPECT_LT(math::Angle(transform.localRotation(), math::Euler(0, 0, -90)), 0.01f);
    Step(41);
    // One frame before the end, OutQuad leaves (1/12)² of the 90 degrees, about 0.6, which is well
    // above the 0.1 asked for.
    EXPECT_GT(math::Angle(transform.localRotation(), Quat(1, 0, 0, 0)), 0.1f);
    Step();  // 0.9 s after the door began to open
    EXPECT_LT(math::Angle(transform.localRotation(), Quat(1, 0, 0, 0)), 0.01f);
}

TEST_F(TweenTest, EndlessIncrementalTurnsKeepTurning) {
    LocalRotateTo(transform, Vec3(0, 0, 360), 3.0f)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    // 225 frames are 3.75 s. The second loop goes on from where the first ended, and 0.75 s of its
    // 3 s adds 90 degrees.
    Step(180 + 45);  // a quarter into the second turn
    EXPECT_LT(math::Angle(transform.localRotation(), math::Euler(0, 0, 90)), 0.05f);
}

TEST_F(TweenTest, JoinedFullTurnsRestartFromTheirStartAngles) {
    Transform& r1 = world.CreateGameObject("ray1")->transform();
    Transform& r2 = world.CreateGameObject("ray2")->transform();
    Transform& r3 = world.CreateGameObject("ray3")->transform();
    // A start other than zero shows whether a new cycle returns to the ray's own angle or to none.
    r2.SetLocalRotation(math::Euler(0, 0, 30));
    auto turn = [](Transform& t, float seconds) {
        return LocalRotateTo(t, Vec3(0, 0, 360), seconds, RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(Ease::Linear);
    };
    Sequence s = NewSequence();
    // Joined tweens start together, so a cycle lasts as long as the longest of them, 5 s, and the
    // shorter turns wait at their ends until it is over.
    s.Join(turn(r1, 3.0f)).Join(turn(r2, 4.0f)).Join(turn(r3, 5.0f)).SetLoops(-1);
    Step(90);
    EXPECT_LT(math::Angle(r1.localRotation(), math::Euler(0, 0, 180)), 0.05f);
    Step(180);  // 4.5 s: the first ray rests after its turn
    EXPECT_LT(math::Angle(r1.localRotation(), Quat(1, 0, 0, 0)), 0.05f);
    EXPECT_LT(math::Angle(r3.localRotation(), math::Euler(0, 0, 324)), 0.05f);
    Step(60);  // 5.5 s: the second cycle, from the start angles again
    EXPECT_LT(math::Angle(r1.localRotation(), math::Euler(0, 0, 60)), 0.05f);
    // Half a second into the new cycle is 0.5 / 4 of 360 = 45 degrees, on top of the 30 that this
    // ray started with.
    EXPECT_LT(math::Angle(r2.localRotation(), math::Euler(0, 0, 30 + 45)), 0.05f);
}

TEST_F(TweenTest, LookAtTurnsTowardsThePointFixedAtItsStart) {
    transform.SetPosition(Vec3(0, 0, 0));
    LookAtTween(transform, Vec3(3, 0, 0), 0.15f).SetEase(Ease::Linear);
    // Moves the object during the turn. A direction worked out anew from (0, 0, 5) would end along
    // (3, 0, -5) instead of straight along x.
    MoveTo(transform, Vec3(0, 0, 5), 0.15f);
    Step(9);
    EXPECT_TRUE(Near(transform.forward(), Vec3(1, 0, 0)));
}

TEST_F(TweenTest, PunchAndShakeEndAtTheRestValue) {
    transform.SetLocalScale(Vec3(0.8f));
    PunchScale(transform, Vec3(0.2f), 0.2f, 10, 1.0f);
    float largest = 0.0f;
    // 0.2 s are 12 frames: the first 11 are searched for the largest swing, and the twelfth must
    // land back on the rest value.
    for (int i = 0; i < 11; ++i) {
        Step();
        largest = std::max(largest, glm::length(transform.localScale() - Vec3(0.8f)));
    }
    EXPECT_GT(largest, 0.05f);
    Step();
    EXPECT_TRUE(Near(transform.localScale(), Vec3(0.8f), 1e-6f));

    // A fixed seed gives the same shake on every run, so the check that it moved cannot pass or
    // fail by chance.
    Random::Seed(7);
    transform.SetLocalPosition(Vec3(2, 0, 1));
    bool moved = false, within = true;
    Tween shake = ShakePosition(transform, 0.2f, 0.05f, 20, 90.0f, true);
    for (int i = 0; i < 11; ++i) {
        Step();
        float off = glm::length(transform.localPosition() - Vec3(2, 0, 1));
        moved = moved || off > 0.005f;
        // The strength limits each axis by itself, so the longest offset possible is the diagonal
        // 0.05 * sqrt(3), about 0.087.
        within = within && off <= 0.05f * std::sqrt(3.0f) + 1e-5f;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(within);
    Step();
    EXPECT_FALSE(shake.IsActive());
    EXPECT_TRUE(Near(transform.localPosition(), Vec3(2, 0, 1), 1e-6f));
}

// The direction of a seeded shake is the same on every compiler: its draws are taken as x, then
// y, then z.
TEST_F(TweenTest, ASeededShakeSetsOffAlongItsDrawsInXYZOrder) {
    Random::Seed(11);
    Vec3 expected(1, 0, 0);
    // Draws points in a cube and keeps the first with a length above 0.1 and up to 1, with (1, 0,
    // 0) left if 16 tries fail. The shake must reject the same draws, or the two directions part.
    for (int i = 0; i < 16; ++i) {
        // Three statements fix the order of the draws; as arguments of one call they could be
        // evaluated in any order.
        float x = Random::Range(-1.0f, 1.0f);
        float y = Random::Range(-1.0f, 1.0f);
        float z = Random::Range(-1.0f, 1.0f);
        Vec3 v(x, y, z);
        float length = glm::length(v);
        if (length > 0.1f && length <= 1.0f) {
            expected = v / length;
            break;
        }
    }
    // The loop has used up draws, so the seed is set again to let the shake begin with the same
    // ones.
    Random::Seed(11);
    transform.SetLocalPosition(Vec3(0.0f));
    ShakePosition(transform, 0.2f, 1.0f, 20, 90.0f, false);
    Step();
    Vec3 offset = transform.localPosition();
    // Stops the test here if nothing moved, because normalizing a zero vector gives no usable
    // direction.
    ASSERT_GT(glm::length(offset), 1e-4f);
    EXPECT_TRUE(Near(glm::normalize(offset), expected));
}

TEST_F(TweenTest, AKilledShakesEndCallbackPutsTheObjectBack) {
    transform.SetPosition(Vec3(1, 0, 1));
    Vec3 rest = transform.position();
    Tween shake =
        ShakePosition(transform, 0.2f, 0.05f, 20).OnKill([this, rest] { transform.SetPosition(rest); });
    Step(4);
    // Kills the shake after 4 of its 12 frames, while the object is off its place. The callback
    // runs inside Kill, so no further frame is needed before the check.
    shake.Kill();
    EXPECT_TRUE(Near(transform.position(), rest, 1e-6f));
}

TEST_F(TweenTest, JumpsEndAtTheTargetAndRiseInBetween) {
    transform.SetPosition(Vec3(0, 0, 0));
    JumpTo(transform, Vec3(4, 0, 0), 5.0f, 1, 0.5f).SetEase(Ease::Linear);
    Step(15);
    // Half way through a single linear hop is its top: half of x and the full height of 5.
    EXPECT_TRUE(Near(transform.position(), Vec3(2, 5, 0)));
    Step(15);
    EXPECT_TRUE(Near(transform.position(), Vec3(4, 0, 0), 1e-6f));

    // Two hops under a parent, in local space.
    auto* parent = world.CreateGameObject("seat");
    parent->transform().SetPosition(Vec3(0, 1, 0));
    transform.SetParent(&parent->transform(), true);
    // The target is local: taken as a world position under the parent at y = 1, it would leave a
    // local y of -0.7 instead of 0.3.
    LocalJumpTo(transform, Vec3(0, 0.3f, 0), 2.0f, 2, 0.3f).SetEase(Ease::InOutSine);
    Step(18);
    EXPECT_TRUE(Near(transform.localPosition(), Vec3(0, 0.3f, 0), 1e-6f));
}

}  // namespace
}  // namespace engine::tween::testing
