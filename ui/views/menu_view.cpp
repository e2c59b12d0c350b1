/*
 * Keeps one page and one tab for each menu kind in two maps and switches between them.
 * LoadMenuView closes the page shown before, opens the requested one and moves the tab selection
 * along. Opening the menu adds one input block, hides the HUD and lands on the home page; closing
 * takes one block away and loads the HUD, so the two calls must come in pairs.
 */
#include "ui/views/menu_view.h"

#include "engine/core/log.h"
#include "managers/game_manager.h"
#include "managers/ui_manager.h"
#include "ui/elements/menu_view_tab.h"
#include "ui/views/pop_up_steps.h"

namespace tandrel::ui {

namespace {

template <class T>
bool Insert(std::map<enums::MenuViewType, engine::Ref<T>>& map, enums::MenuViewType type, T* item,
            const char* what) {
    auto [it, added] = map.try_emplace(type, item);
    if (!added)
        engine::Log::Error(std::string(what) + " '" + item->gameObject().name() + "' cannot register as " +
                           enums::ToString(type) + ": another one already holds that kind");
    return added;
}

}  // namespace

void MenuBaseView::Start() {
    RegisterPage();
}

bool MenuBaseView::RegisterPage() {
    MenuView* menu = menuView.Get();
    if (!menu) {
        engine::Log::Error("Menu page '" + gameObject().name() + "' has no menu view; it cannot be opened");
        return false;
    }
    return menu->RegisterMenuView(menuViewType, this);
}

void MenuBaseView::Open() {
    MenuView* menu = menuView.Get();
    if (menu && menu->IsOpen()) BaseView::Open();
}

void MenuBaseView::RefreshShown() {
    // The data goes in before the animation plays. Open is not called, as the page is already
    // open.
    Refresh();
    PlayShowAnimation();
}

void MenuView::Start() {
    if (!Register()) return;
    _gameManager = managers::GameManager::Instance();
}

bool MenuView::RegisterMenuView(enums::MenuViewType menuViewType, MenuBaseView* view) {
    return Insert(menuViewMap, menuViewType, view, "Menu page");
}

bool MenuView::RegisterMenuViewTab(enums::MenuViewType menuViewType, MenuViewTab* tab) {
    return Insert(menuViewTabMap, menuViewType, tab, "Menu tab");
}

// Page and tab are looked up apart: a missing page leaves the current one as it is but still
// selects the tab, and a missing tab does not keep the page from showing.
MenuBaseView* MenuView::LoadMenuView(enums::MenuViewType menuViewType) {
    auto page = menuViewMap.find(menuViewType);
    MenuBaseView* view = page == menuViewMap.end() ? nullptr : page->second.Get();
    if (view) {
        // The page already current is not closed, so asking for Home while Home is current only
        // calls its Open again.
        if (MenuBaseView* current = currentMenuView.Get(); current && current != view) current->Close();
        currentMenuView = view;
        view->Open();
    } else {
        engine::Log::Error("Menu View not found: " + enums::ToString(menuViewType));
    }
    auto tabIt = menuViewTabMap.find(menuViewType);
    MenuViewTab* tab = tabIt == menuViewTabMap.end() ? nullptr : tabIt->second.Get();
    if (tab) {
        if (MenuViewTab* current = currentMenuViewTab.Get(); current && current != tab)
            current->PlayTabDeselectAnimation();
        currentMenuViewTab = tab;
        tab->PlayTabSelectAnimation();
    } else {
        engine::Log::Error("Menu View Tab not found: " + enums::ToString(menuViewType));
    }
    return view;
}

void MenuView::Open() {
    // Read before BaseView::Open, after which isOpen could no longer tell a first opening from a
    // repeated call.
    const bool wasOpen = isOpen;
    BaseView::Open();
    if (managers::GameManager* game = _gameManager.Get()) game->ChangeGameState(managers::GameState::Menu);
    MoveInputBlock(1);
    if (!wasOpen) {
        // The HUD waits hidden behind the menu; play opens it again, sliding in for the level.
        if (managers::UIManager* registry = managers::UIManager::Instance())
            if (BaseView* hud = registry->GetView(enums::ViewType::Gameplay); hud && hud->IsOpen())
                hud->Close();
        // The home page stays open while the menu is closed: shown again, it shows today's
        // coins, hearts and levels, not those of its last showing.
        if (MenuBaseView* page = currentMenuView.Get();
            page && page->IsOpen() && page->menuViewType == enums::MenuViewType::Home)
            page->RefreshShown();
    }
    // Comes after BaseView::Open, since MenuBaseView::Open ignores the call unless the menu
    // reports itself open.
    LoadMenuView(enums::MenuViewType::Home);
}

// The current page is neither closed nor forgotten here, which is why Open may find Home still
// open and has to refresh it.
void MenuView::Close() {
    BaseView::Close();
    MoveInputBlock(-1);
    if (managers::UIManager* registry = managers::UIManager::Instance())
        registry->LoadView(enums::ViewType::Gameplay);
}

void MenuView::OnSceneLoaded() {
    if (!openOnNextLevelLoad_) return;
    // Cleared before opening, so one request serves one load; later loads need a new request.
    openOnNextLevelLoad_ = false;
    Open();
}

}  // namespace tandrel::ui
