// Level progression: which level is played next, the saved level counters, the report of
// each level's end, and the loading of the level's scene (build index = level identifier + 1,
// the identifiers coming from the remote level list). Long-lived; when created it also brings
// up the level configuration and the engine settings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/single_instance.h"

namespace tandrel::managers {

class LevelManager : public engine::Behaviour, public engine::SingleInstance<LevelManager> {
public:
    static constexpr const char* LEVEL_LOOPED_KEY = "level_looped";
    static constexpr const char* FAKE_LEVEL_NUMBER_KEY = "fake_level_number";
    static constexpr const char* CURRENT_LEVEL_NUMBER_KEY = "current_level_number";

    // The number shown to the player and sent with every analytics event; it never loops.
    int32_t FakeLevelNumber() const { return _fakeLevelNumber; }
    // 1-based position in the remote level list of the level being played.
    int32_t CurrentLevelNumber() const { return _currentLevelNumber; }
    int32_t CurrentLevelIndex() const { return _currentLevelNumber - 1; }

    // A level played by itself (a designer's run of one level): the level identifier (0 for a
    // level outside the list, such as a level file) and its scene. It is played at its place in
    // the list (one past the end when it has none), so its countdown, move limit and tutorial are
    // its own; progression is left alone: no counter is read or saved, and its end leads nowhere
    // (loading the current level plays it again). Set before the level manager is created.
    struct SingleLevel {
        int32_t levelId = 0;
        int buildIndex = 0;
    };
    static void PlayByItself(std::optional<SingleLevel> level) { singleLevel_ = level; }
    static bool IsPlayingByItself() { return singleLevel_.has_value(); }

    // Corrects the position for the current list, then loads the level's scene.
    void LoadCurrentLevel();
    bool IsCurrentLevelTutorial() const;
    // Jumps to a displayed level number (debug options).
    void LoadLevelByIndexForDebugPanel(int requestedLevelNumber);

    // Listeners of the game state's notifications.
    void OnLevelCompleted();
    void OnLevelFailed();
    void OnLevelRestarted();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void InitializeServices();
    void Initialize();
    bool IsLoopPossible() const;
    bool IsCurrentLevelSkipAfterLoopLevel() const;
    std::string GetLevelFailTypeText() const;
    void UpdateCurrentLevelIndexOnGameStart();
    void SetCurrentLevelToLoopLevelIfPossible();
    void SkipTutorialLevelAfterLevelsLoopedIfCurrentLevelIsTutorial();
    void SkipRemoteConfigLevelAfterLoop();
    void SaveCounters(bool fakeFirst) const;
    void LoadLevelAt(int32_t position);
    // The identifier at a 1-based position of the level list, if the list has one there.
    static std::optional<int32_t> LevelIdAt(int32_t position);

    int32_t _fakeLevelNumber = 1;
    int32_t _currentLevelNumber = 1;
    bool _levelLooped = false;
    std::vector<int32_t> _tutorialLevelList;
    std::vector<engine::Connection> connections_;
    static inline std::optional<SingleLevel> singleLevel_;
};

}  // namespace tandrel::managers
