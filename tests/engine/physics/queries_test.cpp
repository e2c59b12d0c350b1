/*
 * Checks ray casts, box casts, overlap tests, plane hits and layer names against distances worked
 * out by hand. The collider tests place boxes in a world, then call the static Physics functions,
 * which take no world argument. No test here steps the clock, so a query has to see colliders as
 * they stand at the moment of the call. Hits are often compared as lists of object names, which
 * checks both which colliders were found and their order.
 */
#include <array>
#include <cmath>
#include <vector>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Keeps the order of the hits, so comparing the result also checks sorting. A hit without a
// collider becomes "-", so an unfilled slot shows up as a wrong name instead of a null
// dereference.
std::vector<std::string> Names(std::span<const RaycastHit> hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) out.push_back(h.collider ? h.collider->gameObject().name() : "-");
    return out;
}

using Queries = PhysicsTest;

TEST_F(Queries, RayMeetsARotatedBoxOnItsOwnFaces) {
    // 2 x 1 x 1 turned 45 degrees: along the line z = 0 its near face is at x = -sqrt(0.5).
    Box("long", Vec3(0.0f), Vec3(2.0f, 1.0f, 1.0f), 45.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(-5, 0, 0), Vec3(1, 0, 0), hit));
    // The long face lies 0.5 from the centre and the ray crosses it at 45 degrees, so the hit
    // comes 0.5 / cos 45 = 0.7071 before the centre: 5 - 0.7071 = 4.2929.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(hit.point.x, -std::sqrt(0.5f), 1e-5f);
    // The face crossed is a long side: its normal is perpendicular to the box's long axis.
    Vec3 longAxis = math::Euler(0, 45, 0) * Vec3(1, 0, 0);
    EXPECT_NEAR(glm::dot(hit.normal, longAxis), 0.0f, 1e-5f);
    EXPECT_LT(hit.normal.x, 0.0f);
    EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-5f);

    // Inside the box's world bounds but outside the turned box itself.
    EXPECT_FALSE(Physics::Raycast(Vec3(1.0f, 5.0f, 1.0f), Vec3(0, -1, 0), hit));
    // The same hit was filled by the first cast, so this shows that a miss clears it.
    EXPECT_FALSE(hit.collider);
    // Along the box's short axis this point is 0.3 * sqrt(2) = 0.424 from the centre, inside the
    // half width of 0.5; the point (1, 1) above was 1.414 away. The top face is at y = 0.5, hence
    // 4.5.
    ASSERT_TRUE(Physics::Raycast(Vec3(0.3f, 5.0f, 0.3f), Vec3(0, -1, 0), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_TRUE(math::ApproxEqual(hit.normal, Vec3(0, 1, 0)));
    EXPECT_EQ(hit.transform(), &hit.collider->transform());
}

TEST_F(Queries, RayFollowsScaleAndParentTurn) {
    GameObject* parent = world.CreateGameObject("bus");
    parent->transform().SetPosition(Vec3(10, 0, 0));
    parent->transform().SetRotation(math::Euler(0, 90, 0));
    parent->transform().SetLocalScale(Vec3(2.0f));
    // Local +x of the parent is world -z: the cell sits at (10, 0, -2), 2 units wide.
    Box("cell", Vec3(0.0f), Vec3(1.0f), 0.0f, &parent->transform())
        ->transform()
        .SetLocalPosition(Vec3(1, 0, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(10, 0, 5), Vec3(0, 0, -1), hit));
    // The parent's scale doubles both the local offset and the size, so the cell spans z = -3 to
    // -1 and the ray from z = 5 meets it after 6 units.
    EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
    EXPECT_NEAR(hit.collider->bounds().center.z, -2.0f, 1e-5f);
    EXPECT_TRUE(math::ApproxEqual(hit.collider->bounds().size(), Vec3(2.0f), 1e-4f));
}

// The boxes are created out of distance order, so the sorted result cannot come from creation
// order. "aside" sits 3 units off the ray and must be missing.
TEST_F(Queries, AllHitsComeNearestFirstAndABufferKeepsTheNearest) {
    Box("far", Vec3(6, 0, 0));
    Box("near", Vec3(2, 0, 0));
    Box("middle", Vec3(4, 0, 0));
    Box("aside", Vec3(4, 0, 3));
    Ray ray(Vec3(0.0f), Vec3(1, 0, 0));

    std::vector<RaycastHit> all = Physics::RaycastAll(ray);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"near", "middle", "far"}));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NEAR(all[0].distance, 1.5f, 1e-5f);
    EXPECT_NEAR(all[1].distance, 3.5f, 1e-5f);
    EXPECT_NEAR(all[2].distance, 5.5f, 1e-5f);
    EXPECT_TRUE(math::ApproxEqual(all[0].normal, Vec3(-1, 0, 0)));

    std::array<RaycastHit, 2> buffer;
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, buffer), 2);
    EXPECT_EQ(Names(buffer), (std::vector<std::string>{"near", "middle"}));

    // The limit applies to the surface that is met, not to the centre: "middle" is hit at 3.5 and
    // stays, "far" at 5.5 goes.
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 4.0f)), (std::vector<std::string>{"near", "middle"}));
    EXPECT_TRUE(Physics::RaycastAll(Ray(Vec3(0.0f), Vec3(0.0f))).empty()) << "a zero direction hits nothing";
}

