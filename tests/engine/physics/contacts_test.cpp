#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Writes every contact event of its object (and its updates) into a shared log.
class ContactLog : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void(Collider&)> onEnter;

    void Update() override { Write("update"); }
    void OnTriggerEnter(Collider& c) override {
        Write("enter " + c.gameObject().name());
        if (onEnter) onEnter(c);
    }
    void OnTriggerStay(Collider& c) override { Write("stay " + c.gameObject().name()); }
    void OnTriggerExit(Collider& c) override { Write("exit " + c.gameObject().name()); }
    void OnCollisionEnter(const Collision& c) override { Write(Describe("hit", c)); }
    void OnCollisionStay(const Collision& c) override { Write(Describe("touch", c)); }
    void OnCollisionExit(const Collision& c) override { Write(Describe("part", c)); }

private:
    static std::string Describe(const char* what, const Collision& c) {
        return std::string(what) + " " + c.gameObject()->name() + (c.rigidbody ? " (body)" : "");
    }
    void Write(const std::string& s) { log->push_back(gameObject().name() + ": " + s); }
};

struct Contacts : PhysicsTest {
    std::vector<std::string> log;

    ContactLog* Listen(Collider* c) {
        auto* l = c->gameObject().AddComponent<ContactLog>();
        l->log = &log;
        return l;
    }
    // The log of one frame, without the update lines.
    std::vector<std::string> Frame() {
        log.clear();
        Step();
        std::vector<std::string> out;
        for (auto& s : log)
            if (s.find("update") == std::string::npos) out.push_back(s);
        return out;
    }
    using Lines = std::vector<std::string>;
};

TEST_F(Contacts, TriggerEnterStayExitOnBothSides) {
    BoxCollider* gate = Trigger("gate", Vec3(0.0f), Vec3(2.0f));
    BoxCollider* cell = Box("cell", Vec3(5, 0, 0));
    Listen(gate);
    ContactLog* cellLog = Listen(cell);
    EXPECT_EQ(Frame(), Lines{});

    cell->transform().SetPosition(Vec3(0.5f, 0, 0));
    EXPECT_EQ(Frame(), (Lines{"gate: enter cell", "cell: enter gate"}));
    EXPECT_EQ(Frame(), (Lines{"gate: stay cell", "cell: stay gate"}));
    // Moving about inside keeps the pair: no second enter.
    cell->transform().SetPosition(Vec3(-0.4f, 0, 0.3f));
    EXPECT_EQ(Frame(), (Lines{"gate: stay cell", "cell: stay gate"}));
    // A disabled component still hears its object's contacts.
    cellLog->SetEnabled(false);
    cell->transform().SetPosition(Vec3(-3, 0, 0));
    EXPECT_EQ(Frame(), (Lines{"gate: exit cell", "cell: exit gate"}));
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(Contacts, EventsComeOncePerFrameBeforeTheUpdates) {
    BoxCollider* gate = Trigger("gate", Vec3(0.0f), Vec3(2.0f));
    Listen(gate);
    Step();  // the log component starts
    BoxCollider* cell = Box("cell", Vec3(0.0f));
    log.clear();
    Step();
    EXPECT_EQ(log, (Lines{"gate: enter cell", "gate: update"}));
    cell->transform().SetPosition(Vec3(0.2f, 0, 0));
    log.clear();
    world.StepBy(0.5);  // a long frame runs several fixed steps, still one contact pass
    EXPECT_EQ(log, (Lines{"gate: stay cell", "gate: update"}));
}

TEST_F(Contacts, AReenabledTriggerHearsEnterForEveryColliderInside) {
    BoxCollider* gate = Trigger("gate", Vec3(0.0f), Vec3(3.0f));
    Box("a", Vec3(-0.5f, 0, 0));
    Box("b", Vec3(0.5f, 0, 0));
    Box("outside", Vec3(4, 0, 0));
    Listen(gate);
    EXPECT_EQ(Frame(), (Lines{"gate: enter a", "gate: enter b"}));

    // Off for the rest of a frame: no exit; back on: enter for each collider inside.
    gate->SetEnabled(false);
    EXPECT_EQ(Frame(), Lines{});
    gate->SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"gate: enter a", "gate: enter b"}));
    // Off and on again between two passes gives the same.
    gate->SetEnabled(false);
    gate->SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"gate: enter a", "gate: enter b"}));
    EXPECT_EQ(Frame(), (Lines{"gate: stay a", "gate: stay b"}));
}

TEST_F(Contacts, AColliderThatStopsTakingPartDropsItsPairsWithoutExit) {
    BoxCollider* gate = Trigger("gate", Vec3(0.0f), Vec3(3.0f));
    BoxCollider* cell = Box("cell", Vec3(0.0f));
    Listen(gate);
    Step();
    cell->SetEnabled(false);
    EXPECT_EQ(Frame(), Lines{});
    cell->SetEnabled(true);
    EXPECT_EQ(Frame(), Lines{"gate: enter cell"});
    cell->gameObject().SetActive(false);
    EXPECT_EQ(Frame(), Lines{});
    cell->gameObject().SetActive(true);
    EXPECT_EQ(Frame(), Lines{"gate: enter cell"});
    Destroy(&cell->gameObject());
    EXPECT_EQ(Frame(), Lines{"gate: stay cell"}) << "destroyed at the end of the frame";
    EXPECT_EQ(Frame(), Lines{});
    EXPECT_EQ(world.Service<engine::physics::detail::PhysicsWorld>().ContactCount(), 0u);
}

