// The publisher's remote-configuration store: key -> text, filled when it is first asked for
// from an optional JSON file (the one given with --remote-config, else remote_config.json in
// the data folder). Typed reads fall back to the caller's default when a value is missing or
// does not read as the asked type.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace tandrel::economy {

class RemoteConfig final : public engine::WorldService {
public:
    explicit RemoteConfig(engine::World& world);

    // The store of the current world; created, and filled from its file, on first use.
    static RemoteConfig& GetInstance();

    // The file later stores are filled from; empty means remote_config.json in the data
    // folder, when present.
    static void SetSourceFile(std::filesystem::path path);
    static const std::filesystem::path& SourceFile();

    // Key -> value; a value of none (JSON null) reads as absent.
    std::map<std::string, std::optional<std::string>, std::less<>> variables;

    std::string Get(std::string_view key, std::string_view defaultValue) const;
    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;

    // Replaces the values with those of a JSON object of key -> text. A file that cannot be
    // read or is not such an object is reported in the log and leaves the store empty.
    bool LoadFile(const std::filesystem::path& path);
    // The same from the file's text; `name` says where it came from in messages.
    bool LoadText(std::string_view text, const std::string& name);

private:
    const std::string* Find(std::string_view key) const;
};

// Number readers, the same on every device (a decimal point, never a comma).
// A signed 32-bit decimal whole number; blanks around it allowed.
std::optional<int32_t> ReadWholeNumber(std::string_view text);
// A real number: sign, digits with a decimal point, exponent; blanks around it allowed.
// `loose` also accepts comma thousands separators, parentheses for a negative value and the
// generic currency sign. Values that are not finite do not read.
std::optional<float> ReadRealNumber(std::string_view text, bool loose = false);

}  // namespace tandrel::economy
