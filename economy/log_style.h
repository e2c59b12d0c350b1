// How a log line looks: colour, weight, slant, size and underline, written as rich-text markup
// around the message; the preset looks; and a message kept with its look.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/math.h"

namespace tandrel::economy {

struct LogStyle {
    engine::Color color;
    bool bold = false;
    bool italic = false;
    int32_t size = 0;  // text size; 0 or less leaves the size alone
    bool underline = false;
};

namespace LogStyles {
inline constexpr LogStyle Positive{{0.2f, 1, 0.2f, 1}, true, false, 14, false};
inline constexpr LogStyle Negative{{1, 0.2f, 0.2f, 1}, true, true, 14, false};
inline constexpr LogStyle Info{{0.6f, 0.6f, 1, 1}, false, true, 12, false};
inline constexpr LogStyle Positive2{{0.2f, 0.6f, 1, 1}, true, false, 14, false};
inline constexpr LogStyle Negative2{{1, 0.4f, 0.2f, 1}, true, true, 14, false};
inline constexpr LogStyle Info2{{0, 1, 0.5f, 1}, false, true, 12, false};
inline constexpr LogStyle Positive3{{0.9f, 0.8f, 0, 1}, true, false, 12, false};
inline constexpr LogStyle Negative3{{0.9f, 0.2f, 0.4f, 1}, true, true, 12, false};
inline constexpr LogStyle Info3{{0.2f, 0.8f, 1, 1}, false, true, 12, false};
}  // namespace LogStyles

struct LogEntry {
    std::string message;
    engine::Color color;
    bool bold = false;
    bool italic = false;
    int32_t size = 0;
    bool underline = false;
};

}  // namespace tandrel::economy
