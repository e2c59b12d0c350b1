// The booster buttons played through the runner on a level scene, with a save at the right
// level: a finger's press on a button, the trace it leaves and the save it changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Each test hands Play a script and some saved values; Play writes a fresh save, runs the game
// headless over it and returns a Played. The run's trace is kept twice there, as parsed events for
// exact checks and as plain text for failure messages. What the game saved is read back from the
// run's data folder after the run has ended. A test therefore checks the status first, since a run
// that never started has no events and would pass a check for nothing happening.
struct Played {
    int status = -1;
    std::vector<json> events;
    std::string text;
    fs::path data;

    // Events keep the order of the trace, and one without an "event" string cannot reach this list
    // because Play filters on that key. An empty result means that the event never came.
    std::vector<json> Of(const std::string& event) const {
        std::vector<json> out;
        for (const json& e : events)
            if (e.value("event", "") == event) out.push_back(e);
        return out;
    }
    // Narrows the analytics events to the reported uses and returns only their params, so the size
    // of the result is the number of boosters fired.
    std::vector<json> BoosterUses() const {
        std::vector<json> out;
        for (const json& e : Of("analytics"))
            if (e.value("name", "") == "booster_used") out.push_back(e["params"]);
        return out;
    }
    bool Logged(const std::string& fragment) const {
        for (const json& e : Of("log"))
            if (e.value("text", "").find(fragment) != std::string::npos) return true;
        return false;
    }
    // Opens the saved file anew in a world of its own, so it sees what reached the disk and not
    // what the run held in memory. A key that was never written reads as -1, which keeps it apart
    // from a stored 0.
    int Stored(const std::string& key) const {
        engine::World world;
        auto& store = world.Service<engine::PreferenceStore>();
        store.Open(data / "prefs.dat");
        return store.GetInt(key, -1);
    }
};

// The level of a save at the ninth level (or the one `stored` names), every booster introduced (unless not
// `introduced`) and its free first use spent, with `stored` on top; the script played through the runner.
Played Play(const std::string& name, const std::string& script, const std::map<std::string, int>& stored = {},
            bool introduced = true) {
    Played run;
    // The level played is the save's.
    int level = 9;
    const fs::path dir = testing_support::UniqueTempDir("booster_play_" + name);
    // Clears the folder before it is filled, so no save from an earlier run can leak into this
    // one.
    fs::remove_all(dir);
    run.data = dir / "data";
    fs::create_directories(run.data);
    {
        // This world lives only for the block: the save is written and its store gone before the
        // runner opens the same file.
        engine::World world;
        auto& store = world.Service<engine::PreferenceStore>();
        store.Open(run.data / "prefs.dat");
        std::map<std::string, int> values = {{"current_level_number", 9}, {"fake_level_number", 9}};
        for (const char* b : {"Vacuum", "Hammer", "Time", "Shuffle"}) {
            // Without this key the game still has the booster to introduce, which is what the
            // introduction test needs; the first-use key is set in both cases.
            if (introduced) values[std::string(b) + "IntroducePopUpShown"] = 1;
            values[std::string("IsFirst") + b + "BoosterUse"] = 1;
        }
        // Applied last so that a test's values win over the defaults: a stored
        // current_level_number of 4 replaces the 9, and the level passed to the runner below
        // follows it.
        for (const auto& [k, v] : stored) values[k] = v;
        level = values["current_level_number"];
        for (const auto& [k, v] : values) store.SetInt(k, v);
        EXPECT_TRUE(store.Save());
    }
    const fs::path scriptPath = dir / "script.txt";
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the runner reads it.
    std::ofstream(scriptPath) << script;
    std::string error;
    auto options = app::ParseRunnerArgs({"--level", std::to_string(level), "--script", scriptPath.string(),
                                         "--data-dir", run.data.string(), "--trace", "--seconds", "20"},
                                        error);
    // The status stays -1 on this path, so the caller's own status check stops the test as well.
    if (!options) {
        ADD_FAILURE() << error;
        return run;
    }
    std::ostringstream out, err;
    run.status = app::RunHeadless(*options, out, err);
    // The text joins both streams for the failure messages, while the events below are taken from
    // the standard output alone.
    run.text = out.str() + err.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // Parsing without exceptions turns a line that is not JSON into a discarded value, so
        // other output between the trace lines is skipped and does not end the test.
        json j = json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.contains("event")) run.events.push_back(j);
    }
    return run;
}

