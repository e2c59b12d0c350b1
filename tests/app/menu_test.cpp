// The main menu over the level, as a player meets it from a fresh start: the home page with the
// level path, play into the level (whose countdown waits for play and the first touch), the
// refusal without hearts unless endless lives run, the shop tab and back, and a menu that shows
// today's data whenever it opens again.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "economy/date_clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/ui_manager.h"
#include "scenes/build_table.h"
#include "support/runner_run.h"
#include "ui/elements/menu_view_tab.h"
#include "ui/views/menu_home_view.h"

namespace {

using testing_support::PlayRun;
using testing_support::ScratchDir;
using namespace tandrel;

// Runs from the boot scene on a fresh save (with `hearts` saved when not negative, and `stored`
// and `storedText`).
PlayRun RunFromStart(const std::string& script, int hearts = -1, const std::string& config = "",
                     const std::map<std::string, int>& stored = {},
                     const std::map<std::string, std::string>& storedText = {}) {
    ScratchDir folder;
    if (hearts >= 0 || !stored.empty() || !storedText.empty()) {
        std::filesystem::create_directories(folder.path() / "data");
        engine::World world;
        auto& store = world.Service<engine::PreferenceStore>();
        store.Open(folder.path() / "data" / "prefs.dat");
        if (hearts >= 0) store.SetInt("heartCurrency", hearts);
        for (const auto& [key, value] : stored) store.SetInt(key, value);
        for (const auto& [key, value] : storedText) store.SetString(key, value);
        EXPECT_TRUE(store.Save());
    }
    std::vector<std::string> args = {"--script", folder.Write("script.txt", script), "--data-dir",
                                     folder.Path("data")};
    if (!config.empty()) {
        args.push_back("--remote-config");
        args.push_back(folder.Write("rc.json", config));
    }
    return testing_support::RunRunner(args);
}

std::vector<nlohmann::json> Reports(const PlayRun& run, const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& e : run.Of("analytics"))
        if (e.value("name", "") == name) out.push_back(e);
    return out;
}

TEST(Menu, AFreshStartShowsTheMenuOverLevelOneWithTheLevelsAhead) {
    PlayRun run = RunFromStart(R"(
wait-for view_opened MenuHome 30
wait 1
expect scene 2
expect state Menu
expect inputBlock 1
expect text:HeartAmountText 5
expect text:CoinText 0
expect text:LevelText0 6
expect text:LevelText1 5
expect text:LevelText2 4
expect text:LevelText3 3
expect text:LevelText4 2
expect text:LevelText5 1
)");
    EXPECT_EQ(run.status, 0) << run.text;
    // Laid over the level: the level scene loaded first, then the menu opened over it.
    const auto levels = run.Of("scene_loaded");
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.back()["name"], "Level 1");
}

// Levels 4, 5 and 6 (no tutorial), 31 s each.
constexpr const char* kTimedLevels = R"({"levels": "4,5,6", "levelTimers": "31,31,31"})";

TEST(Menu, PlayStartsTheLevelWhoseCountdownWaitsForPlayAndTheFirstTouch) {
    PlayRun run = RunFromStart(R"(
wait-for view_opened MenuHome 30
tap 2 5                                 # on the menu over the board: nothing reaches the level
wait 3
expect state Menu
press PlayButton
wait-for view_opened Gameplay
wait 2
expect state Gameplay
expect inputBlock 0
expect text:TimeText 00:31              # neither the menu's time nor the play press counted
drag 2 5 4 5 0.8                        # the first touch
wait-for red_flash holder=TimeHolder value=30 2
)",
                               -1, kTimedLevels);
    EXPECT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.Of("bus_picked").size(), 1u) << "the tap under the menu picked nothing";
    // The level's start is reported once, at the first touch after play.
    ASSERT_EQ(Reports(run, "level_started").size(), 1u) << run.text;
}

TEST(Menu, PlayWithoutHeartsIsRefusedAndOffersHeartsWhileTheMenuStays) {
    PlayRun run = RunFromStart(R"(
wait-for view_opened MenuHome 30
wait 0.5
press PlayButton
wait-for view_opened OutOfLives
wait 1
expect state Menu
expect inputBlock 1
)",
                               0);
    EXPECT_EQ(run.status, 0) << run.text;
    const auto refusals = Reports(run, "play_cantafford");
    ASSERT_EQ(refusals.size(), 1u) << run.text;
    EXPECT_EQ(refusals[0]["level"], 1);
    EXPECT_TRUE(run.Of("view_closed").empty() || run.Of("view_closed").back()["view"] != "Menu");
}

// An endless-lives period lets play go to the level with no heart at all.
TEST(Menu, PlayWithoutHeartsButWithEndlessLivesGoesToTheLevel) {
    PlayRun run = RunFromStart(R"(
wait-for view_opened MenuHome 30
wait 0.5
press PlayButton
wait-for view_opened Gameplay
wait 1
expect state Gameplay
expect inputBlock 0
)",
                               0, "", {{"ENDLESS_HEART_MINUTES", 60}},
                               {{"ENDLESS_HEART_START_TIME", economy::DateClock::Now().ToRoundTripString()}});
    EXPECT_EQ(run.status, 0) << run.text;
    EXPECT_TRUE(Reports(run, "play_cantafford").empty()) << run.text;
    for (const auto& e : run.Of("view_opened")) EXPECT_NE(e.value("view", ""), "OutOfLives");
}

