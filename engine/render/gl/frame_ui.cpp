// The UI half of the frame builder: overlay canvases in pixels, drawn after the 3D scene.
#include "engine/render/gl/frame.h"

namespace engine::render::gl {

void FrameBuilder::AddUi(World&, FrameData&) {}

}  // namespace engine::render::gl
