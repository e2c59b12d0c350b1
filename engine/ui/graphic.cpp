#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"

namespace engine::ui {

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>(true);
}

}  // namespace engine::ui
