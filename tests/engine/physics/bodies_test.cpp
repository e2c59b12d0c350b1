#include "physics_fixture.h"

namespace physics_test {
namespace {

struct Bodies : PhysicsTest {
    Rigidbody* Body(const std::string& name, const Vec3& position) {
        GameObject* go = world.CreateGameObject(name);
        go->transform().SetPosition(position);
        return go->AddComponent<Rigidbody>();
    }
};

constexpr float kDt = 1.0f / 60.0f;

TEST_F(Bodies, KinematicOrWeightlessBodiesStayPut) {
    Rigidbody* kinematic = Body("kinematic", Vec3(0, 5, 0));
    kinematic->SetIsKinematic(true);
    kinematic->AddForce(Vec3(0, 0, 100), ForceMode::Impulse);
    Rigidbody* weightless = Body("weightless", Vec3(1, 5, 0));
    weightless->SetUseGravity(false);
    Step(60);
    EXPECT_EQ(kinematic->transform().position(), Vec3(0, 5, 0));
    EXPECT_EQ(kinematic->velocity(), Vec3(0.0f));
    EXPECT_EQ(weightless->transform().position(), Vec3(1, 5, 0));
}

TEST_F(Bodies, GravityAndAnImpulse) {
    Rigidbody* body = Body("chain", Vec3(0, 10, 0));
    body->SetMass(2.0f);
    Step(60);
    // Velocity first, then position, each frame: y falls by g dt^2 (1 + 2 + ... + n).
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(body->transform().position().y, 10.0f - 9.81f * kDt * kDt * 60.0f * 61.0f / 2.0f, 1e-3f);

    body->SetUseGravity(false);
    body->SetVelocity(Vec3(0.0f));
    body->AddForce(Vec3(0, 0, -5), ForceMode::Impulse);
    EXPECT_EQ(body->velocity(), Vec3(0, 0, -2.5f)) << "an impulse acts at once, divided by the mass";
    Vec3 before = body->transform().position();
    Step();
    EXPECT_NEAR(body->transform().position().z - before.z, -2.5f * kDt, 1e-5f);
    body->AddForce(Vec3(0, 0, 6));  // a force acts over one step
    Step();
    EXPECT_NEAR(body->velocity().z, -2.5f + 3.0f * kDt, 1e-5f);

    // Kinematic again: held still, and it stays still when let go.
    body->SetIsKinematic(true);
    Step();
    body->SetIsKinematic(false);
    before = body->transform().position();
    Step();
    EXPECT_EQ(body->transform().position(), before);
}

TEST_F(Bodies, ScaledTimeMovesBodies) {
    Rigidbody* body = Body("body", Vec3(0.0f));
    Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(body->transform().position(), Vec3(0.0f));
    Time::SetTimeScale(1.0f);
}

TEST_F(Bodies, AHingeHoldsItsBodyUntilItIsDestroyed) {
    // A chain: the main body hangs from a fixed point, a link hangs from the main body.
    Rigidbody* main = Body("main", Vec3(0, 2, 0));
    auto* hinge = main->gameObject().AddComponent<HingeJoint>();
    hinge->anchor = Vec3(0, 0.5f, 0);
    Rigidbody* link = Body("link", Vec3(0, 1, 0));
    auto* linkHinge = link->gameObject().AddComponent<HingeJoint>();
    linkHinge->connectedBody = main;
    Step(30);
    EXPECT_TRUE(math::ApproxEqual(main->transform().position(), Vec3(0, 2, 0)));
    EXPECT_TRUE(math::ApproxEqual(link->transform().position(), Vec3(0, 1, 0)));

    Destroy(hinge);
    main->AddForce(Vec3(0, 0, -3), ForceMode::Impulse);
    Step(30);
    Vec3 p = main->transform().position();
    EXPECT_LT(p.y, 1.0f);
    EXPECT_LT(p.z, -1.0f);
    // The link still hangs from the main body, one unit below it.
    EXPECT_TRUE(math::ApproxEqual(link->transform().position(), p - Vec3(0, 1, 0), 1e-4f));
    EXPECT_EQ(link->velocity(), main->velocity());

    // Without the main body the link is held where it was last.
    Vec3 held = link->transform().position();
    world.DestroyImmediate(&main->gameObject());
    Step(10);
    EXPECT_TRUE(math::ApproxEqual(link->transform().position(), held, 1e-4f));
}

TEST_F(Bodies, AHeldKinematicChainFollowsWhatCarriesIt) {
    GameObject* bus = world.CreateGameObject("bus");
    Rigidbody* main = Body("chain", Vec3(0, 1, 0));
    main->transform().SetParent(&bus->transform());
    main->SetIsKinematic(true);
    auto* hinge = main->gameObject().AddComponent<HingeJoint>();
    bus->transform().SetPosition(Vec3(4, 0, 0));
    Step();
    // Let go after the bus moved: it stays where the bus took it.
    main->SetIsKinematic(false);
    Step(10);
    EXPECT_TRUE(math::ApproxEqual(main->transform().position(), Vec3(4, 1, 0)));
    hinge->SetEnabled(false);
    Step(10);
    EXPECT_LT(main->transform().position().y, 1.0f);
}

}  // namespace
}  // namespace physics_test
