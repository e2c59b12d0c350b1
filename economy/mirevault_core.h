// The inside of the publisher's analytics client: it keeps every queued event for whoever
// reads them (tests, the trace) and appends each one as a JSON line to analytics.jsonl in
// the data folder. It also answers the purchase-ban query and runs the privacy and settings
// view. There is no remote service behind it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/params.h"
#include "engine/core/world.h"

namespace tandrel::economy {

// One queued analytics event.
struct AnalyticsEvent {
    std::string name;
    int32_t level = 0;
    std::string levelId;
    double levelTime = 0.0;
    std::optional<Params> params;

    std::string ToJson() const;
};

class MirevaultCore final : public engine::WorldService {
public:
    explicit MirevaultCore(engine::World& world);
    ~MirevaultCore() override;

    // The core of the current world, started on first use; null when no world runs.
    static MirevaultCore* Find();

    // False once the publisher's service has switched the client off: every operation is
    // then dropped without a word.
    bool IsRunning() const { return !switchedOff_; }
    void SetSwitchedOff(bool off) { switchedOff_ = off; }

    // Every event queued so far, oldest first.
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }

    // A level starts being played: its clock starts now.
    void StartLevelClock();
    // Seconds since the current level was recorded (since the start of the run before that).
    double CurrentLevelTime() const;

    void Queue(AnalyticsEvent event);

    // The ban query: answered "not banned" on the next frame.
    void AskIapBanned(std::function<void(bool, std::string)> callback);

    enum class SettingsViewState { Closed, Loading, Content, Error };
    // Opens the privacy and settings view; its content arrives on the next frame.
    void OpenSettingsView();
    SettingsViewState SettingsView() const { return settingsView_; }

    void OnPhase(engine::FramePhase phase) override;

private:
    void Append(const std::string& line);
    bool OpenFile();
    void SetSettingsView(SettingsViewState state);

    engine::World& world_;
    bool switchedOff_ = false;
    std::vector<AnalyticsEvent> events_;
    double levelStart_ = 0.0;
    struct BanQuery {
        std::int64_t frame;
        std::function<void(bool, std::string)> callback;
    };
    std::vector<BanQuery> banQueries_;
    SettingsViewState settingsView_ = SettingsViewState::Closed;
    std::int64_t settingsViewFrame_ = 0;
    int fd_ = -1;
    bool fileFailed_ = false;
    std::filesystem::path path_;
};

}  // namespace tandrel::economy
