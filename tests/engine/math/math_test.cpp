// Math helpers: Euler order and round trips, look rotation, rotate-towards, nlerp, smooth
// damp, approximate equality, rounding and angle wrapping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/random.h"
#include "engine/math/math.h"

using engine::Quat;
using engine::Vec3;
namespace m = engine::math;

namespace {

// Streams print six significant digits by default, so two vectors that differ by less can look the
// same in a failure message.
std::string Str(const Vec3& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

// Unit axes that the tables below name. The Euler cases fix the turning sense: a positive yaw
// takes forward to right, a positive pitch takes forward to down, and a positive roll takes right
// to up.
const Vec3 kRight(1, 0, 0), kUp(0, 1, 0), kForward(0, 0, 1);

}  // namespace

struct EulerCase {
    Vec3 euler;
    Vec3 input;
    Vec3 expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// EulerCase. Without it a failing case is printed as raw bytes.
void PrintTo(const EulerCase& c, std::ostream* os) {
    *os << "Euler" << Str(c.euler) << " * " << Str(c.input);
}

class EulerOrder : public testing::TestWithParam<EulerCase> {};

TEST_P(EulerOrder, RotatesZThenXThenY) {
    const EulerCase& c = GetParam();
    Vec3 out = m::Euler(c.euler) * c.input;
    EXPECT_TRUE(m::ApproxEqual(out, c.expected, 1e-5f))
        << "Euler" << Str(c.euler) << " * " << Str(c.input) << " = " << Str(out);
}

// The cases with two or more turns tell the orders apart. For {90, 0, 90} on kRight, z first takes
// right to up and x then takes up to forward. With x first, right would stay put and z would leave
// it at up.
INSTANTIATE_TEST_SUITE_P(Cases, EulerOrder,
                         testing::Values(EulerCase{{0, 90, 0}, kForward, kRight},    // yaw right
                                         EulerCase{{0, -90, 0}, kForward, -kRight},  //
                                         EulerCase{{90, 0, 0}, kForward, -kUp},      // pitch down
                                         EulerCase{{0, 0, 90}, kRight, kUp},         // roll
                                         EulerCase{{90, 0, 90}, kRight, kForward},   // z before x
                                         EulerCase{{90, 90, 0}, kForward, -kUp},     // x before y
                                         EulerCase{{0, 90, 90}, kRight, kUp},        // z before y
                                         EulerCase{{90, 90, 90}, kRight, kRight}));  // all three

struct RoundTripCase {
    Vec3 euler;
    bool canonical;  // already the angles ToEuler gives back
};
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << Str(c.euler);
}

class EulerRoundTrip : public testing::TestWithParam<RoundTripCase> {};

// The angles themselves may differ from the input, because several triples describe one rotation.
// What must hold is that they lie in [0, 360) and rebuild the same rotation.
TEST_P(EulerRoundTrip, ToEulerGivesTheSameRotationInRange) {
    const RoundTripCase& c = GetParam();
    Quat q = m::Euler(c.euler);
    Vec3 back = m::ToEuler(q);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(back[i], 0.0f) << Str(back);
        EXPECT_LT(back[i], 360.0f) << Str(back);
    }
    EXPECT_TRUE(m::ApproxEqual(m::Euler(back), q, 2e-3f))
        << Str(c.euler) << " -> " << Str(back) << ", off by " << m::Angle(m::Euler(back), q) << " degrees";
    // DeltaAngle compares modulo a full turn, so an input of -30 matches a returned 330, and
    // 359.999 counts as close to 0.
    if (c.canonical) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(m::DeltaAngle(back[i], c.euler[i]), 0.0f, 2e-3f) << Str(back);
    }
}

// The false entries have another triple for the same rotation. {100, 0, 0} equals {80, 180, 180}.
// With x at 90 the y and z turns share one axis and just their difference counts, so {90, 10, 20}
// is the same as {90, 350, 0}.
INSTANTIATE_TEST_SUITE_P(
    Cases, EulerRoundTrip,
    testing::Values(RoundTripCase{{0, 0, 0}, true}, RoundTripCase{{10, 20, 30}, true},
                    RoundTripCase{{45, 300, 120}, true}, RoundTripCase{{330, 10, 350}, true},
                    RoundTripCase{{-30, -45, -60}, true},  // negatives come back in [0, 360)
                    RoundTripCase{{100, 0, 0}, false},     // x past 90 flips y and z
                    RoundTripCase{{89.5f, 10, 80}, true},  // close to the pole
                    RoundTripCase{{89.99f, 10, 80}, false},
                    RoundTripCase{{90, 30, 0}, true},  // at the pole the turn goes to y
                    RoundTripCase{{90, 10, 20}, false}, RoundTripCase{{-90, 0, 30}, false},
                    RoundTripCase{{270.2f, 200, 100}, true}, RoundTripCase{{0, 360, 720}, false}));

