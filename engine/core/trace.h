// Trace: one JSON line per game event worth seeing (scene loaded, state changes, analytics,
// haptics, log lines). Off unless a sink is attached (the runner's --trace).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A value that is already JSON text (an object or array built by the caller).
struct TraceJson {
    std::string text;
};

struct TraceField {
    std::string key;
    std::variant<long long, double, std::string, bool, TraceJson> value;
    TraceField(std::string k, int v) : key(std::move(k)), value(static_cast<long long>(v)) {}
    TraceField(std::string k, long v) : key(std::move(k)), value(static_cast<long long>(v)) {}
    TraceField(std::string k, long long v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, double v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, float v) : key(std::move(k)), value(static_cast<double>(v)) {}
    TraceField(std::string k, bool v) : key(std::move(k)), value(v) {}
    TraceField(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
    TraceField(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
    TraceField(std::string k, std::string_view v) : key(std::move(k)), value(std::string(v)) {}
    TraceField(std::string k, TraceJson v) : key(std::move(k)), value(std::move(v)) {}
};

class Trace {
public:
    using Sink = std::function<void(const std::string& jsonLine)>;
    static void SetSink(Sink sink);
    static bool Enabled();
    // Writes {"event":<event>,"frame":N,"time":T,<fields...>} to the sink, if any.
    static void Emit(std::string_view event, std::initializer_list<TraceField> fields = {});
};

// JSON text helpers shared by the trace, the runner and the analytics file.
std::string JsonQuote(std::string_view text);
std::string JsonNumber(double v);

}  // namespace engine
