/*
 * Turns a command line into RunnerOptions and plays the game from them in stepped frames.
 * ParseRunnerArgs judges the form of the arguments; whether files load and scenes exist is settled
 * in RunHeadless. There, status doubles as a gate: a failed setup stage sets it to 2, the later
 * stages are skipped, and control still reaches the resets at the end. Those resets matter because
 * the data folder, the configuration source, the sinks and LevelManager's single level are
 * process-wide and would otherwise leak into the next run. In the frame loop the script acts
 * before the step and PlayWatch looks after it.
 */
#include "app/runner.h"

#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <type_traits>

#include "app/play_script.h"
#include "app/play_watch.h"
#include "economy/remote_config.h"
#include "engine/core/charconv_compat.h"
#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/core/trace.h"
#include "engine/prefs/data_folder.h"
#include "managers/level_manager.h"
#include "scenes/build_table.h"
#include "scenes/level_file.h"
#include "scenes/level_scene.h"

namespace app {

namespace {
// A number in [lo, hi], the whole text read; checked before anything converts it further.
template <class N>
bool ParseNumber(const std::string& s, N& out, N lo, N hi) {
    // out is written only on success, so a refused value leaves the option at its default.
    // Trailing characters make r.ptr stop short of e, which refuses "12x", and a value too big for
    // N comes back as an error in r.ec.
    const char* b = s.data();
    const char* e = b + s.size();
    N v{};
    auto r = engine::compat::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e || s.empty()) return false;
    // Floating-point text may spell inf or nan. A nan would slip through the range test below,
    // since both of its comparisons are false.
    if constexpr (std::is_floating_point_v<N>)
        if (!std::isfinite(v)) return false;
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// Longest run and finest frame: every frame count the runner works out (at most 1e9) fits.
constexpr double kMaxSeconds = 100000.0;
// Equals kMaxSeconds / kMinDt, so --seconds and --frames share one ceiling. It fits a 32-bit long
// (up to 2147483647) with room for the at most 600000 frames of tail added in RunHeadless.
constexpr long kMaxFrames = 1000000000L;
constexpr double kMinDt = 0.0001;

// A fresh folder in the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    // mkdtemp replaces the X's in place, so the pattern must be a writable string. When it fails
    // path_ stays empty, which is how RunHeadless learns that there is no folder.
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumbrook-run-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    // The error_code overload reports a failed removal through ec instead of throwing out of the
    // destructor.
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the folder while the other object still names it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
}  // namespace

std::string RunnerUsage() {
    return "usage: lumbrook-run [--data-dir DIR] [--remote-config FILE] [--scene N | --level N | "
           "--level-file FILE]\n"
           "                    [--script FILE] [--seconds S | --frames N] [--dt SECONDS] [--seed N] "
           "[--trace] [--debug]\n"
           "                    [--screenshot FILE.png] [--size WIDTHxHEIGHT]\n";
}

// Scene 0 is also the default, so an explicit --scene 0 still counts as the game itself, while
// --scene 1 does not. Run length, seed and screenshot have no say here.
bool UsesPlayersSave(const RunnerOptions& o) {
    return o.dataDir.empty() && o.scene == 0 && o.level < 0 && o.levelFile.empty() && o.script.empty();
}

std::optional<RunnerOptions> ParseRunnerArgs(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    // Holds the argument names seen so far. Values are stepped over by value() and never land
    // here, so the checks with was() cannot mistake a file name for an option.
    std::vector<std::string> given;
    auto was = [&](const char* name) { return std::find(given.begin(), given.end(), name) != given.end(); };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument, whatever it looks like, and moves i past it: in "--script
        // --trace" the script's name is "--trace" and tracing stays off.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        // Gives back nullopt so that a branch can report and leave in one return statement.
        auto refuse = [&](const std::string& what) {
            error = a + ": " + what;
            return std::nullopt;
        };
        if (a.rfind("--", 0) == 0 && was(a.c_str())) return refuse("given twice");
        given.push_back(a);
        std::string v;
        if (a == "--trace") {
            o.trace = true;
        } else if (a == "--debug") {
            o.debug = true;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) return refuse("an empty file name");
            o.screenshot = v;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2"
            // for the height, which ParseNumber refuses.
            const std::size_t x = v.find('x');
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width, 16, 8192) ||
                !ParseNumber(v.substr(x + 1), o.height, 16, 8192)) {
                error = "--size: not a screen size WIDTHxHEIGHT (16 to 8192 pixels each): " + v;
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) return refuse("an empty folder name");
            o.dataDir = v;
        } else if (a == "--remote-config") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) return refuse("an empty file name");
            o.remoteConfig = v;
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            // The upper bound only keeps later index arithmetic within int. Whether the scene
            // exists is checked in RunHeadless, once the build table is there.
            if (!ParseNumber(v, o.scene, 0, 1000000)) return refuse("not a build index: " + v);
        } else if (a == "--level") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.level, 1, 1000000))
                return refuse("not a level identifier (1 or more): " + v);
        } else if (a == "--level-file") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) return refuse("an empty file name");
            o.levelFile = v;
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) return refuse("an empty file name");
            o.script = v;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            // Zero is a valid length and gives a run of no frames; the default of -1 is what marks
            // the option as not given.
            if (!ParseNumber(v, o.seconds, 0.0, kMaxSeconds))
                return refuse("not a number of seconds from 0 to 100000: " + v);
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.frames, 0L, kMaxFrames))
                return refuse("not a number of frames from 0 to 1000000000: " + v);
        } else if (a == "--dt") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.dt, kMinDt, 1.0))
                return refuse("frame time must be a number of seconds from 0.0001 to 1: " + v);
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, o.seed, std::uint64_t{0}, UINT64_MAX))
                return refuse("not a whole number: " + v);
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    // One way to say what is played, and one run length.
    const char* starts[] = {"--scene", "--level", "--level-file"};
    // The message names the two in the order of starts, not of the command line: "--level 3
    // --scene 2" reports "--scene and --level".
    const char* first = nullptr;
    for (const char* s : starts) {
        if (!was(s)) continue;
        if (first) {
            error = std::string(first) + " and " + s + " cannot be given together";
            return std::nullopt;
        }
        first = s;
    }
    if (was("--seconds") && was("--frames")) {
        error = "--seconds and --frames cannot be given together";
        return std::nullopt;
    }
    return o;
}

