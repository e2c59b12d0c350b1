// The four booster buttons on a game canvas over a real level scene: the locked, stocked and
// empty looks after each level load, a tap's use or purchase request, the tap's gate and the
// forced click, and the time button's cooldown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_support/booster_screen.h"

namespace tandrel {
namespace {

using engine::PlayerPrefs;
using enums::BoosterObjectEnum;
using testing::BoosterScreen;

// Listed in unlock order, which the first test relies on: it treats the first n entries as
// unlocked at a given position, so reordering the array breaks its expectations.
constexpr BoosterObjectEnum kAll[] = {BoosterObjectEnum::Vacuum, BoosterObjectEnum::Hammer,
                                      BoosterObjectEnum::Time, BoosterObjectEnum::Shuffle};

const managers::BoosterManager::BoosterKeys& KeysOf(BoosterObjectEnum b) {
    return managers::BoosterManager::KeysOf(b);
}

// Counts the use reports since this screen's game started, adding each comparison as 0 or 1. Every
// BoosterScreen starts on an emptied data folder, so the count never carries over from an earlier
// loop pass.
int Reports(BoosterScreen& s) {
    int n = 0;
    for (const auto& e : s.w.Events()) n += e.name == "booster_used";
    return n;
}

TEST(BoosterButtons, EachLevelLoadShowsTheBoostersLockedWithTheirUnlockLevelOrWithTheirStock) {
    struct Case {
        int32_t position;
        int unlocked;  // the first n boosters
    };
    // The positions step through the unlocks: none at 1, the vacuum at 3, the hammer as well at 6,
    // and all four at 9.
    for (const Case& c : {Case{1, 0}, Case{3, 1}, Case{6, 2}, Case{9, 4}}) {
        // Introduced already, so no pop-up covers the buttons.
        std::map<std::string, int32_t> stored;
        for (const auto& keys : managers::BoosterManager::kBoosters) stored[keys.introduceKey] = 1;
        // Gives one booster an empty stock, so the "+" look is covered too. The other stocks are
        // not written and show the starting 3. Time is unlocked only in the position 9 case, so
        // the empty look is checked there alone.
        stored["TimeBoosterCount"] = 0;
        BoosterScreen s(c.position, stored);
        for (int i = 0; i < 4; ++i) {
            const BoosterObjectEnum b = kAll[i];
            BoosterButton* button = s.Button(b);
            const std::string what =
                std::string(KeysOf(b).reportType) + " at position " + std::to_string(c.position);
            // At position 6, n is 2: indexes 0 and 1 (vacuum, hammer) must look unlocked, 2 and 3
            // (time, shuffle) locked.
            const bool unlocked = i < c.unlocked;
            EXPECT_EQ(button->IsLocked(), !unlocked) << what;
            EXPECT_EQ(BoosterScreen::Shown(button->unlockText.Get()), !unlocked) << what;
            // The label names the level the booster really unlocks at.
            EXPECT_EQ(button->unlockText->text(), "Lv." + std::to_string(KeysOf(b).unlockLevel)) << what;
            EXPECT_EQ(BoosterScreen::Shown(button->countParent.Get()), unlocked) << what;
            EXPECT_EQ(button->iconImage->sprite().name == "icon_lock", !unlocked) << what;
            // A locked button hides its whole count parent, so the texts inside it are checked
            // only for unlocked ones.
            if (!unlocked) continue;
            const bool empty = b == BoosterObjectEnum::Time;
            EXPECT_EQ(button->countText->text(), empty ? "0" : "3") << what;
            EXPECT_EQ(BoosterScreen::Shown(button->countText.Get()), !empty) << what;
            EXPECT_EQ(BoosterScreen::Shown(button->countPlusGO.Get()), empty) << what;
        }
        // Registered with the level's own manager.
        EXPECT_EQ(s.manager()->vacuumBoosterButton.Get(), s.buttons.vacuum);
        EXPECT_EQ(s.manager()->hammerBoosterButton.Get(), s.buttons.hammer);
        EXPECT_EQ(s.manager()->timeBoosterButton.Get(), s.buttons.time);
        EXPECT_EQ(s.manager()->shuffleBoosterButton.Get(), s.buttons.shuffle);
    }
}

TEST(BoosterButtons, ATapWithStockUsesTheBoosterAndWithoutItAsksForThePurchasePopUp) {
    // A new game for each booster, so a selection, cooldown or report left by one cannot affect
    // the next.
    for (BoosterObjectEnum b : kAll) {
        const auto& keys = KeysOf(b);
        const std::string what = keys.reportType;
        BoosterScreen s(9, {{keys.stockKey, 1},
                            {keys.firstUseKey, 1},
                            {"VacuumIntroducePopUpShown", 1},
                            {"HammerIntroducePopUpShown", 1},
                            {"TimeIntroducePopUpShown", 1},
                            {"ShuffleIntroducePopUpShown", 1}});
        BoosterButton* button = s.Button(b);
        // No frame runs between the tap and the checks, so the stock, the report and the count
        // text must all change within the tap itself.
        s.Tap(b);
        const bool counted = b != BoosterObjectEnum::Hammer;
        // The hammer's tap only refreshes its count.
        EXPECT_EQ(s.manager()->BoosterCount(b), counted ? 0 : 1) << what;
        EXPECT_EQ(Reports(s), counted ? 1 : 0) << what;
        EXPECT_EQ(button->countText->text(), counted ? "0" : "1") << what;
        if (!counted) continue;
        // The "+" marker at 0 (the hammer keeps its count text).
        EXPECT_TRUE(BoosterScreen::Shown(button->countPlusGO.Get())) << what;
        EXPECT_FALSE(BoosterScreen::Shown(button->countText.Get())) << what;

        // Outlasts the time button's two-second cooldown. With a shorter wait its second tap would
        // be refused by the cooldown and never reach the purchase request.
        s.w.RunFor(2.5);
        s.Tap(b);
        // Still the one report from the first tap: asking for a purchase is not a use.
        EXPECT_EQ(Reports(s), 1) << what;
        // The manager must remember both the button and its data, since they tell which booster
        // the purchase is for.
        EXPECT_EQ(s.manager()->selectedBoosterButton.Get(), button) << what;
        ASSERT_NE(s.manager()->selectedBoosterData, nullptr) << what;
        EXPECT_EQ(s.manager()->selectedBoosterData->BoosterEnum(), b) << what;
        EXPECT_TRUE(s.w.log().Contains(engine::LogLevel::Error, "View not found: BoosterBuy")) << what;
    }
}

TEST(BoosterButtons, TapsAreRefusedWhileLockedOrWhileAPopUpBlocksExceptOnTheInvitedButton) {
    // `uses` tells whether the click gets past the button's own gate. The manager has a second
    // gate on the block counter, so in the invited case `uses` is true although the booster is not
    // used until the counter is freed.
    struct Case {
        const char* what;
        int32_t position;
        int32_t block;
        bool invited;      // the button shows its forced-click background
        bool passControl;  // a pop-up's call that has decided the booster must fire
        bool uses;
    };
    // The shuffle button is the one tried: locked at position 5, unlocked at 9. The last row pins
    // the gate to counters above 0, so -1 counts as free.
    const Case cases[] = {
        {"unlocked, input free", 9, 0, false, false, true},
        {"locked", 5, 0, false, false, false},
        {"locked, a pop-up's decided call", 5, 0, false, true, true},
        {"a pop-up blocks", 9, 1, false, false, false},
        {"a pop-up blocks, the invited button", 9, 1, true, false, true},
        {"the counter below 0", 9, -1, false, false, true},
    };
    for (const Case& c : cases) {
        BoosterScreen s(c.position, {{"IsFirstShuffleBoosterUse", 1},
                                     {"VacuumIntroducePopUpShown", 1},
                                     {"HammerIntroducePopUpShown", 1},
                                     {"TimeIntroducePopUpShown", 1},
                                     {"ShuffleIntroducePopUpShown", 1}});
        ShuffleBoosterButton* shuffle = s.buttons.shuffle;
        if (c.invited) shuffle->OpenForceClickBG();
        // Set last, right before the click, so the case's value holds whatever the set-up did to
        // the counter.
        s.Block(c.block);
        // The decided call of the out-of-space revive is free; a tap is not.
        if (c.passControl)
            shuffle->ClickEvent(true, true);
        else
            s.Tap(BoosterObjectEnum::Shuffle);
        // The manager's own gate still looks at the counter: free it to see what the button did.
        EXPECT_EQ(s.manager()->isAnyBoosterUsed, c.uses && c.block <= 0) << c.what;
        if (c.invited) {
            EXPECT_FALSE(BoosterScreen::Shown(shuffle->forceClickBG.Get()))
                << c.what << ": hidden by the use";
            EXPECT_FALSE(BoosterScreen::Shown(shuffle->arrow.Get())) << c.what;
        }
        // Only the invited case gets here: its tap passed the button at counter 1 and stopped at
        // the manager. With the counter at 0, an ordinary click must now go through.
        if (c.uses && c.block > 0) {
            s.Block(0);
            shuffle->ClickEvent(false, false);
            EXPECT_TRUE(s.manager()->isAnyBoosterUsed) << c.what;
        }
    }
}

TEST(BoosterButtons, TheForcedClickLaysTheBackgroundAndArrowUnderTheButtonAboveTheOthers) {
    BoosterScreen s(3, {{"VacuumIntroducePopUpShown", 1}});
    VacuumBoosterButton* vacuum = s.buttons.vacuum;
    engine::Transform* row = vacuum->transform().parent();
    // Playing the particle is also what brings up the background and arrow; the test makes no
    // separate call for them.
    vacuum->PlayParticle();
    EXPECT_TRUE(vacuum->starParticle->isPlaying());
    EXPECT_FALSE(vacuum->starParticle->loop);
    ASSERT_TRUE(BoosterScreen::Shown(vacuum->forceClickBG.Get()));
    ASSERT_TRUE(BoosterScreen::Shown(vacuum->arrow.Get()));
    EXPECT_EQ(vacuum->forceClickBG->transform().parent(), row);
    EXPECT_EQ(vacuum->arrow->transform().parent(), row);
    // The order is checked from the end of the row: with six children the button is at 5, the
    // arrow at 4 and the background at 3, leaving the other buttons below all three.
    const int last = static_cast<int>(row->childCount()) - 1;
    EXPECT_EQ(vacuum->transform().GetSiblingIndex(), last);
    EXPECT_EQ(vacuum->arrow->transform().GetSiblingIndex(), last - 1);
    EXPECT_EQ(vacuum->forceClickBG->transform().GetSiblingIndex(), last - 2);
}

TEST(TimeBoosterButton, ASecondTapWithinTwoSecondsIsRefusedSoADoubleTapSpendsOne) {
    BoosterScreen s(9, {{"IsFirstTimeBoosterUse", 1},
                        {"VacuumIntroducePopUpShown", 1},
                        {"HammerIntroducePopUpShown", 1},
                        {"TimeIntroducePopUpShown", 1},
                        {"ShuffleIntroducePopUpShown", 1}});
    // The taps fall at 0, 0.2, 1.7 and 2.2 seconds, and the stock goes from 3 to 2 to 1. A refused
    // tap must not restart the cooldown: if the one at 1.7 did, the tap at 2.2 would be refused as
    // well.
    s.Tap(BoosterObjectEnum::Time);
    s.w.RunFor(0.2);
    s.Tap(BoosterObjectEnum::Time);
    s.w.RunFor(1.5);
    s.Tap(BoosterObjectEnum::Time);
    EXPECT_EQ(s.manager()->timeBoosterCount, 2);
    EXPECT_EQ(Reports(s), 1);
    s.w.RunFor(0.5);
    EXPECT_FALSE(s.buttons.time->isTimeBoosterCooldownActive);
    s.Tap(BoosterObjectEnum::Time);
    EXPECT_EQ(s.manager()->timeBoosterCount, 1);
    // The time-up pop-up's revive has decided already: it is not held back by the cooldown.
    s.buttons.time->ClickEvent(true, true);
    // One report from the first tap, one from the tap at 2.2 seconds and one from the direct call,
    // made while that tap's cooldown has only just begun.
    EXPECT_EQ(Reports(s), 3);
}

TEST(TimeBoosterButton, AfterTheLevelEndsItShowsItsUsableLook) {
    BoosterScreen s(9, {{"TimeBoosterCount", 0},
                        {"VacuumIntroducePopUpShown", 1},
                        {"HammerIntroducePopUpShown", 1},
                        {"TimeIntroducePopUpShown", 1},
                        {"ShuffleIntroducePopUpShown", 1}});
    TimeBoosterButton* time = s.buttons.time;
    // Taken before the sprite is replaced, so the test compares with the button's real face
    // without naming the asset.
    const std::string face = time->buttonImage->sprite().name;
    // Stands in for a changed look, so the check passes only if the end of the level really puts
    // the sprite back.
    time->buttonImage->SetSprite({.name = "greyed"});
    // No frame is stepped afterwards, so the button must be restored during this call. With a
    // stock of 0, its usable look is the "+" marker instead of the count.
    managers::GameManager::Instance()->FailLevel(managers::LevelFailType::NoSpaceLeft);
    EXPECT_EQ(time->buttonImage->sprite().name, face);
    EXPECT_TRUE(BoosterScreen::Shown(time->countPlusGO.Get()));
    EXPECT_FALSE(BoosterScreen::Shown(time->countText.Get()));
}

}  // namespace
}  // namespace tandrel
