/*
 * Shows the reward for a finished level, pays it out and moves on to the next level. Opening reads
 * the reward and saves it as pending; the continue button then starts a coin burst whose first
 * finished particle pays the wallet and whose last one leads to the next level. The same reward
 * can also be paid on quitting or, from the saved value, at the next start, and a flag together
 * with the deleted key keeps these paths from paying twice. If this level completes a feature's
 * progress, the feature pop-up comes between this screen and the load.
 */
#include "ui/views/level_complete_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "engine/core/trace.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/ui_tweens.h"
#include "managers/feature_manager.h"
#include "managers/game_manager.h"
#include "managers/haptic_manager.h"
#include "managers/input_manager.h"
#include "managers/level_manager.h"
#include "managers/remote_config_service.h"
#include "managers/sound_manager.h"
#include "managers/ui_manager.h"
#include "ui/views/feature_unlock_view.h"

namespace tandrel::ui {

namespace {

// The reward of an open screen that has not reached the wallet yet. Saved with the level's
// completion, so a game killed while the screen is up still gets its coins at the next start.
constexpr const char* kPendingRewardKey = "pending_level_reward";

// Moves a counter shared through the input manager, so the +1 in Open has to be matched by the -1
// in Close.
void ChangeInputBlock(int by) {
    if (managers::InputManager* input = managers::InputManager::Instance())
        input->manualInputBlockCounter += by;
}

void PlaySound(managers::SoundType type) {
    if (managers::SoundManager* sound = managers::SoundManager::Instance()) sound->PlaySound(type, 1.0f);
}

// Reads x alone and lets it stand for the whole scale, so the authored scale is expected to be
// uniform. An unset reference gives 1.
float ScaleX(const engine::Ref<engine::ui::RectTransform>& rt) {
    const engine::ui::RectTransform* r = rt.Get();
    return r ? r->transform().localScale().x : 1.0f;
}

void SetScale(const engine::Ref<engine::ui::RectTransform>& rt, engine::Vec3 scale) {
    if (engine::ui::RectTransform* r = rt.Get()) r->transform().SetLocalScale(scale);
}

// Adds the coins of a screen that was closed by a kill before they reached the wallet.
void GrantPendingReward() {
    if (!engine::PlayerPrefs::HasKey(kPendingRewardKey)) return;
    economy::CurrencyManager* wallet = economy::CurrencyManager::Instance();
    // Checked before the key is deleted, so without a wallet the pending coins stay saved for a
    // later start.
    if (!wallet) return;
    const int32_t pending = engine::PlayerPrefs::GetInt(kPendingRewardKey, 0);
    engine::PlayerPrefs::DeleteKey(kPendingRewardKey);
    // A stored 0 or negative amount is dropped along with its key; a stored 50 adds 50 coins and
    // is traced with "restart".
    if (pending <= 0) return;
    wallet->AddCurrency("coinCurrency", pending);
    engine::Trace::Emit("reward_added", {{"coins", pending}, {"when", std::string("restart")}});
}

}  // namespace

void LevelCompleteView::Start() {
    if (!Register()) return;
    GrantPendingReward();
    if (managers::GameManager* game = managers::GameManager::Instance())
        completedConnection_ = game->OnLevelCompleted.Connect([this] { Open(); });
    if (CustomButton* b = continueButton.Get())
        continueConnection_ = b->onClick.Connect([this] { OnContinueButtonClicked(); });
    if (engine::ui::UiParticleSystem* particles = coinParticleImage.Get()) {
        firstParticleConnection_ =
            particles->onFirstParticleFinished.Connect([this] { OnFirstParticleFinished(); });
        lastParticleConnection_ =
            particles->onLastParticleFinished.Connect([this] { OnLastParticleFinished(); });
    }
    // The authored alpha and scales are recorded before any opening, because Refresh sets the
    // alpha and most scales to 0 and the show animation needs values to return to.
    if (engine::ui::Image* bg = background.Get()) defaultBackgroundAlpha = bg->color().a;
    defaultHeaderHolderScale = ScaleX(headerHolder);
    defaultEmojiPanelScale = ScaleX(emojiAnimationRectTransform);
    defaultYouEarnedPanelScale = ScaleX(youEarnedPanel);
    defaultContinueButtonScale = ScaleX(continueButtonRectTransform);
    if (FeatureUnlockPanel* panel = featureUnlockPanel.Get())
        defaultFeatureUnlockPanelScale = panel->transform().localScale().x;
    // The level about to be played, or already loaded when the screen comes with its scene.
    OnSceneLoaded();
}

// The index is noted while the level is being played. Going on later uses LoadCurrentLevel to
// reach the next level, so by then the manager's index no longer stands for the finished one.
void LevelCompleteView::OnSceneLoaded() {
    if (managers::LevelManager* levels = managers::LevelManager::Instance())
        playedLevelIndex_ = levels->CurrentLevelIndex();
}

void LevelCompleteView::OnDestroy() {
    completedConnection_.Reset();
    continueConnection_.Reset();
    firstParticleConnection_.Reset();
    lastParticleConnection_.Reset();
    featureClosedConnection_.Reset();
}

void LevelCompleteView::Open() {
    BaseView::Open();
    if (EmojiAnimation* emoji = emojiAnimation.Get()) emoji->PlayEmojiAnimation();
    ChangeInputBlock(+1);
    PlaySound(managers::SoundType::LevelCompleted);
    // Has to follow the base open, because Refresh sets both the reward and the flag. A reward of
    // 0 writes no key.
    if (!didGetCurrency && reward > 0) engine::PlayerPrefs::SetInt(kPendingRewardKey, reward);
}

void LevelCompleteView::Close() {
    BaseView::Close();
    // Stops the button's shrinking so it does not run on after the screen has closed.
    scaleDownButtonsSequence.Kill();
    if (EmojiAnimation* emoji = emojiAnimation.Get()) emoji->StopEmojiAnimation();
    ChangeInputBlock(-1);
}

void LevelCompleteView::OnApplicationQuit() {
    // Pays a reward still owed when the game quits with the screen open. After the first coin has
    // landed the flag is set and nothing more is added.
    if (didGetCurrency || !isOpen) return;
    didGetCurrency = true;
    AddReward("quit");
}

void LevelCompleteView::AddReward(const char* when) {
    // Removes the saved copy as the coins go to the wallet; a key left behind would make
    // GrantPendingReward add them again at the next start.
    engine::PlayerPrefs::DeleteKey(kPendingRewardKey);
    if (economy::CurrencyManager* wallet = economy::CurrencyManager::Instance())
        wallet->AddCurrency("coinCurrency", reward);
    engine::Trace::Emit("reward_added", {{"coins", reward}, {"when", std::string(when)}});
}

void LevelCompleteView::Refresh() {
    isScalingDownButtons = false;
    didGetCurrency = false;
    if (CustomButton* b = continueButton.Get()) b->SetInteractable(true);
    if (engine::ui::UiParticleSystem* particles = coinParticleImage.Get()) particles->StopAndClear();
    economy::CurrencyManager* wallet = economy::CurrencyManager::Instance();
    reward = wallet ? wallet->thisLevelReward : 0;
    currentRewardAmount = 0;
    // A count still running from an earlier showing would go on writing its own amounts over the 0
    // set above.
    youEarnedPanelCoinSequence.Kill();
    ShowReward();
    if (engine::ui::Image* bg = background.Get()) {
        engine::Color c = bg->color();
        c.a = 0;
        bg->SetColor(c);
    }
    // Only x starts at 0, while y and z already have their final size. The header therefore
    // unfolds sideways, unlike the other parts, which grow from a point.
    SetScale(headerHolder, {0, defaultHeaderHolderScale, defaultHeaderHolderScale});
    for (const auto* rt : {&emojiAnimationRectTransform, &youEarnedPanel, &continueButtonRectTransform})
        SetScale(*rt, engine::Vec3(0));
    // The result is kept for PlayShowAnimation, which scales the panel up only if there is
    // progress to show. The panel is set to 0 either way, so without progress it stays hidden.
    showsFeatureProgress_ = FeedFeaturePanel();
    if (FeatureUnlockPanel* panel = featureUnlockPanel.Get())
        panel->transform().SetLocalScale(engine::Vec3(0));
}

// Works out how far the played level lies between two feature levels, hands that to the panel and
// notes whether the next feature is now due. Returns false, with no unlock due, if the panel, the
// manager or a next feature is absent.
bool LevelCompleteView::FeedFeaturePanel() {
    unlocksFeature_ = false;
    FeatureManager* features = FeatureManager::Instance();
    FeatureUnlockPanel* panel = featureUnlockPanel.Get();
    const FeatureUnlockData* next = features ? features->GetNextFeatureUnlockData() : nullptr;
    if (!panel || !next) return false;
    // Counted in list positions: from the level that brought the last feature (the first
    // level before any) to the one that brings the next.
    const std::vector<int32_t>& levels = managers::RemoteConfigService::Levels();
    // The feature names its level by a value from the list, while progress is counted in
    // positions, so the value is looked up first. A value that is not in the list becomes -1 and
    // is rejected by the range check below.
    const auto at = std::find(levels.begin(), levels.end(), next->unlockLevelIndex);
    const int32_t last = features->GetLastUnlockedFeatureLevelIndex();
    const int32_t upcoming = at == levels.end() ? -1 : static_cast<int32_t>(at - levels.begin());
    // Accepts a played position from last up to, but not including, upcoming. With last = 2 and
    // upcoming = 5, positions 2, 3 and 4 pass; 1 and 5 do not. An upcoming position at or before
    // last would give a total of 0 or less.
    if (last < 0 || upcoming <= last || playedLevelIndex_ < last || playedLevelIndex_ >= upcoming)
        return false;
    // With last = 2 and upcoming = 5, playing position 3 passes 1 and 3 to the panel and unlocks
    // nothing. Position 4 passes 2 and 3, and since 4 + 1 equals 5 the feature is due.
    panel->SetData(playedLevelIndex_ - last, upcoming - last, next->featureBarSprite);
    // This completion is the last step: the feature comes before the next level.
    unlocksFeature_ = playedLevelIndex_ + 1 == upcoming;
    return true;
}

// Places every part at a computed time on one sequence. The background and the header run one
// after the other, and the remaining parts are timed from the end of the header, so several of
// them can overlap.
void LevelCompleteView::PlayShowAnimation() {
    namespace tw = engine::tween;
    showAnimationSequence = tw::NewSequence();
    float at = 0;
    if (engine::ui::Image* bg = background.Get()) {
        showAnimationSequence.Insert(at,
                                     engine::ui::FadeTo(*bg, defaultBackgroundAlpha, backgroundFadeInDuration)
                                         .SetEase(backgroundFadeInEase));
        // Time moves on only for a part that exists. If the fade took 0.2 s and the header 0.3 s,
        // the emoji would start at 0.5 s, or at 0.3 s without a background.
        at += backgroundFadeInDuration;
    }
    if (engine::ui::RectTransform* header = headerHolder.Get()) {
        showAnimationSequence.Insert(
            at, tw::ScaleTo(header->transform(), defaultHeaderHolderScale, headerHolderScaleUpDuration)
                    .SetEase(headerHolderScaleUpEase));
        at += headerHolderScaleUpDuration;
    }
    const float emojiStart = at;
    if (engine::ui::RectTransform* emoji = emojiAnimationRectTransform.Get())
        showAnimationSequence.Insert(
            emojiStart, tw::ScaleTo(emoji->transform(), defaultEmojiPanelScale, emojiPanelScaleUpDuration)
                            .SetEase(emojiPanelScaleUpEase));
    // The panel grows in step with the emoji, using the same duration and ease, and its own
    // progress animation waits until it has reached full size.
    if (FeatureUnlockPanel* panel = featureUnlockPanel.Get(); panel && showsFeatureProgress_)
        showAnimationSequence.Insert(
            emojiStart,
            tw::ScaleTo(panel->transform(), defaultFeatureUnlockPanelScale, emojiPanelScaleUpDuration)
                .SetEase(emojiPanelScaleUpEase)
                .OnComplete([panel] { panel->PlayAnimation(); }));
    // The coin count begins when this panel has finished growing, so the numbers do not run while
    // it is still small.
    if (engine::ui::RectTransform* earned = youEarnedPanel.Get())
        showAnimationSequence.Insert(
            emojiStart + youEarnedPanelDelay,
            tw::ScaleTo(earned->transform(), defaultYouEarnedPanelScale, youEarnedPanelScaleUpDuration)
                .SetEase(youEarnedPanelScaleUpEase)
                .OnComplete([this] { PlayYouEarnedPanelCoinIncreaseAnimation(); }));
    if (engine::ui::RectTransform* button = continueButtonRectTransform.Get()) {
        // Kept in a field as well as in the sequence, so ScaleDownButtons can stop the growth if
        // the button is pressed before it has finished.
        continueButtonScaleUpTween =
            tw::ScaleTo(button->transform(), defaultContinueButtonScale, continueButtonScaleUpDuration)
                .SetEase(continueButtonScaleUpEase);
        showAnimationSequence.Insert(emojiStart + youEarnedPanelDelay + continueButtonDelay,
                                     continueButtonScaleUpTween);
    }
    showAnimationSequence
        .OnComplete([this] {
            // The button may have been pressed before the last tween ended; starting the loop then
            // would animate a button that is shrinking away.
            if (isScalingDownButtons) return;
            if (CustomButton* b = continueButton.Get()) b->PlayLoopAnimation();
        })
        .SetLink(this);
}

void LevelCompleteView::ShowReward() {
    if (engine::ui::Label* label = youEarnedPanelCoinText.Get())
        label->SetText(std::to_string(currentRewardAmount));
}

// Counts the label from its present amount up to the reward in 0.5 s, then swells it to 1.3 and
// back to 1 in 0.25 s each. It shares its sequence with the count down, so starting either one
// stops the other.
void LevelCompleteView::PlayYouEarnedPanelCoinIncreaseAnimation() {
    namespace tw = engine::tween;
    youEarnedPanelCoinSequence.Kill();
    youEarnedPanelCoinSequence = tw::NewSequence();
    youEarnedPanelCoinSequence.Append(tw::IntTo([this] { return static_cast<int>(currentRewardAmount); },
                                                [this](const int& v) {
                                                    currentRewardAmount = v;
                                                    ShowReward();
                                                },
                                                reward, 0.5f)
                                          .SetEase(tw::Ease::Linear));
    if (engine::ui::Label* label = youEarnedPanelCoinText.Get()) {
        youEarnedPanelCoinSequence.Append(
            tw::ScaleTo(label->transform(), 1.3f, 0.25f).SetEase(tw::Ease::OutBack));
        youEarnedPanelCoinSequence.Append(
            tw::ScaleTo(label->transform(), 1.0f, 0.25f).SetEase(tw::Ease::OutBack));
    }
    youEarnedPanelCoinSequence.SetLink(this);
}

// Starts from the amount shown at that moment: pressing the button when the label has reached 30
// of 50 counts down from 30. This changes the display alone; the wallet is paid from the reward,
// which stays at 50.
void LevelCompleteView::PlayYouEarnedPanelCoinDecreaseAnimation() {
    namespace tw = engine::tween;
    youEarnedPanelCoinSequence.Kill();
    youEarnedPanelCoinSequence = tw::NewSequence();
    youEarnedPanelCoinSequence.Append(tw::IntTo([this] { return static_cast<int>(currentRewardAmount); },
                                                [this](const int& v) {
                                                    currentRewardAmount = v;
                                                    ShowReward();
                                                },
                                                0, 0.5f)
                                          .SetEase(tw::Ease::Linear));
    if (engine::ui::RectTransform* earned = youEarnedPanel.Get()) {
        youEarnedPanelCoinSequence.AppendInterval(yourEarnedPanelScaleDownDelay);
        youEarnedPanelCoinSequence.Append(
            tw::ScaleTo(earned->transform(), 0.0f, youEarnedPanelScaleDownDuration)
                .SetEase(youEarnedPanelScaleDownEase));
    }
    youEarnedPanelCoinSequence.SetLink(this);
}

void LevelCompleteView::OnContinueButtonClicked() {
    // The button is pressable once per opening.
    if (isScalingDownButtons) return;
    // Comes first because it sets the flag checked above and disables the button, closing the way
    // for a second press before the effects start.
    ScaleDownButtons();
    if (engine::ui::UiParticleSystem* particles = coinParticleImage.Get()) particles->Play();
    PlayYouEarnedPanelCoinDecreaseAnimation();
    engine::tasks::StartRoutine(this, PlayHapticContinuous());
    PlaySound(managers::SoundType::Coin1);
}

void LevelCompleteView::ScaleDownButtons() {
    isScalingDownButtons = true;
    CustomButton* b = continueButton.Get();
    if (b) {
        b->SetInteractable(false);
        b->StopLoopAnimation();
    }
    // Both tweens write the button's scale, so the growing one is killed before the shrinking one
    // is built.
    continueButtonScaleUpTween.Kill();
    scaleDownButtonsSequence.Kill();
    scaleDownButtonsSequence = engine::tween::NewSequence();
    if (engine::ui::RectTransform* rt = continueButtonRectTransform.Get())
        scaleDownButtonsSequence.Append(
            engine::tween::ScaleTo(rt->transform(), 0.0f, continueButtonScaleDownDuration)
                .SetEase(continueButtonScaleDownEase));
    scaleDownButtonsSequence.SetLink(this);
}

// The first coin to land pays the whole reward, not a share of it. The flag is set before paying,
// so neither a further event nor a quit adds the coins again during this showing.
void LevelCompleteView::OnFirstParticleFinished() {
    if (didGetCurrency) return;
    didGetCurrency = true;
    PlaySound(managers::SoundType::Coin2);
    AddReward("coin");
}

void LevelCompleteView::OnLastParticleFinished() {
    engine::tasks::StartRoutine(this, LoadNextLevelAfterDelay());
}

// Waits 1 s after the press and then gives five light pulses 75 ms apart, the last about 1.3 s
// after the press. A missing haptic manager skips the pulse but keeps the timing.
engine::tasks::Task LevelCompleteView::PlayHapticContinuous() {
    co_await engine::tasks::WaitMilliseconds(1000);
    for (int i = 0; i < 5; ++i) {
        if (managers::HapticManager* haptics = managers::HapticManager::Instance())
            haptics->TriggerHaptic(managers::HapticType::LightImpact);
        co_await engine::tasks::WaitMilliseconds(75);
    }
}

engine::tasks::Task LevelCompleteView::LoadNextLevelAfterDelay() {
    co_await engine::tasks::WaitMilliseconds(1000);
    GoOnToNextLevel();
}

// Chooses between the feature pop-up and the direct load. Without a registry, a due feature or its
// view, the next level loads at once.
void LevelCompleteView::GoOnToNextLevel() {
    managers::UIManager* registry = managers::UIManager::Instance();
    auto* feature = registry && unlocksFeature_
                        ? registry->GetView<FeatureUnlockView>(enums::ViewType::FeatureUnlock)
                        : nullptr;
    if (!feature) {
        LoadNextLevelAndClose();
        return;
    }
    // The feature's pop-up over the finished level; closing it goes on.
    unlocksFeature_ = false;
    // Releases this screen's hold on input before the pop-up opens. The next level is not loaded
    // yet, so the finished one stays underneath.
    Close();
    // Connected before the pop-up opens, so its closing cannot be missed. The handler drops its
    // own connection first, which keeps later closings of the same pop-up from loading a level
    // again.
    featureClosedConnection_ = feature->onClosed.Connect([this] {
        featureClosedConnection_.Reset();
        if (managers::LevelManager* levels = managers::LevelManager::Instance()) levels->LoadCurrentLevel();
    });
    registry->LoadView(enums::ViewType::FeatureUnlock);
}

void LevelCompleteView::LoadNextLevelAndClose() {
    if (managers::LevelManager* levels = managers::LevelManager::Instance()) levels->LoadCurrentLevel();
    Close();
}

}  // namespace tandrel::ui
