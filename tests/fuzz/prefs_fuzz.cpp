// The preferences file: any bytes decode or are refused, and what decodes (or any values at all)
// encodes to a file that decodes to the same values and the same text.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/prefs/preferences.h"

using engine::PreferenceStore;

namespace {

bool Same(const PreferenceStore::Values& a, const PreferenceStore::Values& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index()) return false;
        if (auto* f = std::get_if<float>(&i->second)) {
            const float g = std::get<float>(j->second);
            // Reals keep their bits, but for a NaN only its sign: the file writes "nan" or "-nan".
            if (std::isnan(*f) && std::isnan(g)) {
                if (std::signbit(*f) != std::signbit(g)) return false;
            } else if (std::bit_cast<std::uint32_t>(*f) != std::bit_cast<std::uint32_t>(g)) {
                return false;
            }
        } else if (i->second != j->second) {
            return false;
        }
    }
    return true;
}

void RoundTrip(const PreferenceStore::Values& values) {
    const std::string text = engine::detail::EncodePreferences(values);
    PreferenceStore::Values back;
    if (!engine::detail::DecodePreferences(text, back).empty() || !Same(values, back)) __builtin_trap();
    if (engine::detail::EncodePreferences(back) != text) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes as a file.
    PreferenceStore::Values decoded;
    const std::string file(reinterpret_cast<const char*>(data), size);
    if (engine::detail::DecodePreferences(file, decoded).empty()) RoundTrip(decoded);

    // The bytes as values of every kind, which must survive the file.
    FuzzedDataProvider input(data, size);
    PreferenceStore::Values values;
    while (input.remaining_bytes() > 0) {
        std::string key = input.ConsumeRandomLengthString(32);
        switch (input.ConsumeIntegralInRange(0, 2)) {
            case 0:
                values[key] = input.ConsumeIntegral<std::int32_t>();
                break;
            case 1:
                values[key] = std::bit_cast<float>(input.ConsumeIntegral<std::uint32_t>());
                break;
            default:
                values[key] = input.ConsumeRandomLengthString(64);
        }
    }
    RoundTrip(values);
    return 0;
}
