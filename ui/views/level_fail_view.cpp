/*
 * Ties a view to the game's level-failed event and carries it from opening to retry. Start saves
 * the authored alphas, scales and text height as resting values; Refresh puts the same elements
 * into their hidden state, and PlayShowAnimation tweens them back to what was saved. Open and
 * Close share the input manager's block counter, so the two have to stay paired. A retry asks for
 * the level again and then closes the view, which takes back its own block.
 */
#include "ui/views/level_fail_view.h"

#include "engine/tween/shortcuts.h"
#include "engine/ui/ui_tweens.h"
#include "managers/game_manager.h"
#include "managers/input_manager.h"
#include "managers/level_manager.h"
#include "managers/sound_manager.h"

namespace tandrel::ui {

namespace {

// A counter, unlike a flag, lets several holders block manual input at once, and one of them
// letting go does not lift the others' block. Without an InputManager nothing is counted.
void ChangeInputBlock(int by) {
    if (managers::InputManager* input = managers::InputManager::Instance())
        input->manualInputBlockCounter += by;
}

// Null when the button reference is empty or its object yields no rect, so callers test the
// result.
engine::ui::RectTransform* RetryRect(const engine::Ref<engine::ui::Button>& button) {
    engine::ui::Button* b = button.Get();
    return b ? engine::ui::GetRect(b->gameObject()) : nullptr;
}

void SetAlpha(engine::ui::Graphic& g, float a) {
    engine::Color c = g.color();
    c.a = a;
    g.SetColor(c);
}

}  // namespace

std::string LevelFailView::TextFor(managers::LevelFailType type) {
    switch (type) {
        case managers::LevelFailType::TimeOut:
            return "Out of time!";
        case managers::LevelFailType::NoSpaceLeft:
            return "No space left!";
        case managers::LevelFailType::NoMovesLeft:
            return "No moves left!";
        case managers::LevelFailType::DeadEnd:
            return "No possible moves left!";
        // Reached by None, which GetLevelFailTypeText passes when there is no GameManager, and by
        // types without a line of their own.
        default:
            return "Level Failed!";
    }
}

std::string LevelFailView::GetLevelFailTypeText() const {
    const managers::GameManager* game = managers::GameManager::Instance();
    return TextFor(game ? game->CurrentLevelFailType() : managers::LevelFailType::None);
}

void LevelFailView::Start() {
    // When registration is refused, no callback is connected and the resting values keep their
    // initial ones.
    if (!Register()) return;
    if (managers::GameManager* game = managers::GameManager::Instance())
        failedConnection_ = game->OnLevelFailed.Connect([this] { Open(); });
    if (engine::ui::Button* b = retryButton.Get())
        retryConnection_ = b->onClick.Connect([this] { OnRetryButtonClicked(); });
    // These reads have to come before the first Refresh, which sets the same alphas and scales to
    // 0 and moves the text. Read afterwards, a resting alpha would be saved as 0 and the show
    // animation would fade to nothing.
    if (engine::ui::Image* bg = background.Get()) defaultBackgroundAlpha = bg->color().a;
    if (engine::ui::Label* text = levelFailText.Get()) {
        defaultLevelFailTextAlpha = text->color().a;
        if (engine::ui::RectTransform* rt = engine::ui::GetRect(text->gameObject()))
            defaultLevelFailTextYPosition = rt->anchoredPosition().y;
    }
    if (engine::ui::RectTransform* header = headerHolder.Get())
        defaultHeaderHolderScale = header->transform().localScale().x;
    if (engine::ui::RectTransform* emoji = emojiAnimationRectTransform.Get())
        defaultEmojiPanelScale = emoji->transform().localScale().x;
    if (engine::ui::RectTransform* retry = RetryRect(retryButton))
        defaultRetryButtonScale = retry->transform().localScale().x;
}

void LevelFailView::OnDestroy() {
    failedConnection_.Reset();
    retryConnection_.Reset();
}

void LevelFailView::Open() {
    BaseView::Open();
    if (engine::ui::Label* text = levelFailText.Get()) text->SetText(GetLevelFailTypeText());
    if (EmojiAnimation* emoji = emojiAnimation.Get()) emoji->PlayEmojiAnimation();
    // Raised once per Open and lowered once in Close, so every opening needs exactly one closing
    // to leave the counter where it was.
    ChangeInputBlock(+1);
    if (managers::SoundManager* sound = managers::SoundManager::Instance())
        sound->PlaySound(managers::SoundType::LevelFailed, 1.0f);
}

void LevelFailView::Close() {
    BaseView::Close();
    if (EmojiAnimation* emoji = emojiAnimation.Get()) emoji->StopEmojiAnimation();
    ChangeInputBlock(-1);
}

void LevelFailView::Refresh() {
    if (engine::ui::Image* bg = background.Get()) SetAlpha(*bg, 0);
    if (engine::ui::RectTransform* header = headerHolder.Get()) {
        // Only the width collapses here; y and z are kept, while the emoji and the retry button
        // shrink on all axes.
        engine::Vec3 s = header->transform().localScale();
        header->transform().SetLocalScale({0, s.y, s.z});
    }
    if (engine::ui::RectTransform* emoji = emojiAnimationRectTransform.Get())
        emoji->transform().SetLocalScale(engine::Vec3(0));
    if (engine::ui::Label* text = levelFailText.Get()) {
        SetAlpha(*text, 0);
        if (engine::ui::RectTransform* rt = engine::ui::GetRect(text->gameObject()))
            rt->SetAnchoredPosition({rt->anchoredPosition().x, levelFailTextStartYPosition});
        text->SetText(GetLevelFailTypeText());
    }
    if (engine::ui::RectTransform* retry = RetryRect(retryButton))
        retry->transform().SetLocalScale(engine::Vec3(0));
}

// The fades and the text move run one after another, with the running start time in at; a missing
// element adds no time. With the default durations the background fades until 0.25 s, the text
// fades until 0.45 and moves until 0.7. The header then scales from 0.7, the emoji from 0.75 and
// the retry button from 1.0 to 1.3, the last three overlapping.
void LevelFailView::PlayShowAnimation() {
    namespace tw = engine::tween;
    showAnimationSequence = tw::NewSequence();
    float at = 0;
    if (engine::ui::Image* bg = background.Get()) {
        showAnimationSequence.Insert(at,
                                     engine::ui::FadeTo(*bg, defaultBackgroundAlpha, backgroundFadeInDuration)
                                         .SetEase(backgroundFadeInEase));
        at += backgroundFadeInDuration;
    }
    if (engine::ui::Label* text = levelFailText.Get()) {
        showAnimationSequence.Insert(
            at, engine::ui::FadeTo(*text, defaultLevelFailTextAlpha, levelFailTextFadeInDuration)
                    .SetEase(levelFailTextFadeInEase));
        at += levelFailTextFadeInDuration;
        if (engine::ui::RectTransform* rt = engine::ui::GetRect(text->gameObject())) {
            showAnimationSequence.Insert(
                at, engine::ui::AnchorPosY(*rt, defaultLevelFailTextYPosition, levelFailTextMoveDuration)
                        .SetEase(levelFailTextMoveEase));
            at += levelFailTextMoveDuration;
        }
    }
    const float headerStart = at;
    if (engine::ui::RectTransform* header = headerHolder.Get())
        showAnimationSequence.Insert(headerStart, tw::ScaleTo(header->transform(), defaultHeaderHolderScale,
                                                              headerHolderScaleUpDuration)
                                                      .SetEase(headerHolderScaleUpEase));
    if (engine::ui::RectTransform* emoji = emojiAnimationRectTransform.Get())
        showAnimationSequence.Insert(
            headerStart + emojiPanelDelay,
            tw::ScaleTo(emoji->transform(), defaultEmojiPanelScale, emojiPanelScaleUpDuration)
                .SetEase(emojiPanelScaleUpEase));
    if (engine::ui::RectTransform* retry = RetryRect(retryButton))
        showAnimationSequence.Insert(
            headerStart + emojiPanelDelay + retryButtonDelay,
            tw::ScaleTo(retry->transform(), defaultRetryButtonScale, retryButtonScaleUpDuration)
                .SetEase(retryButtonScaleUpEase));
    showAnimationSequence.SetLink(this);
}

void LevelFailView::OnRetryButtonClicked() {
    // One retry per opening: a second press before the level reloads does nothing.
    if (!isOpen) return;
    // Close follows even when there is no LevelManager, so the input block is released either way.
    if (managers::LevelManager* levels = managers::LevelManager::Instance()) levels->LoadCurrentLevel();
    Close();
}

}  // namespace tandrel::ui
