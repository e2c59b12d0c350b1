/*
 * Keeps the stock and unlock flags of the four boosters for the current level and stores the
 * lasting part in PlayerPrefs. Start finds the other managers, loads the counts and launches a
 * routine that unlocks boosters by level and introduces the new ones in turn. The public use
 * methods each apply their own gate and then meet in CountedUse, which raises the event, settles
 * the stock, reports the use and refreshes the registered button. The fields are copies of the
 * stored counts, so a change to one has to reach the other.
 */
#include "managers/booster_manager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "economy/mirevault.h"
#include "economy/params.h"
#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/level_manager.h"
#include "managers/ui_manager.h"
#include "ui/views/base_view.h"

namespace tandrel::managers {

using engine::PlayerPrefs;
using enums::BoosterObjectEnum;

namespace {

// A booster's stock and unlock flag among the manager's fields.
struct BoosterFields {
    // Pointers to members, so one switch in FieldsOf serves both the reading and the writing
    // accessors.
    int32_t BoosterManager::*count;
    bool BoosterManager::*unlocked;
};

BoosterFields FieldsOf(BoosterObjectEnum booster) {
    switch (booster) {
        case BoosterObjectEnum::Vacuum:
            return {&BoosterManager::vacuumBoosterCount, &BoosterManager::isVacuumBoosterUnlocked};
        case BoosterObjectEnum::Hammer:
            return {&BoosterManager::hammerBoosterCount, &BoosterManager::isHammerBoosterUnlocked};
        case BoosterObjectEnum::Time:
            return {&BoosterManager::timeBoosterCount, &BoosterManager::isTimeBoosterUnlocked};
        case BoosterObjectEnum::Shuffle:
            return {&BoosterManager::shuffleBoosterCount, &BoosterManager::isShuffleBoosterUnlocked};
        case BoosterObjectEnum::None:
            break;
    }
    // Reached with None or a value outside the enum. The return below only gives the function a
    // result and does not make None a valid argument.
    ENGINE_ASSERT(false, "not one of the four boosters");
    return {&BoosterManager::vacuumBoosterCount, &BoosterManager::isVacuumBoosterUnlocked};
}

template <class T>
engine::Ref<T> TakeInstance(const char* name) {
    T* instance = T::Instance();
    // A missing manager is logged and start-up goes on. The methods below therefore test these
    // references before using them.
    if (!instance) engine::Log::Error(std::string("BoosterManager found no ") + name + " when it started");
    return instance;
}

}  // namespace

const BoosterManager::BoosterKeys& BoosterManager::KeysOf(BoosterObjectEnum booster) {
    // The table is indexed by enum value minus one, so its order must follow the enum. A value of
    // 0 wraps round to the largest size_t and fails the bound check below.
    const auto index = static_cast<std::size_t>(booster) - 1;
    ENGINE_ASSERT(index < kBoosters.size(), "not one of the four boosters");
    return kBoosters[index];
}

void BoosterManager::Awake() {
    MakeSingleton();
}

void BoosterManager::MakeSingleton() {
    RegisterKeepFirst(this);
}

void BoosterManager::Start() {
    _inputManager = TakeInstance<InputManager>("InputManager");
    _levelManager = TakeInstance<LevelManager>("LevelManager");
    _currencyManager = TakeInstance<economy::CurrencyManager>("CurrencyManager");
    _gameManager = TakeInstance<GameManager>("GameManager");
    // The counts are loaded before the routine starts, so they are ready by the time any
    // introduction is shown.
    GetBoosterCounts();
    engine::tasks::StartRoutine(this, GetBoosterUnlockedValues());
}

void BoosterManager::GetBoosterCounts() {
    for (const BoosterKeys& keys : kBoosters)
        Count(keys.booster) = PlayerPrefs::GetInt(keys.stockKey, boosterStartCount);
}

engine::tasks::Task BoosterManager::GetBoosterUnlockedValues() {
    // Without a level manager the level counts as 0, so a booster with an unlock level of 1 or
    // more stays locked.
    const int32_t level = _levelManager ? _levelManager->CurrentLevelNumber() : 0;
    std::vector<BoosterObjectEnum> newlyUnlocked;
    // The unlock levels rise, so the unlocked boosters are always the first ones of the list.
    for (const BoosterKeys& keys : kBoosters) {
        // A booster opens at its unlock level itself: with an unlock level of 5, level 4 stops the
        // loop and level 5 passes.
        if (keys.unlockLevel > level) break;
        // The flag is set in this first pass, before any pop-up is awaited, so a button that
        // registers during the introductions already finds its booster unlocked.
        Unlocked(keys.booster) = true;
        if (PlayerPrefs::GetInt(keys.introduceKey, 0) == 0) newlyUnlocked.push_back(keys.booster);
    }
    // One after the other. Each flag is stored only once its pop-up has been shown, so a
    // booster whose pop-up never came (the scene went first) is introduced at the next load.
    for (BoosterObjectEnum booster : newlyUnlocked) co_await ShowBoosterPopUp(booster);
}

engine::tasks::Task BoosterManager::ShowBoosterPopUp(BoosterObjectEnum booster) {
    const BoosterKeys& keys = KeysOf(booster);
    const data::BoosterUnlockData* record = RecordOf(booster);
    // An incomplete record would give an empty pop-up. The introduce flag stays unset on this
    // path, so the introduction is tried again at the next load.
    if (!record || record->Description().empty() || record->BoosterSprite().IsNone()) {
        engine::Log::Error(std::string("The booster records hold no description and picture for ") +
                           keys.reportType + "; its introduction is skipped");
        co_return;
    }
    // The introduction waits for the level to be played: not under the main menu, a result
    // screen or another pop-up that holds the game.
    // (A level without a game manager counts as played.)
    const auto isPlayed = [this] { return !_gameManager || IsState(GameState::Gameplay); };
    engine::Ref<ui::BaseView> view;
    {
        // Also cleared when the routine is dropped on the way (the scene or the run ends).
        struct ClearOnExit {
            ~ClearOnExit() { isBoosterUnlockPopUpOpen = false; }
        };
        // Empty until the turn is taken. Once filled, its destructor or a reset gives the turn
        // back, so no exit can leave other passes waiting for ever.
        std::optional<ClearOnExit> clearOnExit;
        while (!clearOnExit) {
            // A pop-up of another manager's pass goes first.
            co_await engine::tasks::WaitUntil(
                [&isPlayed] { return !isBoosterUnlockPopUpOpen && isPlayed(); });
            // No await stands between the end of the wait and this line, so two routines can't
            // both see the flag clear and take the turn.
            isBoosterUnlockPopUpOpen = true;
            clearOnExit.emplace();
            co_await engine::tasks::WaitSeconds(0.1);
            // The level stopped being played meanwhile (the menu came up): wait again.
            if (!isPlayed()) clearOnExit.reset();
        }
        // Published before the view is loaded, so the record is already in place when the pop-up
        // opens.
        unlockedBoosterUnlockData = record;
        if (UIManager* ui = UIManager::Instance())
            view = ui->LoadView(enums::ViewType::BoosterUnlock);
        else
            engine::Log::Error("View not found: " + enums::ToString(enums::ViewType::BoosterUnlock));
        // A view that was returned but is not open does not count as shown, so its booster keeps
        // its introduction for a later load.
        if (view && view->IsOpen()) PlayerPrefs::SetInt(keys.introduceKey, 1);
        // The turn is held for half a second after loading and is given back at the end of this
        // block, possibly while the pop-up is still open.
        co_await engine::tasks::WaitSeconds(0.5);
    }
    if (!view) co_return;
    // A destroyed view counts as closed, otherwise the routine would wait on it without end.
    co_await engine::tasks::WaitUntil([&view] { return !view || !view->IsOpen(); });
    co_await engine::tasks::WaitSeconds(kNextIntroductionDelay);
}

void BoosterManager::AddBoosters(int32_t amount) {
    for (const BoosterKeys& keys : kBoosters) {
        // Added in 64 bits, because a stock near the top of int32_t would overflow: 2147483647
        // plus 5 is clamped back to 2147483647. The sum starts from the stored value, or from
        // boosterStartCount if nothing is stored yet.
        const int64_t sum = int64_t{PlayerPrefs::GetInt(keys.stockKey, boosterStartCount)} + amount;
        const int64_t clamped = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max());
        PlayerPrefs::SetInt(keys.stockKey, static_cast<int32_t>(clamped));
    }
    // The fields are reloaded from the new stored values before the buttons are told to refresh,
    // since the buttons read the fields through BoosterCount.
    GetBoosterCounts();
    for (const BoosterKeys& keys : kBoosters)
        if (Unlocked(keys.booster))
            if (BoosterButton* button = Button(keys.booster)) button->ButtonUpdate();
    OnBoosterBought.Invoke();
}

