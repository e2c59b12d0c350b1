/*
 * Reports each opening and closing of the shop page before the base class acts on it, and leaves
 * the show animation to contentPop.
 */
#include "ui/views/menu_shop_view.h"

#include "economy/mirevault.h"
#include "economy/params.h"
#include "managers/level_manager.h"

namespace tandrel::ui {

namespace {

void Report(const char* event) {
    managers::LevelManager* levels = managers::LevelManager::Instance();
    // Both events carry the displayed level number, or 0 when there is no LevelManager, and the
    // same source value.
    economy::Mirevault::Event(event, levels ? levels->FakeLevelNumber() : 0,
                              economy::Params::New().Set("source", "ui_button"));
}

}  // namespace

void MenuShopView::Start() {
    if (!RegisterPage()) return;
    contentPop.RecordTargets();
}

void MenuShopView::Open() {
    Report("iap_store_opened");
    MenuBaseView::Open();
}

void MenuShopView::Close() {
    Report("iap_store_closed");
    MenuBaseView::Close();
}

void MenuShopView::Refresh() {
    contentPop.Refresh();
    if (shopScroll) shopScroll->Refresh();
}

void MenuShopView::PlayShowAnimation() {
    showAnimationSequence = contentPop.Play(this);
}

}  // namespace tandrel::ui
