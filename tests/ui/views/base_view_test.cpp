// The view life cycle: open shows, refreshes and animates once; close hides and stops the
// animation where it stands, whatever the state; reopening replays from the start state.
#include <gtest/gtest.h>

#include "game_support/game_test_world.h"
#include "game_support/probe_view.h"

namespace tandrel::ui {
namespace {

using enums::ViewType;
using tandrel::testing::GameTestWorld;
using tandrel::testing::ProbeCanvas;
using tandrel::testing::ProbeView;

// Builds one closed gameplay view in a test world and steps it once, so each test starts from a
// settled state. The probe view counts its refreshes and animations, and its widget value runs
// from 0 to 1 over one second, which lets the tests stop halfway and compare. Members are
// initialised in the order they are declared: the world comes first, then the canvas, then the
// view taken from it.
struct OneView {
    GameTestWorld w;
    ProbeCanvas canvas = ProbeCanvas::Build(ViewType::Gameplay);
    ProbeView* view = canvas.View(ViewType::Gameplay);
    OneView() { w.Step(); }
    bool CanvasShown() const { return view->canvas->enabled(); }
};

TEST(BaseView, OpenOnAnOpenViewLeavesItsWidgetsAndAnimationAlone) {
    OneView v;
    EXPECT_FALSE(v.view->IsOpen());
    EXPECT_FALSE(v.CanvasShown());
    EXPECT_EQ(v.canvas.registry->LoadView(ViewType::Gameplay), v.view);
    EXPECT_TRUE(v.view->IsOpen());
    EXPECT_TRUE(v.CanvasShown());
    EXPECT_EQ(v.view->refreshes, 1);
    EXPECT_EQ(v.view->animations, 1);

    v.w.RunFor(0.5);
    const float midway = v.view->widget;
    // Strictly between the ends; otherwise the later comparisons with midway could not tell an
    // untouched animation from a restarted or finished one.
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, 1.0f);
    // Kept to prove identity: a second Open that built a new sequence would no longer compare
    // equal to this one.
    engine::tween::Sequence first = v.view->Animation();

    v.view->Open();
    EXPECT_EQ(v.view->refreshes, 1);
    EXPECT_EQ(v.view->animations, 1);
    EXPECT_EQ(v.view->widget, midway);
    EXPECT_TRUE(v.view->Animation() == first);
    EXPECT_TRUE(first.IsActive());
    // The first animation runs on to its own end.
    v.w.RunFor(0.5);
    EXPECT_EQ(v.view->widget, 1.0f);
    EXPECT_FALSE(first.IsActive());
}

TEST(BaseView, CloseMidAnimationStopsItAndReopeningReplaysItFromTheStart) {
    OneView v;
    v.view->Open();
    v.w.RunFor(0.5);
    const float midway = v.view->widget;
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, 1.0f);

    v.view->Close();
    EXPECT_FALSE(v.view->IsOpen());
    EXPECT_FALSE(v.CanvasShown());
    EXPECT_FALSE(v.view->Animation().IsActive());
    // Longer than the half second that was left, so an animation still running would have moved
    // the widget to its end.
    v.w.RunFor(1.0);
    EXPECT_EQ(v.view->widget, midway) << "a killed animation leaves the widget where it was";

    v.view->Open();
    EXPECT_EQ(v.view->refreshes, 2);
    EXPECT_EQ(v.view->animations, 2);
    // Checked before any time passes, so the 0 comes from reopening and not from the animation.
    EXPECT_EQ(v.view->widget, 0.0f) << "the refresh puts the widget back first";
    v.w.RunFor(0.5);
    EXPECT_FLOAT_EQ(v.view->widget, midway);
    v.w.RunFor(0.5);
    EXPECT_EQ(v.view->widget, 1.0f);
}

TEST(BaseView, CloseOnAClosedViewHidesItAgainQuietly) {
    OneView v;
    v.view->Close();
    // Makes the canvas visible while the view counts as closed, so a Close that returned early on
    // a closed view would leave it showing.
    v.view->canvas->SetEnabled(true);  // shown by hand while closed
    v.view->Close();
    EXPECT_FALSE(v.view->IsOpen());
    EXPECT_FALSE(v.CanvasShown());
    EXPECT_EQ(v.view->refreshes, 0);
    EXPECT_EQ(v.w.log().Count(engine::LogLevel::Error), 0);
}

TEST(BaseView, GetViewHandsOutAClosedViewWithoutOpeningIt) {
    OneView v;
    // Unlike LoadView in the first test, this lookup must have no side effect: no opening, no
    // refresh.
    ui::BaseView* found = v.canvas.registry->GetView(ViewType::Gameplay);
    EXPECT_EQ(found, v.view);
    EXPECT_FALSE(found->IsOpen());
    EXPECT_FALSE(v.CanvasShown());
    EXPECT_EQ(v.view->refreshes, 0);
}

}  // namespace
}  // namespace tandrel::ui
