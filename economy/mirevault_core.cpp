/*
 * Keeps analytics events in memory and appends each one as a line to a file. Queue serialises an
 * event, traces it, stores it and then appends the line; the file is opened at the first append
 * and stays open until the destructor. Ban queries and the settings view are not settled inside
 * the call that asks: they are stamped with the frame number, and OnPhase finishes them in a later
 * frame.
 */
#include "economy/mirevault_core.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/prefs/data_folder.h"

namespace tandrel::economy {

namespace {
constexpr const char* kFileName = "analytics.jsonl";

const char* StateName(MirevaultCore::SettingsViewState state) {
    switch (state) {
        case MirevaultCore::SettingsViewState::Loading:
            return "LOADING";
        case MirevaultCore::SettingsViewState::Content:
            return "CONTENT";
        case MirevaultCore::SettingsViewState::Error:
            return "ERROR";
        case MirevaultCore::SettingsViewState::Closed:
            break;
    }
    return "CLOSED";
}

// Offset just past the last newline of the file (0 when it holds none).
off_t EndOfLastWholeLine(int fd, off_t size) {
    // Reads backwards in blocks of up to 4096 bytes, so a file that ends in a whole line costs one
    // read. With 10000 bytes and no newline, the blocks start at 5904, 1808 and 0. For the five
    // bytes "ab\ncd" the newline is at 2, the result is 3, and the caller cuts two bytes.
    char buf[4096];
    off_t end = size;
    while (end > 0) {
        off_t start = end > static_cast<off_t>(sizeof buf) ? end - static_cast<off_t>(sizeof buf) : 0;
        ssize_t n = pread(fd, buf, static_cast<std::size_t>(end - start), start);
        // -1 stands for "unknown", which is distinct from 0, "no whole line"; OpenFile then leaves
        // the file as it is.
        if (n <= 0) return -1;
        for (ssize_t i = n - 1; i >= 0; --i)
            if (buf[i] == '\n') return start + i + 1;
        end = start;
    }
    return 0;
}
}  // namespace

std::string AnalyticsEvent::ToJson() const {
    // An event without a bag gets null here, while an empty bag still gives an object with its
    // four keys.
    return "{\"name\":" + engine::JsonQuote(name) + ",\"level\":" + std::to_string(level) +
           ",\"levelId\":" + engine::JsonQuote(levelId) + ",\"levelTime\":" + engine::JsonNumber(levelTime) +
           ",\"params\":" + (params ? params->ToJson() : std::string("null")) + "}";
}

MirevaultCore::MirevaultCore(engine::World& world) : world_(world) {}

MirevaultCore::~MirevaultCore() {
    if (fd_ >= 0) close(fd_);
}

MirevaultCore* MirevaultCore::Find() {
    if (!engine::World::HasCurrent()) return nullptr;
    return &engine::World::Current().Service<MirevaultCore>();
}

void MirevaultCore::StartLevelClock() {
    // There is one clock for all levels: a new start overwrites the previous one, whichever level
    // it belonged to.
    levelStart_ = world_.RealNow();
}

double MirevaultCore::CurrentLevelTime() const {
    return world_.RealNow() - levelStart_;
}

void MirevaultCore::Queue(AnalyticsEvent event) {
    // Serialised before the event is moved into the list below. The append comes last, so a failed
    // write still leaves the event in memory and in the trace.
    std::string line = event.ToJson();
    engine::Trace::Emit("analytics",
                        {{"name", event.name},
                         {"level", event.level},
                         {"levelId", event.levelId},
                         {"levelTime", event.levelTime},
                         {"params", engine::TraceJson{event.params ? event.params->ToJson() : "null"}}});
    events_.push_back(std::move(event));
    Append(line);
}

bool MirevaultCore::OpenFile() {
    if (fd_ >= 0) return true;
    // A failed open is final for this object, so the error is logged once and not for each event.
    if (fileFailed_) return false;
    path_ = engine::DataFolder() / kFileName;
    // With O_APPEND each write lands at the current end of the file, also after ftruncate has
    // shortened it.
    fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        fileFailed_ = true;
        engine::Log::Error("Analytics: cannot open " + path_.string() + ": " + std::strerror(errno) +
                           "; events are kept in memory only");
        return false;
    }
    // A run that was killed in the middle of a write may have left half a line: cut it off, so
    // the file holds whole lines only.
    struct stat st {};
    if (fstat(fd_, &st) == 0 && st.st_size > 0) {
        // fd_ is write-only, so the search for the last newline needs a second descriptor.
        int rd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        off_t keep = rd >= 0 ? EndOfLastWholeLine(rd, st.st_size) : -1;
        if (rd >= 0) close(rd);
        // When the last line is whole, keep equals the size and nothing is cut; a file without any
        // newline gives 0 and is emptied.
        if (keep >= 0 && keep < st.st_size) {
            if (ftruncate(fd_, keep) == 0)
                engine::Log::Warning("Analytics: removed an unfinished last line from " + path_.string());
        }
    }
    return true;
}