TEST_F(Queries, MasksTriggersDisabledAndInactiveColliders) {
    LayerMask::SetLayerName(8, "Bus");
    Box("plain", Vec3(2, 0, 0));
    Box("bus", Vec3(4, 0, 0))->gameObject().SetLayer(8);
    Trigger("trigger", Vec3(6, 0, 0));
    BoxCollider* disabled = Box("disabled", Vec3(8, 0, 0));
    disabled->SetEnabled(false);
    GameObject* parent = world.CreateGameObject("hidden parent");
    BoxCollider* inactive = Box("inactive", Vec3(10, 0, 0), Vec3(1.0f), 0.0f, &parent->transform());
    parent->SetActive(false);
    Box("ignored", Vec3(12, 0, 0))->gameObject().SetLayer(kIgnoreRaycastLayer);
    Ray ray(Vec3(0.0f), Vec3(1, 0, 0));
    using Q = QueryTriggerInteraction;

    // One cast along the row with the names it must find. globalTriggers only matters when
    // triggers is UseGlobal: Collide finds "trigger" with the switch off, and Ignore leaves it out
    // with the switch on.
    struct Case {
        const char* what;
        int mask;
        Q triggers;
        bool globalTriggers;
        std::vector<std::string> hits;
    };
    const std::vector<Case> cases = {
        {"default mask", kDefaultRaycastLayers, Q::UseGlobal, false, {"plain", "bus"}},
        {"bus layer only", LayerMask::GetMask("Bus"), Q::UseGlobal, false, {"bus"}},
        {"all layers", kAllLayers, Q::UseGlobal, false, {"plain", "bus", "ignored"}},
        {"triggers asked for", kDefaultRaycastLayers, Q::Collide, false, {"plain", "bus", "trigger"}},
        {"triggers on globally", kDefaultRaycastLayers, Q::UseGlobal, true, {"plain", "bus", "trigger"}},
        {"triggers refused", kDefaultRaycastLayers, Q::Ignore, true, {"plain", "bus"}},
        {"empty mask", 0, Q::Collide, false, {}},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.globalTriggers);
        EXPECT_EQ(Names(Physics::RaycastAll(ray, kInfinity, c.mask, c.triggers)), c.hits) << c.what;
    }
    // The switch is static, so it goes back to off for the casts below and for later tests.
    Physics::SetQueriesHitTriggers(false);

    disabled->SetEnabled(true);
    parent->SetActive(true);
    EXPECT_EQ(Names(Physics::RaycastAll(ray)),
              (std::vector<std::string>{"plain", "bus", "disabled", "inactive"}));
    inactive->gameObject().SetActive(false);
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"plain", "bus", "disabled"}));
}

