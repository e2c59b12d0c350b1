// Object templates: a copy is placed and fully built before its Awake calls.
#include <gtest/gtest.h>

#include "probe.h"
#include "support/test_world.h"

using engine::GameObject;
using engine::ObjectTemplate;
using engine::Vec3;
using engine::math::Euler;

namespace {

// A root with a probe and one child "part" with a probe; the root's Awake looks for the child.
ObjectTemplate Icon(Journal* j) {
    ObjectTemplate t;
    t.name = "icon";
    t.position = Vec3(1, 0, 0);
    t.rotation = Euler(0, 90, 0);
    // The lambda keeps the journal pointer by value because Instantiate runs it after Icon has
    // returned; a reference to the parameter would dangle by then.
    t.build = [j](GameObject& root) {
        auto* p = root.AddComponent<Probe>(j);
        // The hook is set after AddComponent has returned, so it takes effect only if Awake is
        // held back until the build is over. An Awake run inside AddComponent would find no hook,
        // and neither "child" line would reach the journal.
        p->onAwake = [j](Probe& self) {
            j->push_back(self.transform().childCount() == 1 ? "child there" : "child missing");
        };
        // The child is made last on purpose: the root's Awake can count one child only if it waits
        // for the end of the build.
        engine::CreateGameObject("part", &root.transform())->AddComponent<Probe>(j);
    };
    return t;
}

}  // namespace

TEST(ObjectTemplate, CopyAwakesAfterItIsWhollyBuilt) {
    Journal j;
    TestWorld tw;
    GameObject* container = tw.Make("container");
    container->transform().SetLocalPosition(Vec3(0, 5, 0));
    // Without an explicit placement the template's position is local to the parent: (1, 0, 0)
    // under a container at (0, 5, 0) gives the world position (1, 5, 0) checked below.
    GameObject* copy = engine::Instantiate(Icon(&j), &container->transform());
    EXPECT_EQ(Take(j),
              (Journal{"icon.Awake", "child there", "icon.OnEnable", "part.Awake", "part.OnEnable"}));
    EXPECT_EQ(copy->transform().parent(), &container->transform());
    EXPECT_TRUE(engine::math::ApproxEqual(copy->transform().position(), Vec3(1, 5, 0)));
    EXPECT_TRUE(engine::math::ApproxEqual(copy->transform().localRotation(), Euler(0, 90, 0)));

    // Copies are independent of each other.
    GameObject* second = engine::Instantiate(Icon(&j), &container->transform());
    EXPECT_NE(second, copy);
    EXPECT_EQ(container->transform().childCount(), 2);
    EXPECT_EQ(second->transform().childCount(), 1);
}

// The position and rotation passed here replace the template's and are world values, whatever the
// parent's placement. With the parent at (10, 0, 0) and scale 2, world (3, 4, 5) needs the local
// position (-3.5, 2, 2.5); read as local values, the same numbers would land at (16, 8, 10).
TEST(ObjectTemplate, CopyAtAWorldPlacement) {
    Journal j;
    TestWorld tw;
    GameObject* parent = tw.Make("parent");
    parent->transform().SetLocalPosition(Vec3(10, 0, 0));
    parent->transform().SetLocalScale(Vec3(2, 2, 2));
    GameObject* copy = engine::Instantiate(Icon(&j), Vec3(3, 4, 5), Euler(0, 0, 45), &parent->transform());
    EXPECT_TRUE(engine::math::ApproxEqual(copy->transform().position(), Vec3(3, 4, 5)));
    EXPECT_TRUE(engine::math::ApproxEqual(copy->transform().rotation(), Euler(0, 0, 45)));
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
}

// During a scene build the copy's Awake waits not just for its own build but for the scene's, so
// "after the copy" is written first. The wake order is still the order of creation: the copy and
// its child come before "later".
TEST(ObjectTemplate, CopyMadeWhileASceneIsBuiltWaitsForTheWholeScene) {
    Journal j;
    TestWorld tw;
    tw.world().SetBuildTable({{"Level", [&] {
                                   engine::Instantiate(Icon(&j));
                                   j.push_back("after the copy");
                                   tw.MakeWith<Probe>("later", &j);
                               }}});
    tw.world().LoadSceneImmediate(0);
    EXPECT_EQ(Take(j), (Journal{"after the copy", "icon.Awake", "child there", "icon.OnEnable", "part.Awake",
                                "part.OnEnable", "later.Awake", "later.OnEnable"}));
}

TEST(ObjectTemplate, CopyMadeDuringUpdateStartsNextFrame) {
    Journal j;
    TestWorld tw;
    // The spawner has no journal, so its own calls stay out of the lines compared below.
    auto* spawner = tw.MakeWith<Probe>("spawner", nullptr);
    spawner->onUpdate = [&](Probe& self) {
        engine::Instantiate(Icon(&j));
        // Clearing the hook limits this to one copy; the second Step would otherwise spawn another
        // and add its lines.
        self.onUpdate = nullptr;
    };
    tw.Step();
    EXPECT_EQ(Take(j),
              (Journal{"icon.Awake", "child there", "icon.OnEnable", "part.Awake", "part.OnEnable"}));
    tw.Step();
    EXPECT_EQ(Take(j), (Journal{"icon.Start", "part.Start", "icon.Update", "part.Update", "icon.LateUpdate",
                                "part.LateUpdate"}));
}