void MirevaultCore::Append(const std::string& json) {
    if (!OpenFile()) return;
    std::string line = json + "\n";
    struct stat st {};
    // The size to cut back to if the write fails halfway; -1 when it cannot be read, and then no
    // cut is tried.
    off_t before = fstat(fd_, &st) == 0 ? st.st_size : -1;
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        // write may take only part of the line: if 60 of 100 bytes went out, the next round sends
        // the remaining 40. An interrupted call is simply repeated.
        ssize_t n = write(fd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            engine::Log::Error("Analytics: cannot write to " + path_.string() + ": " + std::strerror(errno));
            // Take back the part that did reach the file, so no torn line stays behind.
            if (before >= 0 && ftruncate(fd_, before) != 0) {
                engine::Log::Error("Analytics: cannot repair " + path_.string());
            }
            return;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Flushes the line to the storage device before returning, so the caller of Queue waits for
    // the disk at each event.
    fdatasync(fd_);
}

void MirevaultCore::AskIapBanned(std::function<void(bool, std::string)> callback) {
    banQueries_.push_back({world_.GetTime().frameCount, std::move(callback)});
}

void MirevaultCore::OpenSettingsView() {
    // Opening again while the view shows content or an error takes it back to Loading and restarts
    // the wait.
    SetSettingsView(SettingsViewState::Loading);
    settingsViewFrame_ = world_.GetTime().frameCount;
}

void MirevaultCore::SetSettingsView(SettingsViewState state) {
    settingsView_ = state;
    engine::Log::Info(std::string("Settings view: ") + StateName(state));
}

void MirevaultCore::OnPhase(engine::FramePhase phase) {
    if (phase != engine::FramePhase::AfterUpdate) return;
    std::int64_t frame = world_.GetTime().frameCount;
    if (!banQueries_.empty()) {
        // Answers go out after the list is cut, so a callback may ask again.
        std::vector<BanQuery> due;
        for (auto it = banQueries_.begin(); it != banQueries_.end();) {
            // Strictly older: a query made in frame 10 stays in the list during that frame's pass
            // and is taken in frame 11.
            if (it->frame < frame) {
                due.push_back(std::move(*it));
                it = banQueries_.erase(it);
            } else {
                ++it;
            }
        }
        // A client switched off meanwhile never answers.
        if (IsRunning())
            for (auto& q : due) q.callback(false, "not banned");
    }
    if (settingsView_ == SettingsViewState::Loading && settingsViewFrame_ < frame) {
        // The outcome depends on whether the client runs now, not on whether it ran when the view
        // was opened.
        if (IsRunning()) {
            SetSettingsView(SettingsViewState::Content);
        } else {
            SetSettingsView(SettingsViewState::Error);
            engine::Log::Error("Settings Error: the service has switched the client off");
        }
    }
}

}  // namespace tandrel::economy
