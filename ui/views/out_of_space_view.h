// Offered when the loading slots are full: keep playing (a revive at the revive price, which
// fires the shuffle booster for free) or give up (the level fails with NoSpaceLeft). With too
// few coins the revive opens the in-level shop and the pop-up stays. While open, play input is
// held. Nothing in play opens it; the debug options do.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/easing.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "ui/elements/ui_button.h"
#include "ui/views/base_view.h"

namespace tandrel::ui {

class OutOfSpaceView : public BaseView {
public:
    engine::Ref<engine::ui::RectTransform> header;
    engine::Ref<UIButton> reviveButton;
    engine::Ref<UIButton> closeButton;
    engine::Ref<engine::ui::Label> costText;
    float startHeaderHolderScaleX = 0.0f;
    float headerHolderScaleUpDuration = 0.3f;
    engine::tween::Ease headerHolderScaleUpEase = engine::tween::Ease::OutBack;
    // The header's resting width, recorded when the view starts.
    float targetHeaderHolderScaleX = 1.0f;
    bool previousIsPlayable = false;
    // The revive price, read at every opening.
    int32_t cost = 0;

    // Both move the input-block counter on every call.
    void Open() override;
    void Close() override;
    void OnCloseButton();
    void OnReviveButton();

    void Start() override;
    void OnDestroy() override;

protected:
    void Refresh() override;
    void PlayShowAnimation() override;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace tandrel::ui
