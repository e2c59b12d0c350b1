/*
 * Shows one emoji and runs up to three tween sequences beside it: turning rays, a drift and a
 * wobble. The drift and the wobble share one holder but change different things, its position and
 * its rotation, so they can run together. PlayEmojiAnimation swaps the emoji and starts the
 * sequences, and StopEmojiAnimation kills them. The rays repeat through the sequence's own loop,
 * while the drift and the wobble start themselves again from their completion callbacks. Drift
 * targets are measured from the centre that Start records.
 */
#include "ui/elements/emoji_animation.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/ui_tweens.h"

namespace tandrel::ui {

namespace {

// A turn of `degrees` about z from the rect's own angle.
engine::tween::Tween TurnBy(engine::ui::RectTransform& rt, float degrees, float duration) {
    // Relative mode adds the degrees to the current angle, and FastBeyond360 lets 360 count as a
    // full turn instead of no turn at all. Linear easing keeps the speed even across the loop's
    // seam.
    return engine::tween::LocalRotateTo(rt.transform(), engine::Vec3(0, 0, degrees), duration,
                                        engine::tween::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::tween::Ease::Linear);
}

}  // namespace

void EmojiAnimation::Start() {
    if (engine::ui::RectTransform* holder = emojiHolder.Get()) centerPoint = holder->anchoredPosition();
}

void EmojiAnimation::PlayEmojiAnimation() {
    const std::vector<engine::Ref<engine::GameObject>>& list = isHappy ? happyEmojis : sadEmojis;
    if (!list.empty()) {
        // The old emoji is hidden before the new one is shown, so picking the same one twice still
        // leaves it visible.
        if (engine::GameObject* previous = currentEmoji.Get()) previous->SetActive(false);
        // The index relies on the integer Range leaving out its upper bound: with three emojis it
        // must give 0, 1 or 2.
        currentEmoji =
            list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
        if (engine::GameObject* emoji = currentEmoji.Get()) emoji->SetActive(true);
    }
    StartRaySequence();
    if (hasMoveSequence) StartMoveSequence();
    if (hasRotateSequence) StartRotateSequence();
}

void EmojiAnimation::StopEmojiAnimation() {
    if (engine::GameObject* emoji = currentEmoji.Get()) emoji->SetActive(false);
    raySequence.Kill();
    emojiMoveSequence.Kill();
    emojiRotateSequence.Kill();
}

void EmojiAnimation::StartRaySequence() {
    raySequence.Kill();
    raySequence = engine::tween::NewSequence();
    // Three rays of different speeds; the sequence restarts once the slowest has turned.
    const float durations[] = {3, 4, 5};
    engine::ui::RectTransform* rays[] = {ray1.Get(), ray2.Get(), ray3.Get()};
    bool first = true;
    for (int i = 0; i < 3; ++i) {
        if (!rays[i]) continue;
        engine::tween::Tween turn = TurnBy(*rays[i], 360, durations[i]);
        // The first ray that exists opens the sequence and the others join it, so they start
        // together even when ray1 is absent.
        if (first)
            raySequence.Append(turn);
        else
            raySequence.Join(turn);
        first = false;
    }
    // With all three rays a round lasts 5 seconds, so the 3-second ray rests for 2 before the
    // restart.
    raySequence.SetLoops(-1, engine::tween::LoopType::Restart).SetLink(this);
}

void EmojiAnimation::StartMoveSequence() {
    engine::ui::RectTransform* holder = emojiHolder.Get();
    if (!holder) return;
    emojiMoveSequence.Kill();
    // A random angle, taken as radians, on the circle round the emoji's place.
    const float angle = engine::Random::Range(0.0f, 360.0f);
    // Each target lies on the circle round the fixed centre, not round the current position, so
    // the drift can't wander off. 360 radians is about 57 turns, so the angles cover the whole
    // circle.
    const engine::Vec2 target = centerPoint + engine::Vec2(std::cos(angle), std::sin(angle)) * moveRadius;
    emojiMoveSequence = engine::tween::NewSequence();
    emojiMoveSequence.Append(engine::ui::AnchorPosTo(*holder, target, moveDuration).SetEase(moveEase))
        .OnComplete([this] {
            // The finished sequence's handle is emptied first, so the Kill in StartMoveSequence
            // doesn't act on the sequence that is still completing.
            emojiMoveSequence = {};
            StartMoveSequence();
        })
        .SetLink(this);
}

void EmojiAnimation::StartRotateSequence() {
    engine::ui::RectTransform* holder = emojiHolder.Get();
    if (!holder) return;
    emojiRotateSequence.Kill();
    emojiRotateSequence = engine::tween::NewSequence();
    // With the defaults the holder swings to -9, 9, -9, 9 and back to 0 degrees, five steps of
    // 0.12 seconds. Ending at 0 lets the next round start upright.
    for (float z : {-rotateAmount, rotateAmount, -rotateAmount, rotateAmount, 0.0f})
        emojiRotateSequence.Append(
            engine::tween::LocalRotateTo(holder->transform(), engine::Vec3(0, 0, z), rotateDuration)
                .SetEase(engine::tween::Ease::Linear));
    emojiRotateSequence.SetDelay(0.5f)
        .OnComplete([this] {
            emojiRotateSequence = {};
            StartRotateSequence();
        })
        .SetLink(this);
}

}  // namespace tandrel::ui