// Starts with a stock of one. The first press spends it, and the second, after the effect has had
// 2.5 seconds, finds none left and must open the purchase pop-up. The hammer is not among the
// cases because its press alone spends nothing, as the next test shows.
TEST(BoosterPlay, APressWithStockSpendsOneAndIsReportedAndAtZeroOpensThePurchasePopUp) {
    struct Case {
        const char* button;
        const char* stockKey;
        const char* type;
    };
    const Case cases[] = {{"VacuumBoosterButton", "VacuumBoosterCount", "vacuum_booster"},
                          {"TimeBoosterButton", "TimeBoosterCount", "time_booster"},
                          {"ShuffleBoosterButton", "ShuffleBoosterCount", "shuffle_booster"}};
    for (const Case& c : cases) {
        const std::string press = std::string("press ") + c.button + "\n";
        Played run = Play(c.type,
                          "wait 0.5\n" + press + "wait-for analytics booster_used\nwait 2.5\n" + press +
                              "wait-for view_opened BoosterBuy\n",
                          {{c.stockKey, 1}});
        // The pop-up itself is checked by the script's last wait, so this status covers it; the
        // lines below only look at the use and the stock.
        ASSERT_EQ(run.status, 0) << run.text;
        const auto uses = run.BoosterUses();
        ASSERT_EQ(uses.size(), 1u) << c.type << "\n" << run.text;
        EXPECT_EQ(uses[0]["stringVals"]["booster_type"], c.type) << uses[0];
        // The reported amount is what is left after the use: 1 - 1 = 0. The second press adds no
        // report, hence the single use above.
        EXPECT_EQ(uses[0]["intVals"]["booster_amount"], 0) << uses[0];
        EXPECT_EQ(run.Stored(c.stockKey), 0) << c.type;
    }
}

TEST(BoosterPlay, TheHammersPressKeepsItsStockAndLockedButtonsRefuse) {
    Played hammer = Play("hammer", "wait 0.5\npress HammerBoosterButton\nwait 0.5\n");
    ASSERT_EQ(hammer.status, 0) << hammer.text;
    EXPECT_TRUE(hammer.BoosterUses().empty());
    // The script ends after the button's press with no target chosen, so the stock key must still
    // be absent, not merely unchanged.
    EXPECT_EQ(hammer.Stored("HammerBoosterCount"), -1) << "never written";

    // At the fourth level only the vacuum is unlocked.
    Played locked =
        Play("locked",
             "wait 0.5\npress HammerBoosterButton\npress TimeBoosterButton\npress ShuffleBoosterButton\n"
             "wait 0.5\n",
             {{"current_level_number", 4}, {"fake_level_number", 4}});
    ASSERT_EQ(locked.status, 0) << locked.text;
    EXPECT_TRUE(locked.BoosterUses().empty()) << locked.text;
    // A locked button must not offer its booster for sale either, so a refused press may open
    // other views but not this one.
    for (const json& e : locked.Of("view_opened"))
        EXPECT_NE(e.value("view", ""), "BoosterBuy") << locked.text;
}

