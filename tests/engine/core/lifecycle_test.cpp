// Lifecycle order of components, deferred destroy and Ref handles.
#include <gtest/gtest.h>

#include "probe.h"
#include "support/test_world.h"

using engine::GameObject;
using engine::Ref;

TEST(Lifecycle, OrderWithinAFrameAndAcrossFrames) {
    Journal j;  // outlives the world, which writes to it while tearing down
    TestWorld tw;
    tw.MakeWith<Probe>("a", &j);
    tw.MakeWith<Probe>("b", &j);
    EXPECT_EQ(Take(j), (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    tw.Step();
    EXPECT_EQ(Take(j),
              (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));

    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, StartComesAfterEveryCreationCallOfTheFrame) {
    Journal j;  // outlives the world, which writes to it while tearing down
    TestWorld tw;
    auto* spawner = tw.MakeWith<Probe>("spawner", &j);
    tw.Step();
    j.clear();

    // Objects made during an Update are created at once but start only in the next frame,
    // after every creation call of the frame that made them.
    spawner->onUpdate = [&](Probe&) {
        tw.MakeWith<Probe>("c", &j);
        tw.MakeWith<Probe>("d", &j);
        spawner->onUpdate = nullptr;
    };
    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"spawner.Update", "c.Awake", "c.OnEnable", "d.Awake", "d.OnEnable",
                                "spawner.LateUpdate"}));

    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"c.Start", "d.Start", "spawner.Update", "c.Update", "d.Update",
                                "spawner.LateUpdate", "c.LateUpdate", "d.LateUpdate"}));
}

TEST(Lifecycle, CreationBatchDefersAwakeUntilTheWholeBatchExists) {
    Journal j;  // outlives the world, which writes to it while tearing down
    TestWorld tw;
    Probe* second = nullptr;
    {
        engine::CreationBatch batch;
        auto* first = tw.MakeWith<Probe>("first", &j);
        // A builder sets fields before Awake, as an editor would have.
        first->onAwake = [&](Probe&) { j.push_back(second ? "second exists" : "second missing"); };
        second = tw.MakeWith<Probe>("second", &j);
        EXPECT_TRUE(j.empty());
    }
    EXPECT_EQ(Take(j),
              (Journal{"first.Awake", "second exists", "first.OnEnable", "second.Awake", "second.OnEnable"}));
    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"first.Start", "second.Start", "first.Update", "second.Update",
                                "first.LateUpdate", "second.LateUpdate"}));
}

TEST(Lifecycle, ComponentCreatedDuringStartStartsInTheSameFrame) {
    Journal j;  // outlives the world, which writes to it while tearing down
    TestWorld tw;
    auto* a = tw.MakeWith<Probe>("a", &j);
    a->onStart = [&](Probe&) { tw.MakeWith<Probe>("late", &j); };
    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"a.Awake", "a.OnEnable", "a.Start", "late.Awake", "late.OnEnable",
                                "late.Start", "a.Update", "late.Update", "a.LateUpdate", "late.LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentAwakesButNeitherStartsNorUpdates) {
    Journal j;  // outlives the world, which writes to it while tearing down
    TestWorld tw;
    auto* p = tw.MakeWith<Probe>("p", &j);
    p->SetEnabled(false);
    tw.Step(2);
    EXPECT_EQ(Take(j), (Journal{"p.Awake", "p.OnEnable", "p.OnDisable"}));
    EXPECT_FALSE(p->HasStarted());

    p->SetEnabled(true);
    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWaitsForItsFirstActivation) {
    Journal j;  // outlives the world, which writes to it while tearing down
    TestWorld tw;
    GameObject* parent = tw.Make("parent");
    parent->SetActive(false);
    GameObject* child = tw.Make("child", parent);
    auto* p = child->AddComponent<Probe>(&j);
    tw.Step();
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_FALSE(p->isActiveAndEnabled());

    parent->SetActive(true);
    EXPECT_EQ(Take(j), (Journal{"child.Awake", "child.OnEnable"}));
    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"child.Start", "child.Update", "child.LateUpdate"}));

    // Deactivating an ancestor disables the child's components and stops their updates.
    parent->SetActive(false);
    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"child.OnDisable"}));
    parent->SetActive(true);
    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"child.OnEnable", "child.Update", "child.LateUpdate"}));
}

