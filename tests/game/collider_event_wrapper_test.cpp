// Contact forwarding: trigger and collision events of the wrapper's object reach outside
// listeners with the other side, and listeners may come and go while an event is out.
#include "game/collider_event_wrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

namespace tandrel::game {
namespace {

using engine::Vec3;
using engine::physics::BoxCollider;
using engine::physics::Collider;
using engine::physics::Collision;
using Lines = std::vector<std::string>;

// Members are destroyed in reverse order, so the connections go before the log their listeners
// write to and before the world that holds the colliders. The listeners keep this Rig's address,
// so it must not be copied or moved once Wrap has run.
struct Rig {
    TestWorld w;
    Lines log;
    std::vector<engine::Connection> connections;

    // Boxes are 2 on a side, so the distance between centres decides contact: 6 apart they are
    // clear of each other, 1 or 1.5 apart they overlap.
    BoxCollider* Box(const std::string& name, const Vec3& position, bool trigger) {
        auto* box = w.Make(name)->AddComponent<BoxCollider>();
        box->transform().SetPosition(position);
        box->SetSize(Vec3(2.0f));
        box->SetIsTrigger(trigger);
        return box;
    }
    // Listens to all six notifications of a wrapper on `box`'s object.
    ColliderEventWrapper* Wrap(BoxCollider* box) {
        auto* wrapper = box->gameObject().AddComponent<ColliderEventWrapper>();
        // The outer lambda makes one listener per label. `what` is captured by value because the
        // listener outlives this call, while the string literal it points to lives for the whole
        // run.
        auto trigger = [this](const char* what) {
            return
                [this, what](Collider& c) { log.push_back(std::string(what) + " " + c.gameObject().name()); };
        };
        // The collision events pass a record instead of a collider. Its rigidbody may be null, and
        // the suffix shows in the log whether it was filled in.
        auto collision = [this](const char* what) {
            return [this, what](const Collision& c) {
                log.push_back(std::string(what) + " " + c.gameObject()->name() +
                              (c.rigidbody ? " (body)" : ""));
            };
        };
        connections.push_back(wrapper->OnColliderTriggerEnter.Connect(trigger("enter")));
        connections.push_back(wrapper->OnColliderTriggerStay.Connect(trigger("stay")));
        connections.push_back(wrapper->OnColliderTriggerExit.Connect(trigger("exit")));
        connections.push_back(wrapper->OnColliderCollisionEnter.Connect(collision("hit")));
        connections.push_back(wrapper->OnColliderCollisionStay.Connect(collision("touch")));
        connections.push_back(wrapper->OnColliderCollisionExit.Connect(collision("part")));
        return wrapper;
    }
    // Clearing first means the result holds only the events of this one step. It is returned as a
    // copy, so a later Frame leaves it unchanged.
    Lines Frame() {
        log.clear();
        w.Step();
        return log;
    }
};

TEST(ColliderEventWrapper, ForwardsTriggerContactsWithTheOtherCollider) {
    Rig r;
    r.Wrap(r.Box("Gate", Vec3(0), true));
    BoxCollider* cell = r.Box("Cell", Vec3(6, 0, 0), false);
    EXPECT_EQ(r.Frame(), Lines{});
    // Each contact phase takes a frame of its own: enter on the first frame of overlap, stay while
    // it lasts, exit on the first frame apart, then silence.
    cell->transform().SetPosition(Vec3(1, 0, 0));
    EXPECT_EQ(r.Frame(), Lines{"enter Cell"});
    EXPECT_EQ(r.Frame(), Lines{"stay Cell"});
    cell->transform().SetPosition(Vec3(6, 0, 0));
    EXPECT_EQ(r.Frame(), Lines{"exit Cell"});
    EXPECT_EQ(r.Frame(), Lines{});
}

TEST(ColliderEventWrapper, ForwardsCollisionsWithTheRecord) {
    Rig r;
    r.Wrap(r.Box("Floor", Vec3(0), false));
    BoxCollider* crate = r.Box("Crate", Vec3(0, 6, 0), false);
    // The body is what gives the expected lines their "(body)" suffix. Being kinematic, the crate
    // stays where the test puts it, so it still overlaps the floor in the "touch" frame.
    auto* body = crate->gameObject().AddComponent<engine::physics::Rigidbody>();
    body->SetIsKinematic(true);
    EXPECT_EQ(r.Frame(), Lines{});
    crate->transform().SetPosition(Vec3(0, 1.5f, 0));
    EXPECT_EQ(r.Frame(), Lines{"hit Crate (body)"});
    EXPECT_EQ(r.Frame(), Lines{"touch Crate (body)"});
    crate->transform().SetPosition(Vec3(0, 6, 0));
    EXPECT_EQ(r.Frame(), Lines{"part Crate (body)"});
}

TEST(ColliderEventWrapper, ListenersMayComeAndGoDuringAnEvent) {
    Rig r;
    BoxCollider* gate = r.Box("Gate", Vec3(0), true);
    auto* wrapper = gate->gameObject().AddComponent<ColliderEventWrapper>();
    r.Box("Cell", Vec3(0.5f, 0, 0), false);

    // Declared ahead of the callback, which captures them by reference. Both must outlive it, and
    // `second` is only filled in after the first listener is connected.
    engine::Connection second, late;
    engine::Connection first = wrapper->OnColliderTriggerStay.Connect([&](Collider&) {
        r.log.push_back("first");
        // Ends itself and the second listener, and adds a third.
        first.Reset();
        // The callback goes on using its captures after ending its own connection, so the signal
        // must keep a running listener alive until it returns.
        second.Reset();
        late = wrapper->OnColliderTriggerStay.Connect([&](Collider&) { r.log.push_back("late"); });
    });
    second = wrapper->OnColliderTriggerStay.Connect([&](Collider&) { r.log.push_back("second"); });

    // Only stay has listeners here, so the enter frame logs nothing, but it has to pass before the
    // first stay can come.
    r.Frame();                                         // enter
    EXPECT_EQ(r.Frame(), (Lines{"first", "second"}));  // the listeners of when it went out
    // By now the first two are disconnected, and the listener added during the previous event gets
    // its first call.
    EXPECT_EQ(r.Frame(), Lines{"late"});
    late.Reset();
    EXPECT_EQ(r.Frame(), Lines{});
}

}  // namespace
}  // namespace tandrel::game
