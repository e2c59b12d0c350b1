/*
 * Converts grid coordinates to and from JSON without exceptions for bad input: ReadJson passes
 * each recognised member through ToInt32 and gives up at the first one that fails. A failure comes
 * back as an empty optional plus a text in `error`, which is left untouched on success.
 */
#include "game/int2_json_converter.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace tandrel::game {

namespace {

// Both 32-bit limits are exactly representable as double, so the comparisons below lose nothing at
// the edges.
constexpr double kMin = std::numeric_limits<std::int32_t>::min();
constexpr double kMax = std::numeric_limits<std::int32_t>::max();

std::optional<std::int32_t> ToInt32(const nlohmann::ordered_json& value, const std::string& name,
                                    std::string& error) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto v = value.get<std::int64_t>();
        if (v >= kMin && v <= kMax) return static_cast<std::int32_t>(v);
    } else if (value.is_number_unsigned()) {
        // Unsigned values are read as 64-bit unsigned, because a huge one read as signed could
        // turn negative and slip past the check.
        const auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(kMax)) return static_cast<std::int32_t>(v);
    } else if (value.is_number_float()) {
        // Rounding comes before the range check: 2147483647.4 becomes 2147483647 and passes, while
        // 2147483647.5 becomes 2147483648 and is refused.
        const double v = std::nearbyint(value.get<double>());
        if (std::isfinite(v) && v >= kMin && v <= kMax) return static_cast<std::int32_t>(v);
    } else {
        error = "\"" + name + "\" must be a number, not " + value.type_name();
        return std::nullopt;
    }
    // Reached by numbers of every kind that failed their range check, including a non-finite
    // float.
    error = "\"" + name + "\" is " + value.dump() + ", beyond a 32-bit integer";
    return std::nullopt;
}

}  // namespace

bool Int2JsonConverter::CanConvert(const std::type_info& type) {
    return type == typeid(engine::Int2);
}

nlohmann::ordered_json Int2JsonConverter::WriteJson(engine::Int2 value) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["x"] = value.x;
    object["y"] = value.y;
    return object;
}

std::optional<engine::Int2> Int2JsonConverter::ReadJson(const nlohmann::ordered_json& reader,
                                                        std::string& error) {
    if (!reader.is_object()) {
        error =
            std::string("an integer pair must be an object with \"x\" and \"y\", not ") + reader.type_name();
        return std::nullopt;
    }
    // Starting from zeros is what makes an absent coordinate read as 0.
    engine::Int2 result{0, 0};
    for (const auto& [name, value] : reader.items()) {
        if (name != "x" && name != "y") continue;
        auto coordinate = ToInt32(value, name, error);
        if (!coordinate) return std::nullopt;
        (name == "x" ? result.x : result.y) = *coordinate;
    }
    return result;
}

}  // namespace tandrel::game