TEST(EulerRoundTrip, ManyRandomAngles) {
    // A fixed seed makes a failing triple come back on the next run.
    engine::Random::Seed(11);
    for (int i = 0; i < 2000; ++i) {
        Vec3 e(engine::Random::Range(-720.0f, 720.0f), engine::Random::Range(-720.0f, 720.0f),
               engine::Random::Range(-720.0f, 720.0f));
        Quat q = m::Euler(e);
        Vec3 back = m::ToEuler(q);
        // ASSERT rather than EXPECT stops at the first bad triple instead of reporting up to 2000
        // of them.
        ASSERT_TRUE(back.x >= 0 && back.x < 360 && back.y >= 0 && back.y < 360 && back.z >= 0 && back.z < 360)
            << Str(back);
        ASSERT_TRUE(m::ApproxEqual(m::Euler(back), q, 2e-3f)) << Str(e) << " -> " << Str(back);
    }
}

// Angles are in degrees, and the identity quaternion is written with w first.
TEST(Angle, IsAccurateForSmallAngles) {
    Quat id(1, 0, 0, 0);
    // This rules out taking acos of the dot product. At 0.05 degrees the cosine of the half angle
    // is about 1 - 9.5e-8, while floats just below 1 are 6e-8 apart, so the rounded result would
    // miss by far more than 1e-4.
    EXPECT_NEAR(m::Angle(id, m::AngleAxis(0.05f, kUp)), 0.05f, 1e-4f);
    EXPECT_NEAR(m::Angle(id, m::AngleAxis(90, kUp)), 90.0f, 1e-3f);
    EXPECT_NEAR(m::Angle(id, -m::AngleAxis(90, kUp)), 90.0f, 1e-3f);  // either sign is the same rotation
    EXPECT_NEAR(m::Angle(id, m::AngleAxis(180, kUp)), 180.0f, 1e-3f);
    // Together with the next check this brackets the default tolerance: a turn of 0.01 degrees
    // counts as different, one of 0.0005 as equal.
    EXPECT_FALSE(m::ApproxEqual(id, m::AngleAxis(0.01f, kUp)));
    EXPECT_TRUE(m::ApproxEqual(id, m::AngleAxis(0.0005f, kUp)));

    EXPECT_NEAR(m::Angle(kRight, kUp), 90.0f, 1e-4f);
    EXPECT_NEAR(m::Angle(kRight, -kRight), 180.0f, 1e-4f);
    // The second vector is not of unit length. Its angle is atan(1e-4), about 0.00573 degrees,
    // which a float cosine would round away to 0.
    EXPECT_NEAR(m::Angle(kRight, Vec3(1, 1e-4f, 0)), 0.0057295f, 1e-5f);
    // A zero vector has no direction, and the result has to be exactly 0, not NaN.
    EXPECT_EQ(m::Angle(Vec3(0), kUp), 0.0f);
}

// Neither vector needs unit length, and up may be parallel to forward.
struct LookCase {
    Vec3 forward;
    Vec3 up;
};
void PrintTo(const LookCase& c, std::ostream* os) {
    *os << "forward " << Str(c.forward) << ", up " << Str(c.up);
}

class LookRotation : public testing::TestWithParam<LookCase> {};

