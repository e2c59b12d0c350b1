// Runs the headless runner in the test's own process, as `lumbrook-run` would (the runner's
// code path: its world, build table, script player and trace), in a scratch folder of its own,
// and keeps the trace events and the closing summary.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "support/temp_dir.h"

namespace testing_support {

// One headless run: its trace events and its closing summary.
struct PlayRun {
    int status = -1;
    std::vector<nlohmann::json> events;
    nlohmann::json summary;
    std::string text;

    std::vector<nlohmann::json> Of(const std::string& event) const {
        std::vector<nlohmann::json> out;
        for (const nlohmann::json& e : events)
            if (e.value("event", "") == event) out.push_back(e);
        return out;
    }
    int Count(const std::string& event, const std::string& bus) const {
        int n = 0;
        for (const nlohmann::json& e : Of(event))
            if (e.value("bus", "") == bus) ++n;
        return n;
    }
};

// Runs with `args` (--trace is added).
inline PlayRun RunRunner(std::vector<std::string> args) {
    args.push_back("--trace");
    std::string error;
    auto options = app::ParseRunnerArgs(args, error);
    PlayRun run;
    if (!options) {
        ADD_FAILURE() << error;
        return run;
    }
    std::ostringstream out, err;
    run.status = app::RunHeadless(*options, out, err);
    run.text = out.str() + err.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded()) continue;
        if (j.contains("event"))
            run.events.push_back(j);
        else
            run.summary = j;
    }
    return run;
}

}  // namespace testing_support
