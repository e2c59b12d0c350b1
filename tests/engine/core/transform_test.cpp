// Transform hierarchy: children and sibling order, world placement, SetParent.
#include <gtest/gtest.h>

#include <optional>

#include "support/test_world.h"

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;
using engine::math::Euler;

namespace {

// A local placement with angles in degrees. The defaults are the identity, so a Placement left
// empty changes nothing.
struct Placement {
    Vec3 position{0, 0, 0};
    Vec3 euler{0, 0, 0};
    Vec3 scale{1, 1, 1};
};

void Place(Transform& t, const Placement& p) {
    t.SetLocalPosition(p.position);
    t.SetLocalRotation(Euler(p.euler));
    t.SetLocalScale(p.scale);
}

// World images of the origin and the three unit axes: equal exactly when the placements are.
std::vector<Vec3> WorldFrame(const Transform& t) {
    // These four points fix the whole affine map, scale included, so two transforms can be
    // compared without splitting either into rotation and scale.
    return {t.TransformPoint(Vec3(0, 0, 0)), t.TransformPoint(Vec3(1, 0, 0)), t.TransformPoint(Vec3(0, 1, 0)),
            t.TransformPoint(Vec3(0, 0, 1))};
}

// The loop runs over the size of the first list, so the second must be at least as long; lists
// from WorldFrame have four points each.
void ExpectSameFrame(const std::vector<Vec3>& a, const std::vector<Vec3>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(engine::math::ApproxEqual(a[i], b[i], 1e-4f))
            << "point " << i << ": (" << a[i].x << ", " << a[i].y << ", " << a[i].z << ") vs (" << b[i].x
            << ", " << b[i].y << ", " << b[i].z << ")";
}

}  // namespace

