// MeshRenderer: draws one of the built-in meshes at its object's transform with a material.
// The meshes are unit sized around the object's origin: box and rounded box 1 x 1 x 1, sphere
// 1 across, cylinder and capsule 1 across and 2 tall (along y), quad 1 x 1 in the x-y plane
// facing -z.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace engine::render {

enum class MeshKind { Box, RoundedBox, Cylinder, Sphere, Capsule, Quad };

class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshKind kind, std::shared_ptr<Material> material = nullptr);

    MeshKind mesh = MeshKind::Box;
    // Corner radius of a rounded box in world units; the rounding keeps its shape however the
    // box is scaled.
    float cornerRadius = 0.08f;
    // A soft round shadow on the ground under the mesh (when the scene's lighting has them).
    bool castShadows = true;

    // The material shared with other renderers (a default grey one when none was given).
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: the first call makes a copy of the shared one, so later
    // changes touch this renderer only.
    Material& material();
    bool HasOwnMaterial() const { return ownMaterial_; }

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
};

// The material of renderers that were given none.
const std::shared_ptr<Material>& DefaultMaterial();

}  // namespace engine::render