TEST_F(Contacts, AColliderDestroyedByAnEventHearsNothingMore) {
    BoxCollider* gate = Trigger("gate", Vec3(0.0f), Vec3(3.0f));
    BoxCollider* first = Box("first", Vec3(-0.5f, 0, 0));
    BoxCollider* second = Box("second", Vec3(0.5f, 0, 0));
    Listen(first);
    Listen(second);
    Ref<GameObject> secondObject(&second->gameObject());
    // The gate's handler destroys the second cell outright on the first enter.
    Listen(gate)->onEnter = [&](Collider&) {
        if (GameObject* go = secondObject.Get()) world.DestroyImmediate(go);
    };
    EXPECT_EQ(Frame(), (Lines{"gate: enter first", "first: enter gate"}));
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Frame(), (Lines{"gate: stay first", "first: stay gate"}));
    // A handler that switches its own collider off cuts the other half of the event.
    gate->gameObject().GetComponent<ContactLog>()->onEnter = [&](Collider&) { gate->SetEnabled(false); };
    gate->SetEnabled(false);
    gate->SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"gate: enter first"}));
    EXPECT_EQ(Frame(), Lines{});
}

TEST_F(Contacts, TriggerPairsAndWhatMakesNoPair) {
    BoxCollider* area = Trigger("area", Vec3(0.0f), Vec3(2.0f));
    Listen(area);
    Listen(Trigger("other area", Vec3(0.5f, 0, 0)));
    // A second collider on the trigger's own object is part of it, not a visitor.
    auto* own = area->gameObject().AddComponent<BoxCollider>();
    own->SetCenter(Vec3(-0.6f, 0, 0));
    own->SetSize(Vec3(0.5f));
    // Colliders of one body do not meet.
    GameObject* bus = world.CreateGameObject("bus");
    bus->AddComponent<Rigidbody>()->SetIsKinematic(true);
    Box("cell 1", Vec3(5, 0, 0), Vec3(1.0f), 0.0f, &bus->transform());
    Box("cell 2", Vec3(5.5f, 0, 0), Vec3(1.0f), 0.0f, &bus->transform());
    EXPECT_EQ(Frame(), (Lines{"area: enter other area", "other area: enter area"}));
}

TEST_F(Contacts, CollisionsNeedARigidBodyOnOneSide) {
    BoxCollider* wall = Box("wall", Vec3(0.0f), Vec3(1, 2, 2));
    BoxCollider* crate = Box("crate", Vec3(5, 0, 0));
    Box("post", Vec3(0, 0, 1.2f));  // two solids without a body never report
    Listen(wall);
    Listen(crate);
    EXPECT_EQ(Frame(), Lines{});
    auto* body = crate->gameObject().AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    crate->transform().SetPosition(Vec3(0.8f, 0, 0));
    EXPECT_EQ(Frame(), (Lines{"wall: hit crate (body)", "crate: hit wall"}));
    EXPECT_EQ(Frame(), (Lines{"wall: touch crate (body)", "crate: touch wall"}));
    crate->transform().SetPosition(Vec3(3, 0, 0));
    EXPECT_EQ(Frame(), (Lines{"wall: part crate (body)", "crate: part wall"}));
}

TEST_F(Contacts, PairsAtRestKeepTheirStaysInOrderWhileOthersMove) {
    BoxCollider* gate = Trigger("gate", Vec3(0.0f), Vec3(4.0f));
    Box("a", Vec3(-1, 0, 0));
    BoxCollider* b = Box("b", Vec3(5, 0, 0));  // no body: it only meets the trigger
    Box("c", Vec3(1, 0, 0));
    Listen(gate);
    // A component that hears nothing sits beside the listener and changes nothing.
    gate->gameObject().AddComponent<Behaviour>();
    EXPECT_EQ(Frame(), (Lines{"gate: enter a", "gate: enter c"}));
    EXPECT_EQ(Frame(), (Lines{"gate: stay a", "gate: stay c"}));
    // Only b moves: the resting pairs still come in the order of their colliders.
    b->transform().SetPosition(Vec3(0, 0, 1));
    EXPECT_EQ(Frame(), (Lines{"gate: stay a", "gate: enter b", "gate: stay c"}));
    EXPECT_EQ(Frame(), (Lines{"gate: stay a", "gate: stay b", "gate: stay c"}));
    // The trigger moves away from a and c but keeps b.
    gate->transform().SetPosition(Vec3(0, 0, 3));
    EXPECT_EQ(Frame(), (Lines{"gate: exit a", "gate: stay b", "gate: exit c"}));
    EXPECT_EQ(world.Service<engine::physics::detail::PhysicsWorld>().ContactCount(), 1u);
}

// Switches another collider off when it hears its first stay.
class SwitchOffOnStay : public Behaviour {
public:
    Collider* target = nullptr;
    void OnTriggerStay(Collider&) override {
        if (target) target->SetEnabled(false);
        target = nullptr;
    }
};

TEST_F(Contacts, AStayHandlerThatSwitchesAColliderOffCutsItsLaterStays) {
    BoxCollider* gate = Trigger("gate", Vec3(0.0f), Vec3(4.0f));
    BoxCollider* a = Box("a", Vec3(-1, 0, 0));
    BoxCollider* b = Box("b", Vec3(1, 0, 0));
    Listen(gate);
    a->gameObject().AddComponent<SwitchOffOnStay>()->target = b;
    EXPECT_EQ(Frame(), (Lines{"gate: enter a", "gate: enter b"}));
    EXPECT_EQ(Frame(), Lines{"gate: stay a"});
    EXPECT_EQ(world.Service<engine::physics::detail::PhysicsWorld>().ContactCount(), 1u);
    b->SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"gate: stay a", "gate: enter b"}));
}

}  // namespace
}  // namespace physics_test