void BoosterManager::VacuumBoosterUsed(bool isFree) {
    if (IsVacuumOrShuffleUsable()) CountedUse(BoosterObjectEnum::Vacuum, isFree);
}

void BoosterManager::HammerBoosterUsed() {
    // Nothing is paid here: the button is only refreshed. The hammer's stock is settled in
    // HammerUsedOnGroup.
    if (IsInputBlocked() || !IsState(GameState::Gameplay)) return;
    if (HammerBoosterButton* button = hammerBoosterButton.Get()) button->ButtonUpdate();
}

void BoosterManager::HammerUsedOnGroup() {
    HammerBoosterButton* button = hammerBoosterButton.Get();
    // Whether the use is free is read from the button, as this call carries no argument for it.
    // Without a button the use counts as a normal one.
    CountedUse(BoosterObjectEnum::Hammer, button && button->isFree);
}

bool BoosterManager::TimeBoosterUsed(bool isFree) {
    // The input block is not tested, unlike for the other boosters. The result tells the caller
    // whether the use was counted.
    if (!IsState(GameState::Gameplay)) return false;
    CountedUse(BoosterObjectEnum::Time, isFree);
    return true;
}

void BoosterManager::TimeBoosterTimeUp() {
    isTimeBoosterUsed = false;
}

