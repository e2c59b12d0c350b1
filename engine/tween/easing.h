// Easing curves: the standard set (Penner's equations), each mapping 0..1 to 0..1 with
// exact endpoints. OutQuad is the one default for every tween that names none.
#pragma once

#include <cstdint>

namespace engine::tween {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of `t` (clamped to 0..1). Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
