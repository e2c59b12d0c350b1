// Layers and masks: every object sits on one of 32 layers and each query takes a mask of the
// layers it sees. The game names its layers once at start (SetLayerName) and then looks
// masks up by name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::physics {

constexpr int kLayerCount = 32;
constexpr int kDefaultLayer = 0;
// Colliders on this layer are left out of queries that use the default mask.
constexpr int kIgnoreRaycastLayer = 2;
constexpr int kAllLayers = ~0;
// The mask a query uses when the caller gives none: every layer but kIgnoreRaycastLayer.
constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction : std::uint32_t {
    UseGlobal = 0,  // as Physics::QueriesHitTriggers() says (off unless the game turns it on)
    Ignore = 1,     // never
    Collide = 2,    // always
};

// True when `layer` is one of the layers of `mask`.
constexpr bool MaskHasLayer(int mask, int layer) {
    return ((static_cast<std::uint32_t>(mask) >> static_cast<unsigned>(layer)) & 1u) != 0;
}

// A layer mask as a value (what a scene sets on a component), with the name table.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    // The mask of the named layers. An unknown name logs a warning and adds nothing.
    template <class... Names>
    static int GetMask(const Names&... names) {
        int mask = 0;
        ((mask |= MaskOfName(std::string_view(names))), ...);
        return mask;
    }
    // The layer of a name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or "" when it has none.
    static const std::string& LayerToName(int layer);
    // Names a layer; an empty name clears it. Layer 0 is "Default" and kIgnoreRaycastLayer
    // "Ignore Raycast" until renamed.
    static void SetLayerName(int layer, std::string name);

private:
    static int MaskOfName(std::string_view name);
};

}  // namespace engine::physics
