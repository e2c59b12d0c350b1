// Feature unlocks: the first-launch reset of the introduced flags, the next and the last
// introduced feature, the pop-up's closes walking the list in order, whether the level being
// played introduces the next feature, and the run's own copy of the authored list.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/remote_config.h"
#include "engine/prefs/preferences.h"
#include "game_support/game_test_world.h"
#include "managers/feature_manager.h"
#include "managers/level_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/build_table.h"
#include "scenes/feature_assets.h"

namespace tandrel {
namespace {

using engine::PlayerPrefs;
using tandrel::testing::GameTestWorld;

// Checks which feature FeatureManager reports as next and as last introduced, given a list whose
// isUnlocked flags mark what the player has already been shown. Asset turns Authored rows into a
// new list, and Features stores the level list and saved position, creates the long-lived managers
// and then the manager under test. The fixture and the manager hold the same asset, so the tests
// see flags the manager clears and the manager sees flags the tests set. The final test uses real
// level loads instead, where successive scenes share one list until a relaunch.
struct Authored {
    const char* name;
    int32_t level;
    bool introduced;
};

// Each call builds a separate list in the given order, so flags changed in one launch never reach
// the next. Every entry gets the same enum value; the tests tell features apart by name and level.
std::shared_ptr<FeatureUnlockDataSO> Asset(const std::vector<Authored>& features) {
    auto asset = std::make_shared<FeatureUnlockDataSO>();
    for (const Authored& f : features)
        asset->featureUnlockDataList.push_back({.featureEnum = FeatureUnlockDataSO::ObjectEnum::Lock,
                                                .name = f.name,
                                                .featureSprite = {.name = std::string(f.name) + "_sprite"},
                                                .featureBarSprite = {.name = std::string(f.name) + "_bar"},
                                                .unlockLevelIndex = f.level,
                                                .isUnlocked = f.introduced});
    return asset;
}

// The long-lived managers on a level list and a saved position, and a feature manager with
// `features`. `firstLaunch` false: the first-launch reset happened in an earlier run.
struct Features {
    GameTestWorld w;
    // Shared with the manager rather than copied, which is what lets Flags() see the first-launch
    // reset.
    std::shared_ptr<FeatureUnlockDataSO> asset;
    FeatureManager* manager = nullptr;

