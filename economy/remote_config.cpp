/*
 * Fills a world's store of key -> text from a JSON file and turns that text into numbers and flags
 * on request. The constructor picks the file, LoadFile reads it under a size cap and LoadText
 * parses it; when any step fails, the store stays empty and reads give the caller's defaults. The
 * typed getters go through Find and convert anew on each call. The source path is shared by the
 * whole process and is consulted when a store is built, so it must be set before a world's first
 * GetInstance.
 */
#include "economy/remote_config.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/charconv_compat.h"
#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/prefs/data_folder.h"

namespace tandrel::economy {

namespace {
constexpr const char* kDefaultFileName = "remote_config.json";
// A configuration is a few hundred bytes of key -> text; far larger is not one.
constexpr std::size_t kMaxFileBytes = engine::kMiB;
// The generic currency sign, in UTF-8.
constexpr std::string_view kCurrencySign = "\xC2\xA4";

std::filesystem::path& Source() {
    static std::filesystem::path path;
    return path;
}

// Space, or one of the five control characters from tab to carriage return; the locale plays no
// part.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::optional<int32_t> ReadWholeNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes a leading minus but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto res = engine::compat::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12x" and "1.5" give none, and so does 2147483648, one
    // past the largest int32_t.
    if (res.ec != std::errc() || res.ptr != end) return std::nullopt;
    return value;
}

std::optional<float> ReadRealNumber(std::string_view text, bool loose) {
    text = Trim(text);
    bool negative = false;
    // Parentheses stand for a minus: "(1,234.5)" becomes "1,234.5" with the negative flag set and
    // ends as -1234.5.
    if (loose && text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = Trim(text.substr(1, text.size() - 2));
    }
    if (loose) {
        if (text.starts_with(kCurrencySign))
            text = Trim(text.substr(kCurrencySign.size()));
        else if (text.ends_with(kCurrencySign))
            text = Trim(text.substr(0, text.size() - kCurrencySign.size()));
    }
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        if (negative) return std::nullopt;  // a sign inside parentheses
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The currency sign may also follow the sign, as in a minus, the currency sign and then 5.
    if (loose && text.starts_with(kCurrencySign)) text = text.substr(kCurrencySign.size());

    // Rebuild the number in the one form from_chars reads: digits, point, exponent.
    std::string clean;
    std::size_t i = 0;
    bool digits = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            clean += c;
            digits = true;
        } else if (c == ',' && loose && digits) {
            // A comma is dropped once a digit has been seen, and group sizes are not checked:
            // "12,50" reads as 1250.
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == '.') {
        clean += '.';
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            clean += text[i];
            digits = true;
        }
    }
    // One digit on either side of the point is enough, so "5." and ".5" pass this test while "."
    // does not.
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) clean += text[i++];
        bool expDigits = false;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            clean += text[i];
            expDigits = true;
        }
        // An exponent mark needs digits after it: "5e" and "5e+" give none.
        if (!expDigits) return std::nullopt;
    }
    // Leftover characters refuse the whole text, such as the "x" of "12x" or, when not loose, the
    // comma of "1,234".
    if (i != text.size()) return std::nullopt;

    float value = 0;
    auto res = engine::compat::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (res.ec != std::errc() || res.ptr != clean.data() + clean.size() || !std::isfinite(value))
        return std::nullopt;
    // The sign is put back here because the rebuilt text never carries one.
    return negative ? -value : value;
}

RemoteConfig::RemoteConfig(engine::World&) {
    if (!Source().empty()) {
        std::error_code ec;
        if (std::filesystem::exists(Source(), ec))
            LoadFile(Source());
        else
            engine::Log::Warning("Remote configuration " + Source().string() +
                                 " not found; the defaults are used");
        // A source file that was named but is missing does not fall back to the one in the data
        // folder.
        return;
    }
    // Without a remote configuration file the game plays on its built-in defaults.
    std::filesystem::path path = engine::DataFolder() / kDefaultFileName;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) LoadFile(path);
}

RemoteConfig& RemoteConfig::GetInstance() {
    return engine::World::Current().Service<RemoteConfig>();
}

void RemoteConfig::SetSourceFile(std::filesystem::path path) {
    Source() = std::move(path);
}
const std::filesystem::path& RemoteConfig::SourceFile() {
    return Source();
}

bool RemoteConfig::LoadFile(const std::filesystem::path& path) {
    // Cleared before the read, so a failed reload does not leave the earlier values in place.
    variables.clear();
    const std::string name = path.string();
    engine::FileReadResult file = engine::ReadFileCapped(path, kMaxFileBytes);
    if (!file) {
        engine::Log::Error("Remote configuration " + name + " cannot be used: " + file.reason +
                           "; the defaults are used");
        return false;
    }
    return LoadText(file.data, name);
}

// Values are stored only once the whole text has parsed as an object. After that a bad entry costs
// only itself: {"a":"1","b":2,"c":null} stores "1" under a, leaves b out with a warning, stores
// none under c, and the result is still true.
bool RemoteConfig::LoadText(std::string_view text, const std::string& name) {
    variables.clear();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        engine::Log::Error("Remote configuration " + name + " is not valid JSON (" + e.what() +
                           "); the defaults are used");
        return false;
    } catch (const nlohmann::json::exception& e) {
        // The parser's other refusal: a number beyond the range of a double.
        engine::Log::Error("Remote configuration " + name + " holds a number out of range (" + e.what() +
                           "); the defaults are used");
        return false;
    }
    if (!doc.is_object()) {
        engine::Log::Error("Remote configuration " + name + " must be a JSON object of key -> text, not " +
                           doc.type_name() + "; the defaults are used");
        return false;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            variables[key] = value.get<std::string>();
        } else if (value.is_null()) {
            variables[key] = std::nullopt;
        } else {
            engine::Log::Warning("Remote configuration " + name + ": the value of \"" + key + "\" is a " +
                                 value.type_name() + ", not a text; it is left out");
        }
    }
    return true;
}

// The pointer leads into the map, so it holds only until the values are next replaced.
const std::string* RemoteConfig::Find(std::string_view key) const {
    auto it = variables.find(key);
    if (it == variables.end() || !it->second) return nullptr;
    return &*it->second;
}

std::string RemoteConfig::Get(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = Find(key);
    return v ? *v : std::string(defaultValue);
}

// Uses the strict reader: "1,000" gives the default here, while GetFloat reads it as 1000.
int32_t RemoteConfig::GetInt(std::string_view key, int32_t defaultValue) const {
    const std::string* v = Find(key);
    if (!v) return defaultValue;
    return ReadWholeNumber(*v).value_or(defaultValue);
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
    const std::string* v = Find(key);
    if (!v) return defaultValue;
    std::string lower;
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the cast. Blanks and case do not matter: " TRUE " is true, while "1" or "yes" gives the
    // default.
    for (char c : Trim(*v)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    return defaultValue;
}

float RemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    const std::string* v = Find(key);
    if (!v) return defaultValue;
    return ReadRealNumber(*v, true).value_or(defaultValue);
}

}  // namespace tandrel::economy
