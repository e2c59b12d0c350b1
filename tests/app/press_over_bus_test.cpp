// A press that lands on the UI stays there: a pop-up's button, a HUD button or a booster button
// laid over a bus picks no bus, while a press on the open board picks it, also under the dimmed
// backdrop that points the player at a newly introduced booster.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/play_script.h"
#include "engine/core/screen.h"
#include "engine/core/trace.h"
#include "engine/core/world.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "managers/booster_manager.h"
#include "managers/level_manager.h"
#include "scenes/build_table.h"
#include "scenes/level_scene.h"
#include "support/temp_dir.h"

namespace {

// One bus on cell (1, 1) of a small board.
const char* const kLevel = R"({
  "board": {"columns": 3, "rows": 3}, "slots": 1,
  "buses": [{"cells": [[1, 1]], "color": "Blue", "direction": "Down"}],
  "gates": [{"side": "Up", "from": 0, "to": 2, "color": "Blue"}],
  "queues": [{"colors": ["Blue"]}]
})";
constexpr double kDt = 1.0 / 60.0;

class PressOverBus : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_.path());
        engine::SetDataFolder(dir_.path());
        {
            // The boosters already introduced, so the level opens with nothing over it.
            engine::World prefsWorld;
            auto& store = prefsWorld.Service<engine::PreferenceStore>();
            store.Open(dir_.path() / "prefs.dat");
            for (const char* b : {"Vacuum", "Hammer", "Time", "Shuffle"})
                store.SetInt(std::string(b) + "IntroducePopUpShown", 1);
            ASSERT_TRUE(store.Save());
        }
        world_ = std::make_unique<engine::World>();
        engine::Screen::SetSize(1080, 1920);
        auto table = scenes::BuildTable();
        table.push_back({"Level file", scenes::LevelSceneBuilder(dir_.Write("level.json", kLevel))});
        const int scene = static_cast<int>(table.size()) - 1;
        world_->SetBuildTable(std::move(table));
        tandrel::managers::LevelManager::PlayByItself(tandrel::managers::LevelManager::SingleLevel{0, scene});
        engine::Trace::SetSink([this](const std::string& line) {
            if (line.find("\"bus_picked\"") != std::string::npos) ++picks_;
            if (player_) player_->OnTrace(line);
        });
        world_->LoadSceneImmediate(scene);
        // The HUD slides in.
        Play("wait 1.5\n");
    }
    void TearDown() override {
        world_->Quit();
        world_.reset();
        engine::Trace::SetSink({});
        tandrel::managers::LevelManager::PlayByItself(std::nullopt);
        engine::SetDataFolder({});
    }

    void Play(const std::string& script) {
        std::string error;
        auto commands = app::ParsePlayScript(script, "script", error);
        ASSERT_TRUE(commands) << error;
        player_.emplace(std::move(*commands));
        for (int frame = 0; frame < 1200 && !player_->Done(); ++frame) {
            player_->BeforeFrame(kDt);
            world_->StepBy(kDt);
        }
        EXPECT_TRUE(player_->Done() && !player_->Failed()) << player_->Error();
    }

    // Lays the visible element `name` over the bus, centre on the point a finger on it meets.
    void LayOverTheBus(const std::string& name) {
        engine::GameObject* element = app::FindVisibleElement(name);
        ASSERT_NE(element, nullptr) << name;
        engine::Vec3 bus = engine::render::Camera::main()->WorldToScreenPoint(
            scenes::CellCentre({1, 1}) + engine::Vec3(0.0f, scenes::kBusCellHeight, 0.0f));
        const engine::Vec2 centre = engine::ui::GetRect(*element)->WorldBounds().center();
        element->transform().SetPosition(element->transform().position() +
                                         engine::Vec3(bus.x - centre.x, bus.y - centre.y, 0.0f));
        // Drawn above its siblings, as it is where it stands.
        element->transform().SetAsLastSibling();
    }

    testing_support::ScratchDir dir_{"press_over_bus"};
    std::unique_ptr<engine::World> world_;
    std::optional<app::ScriptPlayer> player_;
    int picks_ = 0;
};

struct ButtonOverBus {
    const char* what;
    const char* opening;  // what opens the button's view first
    const char* button;
};

class ButtonOverABus : public PressOverBus, public ::testing::WithParamInterface<ButtonOverBus> {};

TEST_P(ButtonOverABus, TakesThePressAndNoBusIsPicked) {
    const ButtonOverBus& c = GetParam();
    Play(c.opening);
    LayOverTheBus(c.button);
    picks_ = 0;
    Play(std::string("press ") + c.button + "\nwait 0.5\n");
    EXPECT_EQ(picks_, 0) << "the press on " << c.what << " also picked the bus under it";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonOverABus,
    ::testing::Values(ButtonOverBus{"the HUD's settings button", "", "SettingsButton"},
                      ButtonOverBus{"a booster button", "", "TimeBoosterButton"},
                      ButtonOverBus{"the settings pop-up's close button",
                                    "press SettingsButton\nwait-for view_opened SettingsInGame\nwait 1\n",
                                    "CloseButton"}),
    [](const ::testing::TestParamInfo<ButtonOverBus>& tested) { return std::string(tested.param.button); });

TEST_F(PressOverBus, APressOnTheBoardPicksTheBusAlsoUnderTheBoosterInvitation) {
    Play("tap 1 1\nwait 0.5\n");
    EXPECT_EQ(picks_, 1);

    // The dimmed backdrop that points at a new booster keeps other buttons from a tap, not the board.
    auto* boosters = tandrel::managers::BoosterManager::Instance();
    ASSERT_NE(boosters, nullptr);
    ASSERT_NE(boosters->vacuumBoosterButton.Get(), nullptr);
    boosters->vacuumBoosterButton.Get()->OpenForceClickBG();
    Play("wait 0.2\n");
    ASSERT_NE(app::FindVisibleElement("ForceClickBG"), nullptr);
    Play("tap 1 1\nwait 0.5\n");
    EXPECT_EQ(picks_, 2);
}

}  // namespace
