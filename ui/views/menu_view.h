// The main menu: a full-screen view laid over the current level, with pages (home, shop) and a
// row of tabs between them. While it is open the game is in the Menu state, so the level's
// countdown and its play input wait; closing it returns to the HUD. Pages and tabs register
// with the menu, never with the view registry.
#pragma once

#include <map>

#include "data/enums.h"
#include "engine/ui/rect_transform.h"
#include "ui/views/base_view.h"

namespace tandrel::managers {
class GameManager;
}

namespace tandrel::ui {

class MenuView;
class MenuViewTab;

// One page of the menu. It opens only while its menu is open.
class MenuBaseView : public BaseView {
public:
    // Authored.
    engine::Ref<MenuView> menuView;
    enums::MenuViewType menuViewType = enums::MenuViewType::Home;

    void Open() override;
    void Close() override { BaseView::Close(); }
    // "MenuHome", "MenuShop".
    std::string TraceName() const override { return "Menu" + enums::ToString(menuViewType); }
    // Fills in current data and plays the show animation again, for a page that stayed open
    // while its menu was closed.
    void RefreshShown();

    void Start() override;

protected:
    // Registers with the menu; true when the page is now the menu's page of its kind.
    bool RegisterPage();
    void Refresh() override {}
    void PlayShowAnimation() override {}
};

class MenuView : public BaseView {
public:
    // Authored: the highlight that slides under the selected tab.
    engine::Ref<engine::ui::RectTransform> selectedTabBackground;
    // The page shown and the tab selected last; none at first.
    engine::Ref<MenuBaseView> currentMenuView;
    engine::Ref<MenuViewTab> currentMenuViewTab;

    engine::ui::RectTransform* SelectedTabBackground() const { return selectedTabBackground.Get(); }

    // The first page (tab) of a kind stays; a second one logs an error and gets false.
    bool RegisterMenuView(enums::MenuViewType menuViewType, MenuBaseView* view);
    bool RegisterMenuViewTab(enums::MenuViewType menuViewType, MenuViewTab* tab);
    // Shows the page of this kind (closing the other one) and selects its tab; none, logged,
    // when no page of that kind is registered.
    MenuBaseView* LoadMenuView(enums::MenuViewType menuViewType);

    // Puts the game in the Menu state, raises the input-block counter (on every call), hides the
    // HUD and shows the home page, refreshed also when it stayed open behind the closed menu.
    void Open() override;
    // Lowers the counter (on every call) and opens the HUD, which puts the game back in play.
    void Close() override;
    // The next level scene to load opens the menu over it: the game's start and a level left.
    void OpenOnNextLevelLoad() { openOnNextLevelLoad_ = true; }
    bool IsOpeningOnNextLevelLoad() const { return openOnNextLevelLoad_; }
    // Opens the menu when asked to before the load.
    void OnSceneLoaded() override;

    void Start() override;

protected:
    void Refresh() override {}
    void PlayShowAnimation() override {}

private:
    engine::Ref<managers::GameManager> _gameManager;
    std::map<enums::MenuViewType, engine::Ref<MenuBaseView>> menuViewMap;
    std::map<enums::MenuViewType, engine::Ref<MenuViewTab>> menuViewTabMap;
    bool openOnNextLevelLoad_ = false;
};

}  // namespace tandrel::ui
