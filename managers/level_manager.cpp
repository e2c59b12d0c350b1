/*
 * Keeps two counters: a displayed number that rises by one with each completed level, and a
 * position in the remote level list that returns to the loop start once it passes the end. Awake
 * fetches the remote data and restores the counters, then Start subscribes to the game manager's
 * events. A completed level is reported first, then the counters advance and are saved.
 * LoadCurrentLevel later corrects the position against the list and turns it into a scene. A
 * single level played by itself still sends reports but leaves the saved counters alone.
 */
#include "managers/level_manager.h"

#include <algorithm>

#include "economy/mirevault.h"
#include "economy/params.h"
#include "economy/vostrand_debug_options.h"
#include "engine/core/log.h"
#include "engine/core/pointer.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/debug_options_panel.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/remote_config_service.h"

namespace tandrel::managers {

using economy::Mirevault;
using economy::Params;
using engine::PlayerPrefs;

namespace {
int32_t LevelCount() {
    return static_cast<int32_t>(RemoteConfigService::Levels().size());
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Saved counters start at 1; anything lower would point before the list.
int32_t ReadCounter(const char* key) {
    int32_t value = PlayerPrefs::GetInt(key, 1);
    if (value >= 1) return value;
    engine::Log::Warning(std::string("Saved \"") + key + "\" is " + std::to_string(value) + "; 1 is used");
    return 1;
}
}  // namespace

void LevelManager::Awake() {
    // A copy about to go still runs the rest of its creation step.
    RegisterLongLived(this);
    // The remote data must be refreshed first, because Initialize looks up a single level in that
    // list.
    InitializeServices();
    Initialize();
}

void LevelManager::InitializeServices() {
    RemoteConfigService::RefreshData();
    _tutorialLevelList = RemoteConfigService::TutorialLevels();
    if (RemoteConfigService::IsShowDebugMenu()) {
        auto& panel = engine::ui::DebugOptionsPanel::Current();
        panel.Initialize();
        panel.ClearPinnedOptions();
        panel.AddOptions(std::make_shared<economy::VostrandDebugOptions>());
    }
}

void LevelManager::Initialize() {
    engine::Time::SetTargetFrameRate(60);
    engine::Pointer::SetMultiTouchEnabled(false);
    if (singleLevel_) {
        const auto& levels = RemoteConfigService::Levels();
        auto at = std::find(levels.begin(), levels.end(), singleLevel_->levelId);
        _levelLooped = false;
        // An identifier that is not found gives the end iterator: with 10 levels the position
        // becomes 11, for which LevelIdAt returns nothing, so the level is not treated as a
        // tutorial.
        _currentLevelNumber = static_cast<int32_t>(at - levels.begin()) + 1;
        _fakeLevelNumber = _currentLevelNumber;
        return;
    }
    _levelLooped = PlayerPrefs::GetInt(LEVEL_LOOPED_KEY, 0) != 0;
    _fakeLevelNumber = ReadCounter(FAKE_LEVEL_NUMBER_KEY);
    _currentLevelNumber = ReadCounter(CURRENT_LEVEL_NUMBER_KEY);
}

void LevelManager::Start() {
    // The copy that is about to go must not report the level a second time.
    if (Instance() != this) return;
    GameManager* game = GameManager::Instance();
    if (!game) {
        engine::Log::Error("LevelManager: no GameManager to listen to; level ends are not reported");
        return;
    }
    // The callbacks capture this, so the connections are kept as members and released in
    // OnDestroy.
    connections_.push_back(game->OnLevelCompleted.Connect([this] { OnLevelCompleted(); }));
    connections_.push_back(game->OnLevelFailed.Connect([this] { OnLevelFailed(); }));
    connections_.push_back(game->OnLevelRestarted.Connect([this] { OnLevelRestarted(); }));
}

void LevelManager::OnDestroy() {
    connections_.clear();
}

std::optional<int32_t> LevelManager::LevelIdAt(int32_t position) {
    const auto& levels = RemoteConfigService::Levels();
    // Positions are 1-based. An empty list rejects every position, and callers must handle the
    // missing identifier.
    if (position < 1 || position > static_cast<int32_t>(levels.size())) return std::nullopt;
    return levels[static_cast<std::size_t>(position - 1)];
}

bool LevelManager::IsCurrentLevelTutorial() const {
    auto id = LevelIdAt(_currentLevelNumber);
    return id && Contains(_tutorialLevelList, *id);
}

bool LevelManager::IsCurrentLevelSkipAfterLoopLevel() const {
    auto id = LevelIdAt(_currentLevelNumber);
    return id && Contains(RemoteConfigService::SkipAfterLoopLevels(), *id);
}

bool LevelManager::IsLoopPossible() const {
    // True only past the last level: with 10 levels, position 10 gives 9 >= 10, which is false,
    // and position 11 gives 10 >= 10, which is true.
    return _currentLevelNumber - 1 >= LevelCount();
}

// fakeFirst changes only the order of the two writes, not what is saved.
void LevelManager::SaveCounters(bool fakeFirst) const {
    if (fakeFirst) PlayerPrefs::SetInt(FAKE_LEVEL_NUMBER_KEY, _fakeLevelNumber);
    PlayerPrefs::SetInt(CURRENT_LEVEL_NUMBER_KEY, _currentLevelNumber);
    if (!fakeFirst) PlayerPrefs::SetInt(FAKE_LEVEL_NUMBER_KEY, _fakeLevelNumber);
}

// Fits the saved position to the present list, whose length may differ from when it was saved.
// With 10 levels, displayed number 7 forces position 7; displayed 14 with position 4 keeps 4;
// displayed 14 with position 12 goes to the loop start.
void LevelManager::UpdateCurrentLevelIndexOnGameStart() {
    const int32_t count = LevelCount();
    if (_fakeLevelNumber <= count) {
        _currentLevelNumber = _fakeLevelNumber;
        SaveCounters(false);
    } else if (_currentLevelNumber <= count) {
        // Past the list once already: the position stands.
    } else {
        _currentLevelNumber = RemoteConfigService::LevelLoopStartLevel();
        SaveCounters(false);
    }
}

void LevelManager::LoadCurrentLevel() {
    if (singleLevel_) {
        engine::SceneManager::LoadScene(singleLevel_->buildIndex);
        return;
    }
    UpdateCurrentLevelIndexOnGameStart();
    LoadLevelAt(_currentLevelNumber);
}

// Falls back to position 1 for this load only; the counters keep their values.
void LevelManager::LoadLevelAt(int32_t position) {
    const int sceneCount = engine::SceneManager::sceneCountInBuildSettings();
    auto sceneOf = [&](int32_t pos) -> std::optional<int> {
        auto id = LevelIdAt(pos);
        if (!id) return std::nullopt;
        // Build indices 0 and 1 are the boot and loading scenes, not levels.
        int64_t index = static_cast<int64_t>(*id) + 1;
        if (index < 2 || index >= sceneCount) return std::nullopt;
        return static_cast<int>(index);
    };
    auto scene = sceneOf(position);
    if (!scene) {
        auto id = LevelIdAt(position);
        engine::Log::Error("Level " + (id ? std::to_string(*id) : std::string("?")) + " at position " +
                           std::to_string(position) +
                           " has no scene in the build table; position 1 is played");
        scene = sceneOf(1);
        if (!scene) {
            engine::Log::Error("The first level of the list has no scene either; no level is loaded");
            return;
        }
    }
    engine::SceneManager::LoadScene(*scene);
}

void LevelManager::OnLevelCompleted() {
    InputManager* input = InputManager::Instance();
    double time = input ? static_cast<double>(input->TotalTimeAfterFirstInput()) : 0.0;
    int32_t moves = input ? input->MoveCount() : 0;
    // Sent before the counters move, so the report carries the number of the level just played.
    // Without an input manager, time and moves are sent as 0.
    Mirevault::LevelCompleted(_fakeLevelNumber,
                              Params::New().Set("time", time).Set("used_move_count", moves));
    if (singleLevel_) return;

    _fakeLevelNumber += 1;
    _currentLevelNumber += 1;
    // Looping comes first so that the skips test the position after the wrap. With 10 levels and
    // loop start 5, finishing position 10 gives 11, then 5; if 5 is a tutorial it becomes 6, and
    // the remote skip list is then checked against 6.
    SetCurrentLevelToLoopLevelIfPossible();
    SkipTutorialLevelAfterLevelsLoopedIfCurrentLevelIsTutorial();
    SkipRemoteConfigLevelAfterLoop();
    SaveCounters(true);
}

void LevelManager::SetCurrentLevelToLoopLevelIfPossible() {
    if (!IsLoopPossible()) return;
    _levelLooped = true;
    PlayerPrefs::SetInt(LEVEL_LOOPED_KEY, 1);
    _currentLevelNumber = RemoteConfigService::LevelLoopStartLevel();
}

void LevelManager::SkipTutorialLevelAfterLevelsLoopedIfCurrentLevelIsTutorial() {
    // The bound matters because a skip can step past the end: from position 10 of 10 it gives 11,
    // so the next skip check does nothing. With a displayed number also beyond the list,
    // LoadCurrentLevel then returns to the loop start.
    if (_levelLooped && _currentLevelNumber - 1 < LevelCount() && IsCurrentLevelTutorial()) {
        engine::Log::Info("Tutorial level skipped after levels looped");
        _currentLevelNumber += 1;
    }
}

void LevelManager::SkipRemoteConfigLevelAfterLoop() {
    if (_levelLooped && _currentLevelNumber - 1 < LevelCount() && IsCurrentLevelSkipAfterLoopLevel()) {
        engine::Log::Info("Skip after loop level skipped after levels looped");
        _currentLevelNumber += 1;
    }
}

std::string LevelManager::GetLevelFailTypeText() const {
    GameManager* game = GameManager::Instance();
    // Without a game manager the reason counts as None and yields "unknown".
    switch (game ? game->CurrentLevelFailType() : LevelFailType::None) {
        case LevelFailType::Restart:
            return "restart_button_tapped";
        case LevelFailType::TimeOut:
            return "time_up";
        case LevelFailType::NoSpaceLeft:
            return "no_space_left";
        default:
            return "unknown";
    }
}

void LevelManager::OnLevelFailed() {
    std::string text = GetLevelFailTypeText();
    if (text == "unknown") {
        engine::Log::Error("Unknown level fail type");
        // The failure is still reported, only without a fail_type.
        Mirevault::LevelFailed(_fakeLevelNumber);
        return;
    }
    Mirevault::LevelFailed(_fakeLevelNumber, Params::New().Set("fail_type", text));
}

void LevelManager::OnLevelRestarted() {
    // A restart is reported as a failure of the displayed level, then the same level is loaded
    // again; neither counter advances.
    Mirevault::LevelFailed(_fakeLevelNumber, Params::New().Set("fail_type", "restart_button_tapped"));
    LoadCurrentLevel();
}

void LevelManager::LoadLevelByIndexForDebugPanel(int requestedLevelNumber) {
    if (requestedLevelNumber < 1) {
        engine::Log::Warning("Debug jump to level " + std::to_string(requestedLevelNumber) +
                             ": level 1 is loaded");
        requestedLevelNumber = 1;
    }
    const int64_t count = LevelCount();
    const int64_t loopStart = RemoteConfigService::LevelLoopStartLevel();
    int64_t position = 0;
    _fakeLevelNumber = requestedLevelNumber;
    if (requestedLevelNumber <= count) {
        _levelLooped = false;
        position = requestedLevelNumber;
    } else {
        _levelLooped = true;
        // The loop start lies inside the list, so the loop is at least one level long.
        position = loopStart + (requestedLevelNumber - count - 1) % (count - loopStart + 1);
    }
    _currentLevelNumber = static_cast<int32_t>(position);
    SaveCounters(true);
    LoadLevelAt(_currentLevelNumber);
}

}  // namespace tandrel::managers