void BoosterManager::ShuffleBoosterUsed(bool isFree) {
    if (IsVacuumOrShuffleUsable()) CountedUse(BoosterObjectEnum::Shuffle, isFree);
}

// The gates belong to the callers, and every call here counts as a use.
void BoosterManager::CountedUse(BoosterObjectEnum booster, bool isFree) {
    const BoosterKeys& keys = KeysOf(booster);
    isAnyBoosterUsed = true;
    if (booster == BoosterObjectEnum::Time) isTimeBoosterUsed = true;
    // Raised before the stock changes, so a listener that reads the count still sees the old
    // number. A vacuum use does not raise it.
    if (booster != BoosterObjectEnum::Vacuum) OnBoosterUsed.Invoke();

    int32_t& count = Count(booster);
    // The first use of each booster costs nothing, and a free use also spends that privilege. From
    // a stock of 3, the first use leaves 3 and the next paid one leaves 2.
    if (PlayerPrefs::GetInt(keys.firstUseKey, 0) == 0 || isFree) {
        PlayerPrefs::SetInt(keys.firstUseKey, 1);
    } else {
        // The buttons never pay for a use without stock; should one come, the stock stays at 0.
        count = count > 0 ? count - 1 : 0;
        PlayerPrefs::SetInt(keys.stockKey, count);
    }

    const int32_t coins = _currencyManager ? _currencyManager->GetCurrencyAmount("coinCurrency") : 0;
    const int32_t level = _levelManager ? _levelManager->FakeLevelNumber() : 0;
    // Reported after the stock is settled, so booster_amount is what remains. The level sent is
    // FakeLevelNumber, while unlocking goes by CurrentLevelNumber.
    economy::Mirevault::Event("booster_used", level,
                              economy::Params::New()
                                  .Set("booster_type", keys.reportType)
                                  .Set("coin_amount", coins)
                                  .Set("booster_amount", count));

    // A scene without its buttons (or before they have registered) still keeps the books.
    BoosterButton* button = Button(booster);
    if (!button) return;
    // Has to follow the change of the count, which the button reads back for its display.
    button->ButtonUpdate();
    if (booster == BoosterObjectEnum::Time || booster == BoosterObjectEnum::Shuffle) button->MoveCloneIcon();
}

// Repeats the gates of the use methods without using anything, so a change to one of those gates
// has to be made here too.
bool BoosterManager::CanUse(BoosterObjectEnum booster) const {
    switch (booster) {
        case BoosterObjectEnum::Vacuum:
        case BoosterObjectEnum::Shuffle:
            return IsVacuumOrShuffleUsable();
        case BoosterObjectEnum::Hammer:
            return !IsInputBlocked() && IsState(GameState::Gameplay);
        case BoosterObjectEnum::Time:
            return IsState(GameState::Gameplay);
        case BoosterObjectEnum::None:
            break;
    }
    return false;
}

bool BoosterManager::IsVacuumOrShuffleUsable() const {
    // These two may also be used after a failed level, while the hammer and the time booster need
    // Gameplay.
    return !IsInputBlocked() && (IsState(GameState::Gameplay) || IsState(GameState::LevelFailed));
}

bool BoosterManager::IsState(GameState state) const {
    // Without a game manager the answer is false for every state, so no gated use goes through.
    // ShowBoosterPopUp treats that case separately.
    return _gameManager && _gameManager->CurrentGameState() == state;
}

bool BoosterManager::IsInputBlocked() const {
    // Without an input manager no pop-up can have raised the counter.
    return _inputManager && _inputManager->manualInputBlockCounter > 0;
}

int32_t& BoosterManager::Count(BoosterObjectEnum booster) {
    return this->*FieldsOf(booster).count;
}

bool& BoosterManager::Unlocked(BoosterObjectEnum booster) {
    return this->*FieldsOf(booster).unlocked;
}

int32_t BoosterManager::BoosterCount(BoosterObjectEnum booster) const {
    return this->*FieldsOf(booster).count;
}

bool BoosterManager::IsBoosterUnlocked(BoosterObjectEnum booster) const {
    return this->*FieldsOf(booster).unlocked;
}

const data::BoosterUnlockData* BoosterManager::RecordOf(BoosterObjectEnum booster) const {
    return boosterUnlockDataSO ? boosterUnlockDataSO->GetBoosterUnlockDataByBoosterType(booster) : nullptr;
}

// Null until the button has registered, or after it was destroyed, so callers must test the
// result.
BoosterButton* BoosterManager::Button(BoosterObjectEnum booster) const {
    switch (booster) {
        case BoosterObjectEnum::Vacuum:
            return vacuumBoosterButton.Get();
        case BoosterObjectEnum::Hammer:
            return hammerBoosterButton.Get();
        case BoosterObjectEnum::Time:
            return timeBoosterButton.Get();
        case BoosterObjectEnum::Shuffle:
            return shuffleBoosterButton.Get();
        case BoosterObjectEnum::None:
            break;
    }
    return nullptr;
}

}  // namespace tandrel::managers