int RunHeadless(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
    // Nothing process-wide has been changed yet, so this check may return directly. From
    // SetSourceFile on, a failure has to go through status to reach the resets.
    if (!options.remoteConfig.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(options.remoteConfig, ec)) {
            err << "lumbrook-run: --remote-config " << options.remoteConfig << ": no such file\n";
            return 2;
        }
    }
    // A malformed file is the game's business: it logs it and plays on the defaults.
    tandrel::economy::RemoteConfig::SetSourceFile(options.remoteConfig);
    // Seeded before the world and its scene are built, so that what they draw from engine::Random
    // starts from this seed too.
    engine::Random::Seed(options.seed);
    int logSink = -1;
    if (options.trace) {
        logSink = engine::Log::AddSink([](const engine::LogEntry& e) {
            engine::Trace::Emit("log", {{"level", engine::ToString(e.level)}, {"text", e.text}});
        });
    }

    // Only the game itself (from the boot scene, no script) plays on the player's save; any
    // other run gets a fresh folder of its own unless one is given.
    std::optional<ScratchFolder> scratch;
    // Set before the world exists. With neither branch taken, the data folder is left as it was.
    if (!options.dataDir.empty()) {
        engine::SetDataFolder(options.dataDir);
    } else if (!UsesPlayersSave(options)) {
        scratch.emplace();
        engine::SetDataFolder(scratch->path());
    }
    int status = 0;
    // An empty path means that mkdtemp failed. The run stops rather than play without a folder of
    // its own.
    if (scratch && scratch->path().empty()) {
        err << "lumbrook-run: cannot make a temporary data folder\n";
        status = 2;
    }
    std::optional<std::vector<PlayCommand>> commands;
    if (status == 0 && !options.script.empty()) {
        std::string error;
        commands = LoadPlayScript(options.script, error);
        if (!commands) {
            err << "lumbrook-run: --script " << error << "\n";
            status = 2;
        }
    }
    // Loaded here only to report a bad file before a world is made. The result is dropped, and
    // LevelSceneBuilder gets the file's name again below.
    if (status == 0 && !options.levelFile.empty()) {
        scenes::LevelLoadResult loaded = scenes::LoadLevelFile(options.levelFile);
        if (!loaded) {
            err << "lumbrook-run: --level-file " << loaded.error << "\n";
            status = 2;
        }
    }
    if (status == 0) {
        // The world lives in this block, so it is gone before the settings below are reset and
        // before scratch removes the data folder.
        engine::World world;
        engine::Screen::SetSize(options.width, options.height);
        if (options.debug)
            tandrel::economy::RemoteConfig::GetInstance().variables["isShowDebugMenu"] = "true";
        auto table = scenes::BuildTable();
        int scene = options.scene;
        // The file's scene goes at the end of the table, so the shipped scenes keep their indices.
        // Level identifiers sit one below their build index: --level 30 starts scene 31.
        if (!options.levelFile.empty()) {
            table.push_back({"Level file", scenes::LevelSceneBuilder(options.levelFile)});
            scene = static_cast<int>(table.size()) - 1;
        } else if (options.level > 0) {
            scene = options.level + 1;
        }
        world.SetBuildTable(std::move(table));
        // A level scene, however it is named, is played by itself.
        if (scene >= 2 && scene < world.SceneCountInBuildSettings())
            tandrel::managers::LevelManager::PlayByItself(tandrel::managers::LevelManager::SingleLevel{
                options.levelFile.empty() ? scene - 1 : 0, scene});
        // The first two scenes are not levels, hence the 2 taken off: in a table of 32 scenes
        // --level 31 asks for scene 32 and is told levels 1..30.
        if (scene >= world.SceneCountInBuildSettings()) {
            if (options.level > 0)
                err << "lumbrook-run: --level " << options.level << " has no scene (levels 1.."
                    << world.SceneCountInBuildSettings() - 2 << ")\n";
            else
                err << "lumbrook-run: --scene " << scene << " is outside the build table (0.."
                    << world.SceneCountInBuildSettings() - 1 << ")\n";
            status = 2;
        } else {
            // Connected before the first load, so the starting scene is reported as well.
            auto conn = world.sceneLoaded.Connect([](const engine::Scene& s) {
                engine::Trace::Emit("scene_loaded", {{"index", s.buildIndex}, {"name", s.name}});
            });
            PlayWatch watch;
            std::optional<ScriptPlayer> player;
            if (commands) {
                // The lookup holds references to watch and world, so both are declared before
                // player and outlive it.
                player.emplace(std::move(*commands), [&watch, &world](const std::string& field) {
                    if (field == "scene") return std::to_string(world.ActiveScene().buildIndex);
                    if (field == "sceneName") return world.ActiveScene().name;
                    return watch.Field(field);
                });
            }
            // The script's wait-for reads the trace too.
            if (options.trace || player) {
                // The player gets each line even without --trace; only the printing depends on the
                // option.
                engine::Trace::SetSink([&out, &player, trace = options.trace](const std::string& line) {
                    if (trace) out << line << "\n";
                    if (player) player->OnTrace(line);
                });
            }
            world.LoadSceneImmediate(scene);
            long frames = options.frames;
            // Only a script with no run length runs until the level is decided. Otherwise the
            // count is fixed: --seconds 2 at the default frame time rounds to 120 frames, and a
            // run with neither option and no script plays one.
            bool untilDecided = frames < 0 && options.seconds < 0 && player;
            if (frames < 0)
                frames = options.seconds >= 0 ? static_cast<long>(options.seconds / options.dt + 0.5) : 1;
            // At the default frame time tail is about 3600 frames and settle is 90.
            const long tail = static_cast<long>(60.0 / options.dt);
            const long settle = static_cast<long>(1.5 / options.dt + 0.5);
            // Both are frame indices, with -1 for not yet.
            long scriptEnd = -1, decidedAt = -1;
            const bool byItself = tandrel::managers::LevelManager::IsPlayingByItself();
            // The tests come before frame i is stepped, so i is also the number of frames already
            // played. A level decided in the 200th frame sets decidedAt to 200, and the run may
            // end at 290.
            for (long i = 0; !world.QuitRequested(); ++i) {
                if (player && player->Failed()) break;
                // A level played by itself ends with its result (once the game has answered it).
                if (byItself && decidedAt < 0 && watch.Decided()) decidedAt = i;
                // This can end the run before a given --frames or --seconds is used up, but not
                // while a script still has commands.
                if (byItself && decidedAt >= 0 && i >= decidedAt + settle && (!player || player->Done()))
                    break;
                // player is dereferenced without a test here because untilDecided is true only
                // when there is one.
                if (untilDecided) {
                    if (scriptEnd < 0 && player->Done()) scriptEnd = i;
                    if (decidedAt < 0 && watch.Decided()) decidedAt = i;
                    if (decidedAt >= 0 && i >= decidedAt + settle && player->Done()) break;
                    if (scriptEnd >= 0 && i >= scriptEnd + tail) break;
                } else if (i >= frames) {
                    break;
                }
                // The script's input must be in place before the step that should see it, and the
                // watch reads the state that step left.
                if (player) player->BeforeFrame(options.dt);
                world.StepBy(options.dt);
                watch.AfterFrame();
            }
            // Drawn before Quit, while the world still stands as the last frame left it.
            if (!options.screenshot.empty()) {
                std::string shotError;
                if (!options.takeScreenshot) {
                    err << "lumbrook-run: --screenshot: this build has no renderer (it needs SDL2 and the "
                           "GLES 3 headers)\n";
                    status = 3;
                } else if (!options.takeScreenshot(world, options.screenshot, shotError)) {
                    err << "lumbrook-run: --screenshot: " << shotError << "\n";
                    status = 3;
                }
            }
            // Failed is asked again after Finish, so the status reflects the script's final state.
            // A failed script replaces a screenshot's 3 with 1.
            if (player) player->Finish();
            if (player && player->Failed()) {
                err << "lumbrook-run: " << player->Error() << "\n";
                status = 1;
            }
            world.Quit();
            auto& t = world.GetTime();
            // Printed even when the script or the screenshot failed. SummaryFields brings its own
            // leading comma or is empty, so the object stays well formed when no level is played.
            // Time is rounded to whole microseconds.
            out << "{\"frames\":" << t.frameCount
                << ",\"seconds\":" << engine::JsonNumber(std::round(t.unscaledTime * 1e6) / 1e6)
                << ",\"scene\":" << world.ActiveScene().buildIndex
                << ",\"sceneName\":" << engine::JsonQuote(world.ActiveScene().name) << watch.SummaryFields()
                << "}\n";
            // The sink refers to player, which ends with this block, so it must be taken out
            // first.
            engine::Trace::SetSink(nullptr);
        }
    }
    tandrel::managers::LevelManager::PlayByItself(std::nullopt);
    engine::SetDataFolder({});
    tandrel::economy::RemoteConfig::SetSourceFile({});
    if (logSink >= 0) engine::Log::RemoveSink(logSink);
    engine::Trace::SetSink(nullptr);
    return status;
}

}  // namespace app
