// lumbrook-run: the game without a window, for tests, benchmarks and scripted play.
#include <iostream>

#include "app/runner.h"
#ifdef LUMBROOK_HAS_PLATFORM
#include "app/screenshot.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (auto& a : args) {
        if (a == "--help" || a == "-h") {
            std::cout << app::RunnerUsage();
            return 0;
        }
    }
    std::string error;
    auto options = app::ParseRunnerArgs(args, error);
    if (!options) {
        std::cerr << "lumbrook-run: " << error << "\n" << app::RunnerUsage();
        return 2;
    }
#ifdef LUMBROOK_HAS_PLATFORM
    // The renderer is only touched when a screenshot is asked for.
    options->takeScreenshot = &app::TakeOffscreenScreenshot;
#endif
    return app::RunHeadless(*options, std::cout, std::cerr);
}
