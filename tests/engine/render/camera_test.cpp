// Camera projections: world to screen to world and screen rays, both kinds of camera.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

using namespace engine;
using engine::render::Camera;

namespace {

// Describes one camera. `fovOrSize` is the vertical field of view in degrees when `orthographic`
// is false, and half the height of the view in world units when it is true. The rows of `kCameras`
// fill the fields by position, so their order matters.
struct CameraCase {
    const char* name;
    bool orthographic;
    float fovOrSize;
    Vec3 position;
    Vec3 euler;
    int width, height;
};

// Rows shared by the round trip and the projection matrix tests, with the name printed when a
// check fails. The clip planes of a new row must enclose the depths in `kPoints`, which run from 1
// to 20.
const CameraCase kCameras[] = {
    {"perspective looking forward", false, 60, {0, 0, 0}, {0, 0, 0}, 540, 960},
    {"perspective tilted down over the board", false, 40, {0, 18, -12}, {55, 0, 0}, 540, 960},
    {"perspective turned and rolled", false, 75, {3, -2, 5}, {-20, 130, 15}, 1920, 1080},
    {"orthographic looking forward", true, 5, {0, 0, -10}, {0, 0, 0}, 540, 960},
    {"orthographic from above", true, 9.5f, {1, 30, 2}, {90, 0, 0}, 720, 1280},
    {"orthographic at an angle", true, 3, {-4, 6, -6}, {35, -45, 0}, 800, 600},
};

// Offsets in camera space, where z is the depth and so must be positive. Some fall outside the
// view: {6, 0, 3} under the first camera, whose half width at depth 3 is about 0.97, lands near x
// = 1933 on a screen 540 wide. The projections must therefore not clamp to the screen.
const Vec3 kPoints[] = {{0, 0, 5}, {1.5f, -2, 8}, {-3, 4, 20}, {0.25f, 0.1f, 1}, {6, 0, 3}};

class CameraFixture {
public:
    // Gives the camera a pixel size of its own, so the results do not hang on whatever size
    // `Screen` has at the time.
    explicit CameraFixture(const CameraCase& c) {
        GameObject* go = world.CreateGameObject("Camera");
        go->transform().SetPosition(c.position);
        go->transform().SetEulerAngles(c.euler);
        camera = go->AddComponent<Camera>();
        camera->orthographic = c.orthographic;
        (c.orthographic ? camera->orthographicSize : camera->fieldOfView) = c.fovOrSize;
        camera->SetPixelSize(c.width, c.height);
    }
    // The same point placed in front of this camera: offsets in camera space.
    Vec3 InFront(const Vec3& p) const { return camera->transform().TransformPoint(p); }

    // `camera` points to a component inside this world, so it is good only as long as the fixture
    // lives.
    World world{std::make_unique<SteppedClock>()};
    Camera* camera = nullptr;
};

// Takes away the part of `d` that runs along the ray and measures what is left, which works only
// for a unit direction. From the origin along (0, 0, 1), the point (3, 4, 10) leaves (3, 4, 0), a
// distance of 5. The ray counts as an endless line, so a point behind its origin can also give 0.
float DistanceToRay(const Ray& r, const Vec3& p) {
    Vec3 d = p - r.origin;
    return glm::length(d - r.direction * glm::dot(d, r.direction));
}

}  // namespace

TEST(Camera, WorldToScreenToWorldAndRayRoundTrips) {
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(c.name);
        CameraFixture f(c);
        for (const Vec3& local : kPoints) {
            Vec3 world = f.InFront(local);
            Vec3 screen = f.camera->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f) << "depth is the distance in front of the camera";

            Vec3 back = f.camera->ScreenToWorldPoint(screen);
            EXPECT_LT(glm::length(back - world), 1e-3f) << "screen to world at that depth";

            // The z of 123 is arbitrary: a ray depends on the pixel alone, and the near plane
            // check below would catch a depth that leaked into its origin.
            Ray ray = f.camera->ScreenPointToRay(Vec3(screen.x, screen.y, 123.0f));
            EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
            EXPECT_LT(DistanceToRay(ray, world), 2e-3f) << "the ray through the pixel hits the point";
            // `DistanceToRay` cannot tell ahead from behind, so the sign is checked here.
            EXPECT_GT(glm::dot(world - ray.origin, ray.direction), 0.0f) << "the point lies ahead";
            // The offset is measured along the forward axis, not by its length: a perspective ray
            // away from the centre starts farther from the camera than `nearClipPlane`, though
            // still on that plane.
            Vec3 fromCamera = ray.origin - f.camera->transform().position();
            EXPECT_NEAR(glm::dot(fromCamera, f.camera->transform().forward()), f.camera->nearClipPlane, 1e-4f)
                << "rays start on the near plane";
        }
    }
}