TEST_F(Queries, MovedAndResizedCollidersAreSeenAtOnce) {
    BoxCollider* box = Box("box", Vec3(5, 0, 0));
    RaycastHit hit;
    Ray ray(Vec3(0.0f), Vec3(1, 0, 0));
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    box->transform().SetPosition(Vec3(3, 0, 0));
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    box->SetCenter(Vec3(-1, 0, 0));
    box->SetSize(Vec3(2, 1, 1));
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    // The local centre moves the box to x = 2 and the new size gives it a half width of 1, so the
    // near face is at 1.
    EXPECT_NEAR(hit.distance, 1.0f, 1e-5f);
    // Far outside where the colliders were when the broad phase was laid out.
    box->transform().SetPosition(Vec3(500, 0, 0));
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_NEAR(hit.distance, 498.0f, 1e-3f);
    box->transform().SetPosition(Vec3(0, 0, -400));
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    EXPECT_TRUE(Physics::Raycast(Ray(Vec3(-1, 0, -390), Vec3(0, 0, -1)), hit));
}

TEST_F(Queries, AQueryThatStartsInsideReportsDistanceZero) {
    Box("cell", Vec3(0.0f));
    Box("next", Vec3(3, 0, 0));
    std::vector<RaycastHit> hits = Physics::RaycastAll(Ray(Vec3(0.1f, 0, 0), Vec3(1, 0, 0)));
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"cell", "next"}));
    // An origin inside a box has no entry face: the hit gets distance 0, the origin as its point
    // and the reversed direction as its normal.
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_TRUE(math::ApproxEqual(hits[0].point, Vec3(0.1f, 0, 0)));
    EXPECT_TRUE(math::ApproxEqual(hits[0].normal, Vec3(-1, 0, 0)));

    std::array<RaycastHit, 4> buffer;
    ASSERT_EQ(Physics::BoxCastNonAlloc(Vec3(0.2f, 0, 0), Vec3(0.3f), Vec3(1, 0, 0), buffer), 2);
    EXPECT_EQ(buffer[0].collider->gameObject().name(), "cell");
    EXPECT_EQ(buffer[0].distance, 0.0f);
    EXPECT_NEAR(buffer[1].distance, 3.0f - 0.5f - 0.5f, 1e-5f);
}

// The drag's room test: from a cell centre p, a box of half extent 0.435 starts 0.05 ahead
// and is cast towards the next cell, which holds a unit collider.
TEST_F(Queries, DragCastStopsShortOfTheNeighbourCell) {
    struct Case {
        Vec3 dir;
        float neighbourYaw;
    };
    const std::vector<Case> cases = {
        {Vec3(1, 0, 0), 0.0f},   {Vec3(1, 0, 0), 90.0f},  {Vec3(-1, 0, 0), 180.0f},
        {Vec3(0, 0, 1), 270.0f}, {Vec3(0, 0, -1), 90.0f}, {Vec3(0, 0, 1), 0.0f},
    };
    const Vec3 p(3, 0, 2);
    std::array<RaycastHit, 20> buffer;
    for (const Case& c : cases) {
        World local;
        auto box = [&](const char* name, const Vec3& at, float yaw) {
            GameObject* go = local.CreateGameObject(name);
            go->transform().SetPosition(at);
            go->transform().SetRotation(math::Euler(0, yaw, 0));
            go->AddComponent<BoxCollider>();
        };
        // The board around the cell: the neighbour ahead, the ones beside and behind.
        Vec3 side(c.dir.z, 0, c.dir.x);
        box("ahead", p + c.dir, c.neighbourYaw);
        box("beside", p + side, c.neighbourYaw);
        box("other side", p - side, c.neighbourYaw);
        box("behind", p - c.dir, c.neighbourYaw);
        box("two ahead", p + 2.0f * c.dir, c.neighbourYaw);
        int n = Physics::BoxCastNonAlloc(p + 0.05f * c.dir, Vec3(0.435f), c.dir, buffer);
        // The cast box's front is 0.05 + 0.435 = 0.485 from p and the neighbour's face is at 0.5,
        // which leaves 0.015; the cell after it adds 1. The half width of 0.435 clears the cells
        // on either side, and the back at -0.385 clears the one behind, so two hits remain.
        ASSERT_EQ(n, 2) << "dir " << c.dir.x << "," << c.dir.z << " yaw " << c.neighbourYaw;
        EXPECT_EQ(buffer[0].collider->gameObject().name(), "ahead");
        EXPECT_NEAR(buffer[0].distance, 0.015f, 1e-5f);
        EXPECT_NEAR(buffer[1].distance, 1.015f, 1e-5f);
        EXPECT_TRUE(math::ApproxEqual(buffer[0].normal, -c.dir, 1e-5f));
        EXPECT_TRUE(math::ApproxEqual(buffer[0].point, p + 0.5f * c.dir, 1e-4f));
    }
}

