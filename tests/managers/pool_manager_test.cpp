// Object pools: hand-out order, dry pools, release, the automatic return and second managers.
#include "managers/pool_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/test_world.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using tandrel::Pool;
using tandrel::PoolManager;

// One template shared by every test, built on the first call. The copies have a child of their
// own, so the pool is tested with small hierarchies and not just single objects.
std::shared_ptr<const engine::ObjectTemplate> Coin() {
    static const auto t = std::make_shared<const engine::ObjectTemplate>(engine::ObjectTemplate{
        .name = "Coin",
        .build = [](GameObject& root) { engine::CreateGameObject("Face", &root.transform()); }});
    return t;
}

PoolManager* MakePools(TestWorld& w, int size, float returnTime, const char* name = "Pools") {
    // As a scene is built: the fields are set before the manager wakes.
    engine::CreationBatch batch;
    // The manager wakes when the batch ends on return, so the caller gets a pool that is already
    // filled and can look for its container without running a frame.
    auto* pools = w.Make(name)->AddComponent<PoolManager>();
    pools->pools.push_back(Pool{"coin", Coin(), size, returnTime});
    return pools;
}

TEST(PoolManager, HandsOutInCreationOrderThenMakesFreshCopies) {
    TestWorld w;
    // A return time of 0 keeps the automatic return off, so nothing comes back to the queue during
    // the test.
    PoolManager* pools = MakePools(w, 2, 0.0f);
    GameObject* container = w.world().Find("coin");
    ASSERT_NE(container, nullptr);
    // Only direct children are counted: two coins, although each of them has a face below it.
    ASSERT_EQ(container->transform().childCount(), 2);
    GameObject* first = &container->transform().GetChild(0)->gameObject();
    GameObject* second = &container->transform().GetChild(1)->gameObject();
    EXPECT_FALSE(first->activeSelf());

    EXPECT_EQ(pools->GetPoolObject("coin", Vec3(1, 2, 3), false, 1.0f), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(pools->GetPoolObject("coin", Vec3(0.0f), false, 1.0f), second);
    // The queue is empty after two requests, so this one has to create an object. It is placed
    // under the same container but not queued, as it is already in use.
    GameObject* fresh = pools->GetPoolObject("coin", Vec3(0.0f), engine::math::Euler(0, 90, 0), false, 1.0f);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, second);
    EXPECT_EQ(fresh->transform().parent(), &container->transform());
    EXPECT_TRUE(pools->poolDictionary["coin"].empty());

    EXPECT_EQ(pools->GetPoolObject("nothing", Vec3(0.0f), false, 1.0f), nullptr);
    EXPECT_TRUE(w.log().Contains(engine::LogLevel::Warning, "Check out the tag of the object"));
}

TEST(PoolManager, AnObjectReleasedTwiceIsHandedOutTwice) {
    TestWorld w;
    PoolManager* pools = MakePools(w, 1, 0.0f);
    GameObject* coin = pools->GetPoolObject("coin", Vec3(0.0f), false, 1.0f);
    pools->ReleaseObject("coin", coin, false);
    // A release adds the object to the queue without looking for it there, so one coin now fills
    // two entries. Both requests below return it, and no fresh copy is made. Users must therefore
    // release an object once per hand-out.
    pools->ReleaseObject("coin", coin, false);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(pools->GetPoolObject("coin", Vec3(0.0f), false, 1.0f), coin);
    EXPECT_EQ(pools->GetPoolObject("coin", Vec3(0.0f), false, 1.0f), coin);
}

