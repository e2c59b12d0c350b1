// The level scene's capture aid for recording footage: the Z key takes the main camera to a
// closer framing of the board.
#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

// Adds the CameraZoom object, framed from the camera as it stands: the same view direction,
// moved in to 60 % of its distance from the ground.
void BuildCaptureZoom(const engine::GameObject& camera);

}  // namespace scenes