TEST(Menu, TheShopTabShowsTheShopAndTheHomeTabComesBack) {
    PlayRun run = RunFromStart(R"(
wait-for view_opened MenuHome 30
wait 0.5
press HomeTab                           # already selected: it only bounces
press LockTab                           # locked: it only bounces
wait 0.5
press ShopTab
wait-for view_opened MenuShop
wait 0.5
expect text:ShopTitle Shop
expect state Menu
expect inputBlock 1
press HomeTab
wait-for view_opened MenuHome
wait 0.5
expect text:LevelText5 1
expect state Menu
expect inputBlock 1
press HomeSettingsButton                # the home settings hold the menu and give it back
wait-for view_opened SettingsInHome
wait 1
expect state Settings
expect inputBlock 2
press CloseButton
wait-for view_closed SettingsInHome
wait 0.5
expect state Menu
expect inputBlock 1
)");
    EXPECT_EQ(run.status, 0) << run.text;
    const auto opened = Reports(run, "iap_store_opened");
    const auto closed = Reports(run, "iap_store_closed");
    ASSERT_EQ(opened.size(), 1u) << run.text;
    ASSERT_EQ(closed.size(), 1u) << run.text;
    for (const auto& e : {opened[0], closed[0]}) {
        EXPECT_EQ(e["level"], 1);
        EXPECT_EQ(e["params"]["stringVals"]["source"], "ui_button");
    }
    EXPECT_LT(opened[0]["time"].get<double>(), closed[0]["time"].get<double>());
    int homeOpenings = 0;
    for (const auto& e : run.Of("view_opened")) homeOpenings += e.value("view", "") == "MenuHome";
    EXPECT_EQ(homeOpenings, 2) << "the bounces opened nothing";
}

// Once the no-ads offer has been shown, the home page has the button that opens it again; the
// shop page then lists the ad-removal offers too.
TEST(Menu, AShownNoAdsOfferCanBeOpenedAgainFromTheHomePage) {
    PlayRun run = RunFromStart(R"(
wait-for view_opened MenuHome 30
wait 0.5
press NoAdsOpenButton
wait-for view_opened NoAdsOffer
wait 1
expect inputBlock 2
press NoAdsCloseButton
wait-for view_closed NoAdsOffer
wait 0.5
expect state Menu
expect inputBlock 1
press ShopTab
wait-for view_opened MenuShop
wait 0.5
press ShopRemoveAdsBuy                  # listed first; the store here refuses
wait-for view_opened PurchaseFailed 5
)",
                               -1, "", {{"isRemoveAdsOfferShowed", 1}});
    EXPECT_EQ(run.status, 0) << run.text;
}

// A booster unlocked at the level under the menu is introduced once play has been pressed, not
// over the menu.
TEST(Menu, ABoosterIsIntroducedOncePlayHasBeenPressed) {
    PlayRun run = RunFromStart(R"(
wait-for view_opened MenuHome 30
wait 2
expect state Menu
press PlayButton
wait-for view_opened BoosterUnlock 5
)",
                               -1, "", {{"current_level_number", 3}, {"fake_level_number", 3}});
    EXPECT_EQ(run.status, 0) << run.text;
    double pressed = -1, introduced = -1;
    for (const auto& e : run.Of("pressed"))
        if (e.value("name", "") == "PlayButton") pressed = e["time"].get<double>();
    for (const auto& e : run.Of("view_opened"))
        if (e.value("view", "") == "BoosterUnlock" && introduced < 0) introduced = e["time"].get<double>();
    ASSERT_GE(pressed, 0) << run.text;
    EXPECT_GT(introduced, pressed) << run.text;
}

// The game's own world in a scratch data folder, run from the boot scene until the menu is up.
struct GameAtMenu {
    struct Folder {
        ScratchDir scratch;
        explicit Folder(const std::string& name) : scratch(name) {
            engine::SetDataFolder(scratch.path() / "data");
        }
        ~Folder() { engine::SetDataFolder({}); }
    };
    Folder folder;
    engine::World world;
    // None unless the menu is open.
    ui::MenuView* menu = nullptr;

    explicit GameAtMenu(const std::string& name) : folder(name) {
        world.SetBuildTable(scenes::BuildTable());
        world.LoadSceneImmediate(0);
        world.RunFor(3.0);
        menu = managers::UIManager::Instance()->GetView<ui::MenuView>(enums::ViewType::Menu);
        if (menu && !menu->IsOpen()) menu = nullptr;
    }
    ~GameAtMenu() { world.Quit(); }

    static ui::MenuViewTab* Tab(const std::string& name) {
        engine::GameObject* tab = engine::GameObject::Find(name);
        return tab ? tab->GetComponent<ui::MenuViewTab>() : nullptr;
    }
};