// The two presses follow each other with no wait between them, so the second arrives while the
// first one's freeze is running.
TEST(BoosterPlay, TheTimeBoosterShowsTheFrozenTimerCountingDownAndADoubleTapSpendsOne) {
    Played run = Play("time",
                      "wait 0.5\npress TimeBoosterButton\npress TimeBoosterButton\n"
                      "wait-for frozen_timer_ended 14\nwait 0.5\n");
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(run.BoosterUses().size(), 1u) << run.text;
    // No stock is saved beforehand, so the count begins at the game's own 3; one use leaves 2, and
    // a second one would leave 1.
    EXPECT_EQ(run.Stored("TimeBoosterCount"), 2);
    std::vector<std::string> labels;
    for (const json& e : run.Of("frozen_timer")) labels.push_back(e["text"]);
    // Eleven labels, from 0:10 down to 0:00, each once and in order; a freeze started again by the
    // second tap would repeat some of them.
    EXPECT_EQ(labels, (std::vector<std::string>{"0:10", "0:09", "0:08", "0:07", "0:06", "0:05", "0:04",
                                                "0:03", "0:02", "0:01", "0:00"}))
        << run.text;
}

TEST(BoosterPlay, NewBoostersAreIntroducedInTurnAndTheInvitedButtonTakesTheNextTap) {
    // A player reaching the fifth level meets the vacuum and then the hammer.
    Played run = Play("introduction",
                      "wait-for view_opened BoosterUnlock\n"
                      "press BoosterUnlockContinueButton\n"
                      "wait-for view_opened BoosterUnlock\n"
                      "press BoosterUnlockContinueButton\n"
                      "wait 1.5\n"
                      // The vacuum's invitation lies under the hammer's dimmed background now.
                      "press HammerBoosterButton\n"
                      "wait 0.5\n",
                      {{"current_level_number", 5}, {"fake_level_number", 5}}, false);
    ASSERT_EQ(run.status, 0) << run.text;
    int introductions = 0;
    // The comparison adds 1 for a match and 0 otherwise, so this counts the introductions among
    // all the views opened.
    for (const json& e : run.Of("view_opened")) introductions += e.value("view", "") == "BoosterUnlock";
    EXPECT_EQ(introductions, 2) << run.text;
    EXPECT_EQ(run.Stored("VacuumIntroducePopUpShown"), 1);
    EXPECT_EQ(run.Stored("HammerIntroducePopUpShown"), 1);
    // The time booster is not introduced at the fifth level, so its key must not have been written
    // early.
    EXPECT_EQ(run.Stored("TimeIntroducePopUpShown"), -1);

    // At the third level the vacuum is the only introduction, so nothing covers its invited button
    // and a tap there must go through as an ordinary use.
    Played vacuum = Play("invited",
                         "wait-for view_opened BoosterUnlock\npress BoosterUnlockContinueButton\nwait 1.5\n"
                         "press VacuumBoosterButton\nwait-for analytics booster_used\n",
                         {{"current_level_number", 3}, {"fake_level_number", 3}}, false);
    ASSERT_EQ(vacuum.status, 0) << vacuum.text;
    EXPECT_EQ(vacuum.BoosterUses().size(), 1u);
}

TEST(BoosterPlay, ABoosterBoughtForCoinsFiresOnceAndCostsThePriceOnce) {
    // The wait after the pop-up opens gives it time to grow before its button is pressed; both
    // halves of the test begin this way.
    const std::string open =
        "wait 0.5\npress VacuumBoosterButton\nwait-for view_opened BoosterBuy\nwait 0.6\n";
    Played bought =
        Play("bought", open + "press BoosterBuyButton\nwait-for view_closed BoosterBuy\nwait 0.3\n",
             {{"coinCurrency", 250}, {"VacuumBoosterCount", 0}});
    ASSERT_EQ(bought.status, 0) << bought.text;
    EXPECT_EQ(bought.BoosterUses().size(), 1u) << bought.text;
    // The price is 100, so 250 - 100 = 150; charging twice would leave 50.
    EXPECT_EQ(bought.Stored("coinCurrency"), 150);
    // The bought booster is used at once and never passes through the saved stock, which stays at
    // 0.
    EXPECT_EQ(bought.Stored("VacuumBoosterCount"), 0) << "nothing stocked";

    // Too few coins: the shop opens over the pop-up and nothing moves, also once it is closed.
    Played poor = Play("poor",
                       open +
                           "press BoosterBuyButton\nwait-for view_opened ShopInGame\nwait 0.5\n"
                           "press ShopCloseButton\nwait-for view_closed ShopInGame\nwait 0.5\n",
                       {{"coinCurrency", 40}, {"VacuumBoosterCount", 0}});
    ASSERT_EQ(poor.status, 0) << poor.text;
    EXPECT_TRUE(poor.BoosterUses().empty());
    EXPECT_FALSE(poor.Logged("View not found")) << poor.text;
    // 40 coins do not cover the price of 100, and the refused purchase must not take a part of
    // them.
    EXPECT_EQ(poor.Stored("coinCurrency"), 40);
    EXPECT_EQ(poor.Stored("VacuumBoosterCount"), 0);
}