TEST(Transform, ChildCountCountsInactiveChildrenInSiblingOrder) {
    TestWorld tw;
    GameObject* parent = tw.Make("parent");
    GameObject* a = tw.Make("a", parent);
    GameObject* b = tw.Make("b", parent);
    GameObject* c = tw.Make("c", parent);
    // An inactive child keeps its place and is still counted, so b stays at index 1 of 3.
    b->SetActive(false);
    Transform& p = parent->transform();
    EXPECT_EQ(p.childCount(), 3);
    EXPECT_EQ(p.GetChild(1), &b->transform());
    EXPECT_EQ(p.Find("b"), &b->transform());  // inactive children are found too
    EXPECT_EQ(p.Find("missing"), nullptr);

    // The order goes from a, b, c to c, a, b.
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(p.GetChild(0), &c->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    // The index is the final position once the child has been taken out of the list: c leaves c,
    // a, b and lands behind the other two, giving a, b, c.
    c->transform().SetSiblingIndex(2);
    EXPECT_EQ(p.GetChild(2), &c->transform());
    a->transform().SetAsLastSibling();
    EXPECT_EQ(p.GetChild(0), &b->transform());
    EXPECT_EQ(p.GetChild(1), &c->transform());
    EXPECT_EQ(p.GetChild(2), &a->transform());
    // Before this call the order is b, c, a; the index is cut to the last valid one, 2, which
    // gives b, a, c.
    c->transform().SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(c->transform().GetSiblingIndex(), 2);

    // A destroyed child leaves the list at the end of the frame; a moved one leaves at once.
    engine::Destroy(a);
    EXPECT_EQ(p.childCount(), 3);
    tw.Step();
    EXPECT_EQ(p.childCount(), 2);
    // After a is gone b and c remain. Taking b out moves c from index 1 to 0 without a step.
    b->transform().SetParent(nullptr);
    EXPECT_EQ(p.childCount(), 1);
    EXPECT_EQ(c->transform().GetSiblingIndex(), 0);
    EXPECT_TRUE(c->transform().IsChildOf(&p));
    EXPECT_FALSE(b->transform().IsChildOf(&p));
}

// The child's own active flag is not changed here. Its state in the hierarchy is also decided by
// its ancestors, so it goes off under an inactive parent and comes back on when it leaves.
TEST(Transform, ReparentingFollowsTheNewParentsActiveState) {
    TestWorld tw;
    GameObject* off = tw.Make("off");
    off->SetActive(false);
    GameObject* child = tw.Make("child");
    child->transform().SetParent(&off->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    child->transform().SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST(Transform, WorldPlacementComposesThroughTheHierarchy) {
    TestWorld tw;
    GameObject* parent = tw.Make("parent");
    GameObject* child = tw.Make("child", parent);
    // A turn of 90 degrees about y takes the z axis to the x axis. The child's local (0, 0, 1)
    // becomes 2 units along x after scaling, and 10 + 2 = 12.
    Place(parent->transform(), {{10, 0, 0}, {0, 90, 0}, {2, 2, 2}});
    child->transform().SetLocalPosition(Vec3(0, 0, 1));
    // Parent's forward is world right; the child sits 2 units (scaled) along it.
    EXPECT_TRUE(engine::math::ApproxEqual(child->transform().position(), Vec3(12, 0, 0)));
    EXPECT_TRUE(engine::math::ApproxEqual(child->transform().forward(), Vec3(1, 0, 0)));
    EXPECT_TRUE(engine::math::ApproxEqual(child->transform().lossyScale(), Vec3(2, 2, 2)));

    // Moving the parent moves the child (no stale cached matrix).
    parent->transform().SetLocalPosition(Vec3(0, 5, 0));
    // The child's offset of (2, 0, 0) from the parent is unchanged, so it follows to (0, 5, 0) +
    // (2, 0, 0).
    EXPECT_TRUE(engine::math::ApproxEqual(child->transform().position(), Vec3(2, 5, 0)));
    // A world position is taken back through the parent: the offset (0, 0, 4) turned by -90
    // degrees about y is (-4, 0, 0), and divided by the scale 2 it is (-2, 0, 0).
    child->transform().SetPosition(Vec3(0, 5, 4));
    EXPECT_TRUE(engine::math::ApproxEqual(child->transform().localPosition(), Vec3(-2, 0, 0)));
    // For no rotation in the world the child must cancel the parent's 90 degrees, which leaves -90
    // as its local rotation.
    child->transform().SetRotation(Euler(0, 0, 0));
    EXPECT_TRUE(engine::math::ApproxEqual(child->transform().localRotation(), Euler(0, -90, 0)));
}

TEST(Transform, ChangeVersionGrowsWhenTheTransformOrAnAncestorMoves) {
    TestWorld tw;
    GameObject* root = tw.Make("root");
    GameObject* mid = tw.Make("mid", root);
    GameObject* leaf = tw.Make("leaf", mid);
    // The version is read on the leaf while the root moves, so the change has to be noticed across
    // two levels.
    auto v0 = leaf->transform().ChangeVersion();
    root->transform().SetLocalPosition(Vec3(1, 0, 0));
    auto v1 = leaf->transform().ChangeVersion();
    EXPECT_GT(v1, v0);
    // Twice without reading the placement in between still counts as a change.
    root->transform().SetLocalPosition(Vec3(2, 0, 0));
    // No placement was read since the last move. A version that grew only when a cached matrix
    // first became stale would miss this second move.
    auto v2 = leaf->transform().ChangeVersion();
    EXPECT_GT(v2, v1);
    EXPECT_TRUE(engine::math::ApproxEqual(leaf->transform().position(), Vec3(2, 0, 0)));
    EXPECT_EQ(leaf->transform().ChangeVersion(), v2);  // reading is not a change
    // This counter is shared by all transforms: reading a placement leaves it alone, and moving
    // the leaf further down raises it.
    auto any = Transform::AnyChangeCount();
    leaf->transform().position();
    EXPECT_EQ(Transform::AnyChangeCount(), any);
    auto rootVersion = root->transform().ChangeVersion();
    leaf->transform().SetLocalPosition(Vec3(0, 1, 0));
    EXPECT_EQ(root->transform().ChangeVersion(), rootVersion);  // a child's move leaves its parent alone
    EXPECT_GT(Transform::AnyChangeCount(), any);
    // Moving to a parent that never moved is still a change.
    GameObject* still = tw.Make("still");
    // The new parent has no moves of its own behind it. A version built from the parents' counts
    // alone could drop here, and a reader comparing it with a stored value would miss the change.
    auto v3 = leaf->transform().ChangeVersion();
    leaf->transform().SetParent(&still->transform());
    EXPECT_GT(leaf->transform().ChangeVersion(), v3);
}

// A parent without a value stands for the root of the scene, so the cases cover moves from the
// root, to the root and between two parents.
struct ReparentCase {
    const char* name;
    std::optional<Placement> oldParent;
    Placement child;  // local, under the old parent
    std::optional<Placement> newParent;
};
void PrintTo(const ReparentCase& c, std::ostream* os) {
    *os << c.name;
}

class SetParentKeepsWorld : public testing::TestWithParam<ReparentCase> {};

TEST_P(SetParentKeepsWorld, WorldPlacementStaysAndLocalIsRecomputed) {
    const ReparentCase& c = GetParam();
    TestWorld tw;
    GameObject* child = tw.Make("child");
    if (c.oldParent) {
        GameObject* p = tw.Make("old");
        Place(p->transform(), *c.oldParent);
        // The local placement is set after this, so the case's child values are always relative to
        // the old parent.
        child->transform().SetParent(&p->transform(), false);
    }
    Place(child->transform(), c.child);
    Transform* target = nullptr;
    if (c.newParent) {
        target = &tw.Make("new")->transform();
        Place(*target, *c.newParent);
    }
    // The world frame is recorded right before the move, with both parents already placed, so
    // SetParent is the one thing that can change it.
    auto before = WorldFrame(child->transform());
    Quat rotationBefore = child->transform().rotation();

    child->transform().SetParent(target, true);

    EXPECT_EQ(child->transform().parent(), target);
    ExpectSameFrame(WorldFrame(child->transform()), before);
    // The rotation is compared as well, because the frame does not show how a placement is split
    // between rotation and scale.
    EXPECT_TRUE(engine::math::ApproxEqual(child->transform().rotation(), rotationBefore, 0.01f));
}

// Where a parent's scale is uneven, the rotations involved are multiples of 90 degrees, so axes
// fall on axes and a plain position, rotation and scale can hold the result. Other angles would
// shear the child, which those three cannot express; the cases with free angles use evenly scaled
// parents. In the second case the child ends at the local position (-1.5, -3, -1) with scale (1,
// 0.5, 1).
INSTANTIATE_TEST_SUITE_P(
    Cases, SetParentKeepsWorld,
    testing::Values(ReparentCase{"RootIntoRotatedUniformlyScaled",
                                 std::nullopt,
                                 {{4, 5, 6}, {10, 20, 30}, {1, 1, 1}},
                                 Placement{{1, 2, 3}, {0, 90, 0}, {2, 2, 2}}},
                    ReparentCase{"RootIntoRotatedNonUniformlyScaled",
                                 std::nullopt,
                                 {{4, -1, 2}, {0, 0, 0}, {1, 1, 1}},
                                 Placement{{1, 2, 3}, {0, 0, 90}, {2, 1, 1}}},
                    ReparentCase{"TurnedChildOfNonUniformParentToRoot",
                                 Placement{{0, 1, 0}, {0, 0, 0}, {1, 2, 3}},
                                 {{1, 1, 1}, {0, 90, 0}, {1, 1, 1}},
                                 std::nullopt},
                    ReparentCase{"BetweenRotatedScaledParents",
                                 Placement{{3, 0, 0}, {0, 90, 0}, {1, 2, 3}},
                                 {{1, 0, 2}, {90, 0, 0}, {2, 1, 1}},
                                 Placement{{-2, 1, 5}, {0, 0, 90}, {3, 1, 2}}},
                    ReparentCase{"RotatedUniformParentsAnyChildRotation",
                                 Placement{{0, 0, 0}, {30, 40, 50}, {2, 2, 2}},
                                 {{1, 2, 3}, {15, 25, 35}, {1, 1, 1}},
                                 Placement{{5, 5, 5}, {-20, 70, 10}, {0.5f, 0.5f, 0.5f}}}),
    [](const testing::TestParamInfo<ReparentCase>& tested) { return std::string(tested.param.name); });

TEST(Transform, SetParentWithoutKeepWorldKeepsTheLocalPlacement) {
    TestWorld tw;
    GameObject* parent = tw.Make("parent");
    Place(parent->transform(), {{1, 2, 3}, {0, 90, 0}, {2, 2, 2}});
    GameObject* child = tw.Make("child");
    Place(child->transform(), {{1, 0, 0}, {0, 0, 0}, {1, 1, 1}});
    child->transform().SetParent(&parent->transform(), false);
    EXPECT_TRUE(engine::math::ApproxEqual(child->transform().localPosition(), Vec3(1, 0, 0)));
    // The kept local (1, 0, 0) now passes through the parent: scaled to (2, 0, 0), turned to (0,
    // 0, -2), then moved by (1, 2, 3) to (1, 2, 1). The child therefore jumps in the world, which
    // is the difference from a move that keeps the world placement.
    EXPECT_TRUE(engine::math::ApproxEqual(child->transform().position(), Vec3(1, 2, 1)));
}
