/*
 * Builds one JSON object per event and hands it to a single process-wide sink. Emit writes the
 * event name, then frame and time when a world exists, then the caller's fields in order. Strings
 * pass through JsonQuote, which escapes them and repairs bad UTF-8, and doubles through
 * JsonNumber.
 */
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

namespace {
// The length of the well-formed UTF-8 sequence at the start of `s` (no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0 when its bytes are not one.
std::size_t Utf8SequenceLength(std::string_view s) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Reads the first byte unchecked, so `s` must not be empty.
    const unsigned char c = at(0);
    std::size_t length = 0;
    // Only the second byte ever has a narrower range than 80 to BF, and the lead byte decides it:
    // E0 and F0 raise the lower end to bar overlong forms, ED lowers the upper end to bar
    // surrogates, and F4 lowers it to stop at U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size test must come first, since it keeps at(1) and the loop below inside the text.
    if (s.size() < length || at(1) < low || at(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((at(i) & 0xC0) != 0x80) return 0;
    return length;
}
}  // namespace

std::string JsonQuote(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // Text echoed from a file may be any bytes: each one that is not UTF-8 becomes U+FFFD,
            // so every line stays valid JSON and valid UTF-8.
            const std::size_t length = Utf8SequenceLength(text.substr(i));
            if (length == 0) {
                out += "\\ufffd";
                // Skips a single byte, so valid text after a broken sequence survives: E2 82 41
                // becomes two U+FFFD and then the letter A.
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        ++i;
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
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(v)) return "null";
    // Whole values print without a fraction or exponent, 3.0 as 3. The bound also keeps the cast
    // within long long.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    auto res = compat::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating null, so the end comes from res.ptr.
    return std::string(buf, res.ptr);
}

void Trace::Emit(std::string_view event, std::initializer_list<TraceField> fields) {
    auto& sink = TheSink();
    // With no sink nothing is formatted, though the caller has already built the fields.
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
        // TraceJson text goes in unquoted and unchecked, so its caller must supply valid JSON
        // without line breaks. The last branch takes the one type left, double.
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
    // The line carries no newline; the sink adds one if it needs it.
    sink(line);
}

}  // namespace engine
