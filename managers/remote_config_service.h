// The level configuration read from the remote configuration: level order and loop start,
// tutorial and skip-after-loop levels, per-level countdowns, move limits and goal counts with
// their switches, the loading delay and the tutorial and debug switches. Filled once by
// RefreshData when level progression starts; every key has a built-in default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel::managers {

class RemoteConfigService {
public:
    static bool IsTutorialOn() { return isTutorialOn_; }
    static bool IsShowDebugMenu() { return isShowDebugMenu_; }
    static float LoadingSceneDelayTime() { return loadingSceneDelayTime_; }
    // 1-based position in Levels where play resumes after the last level.
    static int32_t LevelLoopStartLevel() { return levelLoopStartLevel_; }
    // Level identifiers in play order (a level's scene has build index identifier + 1).
    static const std::vector<int32_t>& Levels() { return levels_; }
    static const std::vector<int32_t>& TutorialLevels() { return tutorialLevels_; }
    static const std::vector<int32_t>& SkipAfterLoopLevels() { return skipAfterLoopLevels_; }
    static bool IsTimerEnabled() { return isTimerEnabled_; }
    // Per position of Levels: entry p - 1 belongs to the level at position p.
    static const std::vector<float>& LevelTimers() { return levelTimers_; }
    static bool IsMoveCountEnabled() { return isMoveCountEnabled_; }
    static const std::vector<int32_t>& LevelMoveCounts() { return levelMoveCounts_; }
    static bool IsGoalCountEnabled() { return isGoalCountEnabled_; }
    static const std::vector<int32_t>& LevelGoalCounts() { return levelGoalCounts_; }

    // The per-level values of the level at 0-based position `levelIndex`; a list too short
    // for it gives the built-in default (600 s, 100 moves, 50 goals).
    static float LevelTimerAt(int levelIndex);
    static int32_t LevelMoveCountAt(int levelIndex);
    static int32_t LevelGoalCountAt(int levelIndex);

    // Reads every key and fills every value.
    static void RefreshData();

    // Comma-separated lists; a piece that does not read is dropped.
    static std::vector<int32_t> GetIntArrayFromString(std::string_view stringToParse);
    static std::vector<float> GetFloatArrayFromString(std::string_view stringToParse);
    // "1,2,...,levelAmount".
    static std::string CreateDefaultLevelsString(int levelAmount);
    // defaultValue repeated levelAmount times, joined by commas.
    static std::string CreateDefaultString(std::string_view defaultValue, int levelAmount);

    static constexpr int kDefaultLevelCount = 30;
    static constexpr float kDefaultLevelTimer = 600.0f;
    static constexpr int32_t kDefaultLevelMoveCount = 100;
    static constexpr int32_t kDefaultLevelGoalCount = 50;

private:
    static inline bool isTutorialOn_ = false;
    static inline bool isShowDebugMenu_ = false;
    static inline float loadingSceneDelayTime_ = 0.0f;
    static inline int32_t levelLoopStartLevel_ = 0;
    static inline std::string levelsString;
    static inline std::vector<int32_t> levels_;
    static inline std::string tutorialLevelsString;
    static inline std::vector<int32_t> tutorialLevels_;
    static inline std::string skipAfterLoopLevelsString;
    static inline std::vector<int32_t> skipAfterLoopLevels_;
    static inline bool isTimerEnabled_ = false;
    static inline std::string levelTimersString;
    static inline std::vector<float> levelTimers_;
    static inline bool isMoveCountEnabled_ = false;
    static inline std::string levelMoveCountsString;
    static inline std::vector<int32_t> levelMoveCounts_;
    static inline bool isGoalCountEnabled_ = false;
    static inline std::string levelGoalCountsString;
    static inline std::vector<int32_t> levelGoalCounts_;
};

}  // namespace tandrel::managers