TEST_P(LookRotation, ForwardGoesWhereAskedAndUpStaysAsCloseAsItCan) {
    const LookCase& c = GetParam();
    Quat q = m::LookRotation(c.forward, c.up);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    Vec3 f = glm::normalize(c.forward);
    EXPECT_TRUE(m::ApproxEqual(q * kForward, f, 1e-5f)) << Str(q * kForward);
    Vec3 up = q * kUp;
    EXPECT_NEAR(glm::dot(up, f), 0.0f, 1e-5f);
    // The part of up at right angles to forward is the closest the box's own up can get. For
    // forward {1, 1, 0} and kUp it is (-0.5, 0.5, 0), which normalizes to about (-0.707, 0.707,
    // 0).
    Vec3 upInPlane = c.up - f * glm::dot(c.up, f);
    // When up is parallel to forward almost nothing is left, so there is no expected direction to
    // check and normalizing would divide by nearly zero.
    if (glm::length(upInPlane) > 1e-3f) {
        EXPECT_TRUE(m::ApproxEqual(up, glm::normalize(upInPlane), 1e-5f)) << Str(up);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LookRotation,
                         testing::Values(LookCase{kRight, kUp}, LookCase{-kForward, kUp},
                                         LookCase{{1, 1, 0}, kUp}, LookCase{{3, -2, 5}, kUp},
                                         LookCase{{0, 0, 2}, kRight},
                                         LookCase{-kUp, kUp},  // straight down: any up will do
                                         LookCase{kUp, kUp}));

TEST(LookRotation, MatchesTheEulerOrder) {
    EXPECT_TRUE(m::ApproxEqual(m::LookRotation(kRight), m::Euler(0, 90, 0)));
    EXPECT_TRUE(m::ApproxEqual(m::LookRotation(-kForward), m::Euler(0, 180, 0)));
    // Looking straight down needs an explicit up to fix the heading. A pitch of 90 takes up to
    // forward, hence kForward here.
    EXPECT_TRUE(m::ApproxEqual(m::LookRotation(-kUp, kForward), m::Euler(90, 0, 0)));
    EXPECT_TRUE(m::ApproxEqual(m::LookRotation(Vec3(0)), Quat(1, 0, 0, 0)));  // no direction: no turn
}

TEST(RotateTowards, TurnsByAtMostTheStepAndStopsAtTheTarget) {
    Quat from(1, 0, 0, 0);
    Quat to = m::AngleAxis(90, kUp);
    // A step of 30 out of 90 degrees must leave 60, which also shows that the turn stays on the
    // direct path between the two.
    Quat step = m::RotateTowards(from, to, 30);
    EXPECT_NEAR(m::Angle(from, step), 30.0f, 1e-3f);
    EXPECT_NEAR(m::Angle(step, to), 60.0f, 1e-3f);
    EXPECT_TRUE(m::ApproxEqual(m::RotateTowards(from, to, 100), to));
    EXPECT_TRUE(m::ApproxEqual(m::RotateTowards(from, to, 0), from));
    // Small differences are not skipped over.
    Quat near = m::AngleAxis(0.1f, kUp);
    EXPECT_NEAR(m::Angle(from, m::RotateTowards(from, near, 0.05f)), 0.05f, 1e-4f);
    // The short way round, even from the other sign of the same rotation.
    EXPECT_NEAR(m::Angle(from, m::RotateTowards(from, -to, 30)), 30.0f, 1e-3f);
}

TEST(Nlerp, TakesTheShortWayAndClampsT) {
    Quat a(1, 0, 0, 0);
    Quat b = m::AngleAxis(90, kUp);
    // Halfway between two rotations nlerp and slerp agree by symmetry, so an exact angle can be
    // expected. At other values of t nlerp does not advance in proportion to the angle.
    EXPECT_TRUE(m::ApproxEqual(m::Nlerp(a, b, 0.5f), m::AngleAxis(45, kUp)));
    // -b is the same rotation as b. Blending the raw components without flipping the sign would go
    // the long way and end at -135 degrees instead of 45.
    EXPECT_TRUE(m::ApproxEqual(m::Nlerp(a, -b, 0.5f), m::AngleAxis(45, kUp)));
    EXPECT_TRUE(m::ApproxEqual(m::Nlerp(a, b, 2.0f), b));
    EXPECT_TRUE(m::ApproxEqual(m::Nlerp(a, b, -1.0f), a));
    // Before it is normalized, this blend has a length of only about 0.79.
    EXPECT_NEAR(glm::length(m::Nlerp(a, m::AngleAxis(170, kRight), 0.3f)), 1.0f, 1e-6f);
    EXPECT_TRUE(m::ApproxEqual(m::Slerp(a, b, 0.5f), m::AngleAxis(45, kUp)));
}

TEST(SmoothDamp, FollowsTheCriticallyDampedStep) {
    // Steps of 0.1 s towards 10 with smooth time 1, worked out by hand from the step's formula.
    const float inf = std::numeric_limits<float>::infinity();
    struct Step {
        float value, velocity;
    };
    // First row by hand: the rate is 2 / 1 = 2, and the decay over 0.1 s is 0.818947, a polynomial
    // close to exp(-0.2). The velocity is 4 * 0.818947 = 3.275789 and the value 10 - 12 * 0.818947
    // = 0.172634. A true exponential would miss the velocity by more than 1e-4.
    const Step free[] = {{0.172634f, 3.275789f}, {0.610558f, 5.365396f}, {1.212049f, 6.590963f}};
    // Max speed times smooth time limits the distance still to go to 2 instead of 10, so the first
    // row is a fifth of the free one.
    const Step capped[] = {
        {0.034527f, 0.655158f}, {0.122708f, 1.084389f}, {0.246040f, 1.365604f}};  // max speed 2
    float x = 0, v = 0, y = 0, w = 0;
    for (int i = 0; i < 3; ++i) {
        // The velocity is passed by reference and carries the motion from one call to the next, so
        // each run keeps its own variable: v for the free one, w for the capped one.
        x = m::SmoothDamp(x, 10, v, 1, inf, 0.1f);
        EXPECT_NEAR(x, free[i].value, 1e-4f) << "step " << i;
        EXPECT_NEAR(v, free[i].velocity, 1e-4f) << "step " << i;
        y = m::SmoothDamp(y, 10, w, 1, 2, 0.1f);
        EXPECT_NEAR(y, capped[i].value, 1e-4f) << "step " << i;
        EXPECT_NEAR(w, capped[i].velocity, 1e-4f) << "step " << i;
    }
    // The vector form agrees with the real one along a line.
    Vec3 p(0), pv(0);
    for (int i = 0; i < 3; ++i) p = m::SmoothDamp(p, Vec3(10, 0, 0), pv, 1, inf, 0.1f);
    EXPECT_TRUE(m::ApproxEqual(p, Vec3(free[2].value, 0, 0), 1e-4f)) << Str(p);
    EXPECT_NEAR(pv.x, free[2].velocity, 1e-4f);
}

TEST(SmoothDamp, SettlesWithoutOvershootAndStandsStillWithoutTime) {
    for (float target : {10.0f, -10.0f}) {
        float x = 0, v = 0;
        for (int i = 0; i < 300; ++i) {
            x = m::SmoothDamp(x, target, v, 0.3f, 1000, 0.25f);  // large steps tempt overshoot
            // The start is 0, so a bound on the absolute value catches overshoot for both targets.
            ASSERT_LE(std::fabs(x), 10.0f + 1e-4f) << "frame " << i;
        }
        EXPECT_NEAR(x, target, 1e-3f);
    }
    Vec3 p(0), pv(0);
    for (int i = 0; i < 300; ++i) {
        p = m::SmoothDamp(p, Vec3(3, 4, 0), pv, 0.2f, 1000, 0.2f);
        // The target (3, 4, 0) is 5 away from the start, so a longer p has gone past it.
        ASSERT_LE(glm::length(p), 5.0f + 1e-4f);
    }
    EXPECT_TRUE(m::ApproxEqual(p, Vec3(3, 4, 0), 1e-3f));

    float v = 2.0f;
    // With no time passed the value must come back exactly, even though the velocity is 2.
    EXPECT_EQ(m::SmoothDamp(4.0f, 10.0f, v, 1, 100, 0.0f), 4.0f);
}

TEST(SmoothDampAngle, GoesTheShortWayRound) {
    float v = 0;
    // The short way from 350 to 10 is 20 degrees up through 360, so the first step lands near
    // 351.2. The long way would go down from 350.
    float a = m::SmoothDampAngle(350, 10, v, 0.5f, 1000, 0.1f);
    EXPECT_GT(a, 350.0f);
    EXPECT_GT(v, 0.0f);
}

// One real in, the real expected out (rounding and wrapping tables).
struct RealCase {
    float in;
    float out;
};
void PrintTo(const RealCase& c, std::ostream* os) {
    *os << c.in;
}

class RoundHalfToEven : public testing::TestWithParam<RealCase> {};

TEST_P(RoundHalfToEven, RoundsHalvesToTheEvenNeighbour) {
    const RealCase& c = GetParam();
    float r = m::RoundHalfToEven(c.in);
    EXPECT_EQ(r, c.out) << c.in;
    // EXPECT_EQ treats -0 and 0 as equal, so the sign bit needs its own check. Inputs such as -0.2
    // are where a -0 would appear.
    EXPECT_FALSE(std::signbit(r) && r == 0.0f) << c.in << " gave -0";
    EXPECT_EQ(m::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
}

// 0.49999997 is the largest float below one half; adding 0.5 and taking the floor would round the
// sum up to 1. 8388607.5 is the largest float that still has a half, and its even neighbour is
// 8388608.
INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfToEven,
                         testing::Values(RealCase{0.5f, 0}, RealCase{1.5f, 2}, RealCase{2.5f, 2},
                                         RealCase{-0.5f, 0}, RealCase{-1.5f, -2}, RealCase{-2.5f, -2},
                                         RealCase{3.5f, 4}, RealCase{0.49999997f, 0}, RealCase{2.6f, 3},
                                         RealCase{-2.6f, -3}, RealCase{-0.2f, 0}, RealCase{7, 7},
                                         RealCase{8388607.5f, 8388608}, RealCase{16777216, 16777216}));

TEST(Rounding, FloorAndCeil) {
    // A plain cast to int cuts towards zero and would give 0 here.
    EXPECT_EQ(m::FloorToInt(-0.5f), -1);
    EXPECT_EQ(m::FloorToInt(1.999f), 1);
    EXPECT_EQ(m::CeilToInt(-0.5f), 0);
    EXPECT_EQ(m::CeilToInt(1.001f), 2);
}

class Wrap360 : public testing::TestWithParam<RealCase> {};

TEST_P(Wrap360, BringsAnglesIntoZeroTo360) {
    const RealCase& c = GetParam();
    float r = m::Wrap360(c.in);
    EXPECT_NEAR(r, c.out, 1e-3f) << c.in;
    EXPECT_GE(r, 0.0f);
    EXPECT_FALSE(std::signbit(r)) << c.in << " gave -0";
    EXPECT_LT(r, 360.0f);
}

// -1e-6 is the hard case: adding 360 in float gives exactly 360, which is outside the range, so it
// has to come out as 0. For the larger inputs, -725 + 3 * 360 = 355.
INSTANTIATE_TEST_SUITE_P(Cases, Wrap360,
                         testing::Values(RealCase{-90, 270}, RealCase{360, 0}, RealCase{-360, 0},
                                         RealCase{720.5f, 0.5f}, RealCase{0, 0}, RealCase{-0.0f, 0},
                                         RealCase{359.5f, 359.5f}, RealCase{-1e-6f, 0}, RealCase{-725, 355},
                                         RealCase{1e-6f, 1e-6f}));

TEST(DeltaAngle, IsTheSignedShortestTurn) {
    EXPECT_NEAR(m::DeltaAngle(10, 350), -20.0f, 1e-4f);
    EXPECT_NEAR(m::DeltaAngle(350, 10), 20.0f, 1e-4f);
    // The range is (-180, 180]: a half turn gives +180 whichever way the target is written.
    EXPECT_NEAR(m::DeltaAngle(0, 180), 180.0f, 1e-4f);
    EXPECT_NEAR(m::DeltaAngle(0, -180), 180.0f, 1e-4f);
    EXPECT_NEAR(m::DeltaAngle(-720, 45), 45.0f, 1e-4f);
}

TEST(Approximately, UsesARelativeTolerance) {
    EXPECT_TRUE(m::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(m::Approximately(1.0f, 1.0001f));
    // The gap of 0.5 is 5e-7 of the value and passes, while 1e-4 of the value fails above. Near
    // zero the allowance shrinks, so 1e-6 is not equal to 0.
    EXPECT_TRUE(m::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(m::Approximately(0.0f, 1e-6f));
    EXPECT_TRUE(m::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(m::ApproxEqual(Vec3(1, 2, 3), Vec3(1, 2, 3.000001f)));
    EXPECT_FALSE(m::ApproxEqual(Vec3(1, 2, 3), Vec3(1, 2, 3.001f)));
}
