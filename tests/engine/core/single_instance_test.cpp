// The three single-instance styles: long-lived, scene-local (object or component) and keep-first.
#include <gtest/gtest.h>

#include "support/test_world.h"

using engine::GameObject;
using engine::Ref;

namespace {

// The first instance to register is kept across loads. A later one gets false from the
// registration and has its whole object destroyed, but not at once: its Awake runs to the end.
class LongLived : public engine::Behaviour, public engine::SingleInstance<LongLived> {
public:
    void Awake() override {
        registered = RegisterLongLived(this);
        ++awakeSteps;  // the rest of the creation step runs in a copy that is about to go too
    }
    bool registered = false;
    // The counter is static and carries over between tests, so tests compare it with a value read
    // earlier instead of with a fixed number.
    static inline int awakeSteps = 0;
};

class SceneLocal : public engine::Behaviour, public engine::SingleInstance<SceneLocal> {
public:
    void Awake() override { registered = RegisterSceneLocal(this); }
    bool registered = false;
};

class SceneLocalComponent : public engine::Behaviour, public engine::SingleInstance<SceneLocalComponent> {
public:
    // With true as the second argument a refused copy loses just this component, and its object
    // stays alive.
    void Awake() override { registered = RegisterSceneLocal(this, true); }
    bool registered = false;
};

// The mildest style: a refused copy is not destroyed at all, and the false result is the one sign
// that it is not the instance.
class KeepFirst : public engine::Behaviour, public engine::SingleInstance<KeepFirst> {
public:
    void Awake() override { registered = RegisterKeepFirst(this); }
    bool registered = false;
};

// Scenes 0 and 1 both hold one object with each kind of manager.
class SingleInstanceTest : public testing::Test {
protected:
    SingleInstanceTest() {
        // Each kind sits on an object of its own, because a refused copy may take its whole object
        // with it and would remove the other kinds too.
        auto build = [this] {
            GameObject* go = tw.Make("managers");
            go->AddComponent<LongLived>();
            tw.Make("local")->AddComponent<SceneLocal>();
            tw.Make("localComponent")->AddComponent<SceneLocalComponent>();
            tw.Make("keepFirst")->AddComponent<KeepFirst>();
        };
        tw.world().SetBuildTable({{"A", build}, {"B", build}});
        // Every test of this fixture therefore starts with scene A loaded, one instance of each
        // kind registered, and one frame already run.
        tw.world().LoadSceneImmediate(0);
        tw.Step();
    }
    TestWorld tw;
};

}  // namespace

TEST_F(SingleInstanceTest, LongLivedSurvivesAndALaterCopyDestroysItsObject) {
    Ref<LongLived> first = LongLived::Instance();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->registered);
    int steps = LongLived::awakeSteps;

    // Scene B builds another "managers" object at the end of the next step. Its Awake runs once,
    // hence steps + 1, while Instance still returns the one from scene A.
    tw.world().LoadScene(1);
    tw.Step();
    EXPECT_EQ(LongLived::Instance(), first.Get());
    EXPECT_EQ(LongLived::awakeSteps, steps + 1);
    // The copy's object is requested for destruction and gone one frame later.
    tw.Step();
    // The search goes through all objects of the world, since Instance alone would not reveal a
    // copy left alive.
    std::vector<GameObject*> holders;
    for (auto& o : tw.world().Objects())
        if (o->GetComponent<LongLived>()) holders.push_back(o.get());
    EXPECT_EQ(holders, (std::vector<GameObject*>{&first->gameObject()}));
    EXPECT_EQ(first->gameObject().SceneHandle(), -1);
}

TEST_F(SingleInstanceTest, SceneLocalGoesWithItsSceneAndTheNextSceneRegistersAfresh) {
    Ref<SceneLocal> first = SceneLocal::Instance();
    ASSERT_TRUE(first);
    tw.world().LoadScene(1);
    tw.Step();
    // The old scene is torn down before the new one is built, so the new component finds no
    // instance in its Awake and registers instead of being refused as a copy.
    EXPECT_FALSE(first);
    ASSERT_TRUE(SceneLocal::HasInstance());
    EXPECT_TRUE(SceneLocal::Instance()->registered);
}

TEST_F(SingleInstanceTest, SceneLocalCopyInTheSameSceneDestroysItsObjectOrOnlyItsComponent) {
    // Outside a scene build AddComponent runs Awake before it returns, so the result of the
    // registration can be read without a step.
    auto* copy = tw.Make("copy")->AddComponent<SceneLocal>();
    // The Refs are taken while the copies still exist. After the step the raw pointers to
    // destroyed objects may no longer be used, but a Ref can still be asked.
    Ref<GameObject> copyObject = &copy->gameObject();
    auto* componentCopy = tw.Make("componentCopy")->AddComponent<SceneLocalComponent>();
    Ref<GameObject> componentCopyObject = &componentCopy->gameObject();
    Ref<SceneLocalComponent> componentCopyRef = componentCopy;
    EXPECT_FALSE(copy->registered);
    EXPECT_FALSE(componentCopy->registered);
    tw.Step();
    EXPECT_FALSE(copyObject);
    EXPECT_TRUE(componentCopyObject);  // its object stays
    EXPECT_FALSE(componentCopyRef);
    EXPECT_NE(SceneLocal::Instance(), nullptr);
    EXPECT_NE(SceneLocalComponent::Instance(), nullptr);
}

TEST_F(SingleInstanceTest, KeepFirstLeavesALaterCopyAliveAndUnregistered) {
    Ref<KeepFirst> first = KeepFirst::Instance();
    auto* second = tw.Make("second")->AddComponent<KeepFirst>();
    Ref<KeepFirst> secondRef = second;
    tw.Step();
    EXPECT_FALSE(second->registered);
    EXPECT_TRUE(secondRef);
    EXPECT_EQ(KeepFirst::Instance(), first.Get());

    // A destroyed instance reads as none; the copy does not take over by itself.
    engine::Destroy(&first->gameObject());
    // Destruction takes effect during the step, so the instance is checked after it.
    tw.Step();
    EXPECT_FALSE(KeepFirst::HasInstance());
    EXPECT_TRUE(secondRef);
    // A copy made later registers, since none is registered.
    auto* third = tw.Make("third")->AddComponent<KeepFirst>();
    // The second copy is still alive at this point but was never registered, so it does not stand
    // in the way of the third.
    EXPECT_TRUE(third->registered);
    EXPECT_EQ(KeepFirst::Instance(), third);
}

TEST(SingleInstance, InstanceReadsNoneOnceItsWorldIsGone) {
    {
        TestWorld tw;
        tw.Make("m")->AddComponent<KeepFirst>();
        EXPECT_TRUE(KeepFirst::HasInstance());
    }
    // The registration is reached through the class and not through a world, so it must read as
    // none after the world is destroyed and not return a pointer to a dead component.
    EXPECT_FALSE(KeepFirst::HasInstance());
    EXPECT_EQ(KeepFirst::Instance(), nullptr);
}
