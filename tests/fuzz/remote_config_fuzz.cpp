// The remote configuration: any text fills the store or is reported, and every typed read and
// the level configuration built from it go on with safe values.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "economy/remote_config.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/data_folder.h"
#include "managers/remote_config_service.h"

using tandrel::economy::RemoteConfig;
using tandrel::managers::RemoteConfigService;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::World* world = [] {
        engine::Log::SetConsoleEnabled(false);
        // An empty data folder of its own, so no file of the machine's is read.
        const auto folder = std::filesystem::temp_directory_path() / "lumbrook-fuzz-remote-config";
        std::filesystem::create_directories(folder);
        engine::SetDataFolder(folder);
        return new engine::World();
    }();
    RemoteConfig& config = world->Service<RemoteConfig>();
    config.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    for (const auto& [key, value] : config.variables) {
        (void)config.GetInt(key, 0);
        (void)config.GetFloat(key, 0.0f);
        (void)config.GetBool(key, false);
        if (value) {
            (void)RemoteConfigService::GetIntArrayFromString(*value);
            (void)RemoteConfigService::GetFloatArrayFromString(*value);
        }
    }
    RemoteConfigService::RefreshData();
    if (RemoteConfigService::Levels().empty()) __builtin_trap();
    for (int i = -1; i < 3; ++i) (void)RemoteConfigService::LevelTimerAt(i);
    return 0;
}
