// A component that keeps styled log entries on its object, for looking at in a debugger.
#pragma once

#include <vector>

#include "economy/log_style.h"
#include "engine/core/component.h"

namespace tandrel::economy {

class InspectorLogger : public engine::Behaviour {
public:
    std::vector<LogEntry> logs;

    std::vector<LogEntry>& GetLogs() { return logs; }
    void AddLog(LogEntry log) { logs.push_back(std::move(log)); }

    bool WantsUpdates() const override { return false; }
};

}  // namespace tandrel::economy
