// Small steps the level's pop-ups share: the light haptic of their buttons, the input-block
// counter, a report tagged with the level, and the "+1" / "-1" flight to the hearts in the
// screen's top-left corner.
#pragma once

#include <functional>

#include "economy/params.h"
#include "engine/math/math.h"
#include "engine/tween/easing.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"

namespace tandrel::ui {

void LightHaptic();
// Adds `by` to the input manager's block counter (no floor).
void MoveInputBlock(int by);
// A report tagged with the level shown to the player.
void ReportLevelEvent(const char* event, const economy::Params* params = nullptr);

// A label flying from where it sits to the hearts, shrinking and fading on the way. `landed`
// runs when the move ends; the interval `endDelay` follows.
struct HeartFlight {
    engine::Vec2 targetFromTopLeft{106, -106};
    float targetScale = 0.6f;
    float moveDuration = 0.6f;
    engine::tween::Ease moveEase = engine::tween::Ease::InOutQuad;
    float scaleDownDuration = 0.6f;
    engine::tween::Ease scaleDownEase = engine::tween::Ease::InQuad;
    float fadeOutDuration = 0.6f;
    engine::tween::Ease fadeOutEase = engine::tween::Ease::InQuad;
    float endDelay = 0.2f;

    // Without a label only `landed` and the interval run.
    engine::tween::Sequence Play(engine::ui::Label* label, const engine::ui::RectTransform& screen,
                                 std::function<void()> landed) const;
};

}  // namespace tandrel::ui
