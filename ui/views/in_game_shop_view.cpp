/*
 * Lays the shop over a running level by switching the game to Menu and holding input, then undoes
 * both on Close. Open and Close each report an event, change the state and move the counter
 * without checking whether the shop was already open, so calls have to be paired to bring the
 * counter back.
 */
#include "ui/views/in_game_shop_view.h"

#include "economy/mirevault.h"
#include "economy/params.h"
#include "managers/game_manager.h"
#include "managers/level_manager.h"
#include "ui/views/pop_up_steps.h"

namespace tandrel::ui {

namespace {

void Report(const char* event) {
    const managers::LevelManager* levels = managers::LevelManager::Instance();
    economy::Mirevault::Event(event, levels ? levels->FakeLevelNumber() : 0,
                              economy::Params::New().Set("source", "auto_landing"));
}

}  // namespace

void InGameShopView::Start() {
    if (!Register()) return;
    if (UIButton* b = closeButton.Get()) closeConnection_ = b->onClick.Connect([this] { Close(); });
    contentPop.RecordTargets();
}

void InGameShopView::OnDestroy() {
    closeConnection_.Reset();
}

void InGameShopView::Open() {
    // Read before the base call, which opens the view. On a second Open the current state is
    // already Menu; saving that would make Close leave the game in Menu.
    const bool wasOpen = isOpen;
    BaseView::Open();
    Report("iap_store_opened");
    if (managers::GameManager* game = managers::GameManager::Instance()) {
        if (!wasOpen) previousGameState = game->CurrentGameState();
        game->ChangeGameState(managers::GameState::Menu);
    }
    MoveInputBlock(+1);
}

void InGameShopView::Close() {
    BaseView::Close();
    LightHaptic();
    Report("iap_store_closed");
    if (managers::GameManager* game = managers::GameManager::Instance())
        game->ChangeGameState(previousGameState);
    MoveInputBlock(-1);
}

void InGameShopView::Refresh() {
    contentPop.Refresh();
    if (CoinCurrencyHolder* coins = currencyHolder.Get()) coins->IncreaseCoinWithoutAnimation();
    if (ShopScroll* list = shopScroll.Get()) list->Refresh();
}

void InGameShopView::PlayShowAnimation() {
    showAnimationSequence = contentPop.Play(this);
}

}  // namespace tandrel::ui