    Features(const std::vector<Authored>& features, bool firstLaunch = false,
             const char* levels = "10,20,30,40", int32_t position = 1) {
        Launch(features, firstLaunch, levels, position);
    }
    // Kept apart from the constructor so a test can launch again after Relaunch(). The config and
    // preferences are written before the managers are created, so those managers start with them
    // already in place.
    void Launch(const std::vector<Authored>& features, bool firstLaunch, const char* levels,
                int32_t position) {
        economy::RemoteConfig::GetInstance().variables["levels"] = levels;
        PlayerPrefs::SetInt("current_level_number", position);
        PlayerPrefs::SetInt("fake_level_number", position);
        // With firstLaunch true the key is left alone, not erased, so a value saved by an earlier
        // launch still counts.
        if (!firstLaunch) PlayerPrefs::SetInt("FeatureFirstStart", 1);
        engine::Instantiate(scenes::LongLivedManagersTemplate());
        asset = Asset(features);
        manager = w.Add<FeatureManager>("FeatureManager");
        // Assigned before the step, so the list is there by the time the manager's start-up work
        // goes through its flags.
        manager->featureUnlockDataSO = asset;
        w.Step();
    }
    std::vector<bool> Flags() const {
        std::vector<bool> out;
        for (const auto& f : asset->featureUnlockDataList) out.push_back(f.isUnlocked);
        return out;
    }
    // A null pointer from the manager means nothing is left to introduce and reads as "none" in
    // the case tables.
    std::string NextName() const {
        const FeatureUnlockData* next = manager->GetNextFeatureUnlockData();
        return next ? next->name : "none";
    }
};

TEST(FeatureManager, TheFirstLaunchClearsEveryFlagOnceAndLaterLaunchesKeepTheAuthoredOnes) {
    const std::vector<Authored> authored = {{"A", 10, true}, {"B", 20, true}, {"C", 30, false}};
    Features f(authored, true);
    // A and B were authored as introduced, yet the reset clears them as well.
    EXPECT_EQ(f.Flags(), std::vector<bool>({false, false, false}));
    EXPECT_EQ(PlayerPrefs::GetInt("FeatureFirstStart"), 1);
    EXPECT_FALSE(f.manager->areAllFeaturesUnlocked);
    EXPECT_EQ(f.NextName(), "A");

    f.w.Relaunch();
    ASSERT_EQ(PlayerPrefs::GetInt("FeatureFirstStart"), 1) << "saved with the first launch";
    // Passing true only keeps Launch from writing the key; the 1 saved by the first launch must
    // hold back the reset. The asset is new, so its flags are the authored ones and C is next.
    f.Launch(authored, true, "10,20,30,40", 1);
    EXPECT_EQ(f.Flags(), std::vector<bool>({true, true, false}));
    EXPECT_EQ(f.NextName(), "C");
}

TEST(FeatureManager, TheNextIsTheFirstNotIntroducedAndTheLastIsTheOneBeforeIt) {
    struct Case {
        const char* what;
        std::vector<Authored> features;
        const char* next;
        const char* last;  // "placeholder" or "none"
        bool allUnlocked;
    };
    // Only the unbroken run of introduced features at the head of the list counts. With A
    // introduced, B not and C introduced, the next is B and the last is A, although C's flag is
    // set. An empty list counts as all introduced but has no last feature.
    const Case cases[] = {
        {"A introduced, B and C not", {{"A", 10, true}, {"B", 20, false}, {"C", 30, false}}, "B", "A", false},
        {"the walk stops at the first not introduced",
         {{"A", 10, true}, {"B", 20, false}, {"C", 30, true}},
         "B",
         "A",
         false},
        {"the first not introduced", {{"A", 10, false}, {"B", 20, false}}, "A", "placeholder", false},
        {"all introduced", {{"A", 10, true}, {"B", 20, true}}, "none", "B", true},
        {"no features", {}, "none", "none", true},
    };
    for (const Case& c : cases) {
        Features f(c.features);
        EXPECT_EQ(f.NextName(), c.next) << c.what;
        EXPECT_EQ(f.manager->areAllFeaturesUnlocked, c.allUnlocked) << c.what;
        const std::optional<FeatureUnlockData> last = f.manager->GetLastUnlockedData();
        if (std::string(c.last) == "none") {
            EXPECT_FALSE(last.has_value()) << c.what;
        } else if (std::string(c.last) == "placeholder") {
            ASSERT_TRUE(last.has_value()) << c.what;
            EXPECT_EQ(last->unlockLevelIndex, 1) << c.what;
            EXPECT_EQ(last->name, "") << c.what;
            EXPECT_TRUE(last->featureSprite.IsNone()) << c.what;
            EXPECT_TRUE(last->featureBarSprite.IsNone()) << c.what;
            // Asset gives every entry Lock, so None proves that this is not an entry of the list.
            EXPECT_EQ(last->featureEnum, FeatureUnlockDataSO::ObjectEnum::None) << c.what;
            EXPECT_FALSE(last->isUnlocked) << c.what;
        } else {
            ASSERT_TRUE(last.has_value()) << c.what;
            EXPECT_EQ(last->name, c.last) << c.what;
        }
    }
}

TEST(FeatureManager, EachCloseOfThePopUpIntroducesTheFeatureItShowedInListOrder) {
    Features f({{"A", 10, false}, {"B", 20, false}, {"C", 30, false}});
    std::vector<std::string> shown;
    // The pointer leads into the shared list, so setting the flag through it is what moves the
    // next call on to the following feature.
    while (FeatureUnlockData* next = f.manager->GetNextFeatureUnlockData()) {
        shown.push_back(next->name);
        // What the pop-up's close does.
        next->isUnlocked = true;
        // Bounds the loop: if setting the flag did not advance the manager, the same feature would
        // come back forever.
        ASSERT_LE(shown.size(), 3u);
    }
    EXPECT_EQ(shown, std::vector<std::string>({"A", "B", "C"}));
    EXPECT_EQ(f.Flags(), std::vector<bool>({true, true, true}));
    ASSERT_TRUE(f.manager->GetLastUnlockedData().has_value());
    EXPECT_EQ(f.manager->GetLastUnlockedData()->name, "C");
}

TEST(FeatureManager, TheLevelBeingPlayedIntroducesTheNextFeatureWhenItsIdentifierMatches) {
    struct Case {
        const char* what;
        std::vector<Authored> features;
        const char* levels;
        int32_t position;
        bool introduces;
    };
    // Positions count from 1: position 3 in "10,20,30,40" is identifier 30, which matches B at 30
    // but not A at 3. In "9,8,7" position 3 is identifier 7. Position 5 in a two-level list
    // matches nothing, even though A's level 20 is in that list.
    const Case cases[] = {
        {"the identifier at the position", {{"A", 10, true}, {"B", 30, false}}, "10,20,30,40", 3, true},
        {"the identifier, not the position", {{"A", 3, false}}, "10,20,30,40", 3, false},
        {"an introduced feature does not count",
         {{"A", 30, true}, {"B", 40, false}},
         "10,20,30,40",
         3,
         false},
        {"only the next feature counts", {{"A", 40, false}, {"B", 30, false}}, "10,20,30,40", 3, false},
        {"a reordered list", {{"A", 7, false}}, "9,8,7", 3, true},
        {"everything introduced", {{"A", 30, true}}, "10,20,30,40", 3, false},
        {"a saved position past a shorter list", {{"A", 20, false}}, "10,20", 5, false},
    };
    for (const Case& c : cases) {
        Features f(c.features, false, c.levels, c.position);
        // Makes sure the case really runs at its saved position; 5 has to stay 5 even when the
        // list has two levels.
        ASSERT_EQ(managers::LevelManager::Instance()->CurrentLevelNumber(), c.position) << c.what;
        EXPECT_EQ(f.manager->IsFeatureUnlocked(), c.introduces) << c.what;
    }
}

TEST(FeatureManager, TheLastIntroducedFeaturesLevelIsFoundByItsPlaceInTheList) {
    struct Case {
        const char* what;
        std::vector<Authored> features;
        const char* levels;
        // Zero-based place in the level list, or -1 when the level is not there.
        int32_t index;
    };
    const Case cases[] = {
        {"in the list", {{"A", 10, true}, {"B", 30, true}, {"C", 40, false}}, "10,20,30,40", 2},
        {"the first place", {{"A", 10, true}}, "10,20,30,40", 0},
        {"not in the list", {{"A", 99, true}}, "10,20,30,40", -1},
        {"nothing introduced: the stand-in's level 1", {{"A", 20, false}}, "5,1,2", 1},
        {"nothing introduced, no level 1 in the list", {{"A", 20, false}}, "10,20", -1},
        {"no features at all", {}, "1,2,3", -1},
    };
    for (const Case& c : cases) {
        Features f(c.features, false, c.levels);
        EXPECT_EQ(f.manager->GetLastUnlockedFeatureLevelIndex(), c.index) << c.what;
    }
}

TEST(FeatureManager, LevelScenesShareTheRunsListAndANewRunStartsFromTheAuthoredOne) {
    GameTestWorld w;
    // LoadCurrentLevel() runs further down, so the world has to know its scenes before then.
    w.world().SetBuildTable(scenes::BuildTable());
    engine::Instantiate(scenes::LongLivedManagersTemplate());
    w.Step();
    auto load = [&] {
        managers::LevelManager::Instance()->LoadCurrentLevel();
        w.Step();
        w.Step();
        return FeatureManager::Instance();
    };
    FeatureManager* first = load();
    ASSERT_NE(first, nullptr);
    // By id: the first manager is gone by the next load, and its address may be reused.
    const std::uint64_t firstId = first->InstanceId();
    // Compares pointers: the scene's manager must use the shared asset itself, since a private
    // copy would lose the flag set below at the next load.
    ASSERT_EQ(first->featureUnlockDataSO, scenes::FeatureUnlockDataAsset());
    FeatureUnlockData* shown = first->GetNextFeatureUnlockData();
    ASSERT_NE(shown, nullptr);
    // Taken as a copy of the string, so the later comparison does not depend on the entry it came
    // from.
    const std::string firstName = shown->name;
    shown->isUnlocked = true;

    FeatureManager* second = load();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->InstanceId(), firstId);
    // Needs at least two features in the authored list, as one has just been marked introduced.
    ASSERT_NE(second->GetNextFeatureUnlockData(), nullptr);
    EXPECT_NE(second->GetNextFeatureUnlockData()->name, firstName)
        << "the next scene goes on from the same list";

    w.Relaunch();
    ASSERT_NE(scenes::FeatureUnlockDataAsset()->featureUnlockDataList.size(), 0u);
    // The asset is fetched again after the relaunch; pointers taken from the earlier run's list
    // are not used past that point.
    EXPECT_FALSE(scenes::FeatureUnlockDataAsset()->featureUnlockDataList[0].isUnlocked)
        << "flags are not saved: a new run starts from the authored list";
}

}  // namespace
}  // namespace tandrel
