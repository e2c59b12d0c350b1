// Seedable random numbers. The same seed gives the same sequence on every platform
// (no standard distributions, whose results differ between standard libraries).
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // A value in [0, 1].
    static float Value();
    // A real in [min, max].
    static float Range(float min, float max);
    // A whole number in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    static std::uint64_t NextBits();
};

}  // namespace engine
