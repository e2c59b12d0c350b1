/*
 * Draws every number from one process-wide generator state, so each draw by any caller shifts the
 * sequence for all the others.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
// splitmix64: small, fast and the same everywhere.
std::uint64_t g_state = 0x9E3779B97F4A7C15ull;
}  // namespace

void Random::Seed(std::uint64_t seed) {
    g_state = seed;
}

std::uint64_t Random::NextBits() {
    std::uint64_t z = (g_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Random::Value() {
    // Keeps the top 24 bits, which a float holds exactly: 0 to 16777215, divided by 16777215, so
    // both 0 and 1 can occur.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the span may exceed an int. Range(3, 7) has span 4, so remainders
    // 0 to 3 give 3 to 6.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

}  // namespace engine
