// Styled log lines: the message wrapped in colour, bold, italic, size and underline markup,
// tagged with the object it is about and, when asked, the time since start.
#pragma once

#include <string>

#include "economy/log_style.h"
#include "engine/core/component.h"

namespace tandrel::economy {

class DebugCustomizer {
public:
    static void Log(const engine::Component* obj, std::string message, const LogStyle& style,
                    bool willLogToConsole, bool willPrintTime);
    static void LogWarning(const engine::Component* obj, std::string message, const LogStyle& style,
                           bool willLogToConsole);
    static void LogError(const engine::Component* obj, std::string message, const LogStyle& style,
                         bool willLogToConsole);
    static std::string StyleMessage(const std::string& message, const LogStyle& style);
    // Kept for callers that hand entries to an inspector; it does nothing.
    static void LogToInspector(const engine::Component* obj, const LogEntry& logEntry);
};

}  // namespace tandrel::economy