TEST(PoolManager, AutomaticReturnAfterOneSecondOfRealTime) {
    struct Case {
        float poolReturnTime;
        bool returnObject;
        float callReturnTime;
        double returnsAfter;  // real seconds; < 0: never
    };
    // In the first row the return comes after 1 s although the pool says 2.5. In the last row the
    // pool's value is 0 and the call's own flag switches the return on, with the call's 0.5 s.
    const Case cases[] = {
        {2.5f, false, 1.0f, 1.0},  // the pool's own value only switches it on
        {0.0f, false, 1.0f, -1.0},
        {0.0f, true, 0.5f, 0.5},
    };
    for (const Case& c : cases) {
        TestWorld w;
        // Half speed: the return still follows the real clock.
        engine::Time::SetTimeScale(0.5f);
        PoolManager* pools = MakePools(w, 1, c.poolReturnTime);
        GameObject* coin = pools->GetPoolObject("coin", Vec3(0.0f), c.returnObject, c.callReturnTime);
        double until = c.returnsAfter < 0 ? 3.0 : c.returnsAfter;
        // Checked two frames before the due time and two after it: for 1 s that is frame 58 and
        // frame 62. On the slowed clock only about 0.52 s would have passed by frame 62, so a
        // return tied to it would be missed here.
        w.Step(static_cast<int>(until * 60.0) - 2);
        EXPECT_TRUE(coin->activeSelf()) << c.poolReturnTime;
        w.Step(4);
        EXPECT_EQ(coin->activeSelf(), c.returnsAfter < 0) << c.poolReturnTime;
        EXPECT_EQ(pools->poolDictionary["coin"].size(), c.returnsAfter < 0 ? 0u : 1u);
        // The time scale is global and would otherwise slow down whatever runs next.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST(PoolManager, AutomaticReturnLeavesAloneWhatChangedHandsOrIsGone) {
    TestWorld w;
    PoolManager* pools = MakePools(w, 2, 2.5f);
    // Released by its user and handed out again before its first return is due.
    GameObject* coin = pools->GetPoolObject("coin", Vec3(0.0f), false, 1.0f);
    w.Step(30);
    pools->ReleaseObject("coin", coin, false);
    // The released coin went to the back of the queue, so this request takes the second object and
    // the next one gets the coin again.
    GameObject* other = pools->GetPoolObject("coin", Vec3(0.0f), false, 1.0f);
    EXPECT_NE(other, coin);
    EXPECT_EQ(pools->GetPoolObject("coin", Vec3(0.0f), false, 1.0f), coin);
    // Now at frame 65. The first return was due at frame 60, while the second hand-out was made at
    // frame 30 and runs until frame 90.
    w.Step(35);
    // The first return (due now) must not take back the second hand-out.
    EXPECT_TRUE(coin->activeSelf());
    w.Step(30);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(pools->poolDictionary["coin"].size(), 2u);

    // Destroyed before its return: nothing is queued for it.
    GameObject* doomed = pools->GetPoolObject("coin", Vec3(0.0f), false, 1.0f);
    engine::Destroy(doomed);
    w.Step(70);
    // Each queued reference must still point to a living object; a dead entry would be handed out
    // later.
    for (const auto& ref : pools->poolDictionary["coin"]) EXPECT_TRUE(ref);
    EXPECT_EQ(pools->poolDictionary["coin"].size(), 1u);
}

TEST(PoolManager, ASecondManagerBuildsItsPoolsAndLosesItsComponent) {
    TestWorld w;
    PoolManager* first = MakePools(w, 1, 0.0f);
    PoolManager* second = MakePools(w, 1, 0.0f, "More pools");
    // The object is remembered before the step because `second` dangles once the component is
    // removed, while its object lives on.
    GameObject* secondObject = &second->gameObject();
    w.Step();
    EXPECT_EQ(PoolManager::Instance(), first);
    EXPECT_EQ(secondObject->GetComponent<PoolManager>(), nullptr);
    int containers = 0;
    for (const auto& go : w.world().Objects())
        if (go->name() == "coin") ++containers;
    // Both containers exist, so the second manager had built its pool before it gave way, and that
    // pool is not cleaned up with the component.
    EXPECT_EQ(containers, 2);
}

}  // namespace
