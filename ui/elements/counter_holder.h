// What the countdown and the moves-left displays share: a label that punches when its number
// changes and images that flash red together when the number runs low.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"

namespace tandrel::ui {

// An image and the colour it returns to after a red flash.
struct ImageColor {
    engine::Ref<engine::ui::Image> image;
    engine::Color color;
};

class CounterHolder : public engine::Behaviour {
public:
    std::vector<ImageColor> imageColors;
    engine::Color redColor = engine::Color::FromHex(0xFF3B30FF);
    // The label's scale, saved when the holder starts.
    engine::Vec3 initialScale{1, 1, 1};
    engine::tween::Sequence punchScaleSequence;
    engine::tween::Sequence redColorSequence;

    // The label swells by 0.18 and comes back, 0.25 s each way.
    void PlayPunchScaleAnimation();
    // Every image turns red together in 0.25 s and back to its own colour in the next 0.25 s.
    void PlayRedColorAnimation();

    void Start() override;
    bool WantsUpdates() const override { return false; }

protected:
    virtual engine::ui::Label* CounterLabel() const = 0;
    // Shows or hides the whole holder.
    void Show(bool shown);
};

}  // namespace tandrel::ui
