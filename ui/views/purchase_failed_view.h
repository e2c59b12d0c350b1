// Told when a purchase did not go through: a message with a continue and a close button, both of
// which close it. It takes the store's waiting overlay away when it opens.
#pragma once

#include "engine/core/event.h"
#include "ui/elements/ui_button.h"
#include "ui/views/base_view.h"
#include "ui/views/show_patterns.h"

namespace tandrel::ui {

class PurchaseFailedView : public BaseView {
public:
    // The dimmed background with the panel, then the header, then the close button; the
    // continue button stands from the start.
    PopUpEntrance entrance;
    engine::Ref<UIButton> continueButton;
    engine::Ref<UIButton> closeButton;

    void Open() override;

protected:
    void Start() override;
    void OnDestroy() override;
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    engine::Connection continueConnection_;
    engine::Connection closeConnection_;
};

// Closes the store's waiting overlay: the result of the purchase it waited for is in.
void CloseWaitingOverlay();

}  // namespace tandrel::ui
