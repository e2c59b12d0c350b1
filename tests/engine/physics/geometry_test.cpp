// The box tests checked against brute force on random boxes: the overlap test against
// corners and edges, a swept box's first contact against stepping it along its path.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"

namespace physics_test {
namespace {

using namespace engine;
using namespace engine::physics;
using namespace engine::physics::detail;

// Each test makes its own generator with the same seed, so its boxes do not depend on which tests
// ran before. Adding or removing a draw changes the boxes that follow it.
struct RandomBoxes {
    std::mt19937 rng{20240611u};
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    Quat Turn() {
        // Half the boxes keep to quarter turns about y, as the board's pieces do.
        if (Uniform(0, 1) < 0.5f) return math::Euler(0, 90.0f * std::floor(Uniform(0, 4)), 0);
        return math::Euler(Uniform(0, 360), Uniform(0, 360), Uniform(0, 360));
    }
    // The second argument of MakeObb is half the size along each axis, so the boxes are 0.2 to 2
    // units wide.
    Obb Box(float spread) {
        return MakeObb(Vec3(Uniform(-spread, spread), Uniform(-spread, spread), Uniform(-spread, spread)),
                       Vec3(Uniform(0.1f, 1.0f), Uniform(0.1f, 1.0f), Uniform(0.1f, 1.0f)), Turn());
    }
    // Steps from the centre along the box's own axes, by at most half the size on each, so the
    // point is inside however the box is turned.
    Vec3 Inside(const Obb& b) {
        Vec3 p = b.center;
        for (int i = 0; i < 3; ++i) p += Uniform(-b.half[i], b.half[i]) * b.axis[i];
        return p;
    }
};

// Measures the point along each axis of the box, which relies on axes of unit length. A point
// exactly on a face counts as inside.
bool Contains(const Obb& b, const Vec3& p) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(glm::dot(p - b.center, b.axis[i])) > b.half[i]) return false;
    return true;
}

// Whether the segment p-q passes through the box: slabs in the box's frame.
bool SegmentCrosses(const Obb& b, const Vec3& p, const Vec3& q) {
    // The part of the segment still inside the slabs looked at so far, with 0 at p and 1 at q.
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i < 3; ++i) {
        float s = glm::dot(p - b.center, b.axis[i]);
        float d = glm::dot(q - p, b.axis[i]);
        // A segment parallel to the slab does not cross its faces, and dividing by d would blow
        // up. It is either within the slab along its whole length or outside it.
        if (std::fabs(d) < 1e-9f) {
            if (std::fabs(s) > b.half[i]) return false;
            continue;
        }
        // With a half size of 1, s = -3 and d = 4, the segment enters at 0.5 and leaves at 1. A
        // negative d gives the two in reverse, hence the swap.
        float t0 = (-b.half[i] - s) / d, t1 = (b.half[i] - s) / d;
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return false;
    }
    return true;
}

// Two boxes meet when a corner of one lies in the other or an edge of one crosses the other.
bool MeetByEdges(const Obb& a, const Obb& b) {
    // Bit i of k picks the side along axis i, so k = 5 is the corner at plus, minus, plus.
    auto corner = [](const Obb& o, int k) {
        Vec3 p = o.center;
        for (int i = 0; i < 3; ++i) p += ((k >> i) & 1 ? 1.0f : -1.0f) * o.half[i] * o.axis[i];
        return p;
    };
    // Both directions are needed: a small box wholly inside a large one has its corners in the
    // large one, but not the other way round.
    for (int pass = 0; pass < 2; ++pass) {
        const Obb& x = pass == 0 ? a : b;
        const Obb& y = pass == 0 ? b : a;
        for (int k = 0; k < 8; ++k) {
            if (Contains(y, corner(x, k))) return true;
            // Going just from a clear bit to the same bit set visits each of the 12 edges once.
            for (int i = 0; i < 3; ++i)
                if (!((k >> i) & 1) && SegmentCrosses(y, corner(x, k), corner(x, k | (1 << i)))) return true;
        }
    }
    return false;
}