TEST(Camera, PixelsHaveTheirOriginBottomLeftAndYUp) {
    CameraCase c{"square perspective", false, 90, {0, 0, 0}, {0, 0, 0}, 400, 400};
    CameraFixture f(c);
    // With a 90 degree view a point at depth d and height d sits on the top edge.
    Vec3 top = f.camera->WorldToScreenPoint({0, 10, 10});
    EXPECT_NEAR(top.x, 200, 1e-3f);
    EXPECT_NEAR(top.y, 400, 1e-3f);
    // At depth 10 the half width and half height are both 10, so this point is at -1 on both axes,
    // and (-1 + 1) / 2 * 400 gives pixel 0.
    Vec3 leftBottom = f.camera->WorldToScreenPoint({-10, -10, 10});
    EXPECT_NEAR(leftBottom.x, 0, 1e-3f);
    EXPECT_NEAR(leftBottom.y, 0, 1e-3f);

    Ray centre = f.camera->ScreenPointToRay({200, 200, 0});
    EXPECT_TRUE(math::ApproxEqual(centre.direction, Vec3(0, 0, 1)));
    // The middle of the right edge is 45 degrees off the axis, so x and z have equal shares in the
    // direction.
    Ray right = f.camera->ScreenPointToRay({400, 200, 0});
    EXPECT_TRUE(math::ApproxEqual(right.direction, glm::normalize(Vec3(1, 0, 1))));
}

TEST(Camera, OrthographicRaysAreParallelAndSpanTheSize) {
    CameraCase c{"orthographic", true, 4, {0, 0, -10}, {0, 0, 0}, 300, 600};
    CameraFixture f(c);
    // Opposite corners of the screen: parallel rays differ in origin only, and the two origins
    // span the whole view.
    Ray a = f.camera->ScreenPointToRay({0, 0, 0});
    Ray b = f.camera->ScreenPointToRay({300, 600, 0});
    EXPECT_TRUE(math::ApproxEqual(a.direction, Vec3(0, 0, 1)));
    EXPECT_TRUE(math::ApproxEqual(b.direction, Vec3(0, 0, 1)));
    // Half height 4, aspect 0.5: the view is 4 wide and 8 tall.
    EXPECT_TRUE(math::ApproxEqual(a.origin, Vec3(-2, -4, -10 + f.camera->nearClipPlane), 1e-4f));
    EXPECT_TRUE(math::ApproxEqual(b.origin, Vec3(2, 4, -10 + f.camera->nearClipPlane), 1e-4f));
    // Depth does not change where a pixel lands across the view.
    Vec3 near = f.camera->ScreenToWorldPoint({75, 450, 1});
    // Pixel (75, 450) is a quarter of the way across and three quarters up, which is x = -1 and y
    // = 2 in this view. Depths 1 and 50 put it at z = -9 and z = 40, hence the 49 below.
    Vec3 far = f.camera->ScreenToWorldPoint({75, 450, 50});
    EXPECT_NEAR(near.x, far.x, 1e-4f);
    EXPECT_NEAR(near.y, far.y, 1e-4f);
    EXPECT_NEAR(far.z - near.z, 49, 1e-4f);
}

TEST(Camera, ProjectionMatrixAgreesWithWorldToScreen) {
    for (const CameraCase& c : kCameras) {
        SCOPED_TRACE(c.name);
        CameraFixture f(c);
        // Matrices apply from right to left: world to camera first, then the projection.
        Mat4 vp = f.camera->projectionMatrix() * f.camera->worldToCameraMatrix();
        for (const Vec3& local : kPoints) {
            Vec3 world = f.InFront(local);
            Vec4 clip = vp * Vec4(world, 1);
            // Divides by w, then maps -1..1 to 0..size, so 0 across a width of 540 becomes pixel
            // 270.
            Vec2 px((clip.x / clip.w + 1) * 0.5f * c.width, (clip.y / clip.w + 1) * 0.5f * c.height);
            Vec3 screen = f.camera->WorldToScreenPoint(world);
            EXPECT_NEAR(px.x, screen.x, 0.05f);
            EXPECT_NEAR(px.y, screen.y, 0.05f);
            float ndcZ = clip.z / clip.w;
            EXPECT_GT(ndcZ, -1.0f);
            EXPECT_LT(ndcZ, 1.0f);
        }
    }
}

TEST(Camera, PixelSizeFollowsTheScreenUntilSet) {
    World world(std::make_unique<SteppedClock>());
    Camera* cam = world.CreateGameObject("Camera")->AddComponent<Camera>();
    // The size changes after the camera was made, so the camera must follow the screen and not
    // keep the size it started with.
    Screen::SetSize(800, 1200);
    EXPECT_EQ(cam->pixelWidth(), 800);
    EXPECT_EQ(cam->pixelHeight(), 1200);
    cam->SetPixelSize(100, 50);
    EXPECT_EQ(cam->pixelWidth(), 100);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    World world(std::make_unique<SteppedClock>());
    EXPECT_EQ(Camera::main(), nullptr);

    // Made before the tagged cameras, so a lookup that ignored tags would return this one.
    Camera* untagged = world.CreateGameObject("Untagged")->AddComponent<Camera>();
    GameObject* a = world.CreateGameObject("A");
    a->SetTag("MainCamera");
    GameObject* b = world.CreateGameObject("B");
    b->SetTag("MainCamera");
    Camera* second = b->AddComponent<Camera>();
    Camera* first = a->AddComponent<Camera>();
    EXPECT_NE(Camera::main(), untagged);
    // Creation order of the objects' components decides, not the order they were enabled in.
    EXPECT_EQ(Camera::main(), second);

    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    // Switches off the object while the camera component itself stays enabled, which must rule it
    // out as well.
    a->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    second->SetEnabled(true);
    EXPECT_EQ(Camera::main(), second);
    // The first camera's object is still inactive and the remaining camera has no tag, so nothing
    // qualifies. `second` goes with its object and must not be used after this.
    world.DestroyImmediate(b);
    EXPECT_EQ(Camera::main(), nullptr);
}
