/*
 * Builds small canvas trees and checks how groups, layout, toggles, sliders and scrolling react to
 * settings and to the pointer. Each test has its own UiWorld, so nothing carries over between
 * them. Pointer input goes straight to PointerUpdate as a position and a pressed flag: true then
 * false at one spot is a click, and further calls with true are a drag. Only the layout test steps
 * a frame; the others see their results at once in the draw list, the rects or the values noted by
 * listeners. The canvas centre is at (540, 960), with y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace {

using namespace uitest;

TEST(CanvasGroup, NestedGroupsMultiplyAlphaAndGateInteraction) {
    UiWorld w;
    Canvas* c = w.MakeCanvas();
    Image* outer = UiWorld::MakeImage(c->transform(), "outer", {0, 0}, {100, 100});
    Image* inner = UiWorld::MakeImage(outer->transform(), "inner", {0, 0}, {50, 50});
    Image* leaf = UiWorld::MakeImage(inner->transform(), "leaf", {0, 0}, {10, 10});
    leaf->SetColor(Color(1, 0, 0, 0.5f));
    auto* g1 = outer->gameObject().AddComponent<CanvasGroup>();
    auto* g2 = inner->gameObject().AddComponent<CanvasGroup>();
    g1->SetAlpha(0.5f);
    g2->SetAlpha(0.4f);

    std::vector<UiDrawItem> items;
    // Rebuilds the draw list on every call, so each check sees the settings as they are now. A
    // graphic that is not listed gives -1, which no expected alpha can match.
    auto alphaOf = [&](const Graphic* g) {
        w.ui.BuildDrawList(items);
        for (auto& it : items)
            if (it.graphic == g) return it.color.a;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(alphaOf(outer), 0.5f);
    EXPECT_FLOAT_EQ(alphaOf(inner), 0.2f);
    EXPECT_FLOAT_EQ(alphaOf(leaf), 0.1f);  // its own 0.5 times both groups
    // The group state is the product of the groups alone, 0.5 * 0.4, without the leaf's own
    // colour.
    EXPECT_FLOAT_EQ(GroupStateFor(leaf->gameObject()).alpha, 0.2f);

    g2->SetIgnoreParentGroups(true);
    // Without the outer group the leaf has its own 0.5 times 0.4.
    EXPECT_FLOAT_EQ(alphaOf(leaf), 0.2f);
    g2->SetIgnoreParentGroups(false);
    g2->SetEnabled(false);  // a disabled group takes no part
    // Only the outer group is left: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(alphaOf(leaf), 0.25f);
    EXPECT_EQ(items.size(), 3u);  // zero-alpha and faded graphics are still listed, bottom first
    EXPECT_EQ(items.front().graphic, outer);

    g1->SetAlpha(2.0f);  // clamped
    EXPECT_FLOAT_EQ(g1->alpha(), 1.0f);
    Button* b = leaf->gameObject().AddComponent<Button>();
    EXPECT_TRUE(b->IsInteractable());
    // The inner group is still disabled, so the button is blocked by the outer one, two levels
    // above it.
    g1->SetInteractable(false);
    EXPECT_FALSE(b->IsInteractable());
}

TEST(VerticalLayout, StacksActiveChildrenFromTheTop) {
    UiWorld w;
    Canvas* c = w.MakeCanvas();
    RectTransform* list = UiWorld::Rect(c->transform(), "list", {0.5f, 0.5f}, {0.5f, 1}, {0, 0}, {400, 1000});
    auto* layout = list->gameObject().AddComponent<VerticalLayout>();
    // The 20 is the space above the first child; the bottom has none, as the preferred height
    // below shows.
    layout->padding = Padding{10, 10, 20, 0};
    layout->spacing = 20;
    layout->childAlignment = VerticalLayout::Alignment::Center;
    RectTransform* a = UiWorld::Rect(list->transform(), "a", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 300});
    RectTransform* b = UiWorld::Rect(list->transform(), "b", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 200});
    RectTransform* d = UiWorld::Rect(list->transform(), "d", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    // An inactive child takes neither height nor spacing; counted in, it would push the last child
    // down by another 200 + 20.
    b->gameObject().SetActive(false);
    w.world.StepBy(1.0 / 60);  // the layout runs each frame

    // The list's top edge is at y = 960 (pivot at its top); children centre in x.
    EXPECT_NEAR(a->transform().position().y, 960 - 20 - 150, 1e-3f);
    // The first child's 300 and one gap lie above, and half of its own 100 leads to its centre:
    // 570.
    EXPECT_NEAR(d->transform().position().y, 960 - 20 - 300 - 20 - 50, 1e-3f);
    EXPECT_NEAR(d->transform().position().x, 540, 1e-3f);
    // Adds up what the active children need, 440, whatever the list's own height of 1000.
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 20 + 300 + 20 + 100);
}

TEST(Toggle, ClickFlipsAndNotifies) {
    UiWorld w;
    Canvas* c = w.MakeCanvas();
    Image* bg = UiWorld::MakeImage(c->transform(), "toggle", {0, 0}, {100, 100});
    Image* check = UiWorld::MakeImage(bg->transform(), "check", {0, 0}, {50, 50});
    // Keeps the mark from taking the pointer, so the press lands on the background that carries
    // the toggle.
    check->SetRaycastTarget(false);
    Toggle* t = bg->gameObject().AddComponent<Toggle>();
    t->graphic = check;
    t->SetIsOnWithoutNotify(false);
    std::vector<bool> heard;
    t->onValueChanged.Add([&](bool v) { heard.push_back(v); });
    w.ui.PointerUpdate({540, 960}, true);
    w.ui.PointerUpdate({540, 960}, false);
    EXPECT_TRUE(t->isOn());
    // The mark is shown and hidden by enabling its graphic along with the value.
    EXPECT_TRUE(check->enabled());
    t->SetIsOn(true);  // no change, no notice
    t->SetInteractable(false);
    w.ui.PointerUpdate({540, 960}, true);
    w.ui.PointerUpdate({540, 960}, false);
    // A single entry: setting the same value again and clicking while not interactable both stay
    // silent.
    EXPECT_EQ(heard, (std::vector<bool>{true}));
}

TEST(Slider, ValueDrivesTheFillAndThePointerDrivesTheValue) {
    UiWorld w;
    Canvas* c = w.MakeCanvas();
    RectTransform* bar =
        UiWorld::Rect(c->transform(), "slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40});
    bar->gameObject().AddComponent<Image>();
    RectTransform* fill = GetRect(*CreateUiObject("fill", &bar->transform()));
    fill->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {400, 40});
    Slider* s = bar->gameObject().AddComponent<Slider>();
    s->fillRect = fill;
    std::vector<float> heard;
    s->onValueChanged.Add([&](float v) { heard.push_back(v); });
    s->SetValue(0.25f);
    // The fill takes the value's share of the bar: 0.25 of 400.
    EXPECT_FLOAT_EQ(fill->size().x, 100);
    s->SetValue(7);  // clamped to the range
    EXPECT_FLOAT_EQ(s->value(), 1);
    // Leaves listeners out but still has to move the fill, which is why no 0.5 appears in the list
    // at the end.
    s->SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(fill->size().x, 200);

    s->SetRange(0, 10);
    s->SetWholeNumbers(true);
    // The bar is 400 wide around x = 540 and so starts at 340. A press at 460 is 120 / 400 = 0.3
    // along it, or 3 in the range 0 to 10.
    w.ui.PointerUpdate({540 - 200 + 120, 960}, true);  // 30% along
    EXPECT_FLOAT_EQ(s->value(), 3);
    w.ui.PointerUpdate({540 + 200, 960}, true);  // drag to the right end
    // Released where the drag ended, so the value does not change and no further entry is heard.
    w.ui.PointerUpdate({540 + 200, 960}, false);
    EXPECT_FLOAT_EQ(s->value(), 10);
    // Whole numbers round the 0.5 left from before up to 1.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f, 1.0f, 3.0f, 10.0f}));
}

TEST(ScrollRect, DraggingMovesContentWithinTheViewportAndCancelsAButtonPress) {
    UiWorld w;
    Canvas* c = w.MakeCanvas();
    RectTransform* view =
        UiWorld::Rect(c->transform(), "view", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    view->gameObject().AddComponent<Image>();
    view->gameObject().AddComponent<RectMask>();
    RectTransform* content = GetRect(*CreateUiObject("content", &view->transform()));
    content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {400, 1000});  // top-aligned, 1000 tall
    // The content's top is at y = 1160 and its centre 500 lower at 660; 300 above that puts the
    // button at 960, the middle of the view, where the press lands.
    Image* item = UiWorld::MakeImage(content->transform(), "item", {0, 300}, {400, 100});
    Button* button = item->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    ScrollRect* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    // 1 means the top of the content and 0 the bottom.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // Press on the button, drag up by 250 pixels: the content follows, the press is taken back.
    Vec2 p(540, 960);  // the item's centre
    w.ui.PointerUpdate(p, true);
    EXPECT_TRUE(button->IsPressed());
    for (int i = 1; i <= 5; ++i) w.ui.PointerUpdate(p + Vec2(0, 50.0f * i), true);
    EXPECT_FALSE(button->IsPressed());
    w.ui.PointerUpdate(p + Vec2(0, 250), false);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content->anchoredPosition().y, 250, 1e-3f);
    // 1000 of content in a view of 400 leaves 600 to scroll, so 250 of it brings the position from
    // 1 to about 0.583.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 250.0f / 600.0f, 1e-4f);

    // Clamped at both ends.
    scroll->ScrollBy({0, 5000});
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
    scroll->ScrollBy({0, -5000});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    // Scrolled to the bottom, the content is raised by the whole 600.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);

    // Disabled: dragging does nothing.
    scroll->SetEnabled(false);
    w.ui.PointerUpdate({540, 960}, true);
    // Drags downwards on purpose: from 600 this would bring the content back to 540, while an
    // upward drag would be clamped and prove nothing.
    w.ui.PointerUpdate({540, 900}, true);
    w.ui.PointerUpdate({540, 900}, false);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
}

}  // namespace
