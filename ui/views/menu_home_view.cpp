/*
 * Runs the menu page from which the player enters a level. Refresh brings the scroll area, the
 * coin and heart displays and the level bubbles up to date, and contentPop supplies the show
 * animation. The play button first checks for a heart or endless lives, then either closes the
 * page and its menu and loads the gameplay view, or leaves both open and loads the out-of-lives
 * view.
 */
#include "ui/views/menu_home_view.h"

#include "economy/currency_manager.h"
#include "economy/heart_time_manager.h"
#include "economy/mirevault.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/shortcuts.h"
#include "managers/level_manager.h"
#include "managers/ui_manager.h"
#include "ui/views/pop_up_steps.h"

namespace tandrel::ui {

namespace {

int32_t DisplayedLevel() {
    managers::LevelManager* levels = managers::LevelManager::Instance();
    return levels ? levels->FakeLevelNumber() : 0;
}

// One heart is enough, and endless hearts count even with an empty or missing wallet. With neither
// manager present the answer is no. Nothing is spent here.
bool CanPlay() {
    economy::CurrencyManager* wallet = economy::CurrencyManager::Instance();
    if (wallet && wallet->GetCurrencyAmount("heartCurrency") > 0) return true;
    HeartTimeManager* hearts = HeartTimeManager::Instance();
    return hearts && hearts->IsEndlessHeartActive();
}

}  // namespace

void MenuHomeView::Start() {
    if (!RegisterPage()) return;
    if (UIButton* b = settingsButton.Get())
        settingsConnection_ = b->onClick.Connect([] {
            if (managers::UIManager* registry = managers::UIManager::Instance())
                registry->LoadView(enums::ViewType::SettingsInHome);
        });
    if (UIButton* b = playButton.Get()) playConnection_ = b->onClick.Connect([this] { OnPlayButton(); });
    contentPop.RecordTargets();
}

void MenuHomeView::OnDestroy() {
    playConnection_.Reset();
    settingsConnection_.Reset();
}

void MenuHomeView::Close() {
    MenuBaseView::Close();
    // Scrolling stays off while the page is closed; Refresh turns it on again.
    if (engine::ui::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(false);
}

void MenuHomeView::Refresh() {
    if (engine::ui::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(true);
    if (engine::ui::RectTransform* content = scrollRectContent.Get()) content->SetAnchoredPosition({0, 0});
    RefreshNoAdsElements();
    if (CoinCurrencyHolder* coins = coinCurrencyHolder.Get()) coins->IncreaseCoinWithoutAnimation();
    if (HeartHolder* hearts = heartHolder.Get()) hearts->UpdateDateTextSuddenly();
    RefreshLevelPath();
    contentPop.Refresh();
}

void MenuHomeView::RefreshNoAdsElements() {
    const bool shown = engine::PlayerPrefs::GetInt("isRemoveAdsOfferShowed", 0) != 0;
    for (const auto& element : noAdsRelatedElements)
        if (engine::GameObject* go = element.Get()) go->SetActive(shown);
}

void MenuHomeView::RefreshLevelPath() {
    const int32_t displayed = DisplayedLevel();
    for (std::size_t i = 0; i < levelDisplaysUpToBottom.size(); ++i)
        if (LevelDisplay* bubble = levelDisplaysUpToBottom[i].Get())
            bubble->Refresh(displayed + kDisplayedLevelBubble - static_cast<int32_t>(i), false);
}

void MenuHomeView::PlayShowAnimation() {
    showAnimationSequence = contentPop.Play(this);
}

void MenuHomeView::OnPlayButton() {
    LightHaptic();
    if (!CanPlay()) {
        economy::Mirevault::Event("play_cantafford", DisplayedLevel());
        if (managers::UIManager* registry = managers::UIManager::Instance())
            registry->LoadView(enums::ViewType::OutOfLives);
        return;
    }
    Close();
    if (MenuView* menu = menuView.Get()) menu->Close();
    if (managers::UIManager* registry = managers::UIManager::Instance())
        registry->LoadView(enums::ViewType::Gameplay);
}

void MenuHomeView::PlayLevelCompleteAnimation() {
    // Bubble 5 has to exist, so at least six entries are needed before it is indexed.
    if (levelDisplaysUpToBottom.size() <= kDisplayedLevelBubble) return;
    LevelDisplay* bubble = levelDisplaysUpToBottom[kDisplayedLevelBubble].Get();
    if (bubble) bubble->StopGlowAnimation();
    engine::ui::RectTransform* scroll = scrollRectTransform.Get();
    if (!scroll) return;
    // The path jumps up by 500 at once, waits 0.5 s and travels for 1 s, so the glow returns about
    // 1.5 s after the call. The callback keeps a Ref and asks it again, because the bubble may be
    // gone by then.
    scroll->SetAnchoredPosition({0, 500});
    engine::tween::LocalMoveTo(scroll->transform(), engine::Vec3(0), 1.0f)
        .SetEase(engine::tween::Ease::OutBack)
        .SetDelay(0.5f)
        .SetLink(this)
        .OnComplete([bubble = engine::Ref<LevelDisplay>(bubble)] {
            if (LevelDisplay* b = bubble.Get()) b->StartGlowAnimation();
        });
}

}  // namespace tandrel::ui
