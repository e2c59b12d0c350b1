#include "game/human_outline.h"

namespace tandrel::game {

void HumanOutline::SetOutlineSize(float size) {
    // The renderer's own copy, so other figures sharing the material keep theirs.
    if (_renderer) _renderer->material().SetFloat("_OutlineSize", size);
}

void HumanOutline::ActivateOutline() {
    SetOutlineSize(_outlineWidth);
}

void HumanOutline::DeactivateOutline() {
    SetOutlineSize(0.0f);
}

}  // namespace tandrel::game