// In the game's own world: the menu, closed and opened again, shows the coins, hearts and level
// of now, not those of its last showing, also when its home page stayed open behind it.
TEST(Menu, EveryOpeningShowsTheCoinsAndLevelsOfNow) {
    GameAtMenu game("menu_reopen");
    ui::MenuView* menu = game.menu;
    ASSERT_NE(menu, nullptr);
    auto* home = dynamic_cast<ui::MenuHomeView*>(menu->currentMenuView.Get());
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->levelDisplaysUpToBottom.size(), 8u);
    // Displayed level 1: 6 down to 1, bubble 5 blue and glowing, the two below it blank.
    const char* texts[] = {"6", "5", "4", "3", "2", "1", "", ""};
    for (int i = 0; i < 8; ++i) {
        ui::LevelDisplay* bubble = home->levelDisplaysUpToBottom[i].Get();
        SCOPED_TRACE(i);
        EXPECT_EQ(bubble->levelText.Get()->text(), texts[i]);
        EXPECT_EQ(bubble->displayImage.Get()->gameObject().activeSelf(), i < 6);
        if (i < 5) {
            EXPECT_EQ(bubble->displayImage.Get()->color(), bubble->graySprite.color);
        }
    }
    EXPECT_EQ(home->levelDisplaysUpToBottom[5].Get()->displayImage.Get()->color(),
              home->levelDisplaysUpToBottom[5].Get()->blueSprite.color);
    EXPECT_TRUE(home->levelDisplaysUpToBottom[5].Get()->glowAnimationSequence.IsActive());

    // Closed with its home page left open; coins come in and level 1 is won meanwhile.
    menu->Close();
    EXPECT_EQ(managers::GameManager::Instance()->CurrentGameState(), managers::GameState::Gameplay);
    EXPECT_EQ(managers::InputManager::Instance()->manualInputBlockCounter, 0);
    ASSERT_TRUE(home->IsOpen());
    economy::CurrencyManager::Instance()->AddCurrency("coinCurrency", 70);
    economy::CurrencyManager::Instance()->RemoveCurrency("heartCurrency", 1);
    managers::GameManager::Instance()->CompleteLevel();
    game.world.RunFor(1.5);
    menu->Open();
    EXPECT_EQ(home->coinCurrencyHolder.Get()->coinText.Get()->text(), "70");
    // The heart spent from full starts the wait for the next one, shown at once.
    EXPECT_EQ(home->heartHolder.Get()->amountText.Get()->text(), "4");
    const std::string wait = home->heartHolder.Get()->dateText.Get()->text();
    EXPECT_TRUE(wait == "2:00" || wait == "1:59") << wait;
    EXPECT_EQ(home->levelDisplaysUpToBottom[5].Get()->levelText.Get()->text(), "2");
    EXPECT_EQ(home->levelDisplaysUpToBottom[6].Get()->levelText.Get()->text(), "1");
    EXPECT_EQ(managers::GameManager::Instance()->CurrentGameState(), managers::GameState::Menu);
}

// In the game's own world: a page kind that is not there (the Lock tab once unlocked) and a second
// page or tab of a kind already held are logged and change nothing: the home page stays shown with
// its tab, and the menu keeps the game waiting.
TEST(Menu, AMissingOrSecondPageKindIsLoggedAndChangesNothing) {
    GameAtMenu game("menu_kinds");
    ui::MenuView* menu = game.menu;
    ASSERT_NE(menu, nullptr);
    ui::MenuBaseView* home = menu->currentMenuView.Get();
    ui::MenuViewTab* homeTab = menu->currentMenuViewTab.Get();
    ui::MenuViewTab* lockTab = GameAtMenu::Tab("LockTab");
    ui::MenuViewTab* shopTab = GameAtMenu::Tab("ShopTab");
    ASSERT_TRUE(home && homeTab && lockTab && shopTab);

    engine::LogRecorder log;
    EXPECT_FALSE(menu->RegisterMenuView(enums::MenuViewType::Home, home));
    EXPECT_FALSE(menu->RegisterMenuViewTab(enums::MenuViewType::Home, shopTab));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);

    log.Clear();
    lockTab->isLocked = false;
    engine::ui::PointerEventData click;
    lockTab->OnPointerClick(click);
    game.world.RunFor(1.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Menu View not found: Lock"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Menu View Tab not found: Lock"));
    EXPECT_EQ(menu->currentMenuView.Get(), home);
    EXPECT_EQ(menu->currentMenuViewTab.Get(), homeTab);
    EXPECT_TRUE(home->IsOpen());
    EXPECT_TRUE(homeTab->IsOpen());
    EXPECT_FALSE(lockTab->IsOpen());
    EXPECT_EQ(managers::GameManager::Instance()->CurrentGameState(), managers::GameState::Menu);
    EXPECT_EQ(managers::InputManager::Instance()->manualInputBlockCounter, 1);

    // The home tab still knows its own page: the shop tab and the home tab switch as before.
    shopTab->OnPointerClick(click);
    EXPECT_FALSE(home->IsOpen());
    homeTab->OnPointerClick(click);
    EXPECT_TRUE(home->IsOpen());
    EXPECT_EQ(menu->currentMenuViewTab.Get(), homeTab);
}

}  // namespace
