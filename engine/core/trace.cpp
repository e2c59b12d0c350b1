#include "engine/core/trace.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/charconv_compat.h"
#include "engine/core/world.h"

namespace engine {
namespace {
Trace::Sink& TheSink() {
    static Trace::Sink sink;
    return sink;
}
}  // namespace

void Trace::SetSink(Sink sink) {
    TheSink() = std::move(sink);
}
bool Trace::Enabled() {
    return static_cast<bool>(TheSink());
}

std::string JsonQuote(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(double v) {
    if (!std::isfinite(v)) return "null";
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    auto res = compat::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

void Trace::Emit(std::string_view event, std::initializer_list<TraceField> fields) {
    auto& sink = TheSink();
    if (!sink) return;
    std::string line = "{\"event\":" + JsonQuote(event);
    if (World::HasCurrent()) {
        auto& t = World::Current().GetTime();
        line += ",\"frame\":" + std::to_string(t.frameCount) + ",\"time\":" + JsonNumber(t.time);
    }
    for (auto& f : fields) {
        // Appended piece by piece: `"," + string&&` trips a false -Wrestrict in GCC 12 release builds.
        line += ',';
        line += JsonQuote(f.key);
        line += ':';
        std::visit(
            [&](auto&& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>)
                    line += JsonQuote(v);
                else if constexpr (std::is_same_v<V, TraceJson>)
                    line += v.text;
                else if constexpr (std::is_same_v<V, bool>)
                    line += v ? "true" : "false";
                else if constexpr (std::is_same_v<V, long long>)
                    line += std::to_string(v);
                else
                    line += JsonNumber(v);
            },
            f.value);
    }
    line += "}";
    sink(line);
}

}  // namespace engine
