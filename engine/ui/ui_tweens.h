// Tween shortcuts for the UI: colour and alpha of images and labels (any graphic), alpha of
// canvas groups, anchored position, size and fill amount. Each targets the component it
// animates (KillTweensOf(&component) finds it) and dies with its object.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

using tween::Tween;

// Colour of an image or a label (alpha included).
Tween ColorTo(Graphic& g, const Color& end, float duration);
// Alpha of an image or a label, colour kept.
Tween FadeTo(Graphic& g, float endAlpha, float duration);
// Alpha of a canvas group.
Tween FadeTo(CanvasGroup& group, float endAlpha, float duration);

// Anchored position, both axes or one (the other stays as it is at each step).
Tween AnchorPosTo(RectTransform& rt, Vec2 end, float duration);
Tween AnchorPosX(RectTransform& rt, float end, float duration);
Tween AnchorPosY(RectTransform& rt, float end, float duration);
// Size delta, and the rectangle's size with its current anchors.
Tween SizeDeltaTo(RectTransform& rt, Vec2 end, float duration);
Tween SizeTo(RectTransform& rt, Vec2 end, float duration);

// Fill amount of an image (0 to 1).
Tween FillAmountTo(Image& image, float end, float duration);

}  // namespace engine::ui