TEST(Lifecycle, ObjectDeactivatedBeforeItsFirstFrameStartsWhenActivatedAgain) {
    Journal j;  // outlives the world, which writes to it while tearing down
    TestWorld tw;
    auto* p = tw.MakeWith<Probe>("pooled", &j);
    p->gameObject().SetActive(false);
    tw.Step(2);
    EXPECT_EQ(Take(j), (Journal{"pooled.Awake", "pooled.OnEnable", "pooled.OnDisable"}));

    p->gameObject().SetActive(true);
    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"pooled.OnEnable", "pooled.Start", "pooled.Update", "pooled.LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Journal j;  // outlives the world, which writes to it while tearing down
    TestWorld tw;
    auto* killer = tw.MakeWith<Probe>("killer", &j);
    auto* victim = tw.MakeWith<Probe>("victim", &j);
    GameObject* child = tw.Make("child", &victim->gameObject());
    child->AddComponent<Probe>(&j);
    Ref<GameObject> victimRef = &victim->gameObject();
    Ref<GameObject> childRef = child;
    Ref<Probe> probeRef = victim;
    tw.Step();
    j.clear();

    killer->onUpdate = [&](Probe&) {
        engine::Destroy(&victim->gameObject());
        // Still there until the end of the frame.
        EXPECT_TRUE(victimRef);
        EXPECT_TRUE(victim->gameObject().IsDestroyRequested());
        killer->onUpdate = nullptr;
    };
    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"killer.Update", "victim.Update", "child.Update", "killer.LateUpdate",
                                "victim.LateUpdate", "child.LateUpdate", "victim.OnDisable",
                                "child.OnDisable", "victim.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(probeRef.IsNone());
    EXPECT_EQ(probeRef.Get(), nullptr);
    EXPECT_EQ(tw.world().ObjectCount(), 1u);

    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"killer.Update", "killer.LateUpdate"}));
}

