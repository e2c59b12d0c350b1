// A game for shop tests: the long-lived managers, a game canvas with the in-game shop, the
// no-ads offer and stand-ins for the purchase result views and the time-up pop-up, and a scene with its own
// store manager and input manager, loaded again by LoadStoreScene().
#pragma once

#include <map>
#include <string>

#include "economy/iap_manager.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/canvas.h"
#include "game_support/game_test_world.h"
#include "game_support/probe_view.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/ui_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/game_assets.h"
#include "scenes/store_manager.h"
#include "scenes/views/views.h"
#include "ui/views/in_game_shop_view.h"
#include "ui/views/no_ads_offer_view.h"

namespace tandrel::testing {

struct ShopScreen {
    GameTestWorld w;
    engine::GameObject* root = nullptr;
    ui::InGameShopView* shop = nullptr;
    ui::NoAdsOfferView* noAds = nullptr;
    ProbeView* loading = nullptr;
    ProbeView* failed = nullptr;
    ProbeView* timeUp = nullptr;

    // `stored`: preference values written before the game starts.
    explicit ShopScreen(const std::map<std::string, int32_t>& stored = {}) {
        w.world().SetBuildTable({{"Boot", [] {}}, {"Store", [] {
                                                       scenes::BuildStoreManager();
                                                       engine::CreateGameObject("InputManager")
                                                           ->AddComponent<managers::InputManager>()
                                                           ->SetInputSettings(scenes::InputSettingsAsset());
                                                   }}});
        for (const auto& [key, value] : stored) engine::PlayerPrefs::SetInt(key, value);
        engine::Instantiate(scenes::LongLivedManagersTemplate());
        {
            engine::CreationBatch batch;
            root = engine::ui::CreateUiObject("GameCanvas");
            root->AddComponent<engine::ui::Canvas>();
            loading = scenes::BuildViewObject<ProbeView>(root->transform(), "PurchaseLoading",
                                                         enums::ViewType::PurchaseLoading, 80);
            failed = scenes::BuildViewObject<ProbeView>(root->transform(), "PurchaseFailed",
                                                        enums::ViewType::PurchaseFailed, 80);
            timeUp = scenes::BuildViewObject<ProbeView>(root->transform(), "TimeIsUp",
                                                        enums::ViewType::TimeIsUp, 60);
            scenes::views::BuildInGameShopView(root->transform());
            shop = root->GetComponentInChildren<ui::InGameShopView>(true);
            scenes::views::BuildNoAdsOfferView(root->transform());
            noAds = root->GetComponentInChildren<ui::NoAdsOfferView>(true);
            root->AddComponent<managers::UIManager>();
        }
        w.Step();
        LoadStoreScene();
        managers::GameManager::Instance()->ChangeGameState(managers::GameState::Gameplay);
    }
    // Loads the scene again: a new store manager and input manager take the old ones' place.
    void LoadStoreScene() {
        engine::World::Current().LoadScene(1);
        w.Step();
        w.Step();
    }
    economy::IAPManager* store() { return economy::IAPManager::Instance(); }
    int32_t InputBlock() { return managers::InputManager::Instance()->manualInputBlockCounter; }
    managers::GameState State() { return managers::GameManager::Instance()->CurrentGameState(); }
    // The price button of a shop tile, by its name ("ShopCoinPack1Buy").
    ui::UIButton* Button(const std::string& name) const {
        for (auto* b : shop->gameObject().GetComponentsInChildren<ui::UIButton>(true))
            if (b->gameObject().name() == name) return b;
        ADD_FAILURE() << "no button " << name;
        return nullptr;
    }
};

}  // namespace tandrel::testing
