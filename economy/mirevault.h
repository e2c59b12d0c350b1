// The entry points of the publisher's analytics client: custom and level events with their
// parameter bags, the purchase-ban query and the privacy and settings view. Every call is
// dropped silently while the client is not running.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "economy/params.h"
#include "engine/core/event.h"

namespace tandrel::economy {

class Mirevault {
public:
    static constexpr const char* LEVEL_STARTED = "level_started";
    static constexpr const char* LEVEL_FAILED = "level_failed";
    static constexpr const char* LEVEL_COMPLETED = "level_completed";

    // Raised after each level-completed event; nothing in the game joins it.
    static inline engine::Event<> OnLevelCompleted;

    // A custom event: level id text empty, level time 0.
    static void Event(std::string_view eventName, int32_t level);
    static void Event(std::string_view eventName, int32_t level, const Params& params);
    // Marks the level as the current one (its clock starts), then sends "level_started".
    static void LevelStarted(int32_t level);
    static void LevelStarted(int32_t level, const Params& params);
    // Send the level's end with the time since its LevelStarted.
    static void LevelCompleted(int32_t level);
    static void LevelCompleted(int32_t level, const Params& params);
    static void LevelFailed(int32_t level);
    static void LevelFailed(int32_t level, const Params& params);

    // Asks whether the player is barred from purchases; the answer comes later, through the
    // callback (banned, message).
    static void IsIapBanned(std::function<void(bool, std::string)> callback);
    // Opens the publisher's privacy and settings view.
    static void ShowSettingsView();

private:
    static void Send(std::string_view name, int32_t level, bool levelEvent, const Params* params);
    static void SendLevelStarted(int32_t level, const Params* params);
    static void SendLevelEnd(bool completed, int32_t level, const Params* params);
};

}  // namespace tandrel::economy
