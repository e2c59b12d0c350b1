/*
 * Puts up the failed-purchase message, with both of its buttons bound to the same Close, and
 * clears the waiting overlay through a free helper that other result views can call too.
 */
#include "ui/views/purchase_failed_view.h"

#include "managers/ui_manager.h"

namespace tandrel::ui {

void CloseWaitingOverlay() {
    managers::UIManager* registry = managers::UIManager::Instance();
    if (!registry) return;
    // Opened and closed at once: the overlay ends closed whether or not it was up.
    if (BaseView* overlay = registry->LoadView(enums::ViewType::PurchaseLoading)) overlay->Close();
}

void PurchaseFailedView::Start() {
    // When Register returns false, Start ends here with no button bound and no entrance targets
    // recorded.
    if (!Register()) return;
    if (UIButton* b = continueButton.Get()) continueConnection_ = b->onClick.Connect([this] { Close(); });
    if (UIButton* b = closeButton.Get()) closeConnection_ = b->onClick.Connect([this] { Close(); });
    entrance.RecordTargets();
}

void PurchaseFailedView::OnDestroy() {
    // Both click handlers hold this view's pointer, so their connections are dropped with it.
    continueConnection_.Reset();
    closeConnection_.Reset();
}

void PurchaseFailedView::Open() {
    BaseView::Open();
    CloseWaitingOverlay();
}

void PurchaseFailedView::Refresh() {
    entrance.Refresh();
}

void PurchaseFailedView::PlayShowAnimation() {
    showAnimationSequence = entrance.Play(this);
}

}  // namespace tandrel::ui
