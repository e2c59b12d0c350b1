// The debug overlay: shown exactly while the debug switch is on, read again at every scene load
// (a switch that turns later shows or hides it at the next load), naming the active scene; and
// its win button, which wins only a level in play.
#include "ui/elements/scene_debug_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/remote_config.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "game_support/game_test_world.h"
#include "managers/game_manager.h"
#include "managers/remote_config_service.h"
#include "ui/kit/widgets.h"

namespace tandrel::ui {
namespace {

// The variable holds text, not a bool. RefreshData has to follow the write to pick up the new
// value. The overlay itself is not told anything here; it takes up the change at the next scene
// load.
void SetSwitch(bool on) {
    economy::RemoteConfig::GetInstance().variables["isShowDebugMenu"] = on ? "true" : "false";
    managers::RemoteConfigService::RefreshData();
}

// An overlay on a canvas that outlives scene loads, in a world of four empty scenes.
struct OverlayRig {
    testing::GameTestWorld w;
    SceneDebugUI* overlay = nullptr;

    explicit OverlayRig(bool debugSwitch) {
        engine::Screen::SetSize(1080, 1920);
        std::vector<engine::SceneEntry> table;
        // The index is part of the name, so a test can build the expected label from the number it
        // loaded.
        for (int i = 0; i < 4; ++i) table.push_back({"Scene " + std::to_string(i), nullptr});
        w.world().SetBuildTable(std::move(table));
        w.world().LoadSceneImmediate(0);
        SetSwitch(debugSwitch);
        engine::GameObject* root = engine::ui::CreateUiObject("Canvas");
        // The plate, the label and the button are all created under this root, so they survive
        // loads with it and the pointers held by the overlay and the rig stay good.
        engine::DontDestroyOnLoad(root);
        root->AddComponent<engine::ui::Canvas>();
        kit::Stretch(*root);
        overlay = root->AddComponent<SceneDebugUI>();
        engine::GameObject* plate = kit::Node(root->transform(), "Plate", {kit::kCenter, {0, 0}, {420, 72}});
        overlay->sceneTextPlate = plate;
        overlay->sceneText = kit::BuildText(plate->transform(), "SceneText", "", kit::TextStyle::Caption,
                                            kit::palette::kOnDark, {kit::kCenter, {0, 0}, {400, 60}});
        overlay->completeLevelButton =
            kit::BuildIconButton<UIButton>(root->transform(), "Complete", kit::Icon::Check,
                                           kit::palette::kSuccess, {kit::kTopLeft, {200, -200}, {150, 150}})
                .button;
        w.Step();
    }
    void Load(int index) {
        w.world().LoadScene(index);
        w.Step();
    }
    // The label stands for the whole overlay, while the plate and the button are checked against
    // it on every call. A mismatch is recorded as a failure, yet the label's state is still
    // returned.
    bool Shown() const {
        const bool text = overlay->sceneText->gameObject().activeSelf();
        EXPECT_EQ(overlay->sceneTextPlate->activeSelf(), text);
        EXPECT_EQ(overlay->completeLevelButton->gameObject().activeSelf(), text);
        return text;
    }
};

TEST(SceneDebugUI, ShownExactlyWhileTheSwitchIsOnAsReadAtEachSceneLoad) {
    OverlayRig rig(false);
    EXPECT_FALSE(rig.Shown()) << "after start-up";
    struct Step {
        bool switchOn;
        int scene;
        bool shown;
    };
    // The four steps take the switch through off to off, off to on, on to on, and on to off. Each
    // one loads a scene other than the active one, starting from scene 0, so the name has to
    // change every time.
    const Step steps[] = {{false, 2, false}, {true, 3, true}, {true, 1, true}, {false, 2, false}};
    bool before = false;
    for (const Step& s : steps) {
        SetSwitch(s.switchOn);
        // In the second step, for example, the switch is already on but the overlay must stay
        // hidden until scene 3 has loaded.
        EXPECT_EQ(rig.Shown(), before) << "unchanged until the next load";
        before = s.shown;
        rig.Load(s.scene);
        EXPECT_EQ(rig.Shown(), s.shown) << "scene " << s.scene;
        // Also checked in the steps that leave the overlay hidden, so the name must be kept
        // current even then.
        EXPECT_EQ(rig.overlay->sceneText->text(), "Scene " + std::to_string(s.scene));
    }
}

TEST(SceneDebugUI, TheWinButtonWinsOnlyALevelInPlay) {
    OverlayRig rig(true);
    auto* game = rig.w.Add<managers::GameManager>("GameManager");
    struct Case {
        managers::GameState before;
        managers::GameState after;
    };
    const Case cases[] = {
        {managers::GameState::Menu, managers::GameState::Menu},
        {managers::GameState::Settings, managers::GameState::Settings},
        {managers::GameState::Gameplay, managers::GameState::LevelComplete},
    };
    for (const Case& c : cases) {
        // Sets the starting state anew for each case, so no case depends on how the one before it
        // ended.
        game->ChangeGameState(c.before);
        // Invokes the click handlers directly, without a pointer, so the result does not depend on
        // layout or hit testing.
        rig.overlay->completeLevelButton->onClick.Invoke();
        EXPECT_EQ(game->CurrentGameState(), c.after) << static_cast<int>(c.before);
    }
}

}  // namespace
}  // namespace tandrel::ui
