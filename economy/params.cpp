/*
 * Fills a bag of typed event values and writes it as one JSON object. Each Set overload passes its
 * own map to Store, which applies the limit per kind: up to four strings, four integers and four
 * doubles, and a key may appear once in each kind. Set returns the bag even when a value was
 * refused, so a chain of calls goes on.
 */
#include "economy/params.h"

#include "engine/core/log.h"
#include "engine/core/trace.h"

namespace tandrel::economy {

namespace {
constexpr std::size_t kMaxValuesPerKind = 4;

// With a, b and c stored, setting b replaces its value and setting d fills the map; after that,
// both a new e and another b are refused, with only a log entry to tell.
template <class Map, class V>
void Store(Map& map, std::string_view key, V&& value) {
    // The limit is tested first, so a full map refuses even a new value for a key it holds.
    if (map.size() >= kMaxValuesPerKind) {
        engine::Log::Error("You cannot set more than 4 string values for event parameters.");
        return;
    }
    auto it = map.find(key);
    if (it != map.end())
        it->second = std::forward<V>(value);
    else
        map.emplace(std::string(key), std::forward<V>(value));
}

// Puts the comma before each entry but the first, so an empty map gives {}. The write callback
// appends the value to the same out.
template <class Map, class Write>
void AppendObject(std::string& out, const char* name, const Map& map, Write write) {
    out += engine::JsonQuote(name);
    out += ":{";
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) out += ',';
        first = false;
        out += engine::JsonQuote(key);
        out += ':';
        write(value);
    }
    out += '}';
}
}  // namespace

Params& Params::Set(std::string_view key, std::string_view value) {
    Store(stringVals, key, std::string(value));
    return *this;
}

Params& Params::Set(std::string_view key, int32_t value) {
    Store(intVals, key, value);
    return *this;
}

Params& Params::Set(std::string_view key, double value) {
    Store(doubleVals, key, value);
    return *this;
}

std::string Params::ToJson() const {
    std::string out = "{";
    AppendObject(out, "stringVals", stringVals, [&](const std::string& v) { out += engine::JsonQuote(v); });
    out += ',';
    AppendObject(out, "intVals", intVals, [&](int32_t v) { out += std::to_string(v); });
    out += ',';
    AppendObject(out, "doubleVals", doubleVals, [&](double v) { out += engine::JsonNumber(v); });
    out += ",\"customData\":" + engine::JsonQuote(customData) + "}";
    return out;
}

}  // namespace tandrel::economy