TEST(Lifecycle, DestroyingOnlyAComponentKeepsItsObject) {
    Journal j;  // outlives the world, which writes to it while tearing down
    TestWorld tw;
    auto* p = tw.MakeWith<Probe>("holder", &j);
    GameObject* go = &p->gameObject();
    Ref<Probe> ref = p;
    tw.Step();
    j.clear();

    engine::Destroy(p);
    engine::Destroy(p);  // twice is harmless
    EXPECT_EQ(go->GetComponent<Probe>(), p);
    tw.Step();
    EXPECT_EQ(Take(j),
              (Journal{"holder.Update", "holder.LateUpdate", "holder.OnDisable", "holder.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(tw.world().Find("holder"), go);

    // The transform is not destroyable on its own.
    engine::Destroy(&go->transform());
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Transform"));
    tw.Step();
    EXPECT_EQ(tw.world().Find("holder"), go);
}

TEST(Lifecycle, DestroyRequestedDuringOnDestroyRunsInTheSameFrame) {
    Journal j;  // outlives the world, which writes to it while tearing down
    TestWorld tw;
    auto* first = tw.MakeWith<Probe>("first", &j);
    auto* second = tw.MakeWith<Probe>("second", &j);
    Ref<Probe> secondRef = second;
    first->onDestroy = [&](Probe&) { engine::Destroy(&second->gameObject()); };
    engine::Destroy(&first->gameObject());
    tw.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(tw.world().ObjectCount(), 0u);
}

TEST(Lifecycle, RefsReadNoneOnceTheWorldIsGone) {
    Journal j;
    Ref<GameObject> go;
    Ref<engine::Component> comp;
    {
        TestWorld tw;
        auto* p = tw.MakeWith<Probe>("p", &j);
        go = &p->gameObject();
        comp = Ref<Probe>(p);  // a handle converts to a handle of a base class
        EXPECT_TRUE(go);
        EXPECT_EQ(comp.Get(), p);
        EXPECT_TRUE(comp == Ref<engine::Component>(p));
        tw.Step();
    }
    // Tearing the world down runs the usual disable and destroy calls.
    EXPECT_EQ(Take(j), (Journal{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate", "p.OnDisable",
                                "p.OnDestroy"}));
    EXPECT_FALSE(go);
    EXPECT_FALSE(comp);
    EXPECT_TRUE(go == Ref<GameObject>());
}

TEST(Lifecycle, QuitReachesEveryLiveComponent) {
    Journal j;  // outlives the world, which writes to it while tearing down
    TestWorld tw;
    tw.MakeWith<Probe>("a", &j);
    auto* b = tw.MakeWith<Probe>("b", &j);
    b->SetEnabled(false);
    tw.Step();
    j.clear();
    tw.world().Quit();
    tw.world().Quit();  // once only
    EXPECT_EQ(Take(j), (Journal{"a.OnApplicationQuit", "b.OnApplicationQuit"}));
}

TEST(Lifecycle, FixedUpdateFollowsTheFixedStep) {
    TestWorld tw;
    auto* p = tw.MakeWith<Probe>("p", nullptr);
    tw.Step();  // Start; the first fixed tick waits for the next frame
    int before = p->fixedUpdates;
    tw.Step(50, 0.02);
    EXPECT_EQ(p->fixedUpdates - before, 50);
    tw.Step(10, 0.05);
    EXPECT_EQ(p->fixedUpdates - before, 75);
}

TEST(GameObjectFind, FindsTheFirstCreatedActiveObjectByName) {
    TestWorld tw;
    GameObject* other = tw.Make("other");
    GameObject* first = tw.Make("pool");
    GameObject* hidden = tw.Make("hidden");
    hidden->SetActive(false);
    GameObject* second = tw.Make("pool");
    // Destroying something created earlier must not change which copy is found.
    engine::Destroy(other);
    tw.Step();
    EXPECT_EQ(GameObject::Find("pool"), first);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(GameObject::Find("missing"), nullptr);

    engine::Destroy(first);
    tw.Step();
    EXPECT_EQ(GameObject::Find("pool"), second);
}

TEST(GameObjectFind, ComponentsAreFoundDepthFirstInSiblingOrder) {
    Journal j;  // outlives the world, which writes to it while tearing down
    TestWorld tw;
    GameObject* root = tw.Make("root");
    GameObject* a = tw.Make("a", root);
    GameObject* a1 = tw.Make("a1", a);
    GameObject* b = tw.Make("b", root);
    auto* pb = b->AddComponent<Probe>(&j);
    auto* pa1 = a1->AddComponent<Probe>(&j);
    auto* pa = a->AddComponent<Probe>(&j);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{pa, pa1, pb}));
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), pa);
    EXPECT_EQ(a1->GetComponentInParent<Probe>(), pa1);
    EXPECT_EQ(a1->GetComponent<Probe>(), pa1);

    a->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector<Probe*>{pb}));
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{pa, pa1, pb}));
    EXPECT_EQ(a1->GetComponentInParent<Probe>(), nullptr);
    EXPECT_EQ(a1->GetComponentInParent<Probe>(true), pa1);
}

TEST(GameObject, RenamingAnObjectRenamesItsComponents) {
    TestWorld tw;
    auto* p = tw.MakeWith<Probe>("before", nullptr);
    p->gameObject().SetName("after");
    EXPECT_EQ(p->name(), "after");
    EXPECT_EQ(p->transform().name(), "after");
    EXPECT_EQ(tw.world().Find("after"), &p->gameObject());
}