// Takes the box by value, so the caller's box stays where it was.
Obb Moved(Obb b, const Vec3& by) {
    b.center += by;
    return b;
}

TEST(BoxGeometry, SweepFindsTheFirstContactOfSteppingTheBoxAlong) {
    RandomBoxes r;
    const float step = 2e-3f;
    int hits = 0;
    for (int n = 0; n < 150; ++n) {
        Obb moving = r.Box(1.0f);
        Obb target =
            MakeObb(Vec3(r.Uniform(2, 5), r.Uniform(-1, 1), r.Uniform(-1, 1)),
                    Vec3(r.Uniform(0.1f, 1.0f), r.Uniform(0.1f, 1.0f), r.Uniform(0.1f, 1.0f)), r.Turn());
        // Aimed roughly at the target, so most cases meet it and some pass by.
        Vec3 dir =
            math::Normalized(target.center - moving.center +
                             Vec3(r.Uniform(-1.5f, 1.5f), r.Uniform(-1.5f, 1.5f), r.Uniform(-1.5f, 1.5f)));
        float stepped = -1.0f;
        // Each sample moves the original box by the whole distance t, so position errors do not
        // pile up in the box.
        for (float t = 0.0f; t < 10.0f; t += step) {
            if (MeetByEdges(Moved(moving, dir * t), target)) {
                stepped = t;
                break;
            }
        }
        Contact c;
        bool hit = SweepBox(moving, dir, target, kInfinity, c);
        if (stepped >= 0.0f) {
            // An ASSERT, because the checks below read c, which means nothing without a hit.
            ASSERT_TRUE(hit) << "case " << n << ": the stepped box meets the target at " << stepped;
            // The sample before did not touch, so the true contact lies within one step before
            // stepped. If the boxes first meet at the sample 2.0, the sweep must report between
            // 1.998 and 2.0, give or take 1e-4.
            EXPECT_LE(c.distance, stepped + 1e-4f) << "case " << n;
            EXPECT_GT(c.distance, stepped - step - 1e-4f) << "case " << n;
            EXPECT_NEAR(glm::length(c.normal), 1.0f, 1e-4f);
            EXPECT_LE(glm::dot(c.normal, dir), 1e-4f) << "the normal faces the moving box";
            ++hits;
        } else if (hit) {
            // Only a graze shorter than a step can pass between the samples.
            Obb grown = Moved(moving, dir * c.distance);
            // Growing the box by a thousandth absorbs rounding at the reported contact, where the
            // two boxes barely touch.
            grown.half += Vec3(1e-3f);
            EXPECT_TRUE(MeetByEdges(grown, target)) << "case " << n << ": a contact at " << c.distance;
        }
    }
    // Guards against the test passing because hardly any of the 150 boxes met their target.
    EXPECT_GT(hits, 60);
}

