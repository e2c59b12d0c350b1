// The debug options panel on screen, built from a small options object: a row per option, the
// number stepped, typed on the pad or on a keyboard, the text shown, the action run; and with
// the debug switch off, nothing shown and nothing run each frame.
#include "ui/elements/debug_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/remote_config.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "game_support/game_test_world.h"
#include "managers/remote_config_service.h"
#include "ui/kit/widgets.h"

namespace tandrel::ui {
namespace {

using engine::ui::DebugOption;
using engine::ui::DebugOptionsPanel;

// One option of each kind the tests use: a number, a text and an action. The lambdas capture this,
// so the object must live as long as the options it hands out. "Twice" is worked out from count on
// each read, which shows whether the panel reads its texts again.
struct SmallOptions final : engine::ui::DebugOptionsContainer {
    int count = 3;
    int pings = 0;
    std::vector<DebugOption> Options() override {
        return {DebugOption::Number(
                    "Count", [this] { return count; }, [this](int v) { count = v; }),
                DebugOption::Text("Twice", [this] { return std::to_string(2 * count); }),
                DebugOption::Action("Ping", [this] { ++pings; })};
    }
};

struct PanelRig {
    testing::GameTestWorld w;
    std::shared_ptr<SmallOptions> options = std::make_shared<SmallOptions>();
    DebugPanel* panel = nullptr;

    // The switch is written and refreshed before the panel component is added. The panel's fields
    // are filled in after AddComponent but before w.Step(), so the first frame runs with all of
    // them set.
    explicit PanelRig(bool debugSwitch) {
        engine::Screen::SetSize(1080, 1920);
        economy::RemoteConfig::GetInstance().variables["isShowDebugMenu"] = debugSwitch ? "true" : "false";
        managers::RemoteConfigService::RefreshData();
        // With the switch off this rig neither initializes the options model nor adds options to
        // it. That is the state in which the last test calls Open().
        if (debugSwitch) {
            DebugOptionsPanel::Current().Initialize();
            DebugOptionsPanel::Current().AddOptions(options);
        }
        engine::GameObject* root = engine::ui::CreateUiObject("Canvas");
        root->AddComponent<engine::ui::Canvas>();
        kit::Stretch(*root);
        auto open =
            kit::BuildIconButton<UIButton>(root->transform(), "OpenButton", kit::Icon::Bug,
                                           kit::palette::kInk, {kit::kTopLeft, {200, -200}, {150, 150}});
        engine::GameObject* popUp = kit::FullNode(root->transform(), "PopUp");
        // The component goes on the canvas root, not on the pop-up it shows and hides, so the
        // pop-up can be put away without taking the component along.
        panel = root->AddComponent<DebugPanel>();
        panel->panelCanvas = popUp->AddComponent<engine::ui::Canvas>();
        panel->openButton = open.button;
        panel->content = engine::ui::GetRect(
            *kit::Node(popUp->transform(), "Options", {kit::kCenter, {0, 0}, {820, 900}}));
        w.Step();
    }

