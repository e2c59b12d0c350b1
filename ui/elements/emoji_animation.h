// The emoji decoration of the level result screens: three light rays turning behind an emoji
// that drifts around its place and wobbles. Each opening shows one emoji picked at random from
// the happy list (the win screen) or the sad list (the fail screen).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/math/math.h"
#include "engine/tween/easing.h"
#include "engine/tween/sequence.h"
#include "engine/ui/rect_transform.h"

namespace tandrel::ui {

class EmojiAnimation : public engine::Behaviour {
public:
    // Authored.
    bool isHappy = true;
    engine::Ref<engine::ui::RectTransform> ray1;
    engine::Ref<engine::ui::RectTransform> ray2;
    engine::Ref<engine::ui::RectTransform> ray3;
    engine::Ref<engine::ui::RectTransform> emojiHolder;
    std::vector<engine::Ref<engine::GameObject>> happyEmojis;
    std::vector<engine::Ref<engine::GameObject>> sadEmojis;
    bool hasMoveSequence = true;
    bool hasRotateSequence = true;
    float moveRadius = 14;
    float moveDuration = 1.1f;
    engine::tween::Ease moveEase = engine::tween::Ease::InOutSine;
    float rotateAmount = 9;
    float rotateDuration = 0.12f;

    engine::Ref<engine::GameObject> currentEmoji;
    engine::tween::Sequence raySequence;
    engine::tween::Sequence emojiMoveSequence;
    engine::tween::Sequence emojiRotateSequence;
    engine::Vec2 centerPoint{0};

    void Start() override;
    bool WantsUpdates() const override { return false; }

    void PlayEmojiAnimation();
    void StopEmojiAnimation();
    void StartRaySequence();
    void StartMoveSequence();
    void StartRotateSequence();
};

}  // namespace tandrel::ui
