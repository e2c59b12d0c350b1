/*
 * Keeps one table of 32 layer names for the whole process and turns names into layer numbers or
 * mask bits, and numbers back into names.
 */
#include "engine/physics/layers.h"

#include <array>

#include "engine/core/assert.h"
#include "engine/core/log.h"

namespace engine::physics {

namespace {
std::array<std::string, kLayerCount>& Names() {
    // Built on first use, so static initialisers in other places can already look names up.
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        n[kDefaultLayer] = "Default";
        n[kIgnoreRaycastLayer] = "Ignore Raycast";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings; without this test an empty name would match layer 1 of
    // the initial table.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kLayerCount) return none;
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    ENGINE_ASSERT(layer >= 0 && layer < kLayerCount, "layer must be 0-31");
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::MaskOfName(std::string_view name) {
    int layer = NameToLayer(name);
    if (layer < 0) {
        Log::Warning("LayerMask::GetMask: no layer is named '" + std::string(name) +
                     "'; it adds nothing to the mask");
        return 0;
    }
    // Shifted as unsigned so that layer 31 is well defined; layer 2 gives 4.
    return static_cast<int>(1u << static_cast<unsigned>(layer));
}

}  // namespace engine::physics