    engine::GameObject* Find(const std::string& name) { return engine::GameObject::Find(name); }
    // Looks the object up by name at each call and taps the centre of its bounds. Down and up get
    // a frame each, so one press takes two frames. A failed ASSERT_NE returns from this helper
    // only; the calling test goes on.
    void Press(const std::string& name) {
        engine::GameObject* go = Find(name);
        ASSERT_NE(go, nullptr) << name;
        const engine::Vec2 at = engine::ui::GetRect(*go)->WorldBounds().center();
        engine::Input::Current().PushPointerDown(at);
        w.Step();
        engine::Input::Current().PushPointerUp(at);
        w.Step();
    }
    // The key is down for one frame and released in the next, so pushing the same key again counts
    // as a new press.
    void Key(engine::KeyCode key) {
        engine::Input::Current().PushKey(key, true);
        w.Step();
        engine::Input::Current().PushKey(key, false);
        w.Step();
    }
    // A label on the object itself comes before one among its children, so this works for a bare
    // field as well as for a row or a button. The two bracketed results keep a failed lookup from
    // crashing the test and tell in the failure message which part was absent.
    std::string Text(const std::string& name) {
        engine::GameObject* go = Find(name);
        if (!go) return "(none)";
        auto* label = go->GetComponent<engine::ui::Label>();
        if (!label) label = go->GetComponentInChildren<engine::ui::Label>();
        return label ? label->text() : "(no label)";
    }
};

TEST(DebugPanel, EachOptionBecomesARowThatReadsWritesAndRuns) {
    PanelRig rig(true);
    EXPECT_EQ(rig.Find("Options"), nullptr) << "hidden until its button is pressed";
    rig.Press("OpenButton");
    ASSERT_TRUE(rig.panel->IsOpen());
    EXPECT_EQ(rig.Text("CountField"), "3");
    EXPECT_EQ(rig.Text("TwiceValue"), "6");
    EXPECT_EQ(rig.Text("Twice"), "Twice") << "the row is named and titled by its option";

    // 3 + 1 + 1 - 1 = 4. Ending on a number other than the first shows that the steps really
    // landed, and "Twice" has to move from 6 to 8 with it.
    rig.Press("CountPlus");
    rig.Press("CountPlus");
    rig.Press("CountMinus");
    EXPECT_EQ(rig.options->count, 4);
    EXPECT_EQ(rig.Text("CountField"), "4");
    EXPECT_EQ(rig.Text("TwiceValue"), "8") << "texts follow while the panel is open";

    rig.Press("PingButton");
    EXPECT_EQ(rig.options->pings, 1);
    EXPECT_FALSE(rig.panel->IsOpen()) << "an action puts the panel away, so its effect shows";
    EXPECT_EQ(rig.Find("PingButton"), nullptr);
}

TEST(DebugPanel, TheNumberIsTypedOnThePadOrAKeyboard) {
    PanelRig rig(true);
    rig.Press("OpenButton");
    // A finger: the field opens the pad, its digits replace the number as they come.
    rig.Press("CountField");
    ASSERT_NE(rig.Find("DebugNumberPad"), nullptr);
    EXPECT_EQ(rig.Text("Typed"), "3") << "the number as it stands until a digit comes";
    for (const char* key : {"DebugKey4", "DebugKey0", "DebugKeyClear", "DebugKey4", "DebugKey5"})
        rig.Press(key);
    // 4 and 0 make 40, Clear drops it, then 4 and 5 make 45. Without the Clear it would read 4045.
    EXPECT_EQ(rig.Text("Typed"), "45");
    // Read before Done is pressed: the digits have already reached the option, and Done only has
    // to close the pad.
    EXPECT_EQ(rig.options->count, 45);
    rig.Press("DebugKeyDone");
    EXPECT_EQ(rig.Find("DebugNumberPad"), nullptr);
    EXPECT_EQ(rig.Text("CountField"), "45");

    // A keyboard: digits and backspace on the first number, Return ends the typing, so the
    // next digit starts a new number; Escape closes the panel.
    for (engine::KeyCode key : {engine::KeyCode::Alpha1, engine::KeyCode::Alpha2, engine::KeyCode::Alpha7,
                                engine::KeyCode::Backspace})
        rig.Key(key);
    // 1, 2 and 7 make 127 and Backspace leaves 12. The 45 from the pad is gone, so the first key
    // replaced the number instead of adding to it.
    EXPECT_EQ(rig.options->count, 12);
    rig.Key(engine::KeyCode::Return);
    // Had Return not ended the typing, this 0 would have made 120.
    rig.Key(engine::KeyCode::Alpha0);
    EXPECT_EQ(rig.options->count, 0) << "a level below 1 is the jump's to mend, not the panel's";
    EXPECT_EQ(rig.Text("CountField"), "0");
    rig.Key(engine::KeyCode::Escape);
    EXPECT_FALSE(rig.panel->IsOpen());
}

TEST(DebugPanel, WithTheSwitchOffNothingShowsAndNothingRunsEachFrame) {
    PanelRig rig(false);
    EXPECT_EQ(rig.Find("OpenButton"), nullptr);
    EXPECT_EQ(rig.Find("Options"), nullptr);
    EXPECT_FALSE(rig.panel->enabled()) << "no per-frame step";
    // Called directly, since there is no button to press. The second check of enabled() makes sure
    // that the refused call did not switch the per-frame step on.
    rig.panel->Open();
    EXPECT_FALSE(rig.panel->IsOpen()) << "an empty panel model opens nothing";
    EXPECT_FALSE(rig.panel->enabled());
}

}  // namespace
}  // namespace tandrel::ui
