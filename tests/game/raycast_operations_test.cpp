// Ray queries: the finger's ground point, the bus under the finger, the board cell below a
// bus cell, the rest of the family's hit orders and limits, and the second copy's differences.
#include <gtest/gtest.h>

#include "game/raycast_operations.h"
#include "game/utilities/raycast_operations.h"
#include "game_support/game_test_world.h"
#include "support/board_builder.h"

namespace tandrel::game {
namespace {

using engine::Vec2;
using engine::Vec3;
using tandrel::testing::BoardBuilder;
using tandrel::testing::GameTestWorld;
using tandrel::testing::TestBoard;

// Casts rays into small scenes of box colliders and checks which object, point or normal each
// query reports. Screen queries go through a camera, and their pixel is either computed from a
// world point or given as the centre of the view, (500, 500); direction queries start at a point
// or at an object. An empty component marks the boxes a query may answer with, so a test picks the
// expected answer by choosing where to put it. Tests with colliders step the world once between
// building the scene and casting.
struct Marker : engine::Behaviour {
    bool WantsUpdates() const override { return false; }
};

// A camera 20 units above the origin looking straight down, 100 pixels per unit.
engine::render::Camera* DownCamera() {
    engine::GameObject* go = engine::CreateGameObject("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition(Vec3(0.0f, 20.0f, 0.0f));
    // Turns the view from +z to straight down. The ground test later sets the rotation back to
    // zero to look along the ground.
    go->transform().SetRotation(engine::math::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = go->AddComponent<engine::render::Camera>();
    camera->orthographic = true;
    // Half the height of the view: 10 units over 1000 pixels make the 100 pixels per unit.
    camera->orthographicSize = 5.0f;
    camera->SetPixelSize(1000, 1000);
    return camera;
}

// Gives the pixel at which a finger would cover a world point, with the third component cleared.
// The point (2, 0, 3) lies 200 and 300 pixels from the centre along the two screen axes.
Vec3 Pixel(const engine::render::Camera* camera, const Vec3& world) {
    Vec3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y, 0.0f};
}

// The collider keeps its default size of one unit, which the expected heights depend on: a box
// centred at y 12 has its top at 12.5.
engine::physics::BoxCollider* Box(const std::string& name, const Vec3& position,
                                  engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::CreateGameObject(name, parent);
    go->transform().SetPosition(position);
    return go->AddComponent<engine::physics::BoxCollider>();
}

TEST(RaycastOperations, GroundPointUnderTheFingerAndNoPointWhenTheRayMissesTheGround) {
    GameTestWorld w;
    engine::render::Camera* camera = DownCamera();
    RaycastOperations rays(camera);
    // This normal points the same way as the camera's ray, and the plane is still expected to be
    // hit.
    const Vec3 down(0.0f, -1.0f, 0.0f);
    auto p = rays.GetRaycastPlanePoint(Pixel(camera, Vec3(2.0f, 0.0f, 3.0f)), down, Vec3(0.0f));
    // The result must be tested before it is read. An absent point is distinct from the point (0,
    // 0, 0), which the next query returns as a real answer.
    ASSERT_TRUE(p);
    EXPECT_TRUE(engine::math::ApproxEqual(*p, Vec3(2.0f, 0.0f, 3.0f), 1e-4f));
    // The world origin is a point like any other.
    auto origin = rays.GetRaycastPlanePoint(Pixel(camera, Vec3(0.0f)), down, Vec3(0.0f));
    ASSERT_TRUE(origin);
    EXPECT_TRUE(engine::math::ApproxEqual(*origin, Vec3(0.0f), 1e-4f));
    // A plane above the camera lies behind it; a camera looking along the ground never meets it.
    EXPECT_FALSE(rays.GetRaycastPlanePoint(Vec3(500.0f, 500.0f, 0.0f), down, Vec3(0.0f, 30.0f, 0.0f)));
    camera->transform().SetRotation(engine::math::Euler(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(rays.GetRaycastPlanePoint(Vec3(500.0f, 500.0f, 0.0f), down, Vec3(0.0f)));
}

TEST(RaycastOperations, TheBusUnderTheFingerAndTheBoardCellBelowABusCell) {
    GameTestWorld w;
    TestBoard b = BoardBuilder(3, 2).DragController().AddBus({.cells = {{0, 0}, {1, 0}}}).Build();
    w.Step();
    RaycastOperations rays(b.camera);
    const int busMask = data::PhysicsLayers::BusMask();
    const int gridMask = data::PhysicsLayers::GridMask();
    // Found on an ancestor of the cell collider the ray hits; the bus's body trigger is not seen.
    EXPECT_EQ(rays.GetObjectOfTypeInParent<Bus>(busMask, Pixel(b.camera, Vec3(1.0f, 0.0f, 0.0f))),
              b.buses[0]);
    EXPECT_EQ(rays.GetObjectOfTypeInParent<Bus>(busMask, Pixel(b.camera, Vec3(2.0f, 0.0f, 1.0f))), nullptr);
    // The same pixel that found the bus above finds none with the grid mask, so the mask decides
    // which colliders the ray can meet.
    EXPECT_EQ(rays.GetObjectOfTypeInParent<Bus>(gridMask, Pixel(b.camera, Vec3(1.0f, 0.0f, 0.0f))), nullptr);

    const Vec3 down(0.0f, -1.0f, 0.0f);
    // The point is 0.2 and 0.4 off the centre of cell (1, 0), less than half a cell, so the ray
    // down still meets that cell.
    EXPECT_EQ(rays.GetObjectOfTypeByRaycastingWithDirectionWithinAll<PlaceableGrid>(
                  gridMask, Vec3(1.2f, 0.5f, 0.4f), down),
              b.Cell(1, 0));
    // Has to come before the query that misses, because that one writes this very message.
    EXPECT_FALSE(w.log().Contains("No object found!"));
    // The last of the three columns is centred at x 2 and ends at 2.5, so nothing lies below x
    // 3.7.
    EXPECT_EQ(rays.GetObjectOfTypeByRaycastingWithDirectionWithinAll<PlaceableGrid>(
                  gridMask, Vec3(3.7f, 0.5f, 0.0f), down),
              nullptr);
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Info, "No object found!"));
}

// Seven boxes stacked under the camera's centre, the nearest at the top (y 12, 10, ... 0).
std::vector<engine::physics::BoxCollider*> Stack() {
    // Box i is centred at y 12 - 2i, which leaves a gap of one unit between neighbours. The index
    // is therefore also the order in which a ray from above meets the boxes.
    std::vector<engine::physics::BoxCollider*> stack;
    for (int i = 0; i < 7; ++i)
        stack.push_back(Box("Box" + std::to_string(i), Vec3(0.0f, 12.0f - 2.0f * i, 0.0f)));
    return stack;
}

TEST(RaycastOperations, PointQueriesKeepTheLastHitComponentQueriesTheFirst) {
    GameTestWorld w;
    engine::render::Camera* camera = DownCamera();
    auto stack = Stack();
    // The marked boxes are 1 and 3, at y 10 and y 6. The closest box, 0, stays unmarked so that
    // queries reading only the first hit find no marker.
    auto* nearer = stack[1]->gameObject().AddComponent<Marker>();
    stack[3]->gameObject().AddComponent<Marker>();
    w.Step();
    RaycastOperations rays(camera);
    const Vec3 centre(500.0f, 500.0f, 0.0f);
    EXPECT_EQ(rays.GetObjectOfTypeWithinAll<Marker>(centre), nearer);
    // The tops of the marked boxes are at 10.5 and 6.5. The point comes from the farther one,
    // although the component query above returned the nearer.
    EXPECT_NEAR(rays.GetHitPoint<Marker>(centre).y, 6.5f, 1e-4f);
    // Without a type the closest box counts, marked or not: 12 + 0.5.
    EXPECT_NEAR(rays.GetHitPoint(centre).y, 12.5f, 1e-4f);
    EXPECT_TRUE(engine::math::ApproxEqual(rays.GetSurfaceNormal<Marker>(centre), Vec3(0.0f, 1.0f, 0.0f)));
    // The closest hit carries none.
    EXPECT_EQ(rays.GetObjectOfType<Marker>(centre), nullptr);
    EXPECT_EQ(rays.GetObjectsOfType<Marker>(engine::physics::kDefaultRaycastLayers, centre).size(), 2u);
}

TEST(RaycastOperations, TheNonAllocatingQuerySeesOnlyTheFiveHitsWritten) {
    GameTestWorld w;
    engine::render::Camera* camera = DownCamera();
    auto stack = Stack();
    // Box 5 is the sixth hit from above, one more than the query without allocation can see.
    auto* sixth = stack[5]->gameObject().AddComponent<Marker>();
    w.Step();
    RaycastOperations rays(camera);
    const Vec3 centre(500.0f, 500.0f, 0.0f);
    EXPECT_EQ(rays.GetObjectOfTypeWithinAllNonAlloc<Marker>(centre), nullptr);
    EXPECT_EQ(rays.GetObjectOfTypeWithinAll<Marker>(centre), sixth);
    // Box 4 is the fifth hit, the last one that fits. The marker is added after the step and is
    // still found, as the colliders have not changed.
    auto* fifth = stack[4]->gameObject().AddComponent<Marker>();
    EXPECT_EQ(rays.GetObjectOfTypeWithinAllNonAlloc<Marker>(centre), fifth);
}

TEST(RaycastOperations, ParentQueryLooksOnlyAtTheHitObjectsParent) {
    GameTestWorld w;
    engine::GameObject* holder = engine::CreateGameObject("Holder");
    holder->AddComponent<Marker>();
    // Both this box and its parent carry a marker, so the parent query has to return the holder's
    // and not the one on the box it hit.
    auto* child = Box("Child", Vec3(0.0f, 0.0f, 5.0f), &holder->transform());
    auto* lone = Box("Lone", Vec3(3.0f, 0.0f, 5.0f));
    lone->gameObject().AddComponent<Marker>();
    child->gameObject().AddComponent<Marker>();
    w.Step();
    // Direction queries bring their own origin, so they work without a camera.
    RaycastOperations rays(nullptr);
    const Vec3 forward(0.0f, 0.0f, 1.0f);
    engine::GameObject* fromChild = engine::CreateGameObject("FromChild");
    engine::GameObject* fromLone = engine::CreateGameObject("FromLone");
    fromLone->transform().SetPosition(Vec3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(rays.GetObjectOfTypeByRaycastingWithDirectionParent<Marker>(*fromChild, forward),
              holder->GetComponent<Marker>());
    // The box it hits carries a marker itself but has no parent, so there is no answer.
    EXPECT_EQ(rays.GetObjectOfTypeByRaycastingWithDirectionParent<Marker>(*fromLone, forward), nullptr);
    EXPECT_EQ(rays.GetObjectOfTypeByRaycastingWithDirectionWithinAll<Marker>(*fromLone, forward),
              lone->gameObject().GetComponent<Marker>());
    // The ray starts at the given point, x 3, and not at the transform's place at x 0, where it
    // would meet the other box.
    EXPECT_EQ(
        rays.GetObjectOfTypeFromTransform<Marker>(engine::physics::kDefaultRaycastLayers,
                                                  Vec3(3.0f, 0.0f, 0.0f), fromChild->transform(), forward),
        lone->gameObject().GetComponent<Marker>());
    // Without a camera the screen queries hit nothing.
    EXPECT_EQ(rays.GetObjectOfType<Marker>(Vec3(500.0f, 500.0f, 0.0f)), nullptr);
    // This query has no separate sign for a miss: it returns the zero vector.
    EXPECT_EQ(rays.GetHitPoint(Vec3(500.0f, 500.0f, 0.0f)), Vec3(0.0f));
}

TEST(RaycastOperations, TheSecondCopyAnswersAlikeKeepsItsRayAndHitAndCastsFromObjects) {
    GameTestWorld w;
    engine::render::Camera* camera = DownCamera();
    auto stack = Stack();
    auto* nearer = stack[1]->gameObject().AddComponent<Marker>();
    w.Step();
    RaycastOperations first(camera);
    utilities::RaycastOperations second(camera);
    const Vec3 centre(500.0f, 500.0f, 0.0f);
    const int all = engine::physics::kDefaultRaycastLayers;

    EXPECT_EQ(second.GetObjectOfTypeWithinAll<Marker>(centre),
              first.GetObjectOfTypeWithinAll<Marker>(centre));
    EXPECT_EQ(second.GetHitPoint(centre), first.GetHitPoint(centre));
    EXPECT_EQ(second.GetObjectOfTypeWithinAllNonAlloc<Marker>(centre), nearer);
    // The camera's ray, straight down through the centre.
    EXPECT_NEAR(glm::length(Vec3(second.CacheRay().origin.x, 0.0f, second.CacheRay().origin.z)), 0.0f, 1e-4f);
    EXPECT_TRUE(engine::math::ApproxEqual(second.CacheRay().direction, Vec3(0.0f, -1.0f, 0.0f), 1e-4f));
    // The closest hit carries none, and is kept.
    EXPECT_EQ(second.GetObjectOfType<Marker>(all, centre), nullptr);
    // The hit is kept even though the query returned null, so the kept hit says what the ray met
    // and not what the query answered.
    EXPECT_EQ(second.CacheHit().collider.Get(), stack[0]);

    // Direction queries start at a scene object.
    engine::GameObject* above = engine::CreateGameObject("Above");
    above->transform().SetPosition(Vec3(0.0f, 30.0f, 0.0f));
    // Deliberately not of unit length: the kept ray is expected to hold (0, -1, 0).
    const Vec3 down(0.0f, -3.0f, 0.0f);
    EXPECT_EQ(second.GetObjectOfTypeByRaycastingWithDirection<Marker>(*above, down), nearer);
    EXPECT_TRUE(engine::math::ApproxEqual(second.CacheRay().origin, Vec3(0.0f, 30.0f, 0.0f), 1e-4f));
    EXPECT_TRUE(engine::math::ApproxEqual(second.CacheRay().direction, Vec3(0.0f, -1.0f, 0.0f), 1e-4f));
    // With a mask this query looks at the closest hit only, the unmarked box 0, while the call
    // without a mask went on to box 1.
    EXPECT_EQ(second.GetObjectOfTypeByRaycastingWithDirection<Marker>(all, *above, down), nullptr);
    EXPECT_EQ(second.CacheHit().collider.Get(), stack[0]);
    EXPECT_EQ(second.GetObjectOfTypeByRaycastingWithDirectionWithinAll<Marker>(all, *above, down), nearer);
    // Nothing found, and nothing said.
    above->transform().SetPosition(Vec3(8.0f, 30.0f, 0.0f));
    // At x 8 the ray passes well clear of the boxes, which end at x 0.5. The first copy logs a
    // message on such a miss.
    EXPECT_EQ(second.GetObjectOfTypeByRaycastingWithDirectionWithinAll<Marker>(all, *above, down), nullptr);
    EXPECT_FALSE(w.log().Contains("No object found!"));
}

}  // namespace
}  // namespace tandrel::game
