// The shared show animations: each puts its parts at their start values, runs them in its
// steps to the values recorded from the layout, and stops where it stands when killed. Also the
// typed view lookup.
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "game_support/game_test_world.h"
#include "game_support/probe_view.h"
#include "ui/kit/layout.h"
#include "ui/views/show_patterns.h"

namespace tandrel::ui {
namespace {

using tandrel::testing::GameTestWorld;

// Makes a child of `parent` with the same scale on all axes. That scale is the resting value
// RecordTargets later picks up, so it must be set before recording.
engine::ui::RectTransform* Part(engine::Transform& parent, const char* name, float scale) {
    engine::GameObject* go = kit::Node(parent, name, {});
    go->transform().SetLocalScale(engine::Vec3(scale));
    return engine::ui::GetRect(*go);
}

// A small pop-up with every kind of part the entrance moves. The resting scales all differ (panel
// 1.0, header 0.9, close 1.1, action 0.8), so a target recorded for or applied to the wrong part
// shows up. `w` comes before `root` because members are built in order and the objects need the
// world.
struct EntranceRig {
    GameTestWorld w;
    engine::GameObject* root = engine::ui::CreateUiObject("PopUp");
    PopUpEntrance e;
    EntranceRig() {
        engine::GameObject* bg = kit::FullNode(root->transform(), "Background");
        e.background = kit::AddImage(*bg, "white", engine::Color(0, 0, 0, 0.7f), false);
        e.mainPanel = Part(root->transform(), "MainPanel", 1.0f);
        e.header = Part(e.mainPanel->transform(), "Header", 0.9f);
        e.closeButton = Part(e.mainPanel->transform(), "Close", 1.1f);
        // The two numbers are the button's start scale, 0.2, and the length of its growth, 0.4 s.
        e.actionButtons.push_back({Part(e.mainPanel->transform(), "Ok", 0.8f), 0.2f, 0.4f});
        e.midDelay = 0.1f;
        // Must follow the setup of all parts and come before any Refresh, which overwrites alpha
        // and scales with start values; recorded after that, the background's target would be 0
        // instead of 0.7.
        e.RecordTargets();
    }
    float Alpha() const { return e.background->alpha(); }
    // Reads x alone, which stands for the whole scale except on the header, whose y the test
    // checks separately.
    static float Scale(const engine::Ref<engine::ui::RectTransform>& r) {
        return r->transform().localScale().x;
    }
};

TEST(PopUpEntrance, StartsFromTheStartValuesAndEndsAtTheRecordedOnesInItsSteps) {
    EntranceRig r;
    EXPECT_FLOAT_EQ(r.e.targetBackgroundAlpha, 0.7f);
    EXPECT_FLOAT_EQ(r.e.targetHeaderHolderScaleX, 0.9f);
    EXPECT_FLOAT_EQ(r.e.actionButtons[0].targetScale, 0.8f);

    // Puts the parts at their start values without playing anything. The action button starts from
    // its own 0.2, not from zero.
    r.e.Refresh();
    EXPECT_FLOAT_EQ(r.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(EntranceRig::Scale(r.e.mainPanel), 0.6f);
    EXPECT_FLOAT_EQ(EntranceRig::Scale(r.e.header), 0.0f);
    EXPECT_FLOAT_EQ(r.e.header->transform().localScale().y, 0.9f) << "the header unfolds along x only";
    EXPECT_FLOAT_EQ(EntranceRig::Scale(r.e.actionButtons[0].rect), 0.2f);

    engine::tween::Sequence seq = r.e.Play(r.root);
    // Delay 0.1, fade and panel 0.3, header 0.2, close and action button together (0.2, 0.4).
    EXPECT_NEAR(seq.Length(), 0.3f + 0.2f + 0.4f, 1e-4f);
    // The 0.1 s delay is not part of Length, so the header starts at 0.4 s, the buttons at 0.6 and
    // everything ends at 1.0. The checks at 0.35, 0.55 and 1.55 s fall before the header, during
    // it, and after the end.
    r.w.RunFor(0.35);
    EXPECT_GT(r.Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(EntranceRig::Scale(r.e.header), 0.0f) << "the header waits for the panel";
    r.w.RunFor(0.2);
    EXPECT_GT(EntranceRig::Scale(r.e.header), 0.0f);
    EXPECT_FLOAT_EQ(EntranceRig::Scale(r.e.closeButton), 0.0f) << "the buttons wait for the header";
    r.w.RunFor(1.0);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FLOAT_EQ(r.Alpha(), 0.7f);
    EXPECT_FLOAT_EQ(EntranceRig::Scale(r.e.mainPanel), 1.0f);
    EXPECT_FLOAT_EQ(EntranceRig::Scale(r.e.header), 0.9f);
    EXPECT_FLOAT_EQ(EntranceRig::Scale(r.e.closeButton), 1.1f);
    EXPECT_FLOAT_EQ(EntranceRig::Scale(r.e.actionButtons[0].rect), 0.8f);
}

TEST(ContentPop, SwellsToTheTargetAndSettlesBackAndStopsWhereItStandsWhenKilled) {
    GameTestWorld w;
    engine::GameObject* root = engine::ui::CreateUiObject("Page");
    ContentPop pop;
    pop.contentContainer = Part(root->transform(), "Content", 1.0f);
    pop.targetContentContainerUpScale = 1.2f;
    pop.contentContainerScaleUpDuration = 0.2f;
    pop.contentContainerScaleDownDuration = 0.2f;
    // Records the 1.0 the content settles back to; the 1.2 is only the peak.
    pop.RecordTargets();
    auto scale = [&] { return pop.contentContainer->transform().localScale().x; };

    engine::tween::Sequence seq = pop.Play(root);
    // A steady rise would stand at exactly 1 + 0.2 * 0.75 = 1.15 here, so the check needs a swell
    // that runs ahead of it. The next run reaches 0.45 s, past both halves of 0.2.
    w.RunFor(0.15);
    EXPECT_GT(scale(), 1.15f);
    w.RunFor(0.3);
    EXPECT_FLOAT_EQ(scale(), 1.0f);

    seq = pop.Play(root);
    w.RunFor(0.1);
    // Killed halfway up, the content keeps whatever scale it has; nothing may write it afterwards,
    // hence the exact comparison. Only Refresh brings it back to the recorded 1.0.
    seq.Kill(false);
    const float stopped = scale();
    w.RunFor(0.5);
    EXPECT_EQ(scale(), stopped);
    pop.Refresh();
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST(UIManager, TypedLookupGivesTheViewAsItsClassOrNone) {
    GameTestWorld w;
    auto canvas = tandrel::testing::ProbeCanvas::Build(enums::ViewType::Gameplay);
    w.Step();
    EXPECT_EQ(canvas.registry->GetView<tandrel::testing::ProbeView>(enums::ViewType::Gameplay),
              canvas.View(enums::ViewType::Gameplay));
    // A view class that is never put on the canvas: looking up Gameplay as this type finds a view
    // of another class and must give null, not a wrongly cast pointer. Menu below gives null
    // because no such view was built.
    struct OtherView : BaseView {
        void Refresh() override {}
        void PlayShowAnimation() override {}
    };
    EXPECT_EQ(canvas.registry->GetView<OtherView>(enums::ViewType::Gameplay), nullptr);
    EXPECT_EQ(canvas.registry->GetView<tandrel::testing::ProbeView>(enums::ViewType::Menu), nullptr);
}

}  // namespace
}  // namespace tandrel::ui
