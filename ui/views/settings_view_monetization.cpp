/*
 * Runs a settings pop-up that notes the game state it interrupts and puts that state back on
 * closing, moving the input block alongside. Switch flips pass to the sound and haptic managers,
 * and Refresh reads the saved values back from them. The home and restart buttons do not leave the
 * level here: both load the same further pop-up and tell it which of the two was meant.
 */
#include "ui/views/settings_view_monetization.h"

#include "economy/iap_manager.h"
#include "economy/mirevault.h"
#include "engine/core/log.h"
#include "engine/core/url.h"
#include "managers/game_manager.h"
#include "managers/haptic_manager.h"
#include "managers/sound_manager.h"
#include "managers/ui_manager.h"
#include "ui/views/leave_level_view.h"
#include "ui/views/pop_up_steps.h"
#include "ui/views/settings_switches.h"

namespace tandrel::ui {

namespace {

// Loads the pop-up first and then sets its target, true for home and false for restart. The cast
// gives null when the registry returns no view or one of another type, and then no target is set.
void OpenLeaveLevel(bool isLeaveToHome) {
    managers::UIManager* registry = managers::UIManager::Instance();
    if (!registry) return;
    if (auto* leave = dynamic_cast<LeaveLevelView*>(registry->LoadView(enums::ViewType::LeaveLevel)))
        leave->SetLeaveButtonTarget(isLeaveToHome);
}

}  // namespace

void SettingsView_Monetization::Start() {
    if (!Register()) return;
    if (CustomToggleButton* hap = hapticToggle.Get()) {
        hap->gameObject().SetActive(false);
        connections_.push_back(hap->OnToggle.Connect([this](bool on) { ToggleHaptic(on); }));
    }
    if (CustomToggleButton* sound = soundToggle.Get())
        connections_.push_back(sound->OnToggle.Connect([this](bool on) { ToggleSound(on); }));
    // Binds one button to one member function and skips a button that is not set. The click lambda
    // copies the handler, because the parameter itself is gone by the time a click arrives.
    auto bind = [this](const engine::Ref<UIButton>& ref, void (SettingsView_Monetization::*handler)()) {
        if (UIButton* b = ref.Get())
            connections_.push_back(b->onClick.Connect([this, handler] { (this->*handler)(); }));
    };
    // Close is virtual, so a call through this member pointer still reaches an override in a
    // derived class.
    bind(closeButton, &SettingsView_Monetization::Close);
    bind(restartButton, &SettingsView_Monetization::OnRestartButton);
    bind(homeButton, &SettingsView_Monetization::OnHomeButton);
    bind(privacyPolicyButton, &SettingsView_Monetization::OnPrivacyPolicyButton);
    bind(contactUsButton, &SettingsView_Monetization::OnContactUsButton);
    bind(restorePurchaseButton, &SettingsView_Monetization::OnRestorePurchaseButton);
    entrance.RecordTargets();
}

void SettingsView_Monetization::OnDestroy() {
    // The handlers above call into this view through its pointer, so they are disconnected when it
    // goes.
    connections_.clear();
}

void SettingsView_Monetization::Open() {
    const bool wasOpen = isOpen;
    BaseView::Open();
    managers::GameManager* game = managers::GameManager::Instance();
    if (!wasOpen && game) {
        // Has to be read before the next line changes it, or Close would lead back into Settings.
        // Opened during Gameplay, the view stores Gameplay here and Close restores it.
        previousGameState = game->CurrentGameState();
        game->ChangeGameState(managers::GameState::Settings);
    }
    MoveInputBlock(+1);
}

void SettingsView_Monetization::Close() {
    const bool wasOpen = isOpen;
    BaseView::Close();
    // Only a real closing is felt; a Close on a pop-up that is already closed gives no haptic.
    if (wasOpen) LightHaptic();
    MoveInputBlock(-1);
    // On a closed pop-up the stored state may be left from an earlier opening, or be the initial
    // Gameplay, so applying it would overwrite whatever state the game is in now.
    if (!wasOpen) return;
    if (managers::GameManager* game = managers::GameManager::Instance())
        game->ChangeGameState(previousGameState);
}

void SettingsView_Monetization::Refresh() {
    // The switches show what is saved every time the pop-up opens.
    ShowSavedSwitches(soundToggle.Get(), hapticToggle.Get(), soundStateText.Get());
    entrance.Refresh();
}

void SettingsView_Monetization::PlayShowAnimation() {
    showAnimationSequence = entrance.Play(this);
}

void SettingsView_Monetization::ToggleSound(bool isOn) {
    // Passes the setting on without the confirming sample that SettingsView plays.
    if (managers::SoundManager* sounds = managers::SoundManager::Instance()) sounds->ToggleSound(isOn);
    ShowSoundState(soundToggle.Get(), soundStateText.Get());
}

void SettingsView_Monetization::ToggleHaptic(bool isOn) {
    if (managers::HapticManager* haptics = managers::HapticManager::Instance()) haptics->ToggleHaptic(isOn);
}

void SettingsView_Monetization::OnHomeButton() {
    OpenLeaveLevel(true);
}

void SettingsView_Monetization::OnRestartButton() {
    OpenLeaveLevel(false);
}

void SettingsView_Monetization::OnPrivacyPolicyButton() {
    LightHaptic();
    economy::Mirevault::ShowSettingsView();
    if (!privacyPolicyUrl.empty()) engine::Url::Open(privacyPolicyUrl);
}

void SettingsView_Monetization::OnContactUsButton() {
    LightHaptic();
    // Checked before the link is built, since "mailto:" alone would open a message with no
    // recipient.
    if (emailAddress.empty()) {
        engine::Log::Warning("No contact address is set (contact_email in content/links.json)");
        return;
    }
    engine::Url::Open("mailto:" + emailAddress);
}

void SettingsView_Monetization::OnRestorePurchaseButton() {
    ReportLevelEvent("restore_purchase_tapped");
    LightHaptic();
    // The tap has been reported and felt by this point, so it counts even when ad removal is owned
    // and the store is not asked.
    if (economy::UserPurchasesManager::IsBoughtRemoveAds) return;
    if (economy::IAPManager* store = economy::IAPManager::Instance()) store->Restore();
}

}  // namespace tandrel::ui
