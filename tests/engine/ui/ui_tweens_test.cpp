/*
 * Checks the tween helpers that animate colour, alpha, position, size and fill of UI components.
 * TweenScene holds one object with both an image and a label, on a canvas with a group. Each test
 * starts tweens of one second, runs the world in 0.05 s frames, and looks at the values midway and
 * after the end. Other tests change, kill or destroy the target during the run.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace {

using namespace uitest;
using tween::Ease;

struct TweenScene : UiWorld {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage(canvas->transform(), "image", {0, 0}, {100, 100});
    RectTransform* rt = image->rectTransform();
    Label* label = image->gameObject().AddComponent<Label>();
    CanvasGroup* group = canvas->gameObject().AddComponent<CanvasGroup>();
    // Tweens made now first advance in the next frame; step half a second, then the rest.
    void Half() { world.RunFor(0.5, 0.05); }
};

TEST(UiTweens, AnimateColourAlphaPositionSizeAndFill) {
    TweenScene s;
    s.image->SetColor(Color(1, 0, 0, 1));
    s.image->SetType(Image::Type::Filled);
    s.image->SetFillAmount(0);
    s.label->SetColor(Color(1, 1, 1, 1));
    // Linear easing makes the value at half time the plain midpoint; another curve would break the
    // checks that follow.
    ColorTo(*s.image, Color(0, 0, 1, 1), 1.0f).SetEase(Ease::Linear);
    FadeTo(*s.label, 0.0f, 1.0f).SetEase(Ease::Linear);
    FadeTo(*s.group, 0.5f, 1.0f).SetEase(Ease::Linear);
    AnchorPosTo(*s.rt, {100, -200}, 1.0f).SetEase(Ease::Linear);
    SizeTo(*s.rt, {300, 50}, 1.0f).SetEase(Ease::Linear);
    FillAmountTo(*s.image, 0.6f, 1.0f).SetEase(Ease::Linear);
    s.Half();
    // Each tolerance here is smaller than the change of one 0.05 s frame. Red moves by 0.05 a
    // frame and may be off by 0.03, so a tween running a frame early or late fails.
    EXPECT_NEAR(s.image->color().r, 0.5f, 0.03f);
    EXPECT_NEAR(s.image->color().b, 0.5f, 0.03f);
    EXPECT_NEAR(s.label->alpha(), 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(s.label->color().g, 1.0f);  // a fade keeps the colour
    EXPECT_NEAR(s.group->alpha(), 0.75f, 0.02f);
    EXPECT_NEAR(s.rt->anchoredPosition().x, 50, 3);
    EXPECT_NEAR(s.rt->size().x, 200, 6);
    EXPECT_NEAR(s.image->fillAmount(), 0.3f, 0.02f);
    s.Half();
    // One more frame makes sure the full second has passed, because the end values are compared
    // exactly or nearly so.
    s.world.StepBy(0.05);
    EXPECT_EQ(s.image->color(), Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(s.label->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(s.group->alpha(), 0.5f);
    EXPECT_EQ(s.rt->anchoredPosition(), Vec2(100, -200));
    EXPECT_EQ(s.rt->size(), Vec2(300, 50));
    EXPECT_FLOAT_EQ(s.image->fillAmount(), 0.6f);
    // The world position follows the anchored position: pixels from the screen centre.
    EXPECT_EQ(Vec2(s.rt->transform().position()), Vec2(640, 760));
}

TEST(UiTweens, OneAxisKeepsTheOtherAndKillByTargetStops) {
    TweenScene s;
    s.rt->SetAnchoredPosition({10, 20});
    AnchorPosY(*s.rt, 620, 1.0f).SetEase(Ease::Linear);
    s.Half();
    // Writes back the current y, so only x changes. A tween that stored both axes would pull x
    // back to 10.
    s.rt->SetAnchoredPosition({77, s.rt->anchoredPosition().y});  // someone else moves x meanwhile
    s.Half();
    s.world.StepBy(0.05);
    EXPECT_EQ(s.rt->anchoredPosition(), Vec2(77, 620));

    Tween fill = FillAmountTo(*s.image, 0.0f, 1.0f);
    Tween x = AnchorPosX(*s.rt, 0, 1.0f);
    s.Half();
    // Tweens are found by the component they animate: the fill belongs to the image and the x move
    // to the rectangle, though both sit on one object. The finished y tween no longer counts.
    EXPECT_EQ(tween::KillTweensOf(s.image), 1);
    EXPECT_EQ(tween::KillTweensOf(s.rt), 1);
    EXPECT_FALSE(fill.IsActive());
    float stoppedAt = s.image->fillAmount();
    s.Half();
    EXPECT_FLOAT_EQ(s.image->fillAmount(), stoppedAt);
    EXPECT_FALSE(x.IsActive());
}

TEST(UiTweens, DieWithTheirObject) {
    TweenScene s;
    bool completed = false;
    Tween t = SizeDeltaTo(*s.rt, {500, 500}, 1.0f).OnComplete([&] { completed = true; });
    s.Half();
    Destroy(&s.image->gameObject());
    // Longer than the half second the tween had left, so it would have completed had it survived.
    // The scene's image, label and rt belong to the destroyed object and must not be used from
    // here on; the handle t can still be asked.
    s.world.RunFor(1.0, 0.05);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

}  // namespace
