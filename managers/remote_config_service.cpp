/*
 * RefreshData reads every key, keeps the text of each list beside its parsed form and repairs what
 * level progression rests on: an unusable level list gives way to the default one, and the loop
 * start is clamped into the list. The list texts go through ParseList, the defaults included. The
 * per-level getters look up one position and fall back to a constant, so a short list leads to a
 * warning and default values. All state is static; until RefreshData has run the lists are empty
 * and those getters return their defaults.
 */
#include "managers/remote_config_service.h"

#include <algorithm>

#include "economy/remote_config.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tandrel::managers {

namespace {
// Cuts the text at each comma and keeps the pieces for which `read` returns a value. Dropped
// pieces leave no gap: if `read` refuses the x in "1,x,3", the result is {1, 3} and the 3 sits at
// index 1.
template <class T, class Read>
std::vector<T> ParseList(std::string_view text, Read read) {
    std::vector<T> out;
    // Without this, an empty text would still pass one empty piece to `read`.
    if (text.empty()) return out;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        if (auto v = read(piece)) out.push_back(*v);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

// Measures against the parsed level list, so that list must be final before the call. With 12
// entries for 30 levels it names the levels after position 12. `fallback` is only text for the
// message and must match the constant the getter uses.
void WarnIfShort(const char* key, std::size_t entries, const char* fallback) {
    std::size_t levels = RemoteConfigService::Levels().size();
    if (entries >= levels) return;
    engine::Log::Warning("Remote configuration: \"" + std::string(key) + "\" has " + std::to_string(entries) +
                         " entries for " + std::to_string(levels) + " levels; the levels after position " +
                         std::to_string(entries) + " use " + fallback);
}

// A level is playable when the build table has its scene (build index = level + 1, after the
// boot and loading scenes).
bool HasPlayableLevel(const std::vector<int32_t>& levels) {
    const int sceneCount = engine::SceneManager::sceneCountInBuildSettings();
    return std::any_of(levels.begin(), levels.end(), [&](int32_t level) {
        // Added in 64 bits, since the largest int32_t level plus 1 would overflow.
        const int64_t index = static_cast<int64_t>(level) + 1;
        // Level 1 gives index 2, the first one allowed. With 32 scenes in the build table, levels
        // 1 to 30 pass and level 31, at index 32, does not.
        return index >= 2 && index < sceneCount;
    });
}

// In a list of three entries index 2 gives the last one, while 3 and -1 both give the fallback.
template <class T>
T EntryOr(const std::vector<T>& list, int index, T fallback) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : fallback;
}
}  // namespace

std::vector<int32_t> RemoteConfigService::GetIntArrayFromString(std::string_view stringToParse) {
    return ParseList<int32_t>(stringToParse, [](std::string_view p) { return economy::ReadWholeNumber(p); });
}

std::vector<float> RemoteConfigService::GetFloatArrayFromString(std::string_view stringToParse) {
    return ParseList<float>(stringToParse, [](std::string_view p) { return economy::ReadRealNumber(p); });
}

std::string RemoteConfigService::CreateDefaultLevelsString(int levelAmount) {
    std::string out;
    // An amount of 0 or less gives an empty text.
    for (int i = 1; i <= levelAmount; ++i) {
        if (i > 1) out += ',';
        out += std::to_string(i);
    }
    return out;
}

std::string RemoteConfigService::CreateDefaultString(std::string_view defaultValue, int levelAmount) {
    std::string out;
    for (int i = 0; i < levelAmount; ++i) {
        if (i > 0) out += ',';
        out += defaultValue;
    }
    return out;
}

float RemoteConfigService::LevelTimerAt(int levelIndex) {
    return EntryOr(levelTimers_, levelIndex, kDefaultLevelTimer);
}
int32_t RemoteConfigService::LevelMoveCountAt(int levelIndex) {
    return EntryOr(levelMoveCounts_, levelIndex, kDefaultLevelMoveCount);
}
int32_t RemoteConfigService::LevelGoalCountAt(int levelIndex) {
    return EntryOr(levelGoalCounts_, levelIndex, kDefaultLevelGoalCount);
}