TEST(BoosterPlay, AnOfferTappedInTheShopWaitsForTheStoreAndEndsInTheFailedViewWithNothingGranted) {
    // Too few coins for the vacuum: the shop opens; a tap on the small bundle opens the waiting
    // overlay, which gives way to the failed view; both are closed and the shop after them.
    Played run = Play("offer",
                      "wait 0.5\npress VacuumBoosterButton\nwait-for view_opened BoosterBuy\nwait 0.6\n"
                      "press BoosterBuyButton\nwait-for view_opened ShopInGame\nwait 0.5\n"
                      "press ShopSmallBundleBuy\nwait-for view_opened PurchaseFailed 1\n"
                      "wait 0.8\npress PurchaseFailedCloseButton\nwait-for view_closed PurchaseFailed\n"
                      "wait 0.3\npress ShopCloseButton\nwait-for view_closed ShopInGame\nwait 0.3\n",
                      {{"coinCurrency", 40}, {"VacuumBoosterCount", 0}});
    ASSERT_EQ(run.status, 0) << run.text;
    // The waiting overlay came first and was gone once the failed view showed.
    std::vector<std::string> views;
    for (const json& e : run.events) {
        const std::string kind = e.value("event", "");
        const std::string view = e.value("view", "");
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. It keeps opening and closing events of the purchase views in one list, which shows
        // how they interleave.
        if (view.rfind("Purchase", 0) == 0) views.push_back(kind + " " + view);
    }
    // The failed view opens before the waiting overlay closes, so the two overlap for a moment and
    // the shop is not left uncovered between them.
    EXPECT_EQ(views, (std::vector<std::string>{"view_opened PurchaseLoading", "view_opened PurchaseFailed",
                                               "view_closed PurchaseLoading", "view_closed PurchaseFailed"}));
    std::vector<std::string> taps;
    // The params are kept as text, so the offer's name is found whichever field carries it.
    for (const json& e : run.Of("analytics"))
        if (e.value("name", "") == "iap_item_tapped") taps.push_back(e["params"].dump());
    ASSERT_EQ(taps.size(), 1u) << run.text;
    EXPECT_NE(taps[0].find("small_bundle_offer_button_tapped"), std::string::npos) << taps[0];
    EXPECT_TRUE(run.Logged("store not available")) << run.text;
    EXPECT_FALSE(run.Logged("View not found")) << run.text;
    EXPECT_EQ(run.Stored("coinCurrency"), 40);
    // The hearts, the ad removal and the purchase mark were not in the save, so -1 shows that the
    // failed purchase wrote none of them.
    EXPECT_EQ(run.Stored("heartCurrency"), -1);
    EXPECT_EQ(run.Stored("isBoughtRemoveAds"), -1);
    EXPECT_EQ(run.Stored("player_bought_something_on_IAP"), -1);
    EXPECT_TRUE(run.BoosterUses().empty());
}

}  // namespace
