// The first scene: the long-lived managers, authored as one template that level scenes
// started by themselves also use.
#pragma once

#include "engine/core/object_template.h"

namespace scenes {

// The long-lived managers, one object each under a common root.
const engine::ObjectTemplate& LongLivedManagersTemplate();
void BuildBootScene();

}  // namespace scenes
