// lumbrook: the game in a desktop window (SDL2, OpenGL ES 3).
#include <charconv>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "economy/remote_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/desktop_sdl.h"
#include "engine/prefs/data_folder.h"
#include "scenes/build_table.h"

#if LUMBROOK_HAS_AUDIO_DEVICE
#include "engine/audio/device/openal_backend.h"
#endif

namespace {

// Printed to standard output for --help, and to standard error after a bad option, where it
// follows the line that names the problem.
const char* kUsage = "usage: lumbrook [--data-dir DIR] [--scene N] [--debug] [--quit-after-level-frame]\n";

// Swaps the last component of argv[0] for the runner's name, so "build/lumbrook" gives
// "build/lumbrook-run --scene 0 --seconds 5". A bare "lumbrook" has no parent path and gives a
// bare "lumbrook-run".
std::string RunnerHint(const char* argv0) {
    std::filesystem::path runner = std::filesystem::path(argv0).parent_path() / "lumbrook-run";
    return runner.string() + " --scene 0 --seconds 5";
}

}  // namespace

// Exit codes: 0 after --help or a normal run, 2 for a bad argument or scene index, 1 when there is
// no display or the window will not open. Arguments and the scene index are checked before the
// window opens, so a typing mistake shows no window.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string dataDir;
    int scene = 0;
    bool quitAfterLevelFrame = false;
    bool debug = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (a == "--quit-after-level-frame") {
            quitAfterLevelFrame = true;
            continue;
        }
        if (a == "--debug") {
            debug = true;
            continue;
        }
        // An option that takes a value but stands last on the command line does not enter here; it
        // falls through to the unknown-argument exit below.
        if ((a == "--data-dir" || a == "--scene") && i + 1 < args.size()) {
            const std::string& v = args[++i];
            if (a == "--data-dir") {
                // An empty name would fall back to the default folder without a word.
                if (v.empty()) {
                    std::cerr << "lumbrook: --data-dir: an empty folder name\n" << kUsage;
                    return 2;
                }
                dataDir = v;
            } else {
                // The number must use up the whole word: "3x" stops at the x and is refused, and
                // "-1" parses but fails the sign test. The upper bound has to wait until the build
                // table is set.
                auto r = std::from_chars(v.data(), v.data() + v.size(), scene);
                if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size() || scene < 0) {
                    std::cerr << "lumbrook: --scene: not a build index: " << v << "\n" << kUsage;
                    return 2;
                }
            }
            continue;
        }
        std::cerr << "lumbrook: unknown argument: " << a << "\n" << kUsage;
        return 2;
    }

    // A set SDL_VIDEODRIVER skips this early exit, so a driver that needs no display can still be
    // tried; Open then has the last word.
    if (!engine::platform::DesktopSdlHost::HasDisplay() && !std::getenv("SDL_VIDEODRIVER")) {
        std::cerr << "lumbrook: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                     "to play without a window run: "
                  << RunnerHint(argv[0]) << "\n";
        return 1;
    }
    // Done before the world, the build table and the remote configuration are touched, so a lookup
    // they make already meets the chosen folder.
    if (!dataDir.empty()) engine::SetDataFolder(dataDir);

    engine::World world(std::make_unique<engine::SystemClock>());
    world.SetBuildTable(scenes::BuildTable());
    // The debug tools, as the remote configuration's switch turns them on.
    if (debug) tandrel::economy::RemoteConfig::GetInstance().variables["isShowDebugMenu"] = "true";
    // With 10 scenes in the table, 9 passes and 10 is refused with the range 0..9.
    if (scene >= world.SceneCountInBuildSettings()) {
        std::cerr << "lumbrook: --scene " << scene << " is outside the build table (0.."
                  << world.SceneCountInBuildSettings() - 1 << ")\n";
        return 2;
    }
    engine::platform::DesktopSdlHost host;
    std::string error;
    if (!host.Open({}, error)) {
        std::cerr << "lumbrook: cannot open the game window (" << error
                  << "); to play without a window run: " << RunnerHint(argv[0]) << "\n";
        return 1;
    }
#if LUMBROOK_HAS_AUDIO_DEVICE
    engine::audio::UseDeviceAudio(world);
#else
    engine::Log::Warning("Audio: this build has no sound device backend; sounds are silent");
#endif
    world.LoadSceneImmediate(scene);
    // --quit-after-level-frame (the start-up benchmark): once the first frame of a level is on
    // screen, say so and quit.
    std::function<void()> afterPresent;
    // Without the option afterPresent stays an empty function. The lambda holds world by
    // reference, which is sound because world lives in main until after RunLoop returns.
    if (quitAfterLevelFrame) {
        afterPresent = [&world] {
            // Build indexes 0 and 1 do not count as levels here, so a start at scene 0 keeps
            // running until a scene of index 2 or more is active.
            if (world.ActiveScene().buildIndex < 2) return;
            std::cout << "{\"event\":\"first_level_frame\",\"scene\":" << world.ActiveScene().buildIndex
                      << "}" << std::endl;
            world.RequestQuit();
        };
    }
    engine::platform::RunLoop(host, world, afterPresent);
    return 0;
}
