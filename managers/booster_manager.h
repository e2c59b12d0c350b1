// The bookkeeper of the four boosters: their stocks in the preference store, which of them the
// player's level has unlocked, the one-time introduction pop-up of a newly unlocked booster,
// the accounting and report of each use (the first use of a booster is free), and the booster
// the purchase pop-up is selling. Belongs to its level scene; the first one stays registered.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "data/booster_unlock_data_so.h"
#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/single_instance.h"
#include "engine/tasks/routine.h"
#include "managers/booster_button.h"
#include "managers/game_state.h"
#include "managers/hammer_booster_button.h"

namespace tandrel::economy {
class CurrencyManager;
}

namespace tandrel::managers {

class GameManager;
class InputManager;
class LevelManager;

class BoosterManager : public engine::Behaviour, public engine::SingleInstance<BoosterManager> {
public:
    // Raised by the counted hammer, time and shuffle uses (not by the vacuum's).
    engine::Event<> OnBoosterUsed;
    // Raised after AddBoosters.
    engine::Event<> OnBoosterBought;

    // Authored.
    std::shared_ptr<const data::BoosterUnlockDataSO> boosterUnlockDataSO;
    // Authored: the stock of a booster before anything was stored for it.
    int32_t boosterStartCount = 3;

    // The stocks; the preference store holds the same values.
    int32_t vacuumBoosterCount = 0;
    int32_t hammerBoosterCount = 0;
    int32_t timeBoosterCount = 0;
    int32_t shuffleBoosterCount = 0;

    bool isVacuumBoosterUnlocked = false;
    bool isHammerBoosterUnlocked = false;
    bool isTimeBoosterUnlocked = false;
    bool isShuffleBoosterUnlocked = false;

    // From a time use until the frozen-timer overlay ends it.
    bool isTimeBoosterUsed = false;

    // The record the introduction pop-up shows; none when the asset has no record for it.
    const data::BoosterUnlockData* unlockedBoosterUnlockData = nullptr;
    // The booster the purchase pop-up sells and the button that fires it, set by a button
    // tapped without stock.
    const data::BoosterUnlockData* selectedBoosterData = nullptr;
    engine::Ref<BoosterButton> selectedBoosterButton;

    // Each button sets its own field after a level scene has loaded.
    engine::Ref<BoosterButton> vacuumBoosterButton;
    engine::Ref<HammerBoosterButton> hammerBoosterButton;
    engine::Ref<BoosterButton> timeBoosterButton;
    engine::Ref<BoosterButton> shuffleBoosterButton;

    // Set by every counted use; never cleared.
    bool isAnyBoosterUsed = false;

    // The per-booster stored keys and constants.
    struct BoosterKeys {
        enums::BoosterObjectEnum booster;
        const char* stockKey;
        // Unlocked once LevelManager::CurrentLevelNumber reaches it.
        int32_t unlockLevel;
        const char* introduceKey;
        const char* firstUseKey;
        // "booster_type" of the "booster_used" report.
        const char* reportType;
    };
    static constexpr std::array<BoosterKeys, 4> kBoosters{{
        {enums::BoosterObjectEnum::Vacuum, "VacuumBoosterCount", 3, "VacuumIntroducePopUpShown",
         "IsFirstVacuumBoosterUse", "vacuum_booster"},
        {enums::BoosterObjectEnum::Hammer, "HammerBoosterCount", 5, "HammerIntroducePopUpShown",
         "IsFirstHammerBoosterUse", "hammer_booster"},
        {enums::BoosterObjectEnum::Time, "TimeBoosterCount", 7, "TimeIntroducePopUpShown",
         "IsFirstTimeBoosterUse", "time_booster"},
        {enums::BoosterObjectEnum::Shuffle, "ShuffleBoosterCount", 9, "ShuffleIntroducePopUpShown",
         "IsFirstShuffleBoosterUse", "shuffle_booster"},
    }};

    // Adds `amount` to all four stocks (the store's booster grant).
    void AddBoosters(int32_t amount);
    void VacuumBoosterUsed(bool isFree);
    // A hammer tap: only refreshes the hammer button, while input is free and play goes on.
    void HammerBoosterUsed();
    // The counted hammer use; free when the hammer button's last accepted tap was.
    void HammerUsedOnGroup();
    // True when the use counted (the level is being played).
    bool TimeBoosterUsed(bool isFree);
    // The frozen-timer overlay's time has run out.
    void TimeBoosterTimeUp();
    void ShuffleBoosterUsed(bool isFree);

    // True while an introduction pop-up is being opened; it outlives the manager.
    static bool IsBoosterUnlockPopUpOpen() { return isBoosterUnlockPopUpOpen; }

    // A booster's stock and unlock flag, by booster.
    int32_t BoosterCount(enums::BoosterObjectEnum booster) const;
    bool IsBoosterUnlocked(enums::BoosterObjectEnum booster) const;
    // The stored keys and constants of one of the four boosters.
    static const BoosterKeys& KeysOf(enums::BoosterObjectEnum booster);

    // After an introduction pop-up has closed, the next one waits this long, so the picture
    // of the last one has flown into its button.
    static constexpr double kNextIntroductionDelay = 1.0;

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void MakeSingleton();
    void GetBoosterCounts();
    engine::tasks::Task GetBoosterUnlockedValues();
    // Introduces one newly unlocked booster; returns once its pop-up has closed (or was skipped).
    engine::tasks::Task ShowBoosterPopUp(enums::BoosterObjectEnum booster);
    // The steps every counted use shares, once its gate has let it through.
    void CountedUse(enums::BoosterObjectEnum booster, bool isFree);
    // Vacuum and shuffle: input free, and the level is played or has just been lost.
    bool IsVacuumOrShuffleUsable() const;
    bool IsState(GameState state) const;
    bool IsInputBlocked() const;
    int32_t& Count(enums::BoosterObjectEnum booster);
    bool& Unlocked(enums::BoosterObjectEnum booster);
    const data::BoosterUnlockData* RecordOf(enums::BoosterObjectEnum booster) const;
    BoosterButton* Button(enums::BoosterObjectEnum booster) const;

    engine::Ref<InputManager> _inputManager;
    engine::Ref<economy::CurrencyManager> _currencyManager;
    engine::Ref<GameManager> _gameManager;
    engine::Ref<LevelManager> _levelManager;

    static inline bool isBoosterUnlockPopUpOpen = false;
};

}  // namespace tandrel::managers
