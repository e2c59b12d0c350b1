// The booster books in a real level scene: stocks from the store (and back after a restart),
// unlocks by the level's position in the list, the one introduction pop-up per unlock pass, the
// free first use, the gates of each use, the use notification and the "booster_used" report.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "engine/core/time.h"
#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"
#include "game_support/probe_view.h"
#include "managers/booster_manager.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/level_manager.h"
#include "managers/shuffle_booster_button.h"
#include "managers/time_booster_button.h"
#include "managers/vacuum_booster_button.h"
#include "scenes/booster_assets.h"
#include "scenes/boot_scene.h"
#include "scenes/build_table.h"

namespace tandrel::managers {
namespace {

using engine::PlayerPrefs;
using enums::BoosterObjectEnum;
using enums::ViewType;
using tandrel::testing::GameTestWorld;

// Step length of the simulated world; used to add up quiet time and as the tolerance when a test
// checks at which moment a pop-up opened.
constexpr double kFrame = GameTestWorld::kFrame;

// The introduction pop-up: records which booster record the manager offered at each opening.
class IntroductionProbe : public testing::ProbeView {
public:
    struct Opening {
        // Not owned: points at the record the manager held at that moment, or null when no manager
        // was registered. Tests compare it by address with Record().
        const data::BoosterUnlockData* record;
        double time;
    };
    std::vector<Opening> openings;

protected:
    // The base class runs first, then the manager's current record is noted. Each Refresh adds one
    // entry, so the size of `openings` is what tests read as the number of times the pop-up was
    // shown.
    void Refresh() override {
        ProbeView::Refresh();
        BoosterManager* manager = BoosterManager::Instance();
        openings.push_back(
            {manager ? manager->unlockedBoosterUnlockData : nullptr, engine::Time::CurrentTime()});
    }
};

// A booster button that counts what the manager asks of it.
template <class Base>
class ButtonProbe : public Base {
public:
    // Neither override calls Base, so the real button's redraw and icon flight do not run; only
    // the number of requests remains to be checked.
    int updates = 0;
    int flights = 0;
    void ButtonUpdate() override { ++updates; }
    void MoveCloneIcon() override { ++flights; }
};
using VacuumButton = ButtonProbe<VacuumBoosterButton>;
using HammerButton = ButtonProbe<HammerBoosterButton>;
using TimeButton = ButtonProbe<TimeBoosterButton>;
using ShuffleButton = ButtonProbe<ShuffleBoosterButton>;

// Non-owning pointers to the probes that AttachButtons adds to the world; all null until then.
struct Buttons {
    VacuumButton* vacuum = nullptr;
    HammerButton* hammer = nullptr;
    TimeButton* time = nullptr;
    ShuffleButton* shuffle = nullptr;
};

// The long-lived managers, a game canvas with the introduction pop-up, and the level scene at
// `current` (its position in the level list) with `fake` as the displayed number.
struct Level {
    // Declared first, so it is destroyed last: the connections below go while the world still
    // stands.
    GameTestWorld w;
    IntroductionProbe* popUp = nullptr;
    // Running totals of the two notifications for the life of this Level. LoadLevel reconnects but
    // does not reset them. The handlers capture `this`, so a Level must stay where it was built.
    int used = 0;
    int bought = 0;
    std::vector<engine::Connection> connections;

