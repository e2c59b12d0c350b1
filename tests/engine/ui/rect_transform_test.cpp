#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

using namespace uitest;

void ExpectVec(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(CanvasScaler, MatchesWidthHeightOrABlendOnALogScale) {
    CanvasScaler s;
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    } cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},     {{540, 960}, 0.0f, 0.5f},       {{2160, 1920}, 0.0f, 2.0f},
        {{2160, 1920}, 1.0f, 1.0f},     {{2160, 1920}, 0.5f, 1.41421f},  // sqrt(2 * 1)
        {{1080, 3840}, 0.5f, 1.41421f}, {{720, 1280}, 1.0f, 0.66667f},
    };
    for (const Case& c : cases) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ComputeScale(c.screen), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    s.scaleFactor = 3.0f;
    EXPECT_FLOAT_EQ(s.ComputeScale({100, 100}), 3.0f);
}

TEST(CanvasScaler, RootCanvasCoversTheScreenAndWorldPositionIsPixels) {
    UiWorld w;
    Canvas* canvas = w.MakeCanvas();
    RectTransform* root = GetRect(canvas->gameObject());
    ExpectVec(root->size(), {1080, 1920});
    ExpectVec(Vec2(canvas->transform().position()), {540, 960});

    // A 100 x 100 box anchored at the top-right corner, pivot at its own top-right.
    RectTransform* box = UiWorld::Rect(canvas->transform(), "box", {1, 1}, {1, 1}, {-10, -20}, {100, 100});
    ExpectVec(Vec2(box->transform().position()), {1070, 1900});

    // Half the reference width: everything halves, in pixels.
    w.Resize(540, 960);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    ExpectVec(root->size(), {1080, 1920});
    ExpectVec(Vec2(box->transform().position()), {535, 950});
    ExpectVec(box->anchoredPosition(), {-10, -20});
}

TEST(RectTransform, AnchorsAndPivotFollowAResizedWindow) {
    UiWorld w;
    Canvas* canvas = w.MakeCanvas();
    Transform& root = canvas->transform();
    RectTransform* bottomLeft = UiWorld::Rect(root, "bl", {0, 0}, {0, 0}, {5, 5}, {50, 50});
    RectTransform* topCentre = UiWorld::Rect(root, "tc", {0.5f, 1}, {0.5f, 1}, {0, -100}, {200, 80});
    RectTransform* stretched = GetRect(*CreateUiObject("bar", &root));
    stretched->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {1040, 120});  // full width less 40, 120 tall
    ExpectVec(stretched->sizeDelta(), {-40, 120});
    ExpectVec(stretched->size(), {1040, 120});
    RectTransform* inBar =
        UiWorld::Rect(stretched->transform(), "inBar", {1, 0.5f}, {1, 0.5f}, {-10, 0}, {30, 30});

    w.Resize(1080, 2400);  // a taller phone: scale stays 1 (width matched)
    ExpectVec(Vec2(bottomLeft->transform().position()), {5, 5});
    ExpectVec(Vec2(topCentre->transform().position()), {540, 2300});
    ExpectVec(topCentre->anchoredPosition(), {0, -100});

    w.Resize(1620, 1920);  // wider: scale 1.5, the canvas is 1080 x 1280 units
    ExpectVec(GetRect(canvas->gameObject())->size(), {1080, 1280});
    ExpectVec(Vec2(topCentre->transform().position()), {810, 1920 - 150});
    ExpectVec(stretched->size(), {1040, 120});
    // The bar's right end is 20 units from the canvas edge; the box sits 10 units inside it.
    ExpectVec(Vec2(inBar->transform().position()), {1.5f * (1080 - 20 - 10), 1.5f * (1280 - 60)});

    // Pivot and size edits keep the anchored position.
    topCentre->SetPivot({0.5f, 0.5f});
    ExpectVec(topCentre->anchoredPosition(), {0, -100});
    topCentre->SetSize({300, 90});
    ExpectVec(topCentre->size(), {300, 90});
    ExpectVec(topCentre->anchoredPosition(), {0, -100});

    // Moving the Transform moves the rectangle: the anchored position reads it back.
    topCentre->transform().SetLocalPosition({10, 500, 0});
    ExpectVec(topCentre->anchoredPosition(), {10, 500 - 640});
}

TEST(RectTransform, StretchedParentResizeMovesGrandchildren) {
    UiWorld w;
    Canvas* canvas = w.MakeCanvas();
    RectTransform* panel = GetRect(*CreateUiObject("panel", &canvas->transform()));
    panel->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {1080, 1920});  // full screen
    RectTransform* inner = GetRect(*CreateUiObject("inner", &panel->transform()));
    inner->Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {1080, 200});  // bottom strip
    RectTransform* leaf = UiWorld::Rect(inner->transform(), "leaf", {1, 1}, {1, 1}, {0, 0}, {10, 10});
    ExpectVec(Vec2(leaf->transform().position()), {1080, 200});
    panel->SetSizeDelta({-80, 0});  // 40 in from each side
    ExpectVec(Vec2(leaf->transform().position()), {1040, 200});
    ExpectVec(inner->size(), {1000, 200});
}

}  // namespace
