// A game for booster tests: the long-lived managers, a game canvas holding the booster buttons,
// the frozen timer, the introduction and purchase pop-ups, the in-game shop and the registry, and a level
// scene loaded at a given position of the level list, with the buttons registered as after any level load.
#pragma once

#include <map>
#include <string>

#include "engine/core/time.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/canvas.h"
#include "game_support/game_test_world.h"
#include "managers/booster_manager.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/level_manager.h"
#include "managers/ui_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/build_table.h"
#include "scenes/views/booster_buttons.h"
#include "scenes/views/views.h"
#include "ui/views/booster_buy_view.h"

namespace tandrel::testing {

struct BoosterScreen {
    GameTestWorld w;
    scenes::views::BoosterButtons buttons;
    ui::BoosterUnlockView* unlockView = nullptr;
    ui::BoosterBuyView* buyView = nullptr;
    engine::GameObject* levelTimer = nullptr;

    // `stored`: preference values written before the game starts.
    explicit BoosterScreen(int32_t position, const std::map<std::string, int32_t>& stored = {}) {
        w.world().SetBuildTable(scenes::BuildTable());
        engine::PlayerPrefs::SetInt("current_level_number", position);
        engine::PlayerPrefs::SetInt("fake_level_number", position);
        for (const auto& [key, value] : stored) engine::PlayerPrefs::SetInt(key, value);
        engine::Instantiate(scenes::LongLivedManagersTemplate());
        {
            engine::CreationBatch batch;
            engine::GameObject* root = engine::ui::CreateUiObject("GameCanvas");
            root->AddComponent<engine::ui::Canvas>();
            engine::GameObject* hud = engine::ui::CreateUiObject("Hud", &root->transform());
            levelTimer = engine::ui::CreateUiObject("LevelTimer", &hud->transform());
            engine::ui::GetRect(*levelTimer)->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -120}, {300, 120});
            engine::GameObject* row = engine::ui::CreateUiObject("BoosterRow", &hud->transform());
            engine::ui::GetRect(*row)->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 80}, {0, 240});
            buttons = scenes::views::BuildBoosterButtons(row->transform(), hud->transform(),
                                                         &levelTimer->transform());
            unlockView = scenes::views::BuildBoosterUnlockView(root->transform());
            scenes::views::BuildBoosterBuyView(root->transform());
            scenes::views::BuildInGameShopView(root->transform());
            buyView = root->GetComponentInChildren<ui::BoosterBuyView>(true);
            root->AddComponent<managers::UIManager>();
        }
        w.Step();
        LoadLevel();
    }
    // Loads the current level and runs until its manager has started and the buttons have
    // registered with it.
    void LoadLevel() {
        managers::LevelManager::Instance()->LoadCurrentLevel();
        w.RunFor(0.05);
    }
    managers::BoosterManager* manager() { return managers::BoosterManager::Instance(); }
    void Block(int32_t counter) { managers::InputManager::Instance()->manualInputBlockCounter = counter; }
    int32_t InputBlock() { return managers::InputManager::Instance()->manualInputBlockCounter; }
    void SetState(managers::GameState s) { managers::GameManager::Instance()->ChangeGameState(s); }
    BoosterButton* Button(enums::BoosterObjectEnum b) const {
        switch (b) {
            case enums::BoosterObjectEnum::Vacuum:
                return buttons.vacuum;
            case enums::BoosterObjectEnum::Hammer:
                return buttons.hammer;
            case enums::BoosterObjectEnum::Time:
                return buttons.time;
            case enums::BoosterObjectEnum::Shuffle:
                return buttons.shuffle;
            case enums::BoosterObjectEnum::None:
                break;
        }
        return nullptr;
    }
    // A finger's tap on the button.
    void Tap(enums::BoosterObjectEnum b) { Button(b)->UIButton->Press(); }
    // Closes the introduction pop-up whenever it is open, until none has come for a few seconds.
    void CloseIntroductions() {
        double quiet = 0.0;
        while (quiet < 3.0) {
            w.Step();
            quiet += GameTestWorld::kFrame;
            if (!unlockView->IsOpen()) continue;
            quiet = 0.0;
            w.RunFor(0.5);
            unlockView->Close();
        }
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }
};

}  // namespace tandrel::testing