TEST(BoxGeometry, TheWorldAlignedTestsAgreeWithTheGeneralOnes) {
    RandomBoxes r;
    int hits = 0;
    for (int n = 0; n < 300; ++n) {
        // A quarter turn about y keeps the sides parallel to the world axes, so the bounds of such
        // a box are the box itself and both kinds of test must agree.
        auto quarter = [&] { return math::Euler(0, 90.0f * std::floor(r.Uniform(0, 4)), 0); };
        Obb a = MakeObb(Vec3(r.Uniform(-1, 1), r.Uniform(-1, 1), r.Uniform(-1, 1)),
                        Vec3(r.Uniform(0.1f, 1.0f)), quarter());
        Obb b = MakeObb(Vec3(r.Uniform(1, 4), r.Uniform(-1, 1), r.Uniform(-1, 1)),
                        Vec3(r.Uniform(0.1f, 1.0f), r.Uniform(0.1f, 1.0f), r.Uniform(0.1f, 1.0f)), quarter());
        ASSERT_TRUE(WorldAligned(a) && WorldAligned(b));
        Vec3 dir =
            math::Normalized(Vec3(r.Uniform(-0.2f, 1), r.Uniform(-0.3f, 0.3f), r.Uniform(-0.5f, 0.5f)));
        Contact general, aligned;
        bool g = SweepBox(a, dir, b, kInfinity, general);
        ASSERT_EQ(g, SweepBounds(BoundsOf(a), dir, BoundsOf(b), kInfinity, aligned)) << "case " << n;
        // Pulls the target back by 2, from x between 1 and 4 to between -1 and 2, so that it can
        // overlap a where it stands.
        Obb c = MakeObb(b.center - Vec3(2, 0, 0), b.half, quarter());
        EXPECT_EQ(BoxesOverlap(a, c), BoundsOverlap(BoundsOf(a), BoundsOf(c))) << "case " << n;
        // Without a hit there are no contacts to compare.
        if (!g) continue;
        ++hits;
        EXPECT_NEAR(general.distance, aligned.distance, 1e-5f) << "case " << n;
        EXPECT_TRUE(math::ApproxEqual(general.normal, aligned.normal, 1e-4f)) << "case " << n;
    }
    EXPECT_GT(hits, 50);
    EXPECT_FALSE(WorldAligned(MakeObb(Vec3(0.0f), Vec3(1.0f), math::Euler(0, 30, 0))));
}

TEST(BoxGeometry, OverlapAgreesWithCornersAndEdges) {
    RandomBoxes r;
    int overlapping = 0;
    for (int n = 0; n < 600; ++n) {
        Obb a = r.Box(1.2f), b = r.Box(1.2f);
        bool overlap = BoxesOverlap(a, b);
        EXPECT_EQ(overlap, MeetByEdges(a, b)) << "case " << n;
        // Overlap must not depend on the order of the arguments.
        EXPECT_EQ(overlap, BoxesOverlap(b, a));
        overlapping += overlap;
        Contact c;
        if (overlap) {
            ASSERT_TRUE(SweepBox(a, Vec3(0, 0, 1), b, kInfinity, c));
            EXPECT_EQ(c.distance, 0.0f) << "a box that starts inside reports 0";
        }
    }
    // Both bounds matter: with nearly all or nearly none of the 600 pairs overlapping, one of the
    // two answers would go almost untested.
    EXPECT_GT(overlapping, 100);
    EXPECT_LT(overlapping, 500);
}

TEST(BoxGeometry, RayHitsTheFaceItCrossesFirst) {
    RandomBoxes r;
    for (int n = 0; n < 200; ++n) {
        Obb b = r.Box(0.5f);
        Vec3 origin(r.Uniform(-6, 6), r.Uniform(-6, 6), r.Uniform(-6, 6));
        // Aiming at a point inside the box guarantees a hit, wherever the ray starts.
        Vec3 dir = math::Normalized(r.Inside(b) - origin);
        Contact c;
        ASSERT_TRUE(RayBox(origin, dir, b, kInfinity, c)) << "case " << n << ": aimed at a point inside";
        Vec3 p = origin + dir * c.distance;
        // A ray that starts inside reports distance 0, so there is no face to check.
        if (Contains(b, origin)) {
            EXPECT_EQ(c.distance, 0.0f);
            continue;
        }
        // The point is on the surface: inside a slightly grown box, outside a shrunk one.
        Obb grown = b, shrunk = b;
        grown.half += Vec3(1e-4f);
        shrunk.half -= Vec3(1e-4f);
        EXPECT_TRUE(Contains(grown, p)) << "case " << n;
        EXPECT_FALSE(Contains(shrunk, p)) << "case " << n;
        // A little before the hit the ray must still be outside. This tells the entry face from
        // the exit face, whose points would pass the two checks above as well.
        EXPECT_FALSE(Contains(shrunk, origin + dir * (c.distance - 1e-3f)));
        EXPECT_LT(glm::dot(c.normal, dir), 0.0f);
    }
}

}  // namespace
}  // namespace physics_test
