/*
 * Passes each line through Write, which prints it to standard error if the console settings let it
 * and then hands it to the attached sinks. One process-wide state holds the sinks and the console
 * settings, so they are not tied to a world. LogRecorder is such a sink, attached for as long as
 * it lives.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

#include "engine/core/assert.h"

namespace engine {
namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Warning;
    bool consoleEnabled = true;
};
LogState& State() {
    // Built on first use, so logging works even from another file's static initializer.
    static LogState state;
    return state;
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& st = State();
    // Owns a copy of the text: a string_view need not end in a null, which the %s below relies on.
    LogEntry entry{level, std::string(text)};
    // Compares by declaration order, Info < Warning < Error. The console settings do not filter
    // what sinks receive.
    if (st.consoleEnabled && level >= st.consoleLevel) {
        std::fprintf(stderr, "[%s] %s\n", ToString(level), entry.text.c_str());
    }
    // Copy so a sink may detach itself while being called.
    auto sinks = st.sinks;
    // Sinks run in the order they were attached. One removed during this loop still gets this
    // entry, and one added during it starts with the next.
    for (auto& [id, sink] : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    auto& st = State();
    // Ids count up from 1 and are not reused after removal, so an old id cannot detach a newer
    // sink.
    int id = st.nextId++;
    st.sinks.emplace(id, std::move(sink));
    return id;
}
void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}
void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}
void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

LogRecorder::LogRecorder() {
    // The sink captures this, so the recorder must stay at one address and detach in its
    // destructor.
    sink_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}
LogRecorder::~LogRecorder() {
    Log::RemoveSink(sink_);
}

bool LogRecorder::Contains(std::string_view fragment) const {
    for (auto& e : entries_)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}
bool LogRecorder::Contains(LogLevel level, std::string_view fragment) const {
    for (auto& e : entries_)
        if (e.level == level && e.text.find(fragment) != std::string::npos) return true;
    return false;
}
int LogRecorder::Count(LogLevel level) const {
    int n = 0;
    for (auto& e : entries_) n += e.level == level;
    return n;
}

namespace detail {
// Prints directly instead of through Log, so sinks do not see a failed assertion, then ends the
// process.
void AssertFailed(const char* cond, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, message, cond);
    std::abort();
}
}  // namespace detail

}  // namespace engine