TEST_F(Queries, BoxCastAgainstATurnedBoxUsesItsTrueShape) {
    // A unit box turned 45 degrees presents a corner at sqrt(0.5) from its centre.
    const float corner = std::sqrt(0.5f);
    Box("diamond", Vec3(3, 0, 0), Vec3(1.0f), 45.0f);
    std::array<RaycastHit, 4> buffer;
    ASSERT_EQ(Physics::BoxCastNonAlloc(Vec3(0.0f), Vec3(0.5f), Vec3(1, 0, 0), buffer), 1);
    EXPECT_NEAR(buffer[0].distance, 3.0f - corner - 0.5f, 1e-5f);
    // A thin box passing near the upper corner meets the slanted edge, later than the
    // diamond's world bounds would say.
    const Vec3 thin(0.5f, 0.5f, 0.02f);
    ASSERT_EQ(Physics::BoxCastNonAlloc(Vec3(0, 0, 0.6f), thin, Vec3(1, 0, 0), buffer), 1);
    // The probe's lower edge is at z = 0.58, where the slanted side is at x = 3 - 0.7071 + 0.58 =
    // 2.8729; less the 0.5 half width this gives 2.3729. The world bounds would give 1.7929.
    EXPECT_NEAR(buffer[0].distance, 3.0f - corner + (0.6f - 0.02f) - 0.5f, 1e-5f);
    EXPECT_EQ(Physics::BoxCastNonAlloc(Vec3(0, 0, 0.75f), thin, Vec3(1, 0, 0), buffer), 0);
    // A cast box turned the same way meets the diamond corner to corner.
    ASSERT_EQ(Physics::BoxCastNonAlloc(Vec3(0.0f), Vec3(0.5f), Vec3(1, 0, 0), buffer, math::Euler(0, 45, 0)),
              1);
    EXPECT_NEAR(buffer[0].distance, 3.0f - 2.0f * corner, 1e-5f);
}

TEST_F(Queries, BoxCastKeepsTheNearestHitsThatFit) {
    // Created farthest first, so keeping the first 20 created would leave out the nearest cells.
    for (int i = 30; i >= 1; --i) Box("cell " + std::to_string(i), Vec3(static_cast<float>(i), 0, 0));
    std::array<RaycastHit, 20> buffer;
    ASSERT_EQ(Physics::BoxCastNonAlloc(Vec3(0.05f, 0, 0), Vec3(0.435f), Vec3(1, 0, 0), buffer), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(buffer[static_cast<std::size_t>(i)].collider->gameObject().name(),
                  "cell " + std::to_string(i + 1));
        EXPECT_NEAR(buffer[static_cast<std::size_t>(i)].distance, 0.015f + static_cast<float>(i), 1e-4f);
    }
    // Hits lie at 0.015, 1.015, 2.015 and so on; a limit of 2 admits the first two.
    EXPECT_EQ(Physics::BoxCastNonAlloc(Vec3(0.05f, 0, 0), Vec3(0.435f), Vec3(1, 0, 0), buffer,
                                       Quat(1, 0, 0, 0), 2.0f),
              2);
    EXPECT_EQ(Physics::BoxCastNonAlloc(Vec3(0.05f, 0, 0), Vec3(0.435f), Vec3(-1, 0, 0), buffer), 0);
    // A box that only slides along faces it touches is not stopped by them.
    EXPECT_EQ(Physics::BoxCastNonAlloc(Vec3(0, 1, 0), Vec3(0.5f), Vec3(1, 0, 0), buffer), 0);
}

