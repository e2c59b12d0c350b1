// Writes an integer pair as the JSON object {"x": .., "y": ..} and reads it back.
#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/math.h"

namespace tandrel::game {

class Int2JsonConverter {
public:
    // True for the integer-pair type only.
    static bool CanConvert(const std::type_info& type);

    static nlohmann::ordered_json WriteJson(engine::Int2 value);
    // Members other than "x" and "y" are skipped whole, whatever they hold; a missing coordinate
    // is 0; a coordinate is any number, rounded to the nearest whole number (halves to even).
    // None, with the reason in `error`, when the value is not an object or a coordinate is not a
    // number within 32 bits.
    static std::optional<engine::Int2> ReadJson(const nlohmann::ordered_json& reader, std::string& error);
};

}  // namespace tandrel::game
