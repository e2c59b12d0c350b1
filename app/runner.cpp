#include "app/runner.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "economy/remote_config.h"
#include "engine/core/engine.h"
#include "engine/core/trace.h"
#include "engine/prefs/data_folder.h"
#include "scenes/build_table.h"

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
    return "usage: lumbrook-run [--data-dir DIR] [--remote-config FILE] [--scene N]\n"
           "                    [--seconds S | --frames N] [--dt SECONDS] [--seed N] [--trace]\n";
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
    if (options.trace) {
        engine::Trace::SetSink([&out](const std::string& line) { out << line << "\n"; });
    }
    int logSink = -1;
    if (options.trace) {
        logSink = engine::Log::AddSink([](const engine::LogEntry& e) {
            engine::Trace::Emit("log", {{"level", engine::ToString(e.level)}, {"text", e.text}});
        });
    }

    if (!options.dataDir.empty()) engine::SetDataFolder(options.dataDir);
    int status = 0;
    {
        engine::World world;
        world.SetBuildTable(scenes::BuildTable());
        if (options.scene >= world.SceneCountInBuildSettings()) {
            err << "lumbrook-run: --scene " << options.scene << " is outside the build table (0.."
                << world.SceneCountInBuildSettings() - 1 << ")\n";
            status = 2;
        } else {
            auto conn = world.sceneLoaded.Connect([](const engine::Scene& s) {
                engine::Trace::Emit("scene_loaded", {{"index", s.buildIndex}, {"name", s.name}});
            });
            world.LoadSceneImmediate(options.scene);
            long frames = options.frames;
            if (frames < 0) frames = options.seconds >= 0 ? static_cast<long>(options.seconds / options.dt + 0.5) : 1;
            for (long i = 0; i < frames && !world.QuitRequested(); ++i) world.StepBy(options.dt);
            world.Quit();
            auto& t = world.GetTime();
            out << "{\"frames\":" << t.frameCount << ",\"seconds\":" << engine::JsonNumber(std::round(t.unscaledTime * 1e6) / 1e6)
                << ",\"scene\":" << world.ActiveScene().buildIndex
                << ",\"sceneName\":" << engine::JsonQuote(world.ActiveScene().name) << "}\n";
        }
    }
    tandrel::economy::RemoteConfig::SetSourceFile({});
    if (logSink >= 0) engine::Log::RemoveSink(logSink);
    engine::Trace::SetSink(nullptr);
    return status;
}

}  // namespace app
