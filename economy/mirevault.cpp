/*
 * Turns the static entry points into AnalyticsEvent records and hands them to the current world's
 * MirevaultCore. The overloads without a parameter bag pass a null pointer down, so both forms
 * share one private sender, and such an event carries no params at all rather than an empty bag. A
 * level's end relies on an earlier LevelStarted, because its time is read from the clock which
 * that call sets in the core.
 */
#include "economy/mirevault.h"

#include "economy/mirevault_core.h"
#include "engine/core/log.h"

namespace tandrel::economy {

namespace {
// Null both when no world is current and when the client is switched off, so callers need a single
// test.
MirevaultCore* Running() {
    MirevaultCore* core = MirevaultCore::Find();
    return core && core->IsRunning() ? core : nullptr;
}

AnalyticsEvent MakeEvent(std::string_view name, int32_t level, const Params* params) {
    AnalyticsEvent e;
    e.name = std::string(name);
    e.level = level;
    // The bag is copied, so the caller may change or destroy its Params after the call.
    if (params) e.params = *params;
    return e;
}
}  // namespace

void Mirevault::Event(std::string_view eventName, int32_t level) {
    Send(eventName, level, false, nullptr);
}
void Mirevault::Event(std::string_view eventName, int32_t level, const Params& params) {
    Send(eventName, level, false, &params);
}

void Mirevault::LevelStarted(int32_t level) {
    SendLevelStarted(level, nullptr);
}
void Mirevault::LevelStarted(int32_t level, const Params& params) {
    SendLevelStarted(level, &params);
}
void Mirevault::LevelCompleted(int32_t level) {
    SendLevelEnd(true, level, nullptr);
}
void Mirevault::LevelCompleted(int32_t level, const Params& params) {
    SendLevelEnd(true, level, &params);
}
void Mirevault::LevelFailed(int32_t level) {
    SendLevelEnd(false, level, nullptr);
}
void Mirevault::LevelFailed(int32_t level, const Params& params) {
    SendLevelEnd(false, level, &params);
}

void Mirevault::Send(std::string_view name, int32_t level, bool levelEvent, const Params* params) {
    MirevaultCore* core = Running();
    if (!core) return;
    AnalyticsEvent e = MakeEvent(name, level, params);
    if (levelEvent) {
        e.levelId = std::to_string(level);
        e.levelTime = core->CurrentLevelTime();
    }
    core->Queue(std::move(e));
}

void Mirevault::SendLevelStarted(int32_t level, const Params* params) {
    MirevaultCore* core = Running();
    if (!core) return;
    core->StartLevelClock();
    AnalyticsEvent e = MakeEvent(LEVEL_STARTED, level, params);
    e.levelId = std::to_string(level);
    core->Queue(std::move(e));
}

void Mirevault::SendLevelEnd(bool completed, int32_t level, const Params* params) {
    // Tested here as well as in Send, so listeners are not told of a completion whose event was
    // dropped.
    if (!Running()) return;
    Send(completed ? LEVEL_COMPLETED : LEVEL_FAILED, level, true, params);
    if (completed && OnLevelCompleted.HasListeners()) OnLevelCompleted.Invoke();
}

void Mirevault::IsIapBanned(std::function<void(bool, std::string)> callback) {
    MirevaultCore* core = Running();
    if (!core) return;
    // Reached only while the client runs; when it is off, an empty callback is dropped without
    // this error.
    if (!callback) {
        engine::Log::Error("IsIapBanned callback cannot be null!");
        return;
    }
    core->AskIapBanned(std::move(callback));
}

void Mirevault::ShowSettingsView() {
    if (MirevaultCore* core = Running()) core->OpenSettingsView();
}

}  // namespace tandrel::economy
