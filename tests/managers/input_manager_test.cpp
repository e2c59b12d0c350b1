// Pointer input: which notifications each kind of frame raises and in what order, when a
// release is a click, and the time since the level's first touch.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/pointer.h"
#include "game_support/game_test_world.h"
#include "managers/input_manager.h"

namespace tandrel::managers {
namespace {

using engine::Vec2;
using engine::Vec3;
using tandrel::testing::GameTestWorld;

// Both click limits include their end point. Five held frames of 0.05 s make 0.25 s and still
// click, and a release (12,16) away from the press is exactly 20 units off and still clicks.
constexpr float kDuration = 0.25f;
constexpr float kDistance = 20.0f;

// An input manager with recorded notifications.
struct InputRig {
    GameTestWorld w;
    InputManager* input = nullptr;
    std::vector<std::string> heard;
    std::vector<engine::Connection> connections;

    // The settings go in before the first Step, because that step runs Start. The callbacks hold
    // `this`, so a rig must stay where it was built: the callbacks of a copy would still write
    // into the first rig's list.
    InputRig() {
        input = w.Add<InputManager>("InputManager");
        input->SetInputSettings(std::make_shared<data::InputSettings>(kDuration, kDistance));
        auto listen = [&](engine::Event<Vec3>& e, const char* name) {
            // `name` is captured by value because the parameter is gone by the time the event
            // fires; the literals it points to live as long as the program.
            connections.push_back(e.Connect([this, name](Vec3 p) {
                std::ostringstream s;
                s << name << "(" << p.x << "," << p.y << ")";
                heard.push_back(s.str());
            }));
        };
        listen(input->FingerDown, "down");
        listen(input->FingerUpdate, "update");
        listen(input->FingerUpdateDelta, "delta");
        listen(input->FingerUp, "up");
        listen(input->FingerClick, "click");
        w.Step();  // Start
    }
    engine::Input& pointer() { return engine::Input::Current(); }
    // One frame of `dt`; returns what it raised, space-separated.
    std::string Frame(double dt = 0.05) {
        // Clearing first limits the result to this one frame and drops whatever the rig's own
        // start-up step may have raised.
        heard.clear();
        w.Step(dt);
        std::string out;
        for (auto& h : heard) out += (out.empty() ? "" : " ") + h;
        return out;
    }
};

TEST(InputManager, EachKindOfFrameRaisesItsNotificationsInOrder) {
    // One rig serves the whole table, so each row starts from the pointer state that the row above
    // it left.
    InputRig r;
    struct Step {
        const char* action;  // "press", "move", "release" or "" (nothing new)
        Vec2 at;
        const char* expected;
    };
    // The release at (14,43) is no click although the finger was held for only 0.15 s: it lies
    // about 33 units from the press at (10,10), past the limit of 20. In the last row the pointer
    // has moved by one, yet the delta is zero because that frame is the first held one.
    const Step steps[] = {
        {"", {0, 0}, ""},
        {"press", {10, 10}, "down(10,10)"},
        // The first held frame has no previous position: its delta is zero.
        {"", {10, 10}, "update(10,10) delta(0,0)"},
        {"move", {14, 13}, "update(14,13) delta(4,3)"},
        {"move", {14, 43}, "update(14,43) delta(0,30)"},
        {"release", {14, 43}, "up(14,43)"},
        {"", {14, 43}, ""},
        // A quick press in place: the click comes before the finger up.
        {"press", {50, 50}, "down(50,50)"},
        {"release", {50, 50}, "click(50,50) up(50,50)"},
        // The next press starts its delta from scratch again.
        {"press", {60, 60}, "down(60,60)"},
        {"move", {61, 60}, "update(61,60) delta(0,0)"},
    };
    for (const auto& s : steps) {
        std::string a = s.action;
        // The event is queued before the frame that has to see it. Rows with "" queue nothing, so
        // a finger that is down stays down.
        if (a == "press") r.pointer().PushPointerDown(s.at);
        if (a == "move") r.pointer().PushPointerMove(s.at);
        if (a == "release") r.pointer().PushPointerUp(s.at);
        EXPECT_EQ(r.Frame(), s.expected) << a << " at " << s.at.x << "," << s.at.y;
    }
}

TEST(InputManager, AClickNeedsAShortPressThatStaysCloseAndOffTheUi) {
    struct Case {
        const char* what;
        int heldFrames;  // frames of 0.05 s between press and release
        Vec2 releaseAt;  // pressed at (100, 100)
        bool overUi;
        bool click;
    };
    const Case cases[] = {
        {"quick and still", 2, {100, 100}, false, true},
        {"held up to the duration", 5, {100, 100}, false, true},
        {"held past the duration, released at the start point", 6, {100, 100}, false, false},
        {"moved exactly the distance", 1, {112, 116}, false, true},
        {"moved past the distance", 1, {112, 117}, false, false},
        {"moved past the distance along x only", 0, {121, 100}, false, false},
        {"released over the UI", 1, {100, 100}, true, false},
    };
    for (const auto& c : cases) {
        InputRig r;
        // The answer ignores the position and holds for the press as well as the release. It
        // captures the current case, so it is set anew in each round.
        engine::Pointer::SetOverUiTest([&](const Vec3&) { return c.overUi; });
        r.pointer().PushPointerDown({100, 100});
        r.Frame();
        for (int i = 0; i < c.heldFrames; ++i) r.Frame();
        r.pointer().PushPointerUp(c.releaseAt);
        // Only the release frame is kept, so a click raised in any earlier frame would not count.
        std::string last = r.Frame();
        EXPECT_EQ(last.find("click") != std::string::npos, c.click) << c.what << ": " << last;
        // The finger up is due in every case, also over the UI: only the click depends on the
        // limits.
        EXPECT_NE(last.find("up("), std::string::npos) << c.what;
    }
}

TEST(InputManager, ALongPressDoesNotSpoilTheNextClick) {
    InputRig r;
    r.pointer().PushPointerDown({0, 0});
    // The first of the ten frames is the touch itself; the other nine hold it for 0.45 s, past the
    // 0.25 s limit. If that time were carried over, the short press below could not click.
    for (int i = 0; i < 10; ++i) r.Frame();
    r.pointer().PushPointerUp({0, 0});
    EXPECT_EQ(r.Frame(), "up(0,0)");
    r.pointer().PushPointerDown({0, 0});
    r.Frame();
    r.pointer().PushPointerUp({0, 0});
    EXPECT_EQ(r.Frame(), "click(0,0) up(0,0)");
}

TEST(InputManager, TimeCountsFromTheFirstTouchOnAndStopsWhileDisabled) {
    // The expected total is 0.1 + 0.1 + 0.25 = 0.45 s, without the full second before the touch.
    // The two disabled frames add nothing, and the last frame brings it to 0.7 s.
    InputRig r;
    r.Frame(0.5);
    r.Frame(0.5);
    EXPECT_FALSE(r.input->IsFirstClickedHappend());
    EXPECT_FLOAT_EQ(r.input->TotalTimeAfterFirstInput(), 0.0f);
    r.pointer().PushPointerDown({1, 1});
    r.Frame(0.1);  // the frame of the touch counts
    r.pointer().PushPointerUp({1, 1});
    r.Frame(0.1);
    r.Frame(0.25);  // no finger on the screen: still counted
    EXPECT_TRUE(r.input->IsFirstClickedHappend());
    EXPECT_NEAR(r.input->TotalTimeAfterFirstInput(), 0.45f, 1e-5f);

    r.input->SetIsEnabled(false);
    r.pointer().PushPointerDown({2, 2});
    EXPECT_EQ(r.Frame(0.25), "");
    // The finger is lifted while the manager is still disabled, so no press is pending when it is
    // enabled again.
    r.pointer().PushPointerUp({2, 2});
    EXPECT_EQ(r.Frame(0.25), "");
    EXPECT_NEAR(r.input->TotalTimeAfterFirstInput(), 0.45f, 1e-5f);
    r.input->SetIsEnabled(true);
    r.Frame(0.25);
    EXPECT_NEAR(r.input->TotalTimeAfterFirstInput(), 0.7f, 1e-5f);
}

TEST(InputManager, ASecondManagerInTheSameSceneDestroysItsObject) {
    InputRig r;
    auto* copy = r.w.Add<InputManager>("Second");
    // The reference is taken before the frame because `copy` dangles once its object is destroyed;
    // a Ref can still be tested then and reads as false.
    engine::Ref<engine::GameObject> copyObject(&copy->gameObject());
    r.Frame();
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(InputManager::Instance(), r.input);
}

}  // namespace
}  // namespace tandrel::managers
