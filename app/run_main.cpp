// lumbrook-run: the game without a window, for tests, benchmarks and scripted play.
#include <iostream>

#include "app/runner.h"
#ifdef LUMBROOK_SCREENSHOT_MODULE
#include <dlfcn.h>

#include <filesystem>

#include "app/screenshot.h"

namespace {

bool g_moduleLoaded = false;

// Loads the screenshot module from the runner's folder on the first screenshot.
bool TakeScreenshot(engine::World& world, const std::string& path, std::string& error) {
    static decltype(&LumbrookTakeOffscreenScreenshot) take = nullptr;
    static std::string loadError;
    if (!take && loadError.empty()) {
        std::error_code ec;
        auto module =
            std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / LUMBROOK_SCREENSHOT_MODULE;
        void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle) take = reinterpret_cast<decltype(take)>(dlsym(handle, "LumbrookTakeOffscreenScreenshot"));
        if (!take) {
            const char* why = dlerror();
            loadError = "cannot load " + module.string() + (why ? std::string(": ") + why : std::string());
        }
        g_moduleLoaded = handle != nullptr;
    }
    if (!take) {
        error = loadError;
        return false;
    }
    return take(world, path, error);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// As in the game: once the GL driver has run in the process, the leak check at exit is left out.
extern "C" int __lsan_is_turned_off() {
    return g_moduleLoaded ? 1 : 0;
}
#endif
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
#ifdef LUMBROOK_SCREENSHOT_MODULE
    // The renderer is only loaded when a screenshot is asked for.
    options->takeScreenshot = &TakeScreenshot;
#endif
    return app::RunHeadless(*options, std::cout, std::cerr);
}