TEST_F(Queries, OverlapBoxListsCollidersSharingVolume) {
    Box("touched", Vec3(0.5f, 0, 0));
    Box("far", Vec3(3, 0, 0));
    // Its world bounds reach the probe's corner; the turned box itself stays clear of it.
    Box("diamond", Vec3(0.9f, 0, 0.9f), Vec3(1.0f), 45.0f);
    Trigger("area", Vec3(0.0f), Vec3(4.0f));
    std::vector<Ref<Collider>> found;
    auto names = [&] {
        std::vector<std::string> out;
        for (auto& c : found) out.push_back(c->gameObject().name());
        return out;
    };
    // The diamond's bounds start at 0.9 - 0.7071 = 0.193, inside the probe's edge at 0.2175, so
    // bounds alone would count it. Measured along the diagonal, its face is at 1.273 - 0.5 = 0.773
    // while the probe's corner is at 0.308.
    EXPECT_EQ(Physics::OverlapBox(Vec3(0.0f), Vec3(0.2175f), found), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"touched"}));
    EXPECT_TRUE(math::ApproxEqual(found[0]->bounds().center, Vec3(0.5f, 0, 0)));
    // The list is replaced by the call: "touched" appears once, although it was in found already.
    Physics::OverlapBox(Vec3(0.0f), Vec3(0.2175f), found, Quat(1, 0, 0, 0), kDefaultRaycastLayers,
                        QueryTriggerInteraction::Collide);
    EXPECT_EQ(names(), (std::vector<std::string>{"touched", "area"}));
    Physics::OverlapBox(Vec3(0.45f, 0, 0.45f), Vec3(0.2175f), found, math::Euler(0, 45, 0));
    EXPECT_EQ(names(), (std::vector<std::string>{"touched", "diamond"}));

    // Face to face is not overlapping.
    Box("face", Vec3(1.25f, 0, 5), Vec3(2, 1, 1));
    // The box starts at x = 1.25 - 1 = 0.25, exactly where the probe ends; a shift of 0.01 makes
    // them overlap.
    EXPECT_EQ(Physics::OverlapBox(Vec3(0, 0, 5), Vec3(0.25f), found), 0);
    EXPECT_EQ(Physics::OverlapBox(Vec3(0.01f, 0, 5), Vec3(0.25f), found), 1);
}

TEST_F(Queries, PlaneRaycast) {
    Plane ground(Vec3(0, -1, 0), Vec3(0.0f));
    float enter = -1.0f;
    EXPECT_TRUE(ground.Raycast(Ray(Vec3(0, 10, -10), Vec3(0, -1, 1)), enter));
    // Both sides of a plane can be hit: this normal points down, the way the ray travels. enter is
    // a true length, so the direction (0, -1, 1) gives 10 * sqrt(2), not 10.
    EXPECT_NEAR(enter, 10.0f * std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(ground.Raycast(Ray(Vec3(0, 10, 0), Vec3(1, 0, 0)), enter));
    // A parallel ray fails with 0, while a plane behind the origin fails with a negative distance,
    // so the return value and not enter tells a hit.
    EXPECT_EQ(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray(Vec3(0, 10, 0), Vec3(0, 1, 0)), enter));
    EXPECT_NEAR(enter, -10.0f, 1e-5f);
    EXPECT_TRUE(Plane(Vec3(0, 0, 2), Vec3(0, 0, 5)).Raycast(Ray(Vec3(0.0f), Vec3(0, 0, 1)), enter));
    EXPECT_NEAR(enter, 5.0f, 1e-5f);
}

TEST_F(Queries, LayerNames) {
    LayerMask::SetLayerName(9, "Grid");
    LayerMask::SetLayerName(31, "Top");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Grid"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Grid");
    // Bit 31 is the sign bit of int, so the expected mask is built unsigned and then converted;
    // MaskHasLayer has to cope with the negative value.
    EXPECT_EQ(LayerMask::GetMask("Grid", "Top"), static_cast<int>((1u << 9) | (1u << 31)));
    EXPECT_TRUE(MaskHasLayer(LayerMask::GetMask("Top"), 31));
    LogRecorder log;
    EXPECT_EQ(LayerMask::GetMask("Nowhere", "Grid"), 1 << 9);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].text.find("Nowhere"), std::string::npos);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

}  // namespace
}  // namespace physics_test
