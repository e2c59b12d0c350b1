/*
 * Lists the label in the current world's RenderRegistry while it is enabled.
 */
#include "engine/render/world_text.h"

#include "engine/render/render_registry.h"

namespace engine::render {

void WorldText::OnEnable() {
    RenderRegistry::Current().Add(this);
}
void WorldText::OnDisable() {
    RenderRegistry::Current().Remove(this);
}

}  // namespace engine::render