// The level list is settled first, because the loop start and the length warnings are measured
// against it.
void RemoteConfigService::RefreshData() {
    auto& config = economy::RemoteConfig::GetInstance();
    isShowDebugMenu_ = config.GetBool("isShowDebugMenu", false);
    isTutorialOn_ = config.GetBool("isTutorialOn", true);
    loadingSceneDelayTime_ = config.GetFloat("loadingSceneDelayTime", 1.5f);
    levelLoopStartLevel_ = config.GetInt("levelLoopStartLevel", 1);

    levelsString = config.Get("levels", CreateDefaultLevelsString(kDefaultLevelCount));
    tutorialLevelsString = config.Get("tutorialLevels", "1");
    skipAfterLoopLevelsString = config.Get("skipAfterLoopLevels", "");
    levels_ = GetIntArrayFromString(levelsString);
    tutorialLevels_ = GetIntArrayFromString(tutorialLevelsString);
    skipAfterLoopLevels_ = GetIntArrayFromString(skipAfterLoopLevelsString);

    // Progression needs at least one level it can play and a loop start inside the list.
    const std::string defaultLevels = CreateDefaultLevelsString(kDefaultLevelCount);
    // Also true for a text in which every piece was dropped.
    if (levels_.empty()) {
        engine::Log::Error("Remote configuration: \"levels\" (\"" + levelsString +
                           "\") holds no level number; the default levels 1 to 30 are played");
        // Replaced only after the message above has printed the rejected text; text and list
        // change together.
        levelsString = defaultLevels;
        levels_ = GetIntArrayFromString(levelsString);
    } else if (!HasPlayableLevel(levels_) && HasPlayableLevel(GetIntArrayFromString(defaultLevels))) {
        // One playable level is enough to keep the configured list. It is also kept when the
        // default list has no playable level either, since the exchange would gain nothing.
        engine::Log::Error("Remote configuration: \"levels\" (\"" + levelsString +
                           "\") names no level the game has; the default levels 1 to 30 are played");
        levelsString = defaultLevels;
        levels_ = GetIntArrayFromString(levelsString);
    }
    // The list has at least one entry by now, so the range 1 to count is valid for the clamp. With
    // 30 levels a loop start of 0 becomes 1 and 45 becomes 30.
    const int32_t count = static_cast<int32_t>(levels_.size());
    if (levelLoopStartLevel_ < 1 || levelLoopStartLevel_ > count) {
        int32_t clamped = std::clamp(levelLoopStartLevel_, 1, count);
        engine::Log::Error("Remote configuration: \"levelLoopStartLevel\" " +
                           std::to_string(levelLoopStartLevel_) + " is outside the level list (1 to " +
                           std::to_string(count) + "); " + std::to_string(clamped) + " is used");
        levelLoopStartLevel_ = clamped;
    }

    isTimerEnabled_ = config.GetBool("isTimerEnabled", true);
    levelTimersString = config.Get("levelTimers", CreateDefaultString("600", kDefaultLevelCount));
    levelTimers_ = GetFloatArrayFromString(levelTimersString);

    isMoveCountEnabled_ = config.GetBool("isMoveCountEnabled", false);
    levelMoveCountsString = config.Get("levelMoveCounts", CreateDefaultString("100", kDefaultLevelCount));
    levelMoveCounts_ = GetIntArrayFromString(levelMoveCountsString);

    isGoalCountEnabled_ = config.GetBool("isGoalCountEnabled", false);
    levelGoalCountsString = config.Get("levelGoalCounts", CreateDefaultString("50", kDefaultLevelCount));
    levelGoalCounts_ = GetIntArrayFromString(levelGoalCountsString);

    // The built-in texts hold 30 entries, so a remote list of 40 levels without per-level keys
    // brings all three warnings, whether or not the limits are switched on.
    WarnIfShort("levelTimers", levelTimers_.size(), "600 s");
    WarnIfShort("levelMoveCounts", levelMoveCounts_.size(), "100 moves");
    WarnIfShort("levelGoalCounts", levelGoalCounts_.size(), "50 goals");
}

}  // namespace tandrel::managers
