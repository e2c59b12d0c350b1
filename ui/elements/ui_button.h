// A button that passes press and release on to the standard handling only while it is
// interactable, so a disabled button never takes the pressed look.
#pragma once

#include "engine/ui/button.h"

namespace tandrel::ui {

class UIButton : public engine::ui::Button {
public:
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
};

}  // namespace tandrel::ui
