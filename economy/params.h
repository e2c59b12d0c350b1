// The parameter bag of one analytics event: text, whole-number and real-number values, at
// most four of each kind. Callers chain it: Params::New().Set(...).Set(...).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tandrel::economy {

class Params {
public:
    std::map<std::string, std::string, std::less<>> stringVals;
    std::map<std::string, int32_t, std::less<>> intVals;
    std::map<std::string, double, std::less<>> doubleVals;
    // Free-form data; the game never sets it.
    std::string customData;

    static Params New() { return Params(); }

    // Each Set stores or replaces the value under `key`, unless its map already holds four
    // entries: then it logs an error and leaves the bag as it was.
    Params& Set(std::string_view key, std::string_view value);
    Params& Set(std::string_view key, const char* value) { return Set(key, std::string_view(value)); }
    Params& Set(std::string_view key, int32_t value);
    Params& Set(std::string_view key, double value);

    // The bag as one JSON object, keys in order (for the analytics file and the trace).
    std::string ToJson() const;
};

}  // namespace tandrel::economy