    // `authored` changes the level's booster manager before it starts.
    using Authoring = std::function<void(BoosterManager&)>;
    // The order matters: preferences are written before the managers are created and before the
    // level loads, so both start from the stored values. `stored` is written last and would win
    // over the two level numbers if it named the same key. The canvas comes before the level, so
    // the pop-up view is there when the first introduction falls due.
    explicit Level(int32_t current = 1, int32_t fake = 1, const std::map<std::string, int32_t>& stored = {},
                   const Authoring& authored = {}) {
        w.world().SetBuildTable(scenes::BuildTable());
        PlayerPrefs::SetInt("current_level_number", current);
        PlayerPrefs::SetInt("fake_level_number", fake);
        for (const auto& [key, value] : stored) PlayerPrefs::SetInt(key, value);
        engine::Instantiate(scenes::LongLivedManagersTemplate());
        BuildCanvas();
        w.Step();
        LoadLevel(authored);
    }
    void BuildCanvas() {
        // Lives until the end of the function, so the canvas, the pop-up view and the UIManager
        // are all created within one batch.
        engine::CreationBatch batch;
        engine::GameObject* root = engine::ui::CreateUiObject("GameCanvas");
        root->AddComponent<engine::ui::Canvas>();
        // The canvas is not part of the level scene: `popUp` and its list of openings carry on
        // across LoadLevel, which lets a test see whether a second scene shows anything again.
        // After a relaunch this function must run again to give `popUp` a new object.
        popUp = scenes::BuildViewObject<IntroductionProbe>(root->transform(), "BoosterUnlockView",
                                                           ViewType::BoosterUnlock, 100);
        root->AddComponent<UIManager>();
    }
    // Loads the level scene and runs the frame in which its manager starts.
    void LoadLevel(const Authoring& authored = {}) {
        LevelManager::Instance()->LoadCurrentLevel();
        // The first step brings the new scene's manager into being, the second lets it start.
        // `authored` has to run between the two: earlier there is no new manager to change, later
        // it has already started with its own data.
        w.Step();
        if (authored && manager()) authored(*manager());
        w.Step();
        BoosterManager* m = manager();
        // A fatal assertion returns from the enclosing function and so needs one that returns
        // void; that is why it stands here and not in the constructor. On failure the connections
        // below are not made.
        ASSERT_NE(m, nullptr);
        // The old connections belong to the previous scene's manager; they are dropped before the
        // new manager is connected, so each notification is counted once.
        connections.clear();
        connections.push_back(m->OnBoosterUsed.Connect([this] { ++used; }));
        connections.push_back(m->OnBoosterBought.Connect([this] { ++bought; }));
    }
    BoosterManager* manager() { return BoosterManager::Instance(); }
    // Plays on, closing each introduction pop-up half a second after it opened as a player
    // would, until none has come for a few seconds; the records shown, in order.
    std::vector<const data::BoosterUnlockData*> IntroduceAll() {
        // Openings from before the call are left out of the result, so a test can call this after
        // it has already watched some pop-ups itself.
        const std::size_t before = popUp->openings.size();
        double quiet = 0.0;
        // Ends after three seconds in a row with no pop-up open. That span has to be longer than
        // the manager's pause between two introductions, or the loop would stop before the next
        // one came.
        while (quiet < 3.0) {
            w.Step();
            quiet += kFrame;
            if (!popUp->IsOpen()) continue;
            quiet = 0.0;
            // An open pop-up keeps resetting the quiet time. One opened at 10.0 s is closed on the
            // first frame at or after 10.5 s, and the three seconds count from there. back() has
            // an element here because an open pop-up has recorded its opening.
            if (engine::Time::CurrentTime() - popUp->openings.back().time >= 0.5) popUp->Close();
        }
        std::vector<const data::BoosterUnlockData*> shown;
        for (std::size_t i = before; i < popUp->openings.size(); ++i)
            shown.push_back(popUp->openings[i].record);
        return shown;
    }
    // Four probe buttons, registered with the manager as the buttons do after a scene load.
    Buttons AttachButtons() {
        // Needs a started manager, and works only for the current one: LoadLevel brings a new
        // manager, whose buttons would have to be attached again. Uses made before this call reach
        // no probe, so they do not show in the counters.
        Buttons b;
        b.vacuum = w.Add<VacuumButton>("VacuumBoosterButton");
        b.hammer = w.Add<HammerButton>("HammerBoosterButton");
        b.time = w.Add<TimeButton>("TimeBoosterButton");
        b.shuffle = w.Add<ShuffleButton>("ShuffleBoosterButton");
        manager()->vacuumBoosterButton = b.vacuum;
        manager()->hammerBoosterButton = b.hammer;
        manager()->timeBoosterButton = b.time;
        manager()->shuffleBoosterButton = b.shuffle;
        return b;
    }
    void SetState(GameState state) { GameManager::Instance()->ChangeGameState(state); }
    // Sets the counter outright instead of adding to it. In the gate tests a value above zero
    // blocks input, while 0 and -1 leave it free.
    void Block(int32_t counter) { InputManager::Instance()->manualInputBlockCounter = counter; }
    // Uses a booster through the manager's own entry point for it.
    void Use(BoosterObjectEnum booster, bool isFree = false) {
        // The hammer's entry point takes no argument, so `isFree` has no effect for it; whether
        // its use is free is read from the hammer button. None does nothing.
        switch (booster) {
            case BoosterObjectEnum::Vacuum:
                manager()->VacuumBoosterUsed(isFree);
                break;
            case BoosterObjectEnum::Hammer:
                manager()->HammerUsedOnGroup();
                break;
            case BoosterObjectEnum::Time:
                manager()->TimeBoosterUsed(isFree);
                break;
            case BoosterObjectEnum::Shuffle:
                manager()->ShuffleBoosterUsed(isFree);
                break;
            case BoosterObjectEnum::None:
                break;
        }
    }
    // Reads the manager's live field, not the store, so tests check the two separately.
    int32_t Count(BoosterObjectEnum booster) {
        switch (booster) {
            case BoosterObjectEnum::Vacuum:
                return manager()->vacuumBoosterCount;
            case BoosterObjectEnum::Hammer:
                return manager()->hammerBoosterCount;
            case BoosterObjectEnum::Time:
                return manager()->timeBoosterCount;
            case BoosterObjectEnum::Shuffle:
                return manager()->shuffleBoosterCount;
            case BoosterObjectEnum::None:
                break;
        }
        // No stock can be -1, so asking for None fails a comparison instead of passing as an empty
        // stock.
        return -1;
    }
    std::vector<bool> Unlocked() {
        BoosterManager* m = manager();
        // Vacuum, hammer, time, shuffle: the same order as kBoosters and kAll, so index i means
        // the same booster in all three.
        return {m->isVacuumBoosterUnlocked, m->isHammerBoosterUnlocked, m->isTimeBoosterUnlocked,
                m->isShuffleBoosterUnlocked};
    }
    // Picks the booster reports out of all events the world collected, oldest first. They come
    // from the whole world, not just the current scene, which is why most tests build a new Level
    // for each case.
    std::vector<economy::AnalyticsEvent> Reports() {
        std::vector<economy::AnalyticsEvent> out;
        for (const auto& e : w.Events())
            if (e.name == "booster_used") out.push_back(e);
        return out;
    }
};

const BoosterManager::BoosterKeys& KeysOf(BoosterObjectEnum booster) {
    // Enum values start one above the table's index: Vacuum is row 0, Shuffle row 3. None has no
    // row and must not be passed.
    return BoosterManager::kBoosters[static_cast<std::size_t>(booster) - 1];
}

const data::BoosterUnlockData* Record(BoosterObjectEnum booster) {
    // Points into the shared asset, so a test that compares it with a recorded opening checks that
    // the manager offered that very record, not merely an equal one.
    return scenes::BoosterUnlockDataAsset()->GetBoosterUnlockDataByBoosterType(booster);
}

// Must keep the order of BoosterManager::kBoosters, since the grant test walks both with one
// index.
constexpr BoosterObjectEnum kAll[] = {BoosterObjectEnum::Vacuum, BoosterObjectEnum::Hammer,
                                      BoosterObjectEnum::Time, BoosterObjectEnum::Shuffle};

TEST(BoosterManager, ANewPlayerOnTheFirstLevelHasThreeOfEachAndNothingUnlockedOrWritten) {
    Level l(1, 1);
    // Long enough for a pop-up to appear if one were due; the first comes about 0.1 s after the
    // start.
    l.w.RunFor(1.0);
    for (BoosterObjectEnum b : kAll) EXPECT_EQ(l.Count(b), 3);
    EXPECT_EQ(l.Unlocked(), std::vector<bool>({false, false, false, false}));
    EXPECT_TRUE(l.popUp->openings.empty());
    // The three in stock are a default for a missing key. Reading it must not write it back, so
    // every key is still absent after a second of play.
    for (const auto& keys : BoosterManager::kBoosters) {
        EXPECT_FALSE(PlayerPrefs::HasKey(keys.stockKey)) << keys.stockKey;
        EXPECT_FALSE(PlayerPrefs::HasKey(keys.introduceKey)) << keys.introduceKey;
        EXPECT_FALSE(PlayerPrefs::HasKey(keys.firstUseKey)) << keys.firstUseKey;
    }
}

TEST(BoosterManager, TheListPositionUnlocksAndEachNewBoosterIsIntroducedInTurn) {
    constexpr auto V = BoosterObjectEnum::Vacuum;
    constexpr auto H = BoosterObjectEnum::Hammer;
    constexpr auto T = BoosterObjectEnum::Time;
    constexpr auto S = BoosterObjectEnum::Shuffle;
    // `unlocked` and `introducedBefore` both count from the front of the fixed booster order, so 2
    // means vacuum and hammer. The rows pin the thresholds from both sides: vacuum at position 3,
    // hammer at 5, time at 7, shuffle at 9.
    struct Case {
        int32_t current;
        int32_t fake;
        int introducedBefore;  // the first n boosters' pop-ups were shown in an earlier scene
        int unlocked;
        std::vector<BoosterObjectEnum> shown;
    };
    const Case cases[] = {
        {1, 1, 0, 0, {}},
        {2, 2, 0, 0, {}},
        {3, 3, 0, 1, {V}},
        // The displayed number plays no part (past the list's 30 levels the two part ways).
        {3, 40, 0, 1, {V}},
        {2, 35, 0, 0, {}},
        {4, 4, 1, 1, {}},
        {5, 5, 1, 2, {H}},
        {6, 6, 1, 2, {H}},
        {7, 7, 2, 3, {T}},
        {8, 8, 0, 3, {V, H, T}},
        // A new player jumping to the ninth position: all four, one after the other.
        {9, 9, 0, 4, {V, H, T, S}},
        {9, 9, 2, 4, {T, S}},
        {12, 12, 4, 4, {}},
    };
    for (const Case& c : cases) {
        const std::string what = "position " + std::to_string(c.current) + ", displayed " +
                                 std::to_string(c.fake) + ", introduced before " +
                                 std::to_string(c.introducedBefore);
        std::map<std::string, int32_t> stored;
        // A booster counts as introduced when its flag is 1. With 2, the vacuum and hammer flags
        // are set and position 9 still owes the time and shuffle pop-ups.
        for (int i = 0; i < c.introducedBefore; ++i) stored[BoosterManager::kBoosters[i].introduceKey] = 1;
        Level l(c.current, c.fake, stored);
        // The constructor has just run the manager's first frame, so this is the moment from which
        // the 0.1 s wait is measured.
        const double started = engine::Time::CurrentTime();

        std::vector<bool> expected(4, false);
        // With 2 unlocked this gives true, true, false, false.
        for (int i = 0; i < c.unlocked; ++i) expected[i] = true;
        EXPECT_EQ(l.Unlocked(), expected) << what;
        // Nothing is stored before its pop-up has shown.
        for (int i = c.introducedBefore; i < 4; ++i)
            EXPECT_FALSE(PlayerPrefs::HasKey(BoosterManager::kBoosters[i].introduceKey))
                << what << ", booster " << i;

        const auto shown = l.IntroduceAll();
        std::vector<const data::BoosterUnlockData*> records;
        for (BoosterObjectEnum b : c.shown) records.push_back(Record(b));
        EXPECT_EQ(shown, records) << what;
        if (!c.shown.empty()) {
            // The pop-up opens on a frame, not at an exact time, so one frame of difference is
            // allowed, plus a little for rounding.
            EXPECT_NEAR(l.popUp->openings[0].time, started + 0.1, kFrame + 1e-6) << what;
        }
        // By now the flag is 1 for each unlocked booster, whether it was introduced just now or in
        // an earlier scene. Locked ones have no key and read as 0.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(PlayerPrefs::GetInt(BoosterManager::kBoosters[i].introduceKey), i < c.unlocked ? 1 : 0)
                << what << ", booster " << i;
    }
}

TEST(BoosterManager, EachFlagIsStoredWhenItsPopUpShowsAndTheNextWaitsForTheClose) {
    Level l(5, 5);
    // Half of the 0.1 s wait: hammer and vacuum are both unlocked at position 5, yet nothing has
    // shown and nothing may be stored. The next 0.1 s takes the clock to 0.15 s, past the first
    // opening.
    l.w.RunFor(0.05);
    EXPECT_FALSE(PlayerPrefs::HasKey("VacuumIntroducePopUpShown"));
    l.w.RunFor(0.1);
    ASSERT_EQ(l.popUp->openings.size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("VacuumIntroducePopUpShown"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("HammerIntroducePopUpShown"));
    // The player reads it for a while: the next one waits.
    l.w.RunFor(5.0);
    EXPECT_EQ(l.popUp->openings.size(), 1u);
    l.popUp->Close();
    const double closed = engine::Time::CurrentTime();
    // The extra half second leaves room for frame rounding. The check below sets the lower limit:
    // the pause is counted from the close, not from the first opening.
    l.w.RunFor(BoosterManager::kNextIntroductionDelay + 0.5);
    ASSERT_EQ(l.popUp->openings.size(), 2u);
    EXPECT_EQ(l.popUp->openings[1].record, Record(BoosterObjectEnum::Hammer));
    EXPECT_GE(l.popUp->openings[1].time, closed + BoosterManager::kNextIntroductionDelay);
    EXPECT_EQ(PlayerPrefs::GetInt("HammerIntroducePopUpShown"), 1);
}

TEST(BoosterManager, APopUpThatNeverShowedIsShownAtTheNextLoad) {
    struct Case {
        const char* what;
        bool withView;
    };
    for (const Case& c : {Case{"the scene goes before the pop-up", true}, Case{"no pop-up view", false}}) {
        Level l(3, 3);
        if (!c.withView) {
            // With its view gone the request to open fails with an error in the log, and the flag
            // must stay unset because the player saw nothing.
            engine::Destroy(&l.popUp->gameObject());
            l.w.RunFor(1.0);
            EXPECT_TRUE(l.w.log().Contains(engine::LogLevel::Error, "View not found: BoosterUnlock"))
                << c.what;
        } else {
            // Stops at 0.05 s, before the pop-up is due at 0.1 s, so the load below takes the
            // scene away with the introduction still pending.
            l.w.RunFor(0.05);
        }
        EXPECT_FALSE(PlayerPrefs::HasKey("VacuumIntroducePopUpShown")) << c.what;
        // `popUp` points to a destroyed object in this case, so nothing below may touch it.
        if (!c.withView) continue;
        // The flag was not stored, so the new scene's manager owes the introduction again and
        // shows it once.
        l.LoadLevel();
        EXPECT_EQ(l.IntroduceAll(), std::vector{Record(BoosterObjectEnum::Vacuum)}) << c.what;
        EXPECT_EQ(PlayerPrefs::GetInt("VacuumIntroducePopUpShown"), 1) << c.what;
    }
}

TEST(BoosterManager, ABoosterWithoutDescriptionOrPictureIsSkippedWithALogLine) {
    using data::BoosterUnlockData;
    struct Case {
        const char* what;
        std::vector<BoosterUnlockData> records;
    };
    const engine::ui::Sprite picture{.name = "booster_vacuum"};
    const Case cases[] = {
        {"no record", {}},
        {"empty record", {BoosterUnlockData(BoosterObjectEnum::Vacuum, "", {})}},
        {"no picture", {BoosterUnlockData(BoosterObjectEnum::Vacuum, "Pull!", {})}},
        {"no description", {BoosterUnlockData(BoosterObjectEnum::Vacuum, "", picture)}},
    };
    for (const Case& c : cases) {
        auto records = c.records;
        // Position 5 unlocks vacuum and hammer. The good hammer record shows that a bad vacuum
        // record is passed over and does not end the run of introductions.
        records.push_back(*Record(BoosterObjectEnum::Hammer));
        const auto asset = std::make_shared<const data::BoosterUnlockDataSO>(records);
        // The asset is swapped in before the manager starts. Capturing it by reference is fine
        // because the constructor calls the function before it returns.
        Level l(5, 5, {}, [&asset](BoosterManager& m) { m.boosterUnlockDataSO = asset; });
        const auto shown = l.IntroduceAll();
        ASSERT_EQ(shown.size(), 1u) << c.what;
        // Compares the booster type and not the address: the hammer record was copied into this
        // test's own asset, so its address differs from Record()'s.
        EXPECT_EQ(shown[0]->BoosterEnum(), BoosterObjectEnum::Hammer) << c.what;
        EXPECT_TRUE(l.w.log().Contains(engine::LogLevel::Error, "vacuum_booster")) << c.what;
        // A skipped booster is not marked as introduced, while the one after it is.
        EXPECT_FALSE(PlayerPrefs::HasKey("VacuumIntroducePopUpShown")) << c.what;
        EXPECT_EQ(PlayerPrefs::GetInt("HammerIntroducePopUpShown"), 1) << c.what;
    }
}

// Under the main menu, a result screen or a pop-up that holds the game, no introduction opens:
// each waits until the level is played again, and none is marked as shown meanwhile.
TEST(BoosterManager, IntroductionsWaitUntilTheLevelIsPlayed) {
    using managers::GameState;
    for (GameState held :
         {GameState::Menu, GameState::LevelFailed, GameState::LevelComplete, GameState::Settings}) {
        SCOPED_TRACE(managers::ToString(held));
        Level l(9, 9);
        // Has to come straight after the constructor, before the first pop-up falls due at 0.1 s.
        // The three seconds that follow are far beyond that moment, so only the state can be
        // holding it back.
        GameManager::Instance()->ChangeGameState(held);
        l.w.RunFor(3.0);
        EXPECT_TRUE(l.popUp->openings.empty());
        EXPECT_FALSE(PlayerPrefs::HasKey("VacuumIntroducePopUpShown"));
        GameManager::Instance()->ChangeGameState(GameState::Gameplay);
        // All four were kept waiting, not dropped: back in play they come one after another.
        EXPECT_EQ(l.IntroduceAll().size(), 4u);
        EXPECT_EQ(PlayerPrefs::GetInt("ShuffleIntroducePopUpShown"), 1);
    }
    // Held again between two introductions: the next one waits too.
    Level l(5, 5);
    l.w.RunFor(0.5);
    ASSERT_EQ(l.popUp->openings.size(), 1u);
    // The state changes before the close, so the pause before the hammer's introduction begins and
    // ends while the level is not being played.
    GameManager::Instance()->ChangeGameState(GameState::LevelFailed);
    l.popUp->Close();
    l.w.RunFor(3.0);
    EXPECT_EQ(l.popUp->openings.size(), 1u);
    GameManager::Instance()->ChangeGameState(GameState::Gameplay);
    EXPECT_EQ(l.IntroduceAll().size(), 1u);
}

TEST(BoosterManager, TheNextLevelSceneHasItsOwnManagerAndIntroducesNothingAgain) {
    Level l(3, 3);
    ASSERT_EQ(l.IntroduceAll().size(), 1u);
    // Kept for its address alone; the object is gone after the next load and must not be read.
    BoosterManager* first = l.manager();

    l.LoadLevel();
    EXPECT_NE(l.manager(), first) << "the level's own manager registers once the last one is gone";
    EXPECT_TRUE(l.manager()->isVacuumBoosterUnlocked);
    l.w.RunFor(1.0);
    // The list spans both scenes, so a size of 1 means the second scene added nothing.
    EXPECT_EQ(l.popUp->openings.size(), 1u);
    EXPECT_FALSE(l.popUp->IsOpen());
}

TEST(BoosterManager, ThePopUpFlagSpansTheOpeningAndNeverOutlivesTheRun) {
    {
        Level l(3, 3);
        l.w.RunFor(0.05);
        // The flag is already up while the first pop-up is still on its way. The pop-up opens at
        // about 0.1 s and the flag falls at about 0.6 s, so it is still up at 0.55 s and down at
        // 0.65 s, although nobody has closed the pop-up.
        EXPECT_TRUE(BoosterManager::IsBoosterUnlockPopUpOpen());
        l.w.RunFor(0.5);
        EXPECT_TRUE(BoosterManager::IsBoosterUnlockPopUpOpen());
        l.w.RunFor(0.1);
        EXPECT_FALSE(BoosterManager::IsBoosterUnlockPopUpOpen()) << "cleared 0.5 s after the opening";
    }
    {
        // The run ends while its pop-up is still on the way.
        Level l(3, 3);
        l.w.RunFor(0.05);
        EXPECT_TRUE(l.popUp->openings.empty());
    }
    // Asked with no level alive: the flag does not depend on a manager instance, so the end of a
    // run has to clear it or the next run would start with it set.
    EXPECT_FALSE(BoosterManager::IsBoosterUnlockPopUpOpen());
    Level next(3, 3);
    EXPECT_EQ(next.IntroduceAll(), std::vector{Record(BoosterObjectEnum::Vacuum)});
}

TEST(BoosterManager, TheFirstUseIsFreeThenEachPaidUseTakesOneAndIsReported) {
    for (BoosterObjectEnum b : kAll) {
        const auto& keys = KeysOf(b);
        Level l(9, 9);
        Buttons buttons = l.AttachButtons();
        economy::CurrencyManager::Instance()->SetCurrency("coinCurrency", 250);

        // Called as a paid use; it is free only because the first-use flag is missing. The stock
        // stays at 3 and its key is not written, while the flag becomes 1. The next two calls take
        // the stock to 2 and then 1.
        l.Use(b);
        EXPECT_EQ(l.Count(b), 3) << keys.reportType;
        EXPECT_EQ(PlayerPrefs::GetInt(keys.firstUseKey), 1) << keys.reportType;
        EXPECT_FALSE(PlayerPrefs::HasKey(keys.stockKey)) << keys.reportType;
        l.Use(b);
        EXPECT_EQ(l.Count(b), 2) << keys.reportType;
        EXPECT_EQ(PlayerPrefs::GetInt(keys.stockKey), 2) << keys.reportType;
        l.Use(b);
        EXPECT_EQ(l.Count(b), 1) << keys.reportType;

        const auto reports = l.Reports();
        ASSERT_EQ(reports.size(), 3u) << keys.reportType;
        // Each report carries the stock left after the use, so the free one still says 3.
        const int32_t amounts[] = {3, 2, 1};
        for (std::size_t i = 0; i < reports.size(); ++i) {
            ASSERT_TRUE(reports[i].params.has_value());
            EXPECT_EQ(reports[i].params->intVals.at("booster_amount"), amounts[i]) << keys.reportType;
        }
        for (BoosterObjectEnum other : kAll) {
            if (other == b) continue;
            EXPECT_EQ(l.Count(other), 3) << keys.reportType << " leaves the others alone";
        }
        EXPECT_TRUE(l.manager()->isAnyBoosterUsed);

        // Each counted use refreshes its own button; only time and shuffle fly an icon.
        const bool flies = b == BoosterObjectEnum::Time || b == BoosterObjectEnum::Shuffle;
        // A generic lambda, because the four probes are different types. All three uses refresh
        // the button, the free one included, and the other buttons must stay untouched.
        const auto check = [&](auto* button, BoosterObjectEnum of) {
            EXPECT_EQ(button->updates, of == b ? 3 : 0) << keys.reportType;
            EXPECT_EQ(button->flights, of == b && flies ? 3 : 0) << keys.reportType;
        };
        check(buttons.vacuum, BoosterObjectEnum::Vacuum);
        check(buttons.hammer, BoosterObjectEnum::Hammer);
        check(buttons.time, BoosterObjectEnum::Time);
        check(buttons.shuffle, BoosterObjectEnum::Shuffle);
    }
}

TEST(BoosterManager, AFreeUseNeverTakesStockAndAPaidUseNeverGoesBelowZero) {
    // `firstUseFlag` 0 means the first free use is still to come. The hammer is left out of the
    // loop below, as its entry point has no `isFree`.
    struct Case {
        const char* what;
        int32_t stock;
        int32_t firstUseFlag;
        bool isFree;
        int32_t after;
    };
    const Case cases[] = {
        {"free use (purchase or revive) with no stock", 0, 1, true, 0},
        {"free use with stock", 4, 1, true, 4},
        {"free first use", 2, 0, true, 2},
        {"paid use with no stock", 0, 1, false, 0},
    };
    for (const Case& c : cases) {
        for (BoosterObjectEnum b :
             {BoosterObjectEnum::Vacuum, BoosterObjectEnum::Time, BoosterObjectEnum::Shuffle}) {
            const auto& keys = KeysOf(b);
            const std::string what = std::string(c.what) + ", " + keys.reportType;
            Level l(9, 9, {{keys.stockKey, c.stock}, {keys.firstUseKey, c.firstUseFlag}});
            l.Use(b, c.isFree);
            EXPECT_EQ(l.Count(b), c.after) << what;
            // With an empty stock a paid use still goes through and is reported, but the count
            // stays at 0.
            EXPECT_EQ(PlayerPrefs::GetInt(keys.stockKey), c.after) << what;
            // A use that is free for another reason also spends the first free use: the third row
            // starts with 0 and ends with 1.
            EXPECT_EQ(PlayerPrefs::GetInt(keys.firstUseKey), 1) << what;
            const auto reports = l.Reports();
            ASSERT_EQ(reports.size(), 1u) << what;
            EXPECT_EQ(reports[0].params->intVals.at("booster_amount"), c.after) << what;
        }
    }
}

TEST(BoosterManager, TheHammersCountedUseIsFreeWhenItsButtonsLastTapWas) {
    // The first free use is marked as spent, so only the button's own `isFree` can make a use free
    // here. The stock goes 3, 2, 2, 1.
    Level l(9, 9, {{"IsFirstHammerBoosterUse", 1}});
    // No button yet: a paid use.
    l.manager()->HammerUsedOnGroup();
    EXPECT_EQ(l.Count(BoosterObjectEnum::Hammer), 2);
    Buttons buttons = l.AttachButtons();
    buttons.hammer->isFree = true;
    l.manager()->HammerUsedOnGroup();
    EXPECT_EQ(l.Count(BoosterObjectEnum::Hammer), 2);
    buttons.hammer->isFree = false;
    l.manager()->HammerUsedOnGroup();
    EXPECT_EQ(l.Count(BoosterObjectEnum::Hammer), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("HammerBoosterCount"), 1);
    // Two of the three uses: the first was made before the button was attached.
    EXPECT_EQ(buttons.hammer->updates, 2);
    EXPECT_EQ(buttons.hammer->flights, 0);
}

TEST(BoosterManager, EachUseActsOnlyInsideItsGateAndOtherwiseDoesNothingAtAll) {
    // `counts` says whether the use takes effect at all. Vacuum and shuffle need Gameplay or
    // LevelFailed and a counter of 0 or less; time needs Gameplay and ignores the counter; the
    // counted hammer use has no gate.
    struct Case {
        BoosterObjectEnum booster;
        GameState state;
        int32_t blockCounter;
        bool counts;
    };
    constexpr auto V = BoosterObjectEnum::Vacuum;
    constexpr auto S = BoosterObjectEnum::Shuffle;
    constexpr auto T = BoosterObjectEnum::Time;
    constexpr auto H = BoosterObjectEnum::Hammer;
    const Case cases[] = {
        {V, GameState::Gameplay, 0, true},
        {V, GameState::LevelFailed, 0, true},
        {V, GameState::Gameplay, -1, true},
        {V, GameState::Gameplay, 1, false},
        {V, GameState::LevelFailed, 1, false},
        {V, GameState::Settings, 0, false},
        {V, GameState::Menu, 0, false},
        {V, GameState::LevelComplete, 0, false},
        {S, GameState::Gameplay, 0, true},
        {S, GameState::LevelFailed, 0, true},
        {S, GameState::Gameplay, 2, false},
        {S, GameState::LevelComplete, 0, false},
        {S, GameState::Settings, 0, false},
        {S, GameState::Menu, 0, false},
        // The time booster looks only at the state.
        {T, GameState::Gameplay, 0, true},
        {T, GameState::Gameplay, 3, true},
        {T, GameState::LevelFailed, 0, false},
        {T, GameState::Settings, 0, false},
        {T, GameState::Menu, 0, false},
        {T, GameState::LevelComplete, 0, false},
        // The counted hammer use looks at nothing.
        {H, GameState::LevelComplete, 5, true},
    };
    for (const Case& c : cases) {
        const auto& keys = KeysOf(c.booster);
        const std::string what = std::string(keys.reportType) + " in " + ToString(c.state) +
                                 " with counter " + std::to_string(c.blockCounter);
        Level l(9, 9);
        Buttons buttons = l.AttachButtons();
        l.SetState(c.state);
        l.Block(c.blockCounter);
        l.Use(c.booster, false);
        EXPECT_EQ(l.manager()->isAnyBoosterUsed, c.counts) << what;
        // Every booster here is on its first use, which takes no stock, so the stock could not
        // tell a refused use from a counted one. The first-use key can: a refused use must leave
        // it unwritten.
        EXPECT_EQ(PlayerPrefs::HasKey(keys.firstUseKey), c.counts) << what;
        EXPECT_EQ(l.Reports().size(), c.counts ? 1u : 0u) << what;
        EXPECT_EQ(l.manager()->isTimeBoosterUsed, c.counts && c.booster == T) << what;
        const int updates = buttons.vacuum->updates + buttons.hammer->updates + buttons.time->updates +
                            buttons.shuffle->updates;
        EXPECT_EQ(updates, c.counts ? 1 : 0) << what;
        // A counted vacuum use is the exception: it refreshes its button and is reported, but
        // raises no use notification.
        EXPECT_EQ(l.used, c.counts && c.booster != V ? 1 : 0) << what;
    }
}

TEST(BoosterManager, OnlyCountedHammerTimeAndShuffleUsesRaiseTheUseNotification) {
    Level l(9, 9);
    l.AttachButtons();
    l.manager()->VacuumBoosterUsed(false);
    l.manager()->VacuumBoosterUsed(true);
    l.manager()->HammerBoosterUsed();
    l.manager()->AddBoosters(1);
    l.manager()->TimeBoosterTimeUp();
    EXPECT_EQ(l.used, 0);
    // Both are the vacuum uses. The hammer tap, the grant and the time-up add no report; the three
    // uses below bring the total to 5.
    EXPECT_EQ(l.Reports().size(), 2u);

    l.manager()->HammerUsedOnGroup();
    l.manager()->TimeBoosterUsed(false);
    l.manager()->ShuffleBoosterUsed(true);
    EXPECT_EQ(l.used, 3);
    EXPECT_EQ(l.bought, 1);
    EXPECT_EQ(l.Reports().size(), 5u);
}

// The tap only picks up the hammer; the use is counted later by HammerUsedOnGroup. So stock,
// first-use flag and reports must stay as they were even when the tap is accepted. Its gate is
// narrower than the vacuum's: LevelFailed is refused.
TEST(BoosterManager, AHammerTapOnlyRefreshesItsButtonWhileInputIsFreeDuringPlay) {
    struct Case {
        GameState state;
        int32_t blockCounter;
        int updates;
    };
    const Case cases[] = {
        {GameState::Gameplay, 0, 1},
        {GameState::Gameplay, 1, 0},
        {GameState::LevelFailed, 0, 0},
        {GameState::Settings, 0, 0},
    };
    for (const Case& c : cases) {
        Level l(9, 9);
        Buttons buttons = l.AttachButtons();
        l.SetState(c.state);
        l.Block(c.blockCounter);
        l.manager()->HammerBoosterUsed();
        const std::string what =
            std::string(ToString(c.state)) + " with counter " + std::to_string(c.blockCounter);
        EXPECT_EQ(buttons.hammer->updates, c.updates) << what;
        EXPECT_EQ(l.Count(BoosterObjectEnum::Hammer), 3) << what;
        EXPECT_FALSE(PlayerPrefs::HasKey("IsFirstHammerBoosterUse")) << what;
        EXPECT_FALSE(l.manager()->isAnyBoosterUsed) << what;
        EXPECT_TRUE(l.Reports().empty()) << what;
    }
}

TEST(BoosterManager, TheReportCarriesTheDisplayedLevelTheTypeTheCoinsAndTheCount) {
    // `amount` is the stock after the use: a paid vacuum takes 5 to 4, a free time booster leaves
    // 0 at 0.
    struct Case {
        BoosterObjectEnum booster;
        bool isFree;
        int32_t stock;
        int32_t coins;
        int32_t amount;
    };
    const Case cases[] = {
        {BoosterObjectEnum::Vacuum, false, 5, 120, 4},
        {BoosterObjectEnum::Hammer, false, 3, 0, 2},
        {BoosterObjectEnum::Time, true, 0, 75, 0},
        {BoosterObjectEnum::Shuffle, false, 7, 999, 6},
    };
    for (const Case& c : cases) {
        const auto& keys = KeysOf(c.booster);
        // Position 9 of the list, shown to the player as level 58.
        Level l(9, 58, {{keys.stockKey, c.stock}, {keys.firstUseKey, 1}});
        economy::CurrencyManager::Instance()->SetCurrency("coinCurrency", c.coins);
        l.Use(c.booster, c.isFree);
        const auto reports = l.Reports();
        ASSERT_EQ(reports.size(), 1u) << keys.reportType;
        const auto& e = reports[0];
        EXPECT_EQ(e.level, 58) << keys.reportType;
        ASSERT_TRUE(e.params.has_value());
        // Whole maps are compared, so an extra parameter fails the test as surely as a missing
        // one. std::less<> is part of the map's type, and both sides of the comparison must have
        // the same type.
        EXPECT_EQ(e.params->stringVals,
                  (std::map<std::string, std::string, std::less<>>{{"booster_type", keys.reportType}}))
            << keys.reportType;
        EXPECT_EQ(e.params->intVals, (std::map<std::string, int32_t, std::less<>>{
                                         {"booster_amount", c.amount}, {"coin_amount", c.coins}}))
            << keys.reportType;
        EXPECT_TRUE(e.params->doubleVals.empty()) << keys.reportType;
    }
}

TEST(BoosterManager, TheTimeFlagLastsFromAUseToTheOverlaysTimeUp) {
    Level l(9, 9);
    EXPECT_FALSE(l.manager()->isTimeBoosterUsed);
    l.manager()->TimeBoosterUsed(false);
    EXPECT_TRUE(l.manager()->isTimeBoosterUsed);
    // A second use while the first is running keeps the flag up. It is a flag and not a count, so
    // one time-up clears it after two uses.
    l.manager()->TimeBoosterUsed(true);
    EXPECT_TRUE(l.manager()->isTimeBoosterUsed);
    l.manager()->TimeBoosterTimeUp();
    EXPECT_FALSE(l.manager()->isTimeBoosterUsed);
    l.SetState(GameState::LevelComplete);
    // Refused by the state gate, so the flag must not go up.
    l.manager()->TimeBoosterUsed(false);
    EXPECT_FALSE(l.manager()->isTimeBoosterUsed);
}

TEST(BoosterManager, AGrantAddsToEveryStockAndRefreshesOnlyUnlockedButtons) {
    struct Case {
        int32_t current;
        std::map<std::string, int32_t> stored;
        int32_t amount;
        std::vector<int32_t> after;
        std::vector<int> refreshed;
    };
    // Used to check the upper limit: adding 5 to a stock of kMax - 1 would overflow, so the result
    // has to stop at kMax.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // At position 5 a grant of 3 turns the stored 0 and 10 into 3 and 13, and the default 3 of the
    // others into 6. Locked boosters receive and store their share too, but only the vacuum and
    // hammer buttons are refreshed.
    const Case cases[] = {
        {1, {}, 2, {5, 5, 5, 5}, {0, 0, 0, 0}},
        {5, {{"VacuumBoosterCount", 0}, {"TimeBoosterCount", 10}}, 3, {3, 6, 13, 6}, {1, 1, 0, 0}},
        {9, {{"ShuffleBoosterCount", kMax - 1}}, 5, {8, 8, 8, kMax}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const std::string what =
            "position " + std::to_string(c.current) + ", grant " + std::to_string(c.amount);
        Level l(c.current, c.current, c.stored);
        Buttons buttons = l.AttachButtons();
        l.manager()->AddBoosters(c.amount);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(l.Count(kAll[i]), c.after[i]) << what << ", booster " << i;
            EXPECT_EQ(PlayerPrefs::GetInt(BoosterManager::kBoosters[i].stockKey), c.after[i]) << what;
        }
        EXPECT_EQ((std::vector<int>{buttons.vacuum->updates, buttons.hammer->updates, buttons.time->updates,
                                    buttons.shuffle->updates}),
                  c.refreshed)
            << what;
        // One notification for the whole grant, not one per booster.
        EXPECT_EQ(l.bought, 1) << what;
        EXPECT_EQ(l.used, 0) << what;
        EXPECT_TRUE(l.Reports().empty()) << what;
    }
}

TEST(BoosterManager, StocksAndFlagsOutliveARestartOfTheGame) {
    {
        Level l(9, 9);
        l.manager()->VacuumBoosterUsed(false);  // free first use
        l.manager()->VacuumBoosterUsed(false);  // 2
        l.manager()->ShuffleBoosterUsed(false);
        l.manager()->ShuffleBoosterUsed(false);
        l.manager()->ShuffleBoosterUsed(false);  // 1
        // Stocks before the relaunch: vacuum 3, 3, 2, then 4; shuffle 3, 3, 2, 1, then 3; hammer
        // and time go from 3 to 5 without a use.
        l.manager()->AddBoosters(2);
        EXPECT_EQ(l.IntroduceAll().size(), 4u);
        l.w.Relaunch();

        // Repeats the constructor's set-up but writes no preferences, so the level position,
        // stocks and flags can only come from what the first run stored. BuildCanvas also gives a
        // new probe with an empty list of openings.
        l.w.world().SetBuildTable(scenes::BuildTable());
        engine::Instantiate(scenes::LongLivedManagersTemplate());
        l.BuildCanvas();
        l.w.Step();
        l.LoadLevel();
        l.w.RunFor(1.0);
        EXPECT_EQ(l.Count(BoosterObjectEnum::Vacuum), 4);
        EXPECT_EQ(l.Count(BoosterObjectEnum::Hammer), 5);
        EXPECT_EQ(l.Count(BoosterObjectEnum::Time), 5);
        EXPECT_EQ(l.Count(BoosterObjectEnum::Shuffle), 3);
        EXPECT_EQ(l.Unlocked(), std::vector<bool>({true, true, true, true}));
        EXPECT_TRUE(l.popUp->openings.empty()) << "every booster was introduced in the first run";
        // The first use was spent before the restart: this one is paid.
        l.manager()->HammerUsedOnGroup();
        l.manager()->HammerUsedOnGroup();
        // The hammer was not used before the relaunch, so the first of the two calls is its free
        // first use and leaves 5; the second takes one.
        EXPECT_EQ(l.Count(BoosterObjectEnum::Hammer), 4);
    }
}

}  // namespace
}  // namespace tandrel::managers
