// The headless runner: no window, a stepped clock, a JSON summary at the end. Every
// end-to-end test and benchmark goes through RunHeadless.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// Draws the world offscreen into a PNG file; false with a reason when it cannot.
using ScreenshotFunction = bool (*)(engine::World& world, const std::string& path, std::string& error);

struct RunnerOptions {
    std::string dataDir;       // empty: the default data folder
    std::string remoteConfig;  // empty: remote_config.json in the data folder, when present
    int scene = 0;             // build index to start from
    int level = -1;            // a level identifier to play (its scene is level + 1); -1: none
    std::string levelFile;     // a level file to play by itself
    std::string script;        // a play script (app/play_script.h)
    double seconds = -1;       // run length in simulated seconds (-1: use frames)
    long frames = -1;          // run length in frames (-1: use seconds; both unset: 1 frame)
    double dt = 1.0 / 60.0;    // simulated frame time
    std::uint64_t seed = 1;
    bool trace = false;
    bool debug = false;             // the debug tools on, as the remote configuration's switch turns them on
    std::string screenshot;         // a PNG file to draw the last frame into (needs a renderer)
    int width = 540, height = 960;  // the screen's size in pixels (the picture's too)
    // How to take the screenshot; the runner's main sets it when the build has a renderer.
    ScreenshotFunction takeScreenshot = nullptr;
};

// Parses the command line; on a bad argument returns nothing and fills `error`.
std::optional<RunnerOptions> ParseRunnerArgs(const std::vector<std::string>& args, std::string& error);

// Runs the game headless; writes trace lines and the closing JSON line to `out`. With a script
// and no run length, the run ends once the level is won or lost (1.5 s later, so the game can
// answer it) or 60 s after the script's last command. Returns the exit status (0; 1 when the
// script failed: a press that met something else, a wait-for that timed out, an expect that did
// not hold; 2 when the run itself failed; 3 when the screenshot could not be taken; with a
// message on `err`).
int RunHeadless(const RunnerOptions& options, std::ostream& out, std::ostream& err);

std::string RunnerUsage();

// The run plays on the player's own save: the game from the boot scene, with no script and no
// --data-dir. Every other run gets a fresh temporary data folder, removed at its end.
bool UsesPlayersSave(const RunnerOptions& options);

}  // namespace app
