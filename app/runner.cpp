#include "app/runner.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "app/play_script.h"
#include "app/play_watch.h"
#include "economy/remote_config.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/prefs/data_folder.h"
#include "scenes/build_table.h"
#include "scenes/level_file.h"
#include "scenes/level_scene.h"

namespace app {

namespace {
bool ParseDouble(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}
template <class I>
bool ParseInt(const std::string& s, I& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}
}  // namespace

std::string RunnerUsage() {
    return "usage: lumbrook-run [--data-dir DIR] [--remote-config FILE] [--scene N | --level N | "
           "--level-file FILE]\n"
           "                    [--script FILE] [--seconds S | --frames N] [--dt SECONDS] [--seed N] "
           "[--trace]\n"
           "                    [--screenshot FILE.png]\n";
}

std::optional<RunnerOptions> ParseRunnerArgs(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--trace") {
            o.trace = true;
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--remote-config") {
            if (!value(v)) return std::nullopt;
            o.remoteConfig = v;
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.scene) || o.scene < 0) {
                error = "--scene: not a build index: " + v;
                return std::nullopt;
            }
        } else if (a == "--level") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.level) || o.level < 1) {
                error = "--level: not a level identifier (1 or more): " + v;
                return std::nullopt;
            }
        } else if (a == "--level-file") {
            if (!value(v)) return std::nullopt;
            o.levelFile = v;
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, o.seconds) || o.seconds < 0) {
                error = "--seconds: not a number of seconds: " + v;
                return std::nullopt;
            }
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.frames) || o.frames < 0) {
                error = "--frames: not a number of frames: " + v;
                return std::nullopt;
            }
        } else if (a == "--dt") {
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, o.dt) || !(o.dt > 0) || o.dt > 1) {
                error = "--dt: frame time must be a number of seconds in (0, 1]: " + v;
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.seed)) {
                error = "--seed: not a whole number: " + v;
                return std::nullopt;
            }
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    return o;
}

int RunHeadless(const RunnerOptions& options, std::ostream& out, std::ostream& err) {
    if (!options.remoteConfig.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(options.remoteConfig, ec)) {
            err << "lumbrook-run: --remote-config " << options.remoteConfig << ": no such file\n";
            return 2;
        }
    }
    // A malformed file is the game's business: it logs it and plays on the defaults.
    tandrel::economy::RemoteConfig::SetSourceFile(options.remoteConfig);
    engine::Random::Seed(options.seed);
    int logSink = -1;
    if (options.trace) {
        logSink = engine::Log::AddSink([](const engine::LogEntry& e) {
            engine::Trace::Emit("log", {{"level", engine::ToString(e.level)}, {"text", e.text}});
        });
    }

    if (!options.dataDir.empty()) engine::SetDataFolder(options.dataDir);
    int status = 0;
    std::optional<std::vector<PlayCommand>> commands;
    if (!options.script.empty()) {
        std::string error;
        commands = LoadPlayScript(options.script, error);
        if (!commands) {
            err << "lumbrook-run: --script " << error << "\n";
            status = 2;
        }
    }
    if (status == 0 && !options.levelFile.empty()) {
        scenes::LevelLoadResult loaded = scenes::LoadLevelFile(options.levelFile);
        if (!loaded) {
            err << "lumbrook-run: --level-file " << loaded.error << "\n";
            status = 2;
        }
    }
    if (status == 0) {
        engine::World world;
        auto table = scenes::BuildTable();
        int scene = options.scene;
        if (!options.levelFile.empty()) {
            table.push_back({"Level file", scenes::LevelSceneBuilder(options.levelFile)});
            scene = static_cast<int>(table.size()) - 1;
        } else if (options.level > 0) {
            scene = options.level + 1;
        }
        world.SetBuildTable(std::move(table));
        if (scene >= world.SceneCountInBuildSettings()) {
            if (options.level > 0)
                err << "lumbrook-run: --level " << options.level << " has no scene (levels 1.."
                    << world.SceneCountInBuildSettings() - 2 << ")\n";
            else
                err << "lumbrook-run: --scene " << scene << " is outside the build table (0.."
                    << world.SceneCountInBuildSettings() - 1 << ")\n";
            status = 2;
        } else {
            auto conn = world.sceneLoaded.Connect([](const engine::Scene& s) {
                engine::Trace::Emit("scene_loaded", {{"index", s.buildIndex}, {"name", s.name}});
            });
            PlayWatch watch;
            std::optional<ScriptPlayer> player;
            if (commands) {
                player.emplace(std::move(*commands), [&watch, &world](const std::string& field) {
                    if (field == "scene") return std::to_string(world.ActiveScene().buildIndex);
                    if (field == "sceneName") return world.ActiveScene().name;
                    return watch.Field(field);
                });
            }
            // The script's wait-for reads the trace too.
            if (options.trace || player) {
                engine::Trace::SetSink([&out, &player, trace = options.trace](const std::string& line) {
                    if (trace) out << line << "\n";
                    if (player) player->OnTrace(line);
                });
            }
            world.LoadSceneImmediate(scene);
            long frames = options.frames;
            bool untilDecided = frames < 0 && options.seconds < 0 && player;
            if (frames < 0)
                frames = options.seconds >= 0 ? static_cast<long>(options.seconds / options.dt + 0.5) : 1;
            const long tail = static_cast<long>(60.0 / options.dt);
            const long settle = static_cast<long>(1.5 / options.dt + 0.5);
            long scriptEnd = -1, decidedAt = -1;
            for (long i = 0; !world.QuitRequested(); ++i) {
                if (player && player->Failed()) break;
                if (untilDecided) {
                    if (scriptEnd < 0 && player->Done()) scriptEnd = i;
                    if (decidedAt < 0 && watch.Decided()) decidedAt = i;
                    if (decidedAt >= 0 && i >= decidedAt + settle && player->Done()) break;
                    if (scriptEnd >= 0 && i >= scriptEnd + tail) break;
                } else if (i >= frames) {
                    break;
                }
                if (player) player->BeforeFrame(options.dt);
                world.StepBy(options.dt);
                watch.AfterFrame();
            }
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
            if (player && player->Failed()) {
                err << "lumbrook-run: " << player->Error() << "\n";
                status = 1;
            }
            world.Quit();
            auto& t = world.GetTime();
            out << "{\"frames\":" << t.frameCount
                << ",\"seconds\":" << engine::JsonNumber(std::round(t.unscaledTime * 1e6) / 1e6)
                << ",\"scene\":" << world.ActiveScene().buildIndex
                << ",\"sceneName\":" << engine::JsonQuote(world.ActiveScene().name) << watch.SummaryFields()
                << "}\n";
            engine::Trace::SetSink(nullptr);
        }
    }
    tandrel::economy::RemoteConfig::SetSourceFile({});
    if (logSink >= 0) engine::Log::RemoveSink(logSink);
    engine::Trace::SetSink(nullptr);
    return status;
}

}  // namespace app
