// The store manager of a scene: every scene the player can be in has one (it belongs to its
// scene), so the shop's tiles always find the current one.
#pragma once

namespace scenes {

// Adds the IAPManager object to the scene being built.
void BuildStoreManager();

}  // namespace scenes
