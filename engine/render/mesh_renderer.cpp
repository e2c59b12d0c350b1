/*
 * Lists the renderer in the current world's RenderRegistry while it is enabled, and lets it use a
 * shared material until a private copy is asked for.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_registry.h"

namespace engine::render {

const std::shared_ptr<Material>& DefaultMaterial() {
    static const std::shared_ptr<Material> m =
        std::make_shared<Material>(Color(0.8f, 0.8f, 0.8f, 1), "Default");
    return m;
}

MeshRenderer::MeshRenderer(MeshKind kind, std::shared_ptr<Material> material)
    : mesh(kind), material_(std::move(material)) {}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial() const {
    return material_ ? material_ : DefaultMaterial();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // The new material counts as shared, so the next material() call copies it again.
    ownMaterial_ = false;
}

Material& MeshRenderer::material() {
    if (!ownMaterial_) {
        // Copying through sharedMaterial() covers a null material_ too: the default grey is
        // cloned, not recoloured for others.
        material_ = std::make_shared<Material>(*sharedMaterial());
        ownMaterial_ = true;
    }
    return *material_;
}

void MeshRenderer::OnEnable() {
    RenderRegistry::Current().Add(this);
}
void MeshRenderer::OnDisable() {
    RenderRegistry::Current().Remove(this);
}

}  // namespace engine::render
