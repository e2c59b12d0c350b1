/*
 * Checks which UI elements lie under a screen point and in what order, the topmost first. The
 * tests build canvases and graphics on a 1080 x 1920 screen, so (540, 960) is its centre, and
 * query through NamesAt. Between queries they change one property of the live scene and query
 * again without a layout call or a frame, so changes must show at once. State carries over from
 * step to step within a test.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout.h"
#include "ui_fixture.h"

namespace {

using namespace uitest;

// Names keep the order RaycastAll reports, so comparing the lists checks sorting as well as
// membership.
std::vector<std::string> NamesAt(UiSystem& ui, Vec2 p) {
    std::vector<RaycastResult> hits;
    ui.RaycastAll(p, hits);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.gameObject->name());
    return names;
}

using Names = std::vector<std::string>;

TEST(UiHitTest, ListsEveryElementTopFirstByCanvasOrderThenHierarchy) {
    UiWorld w;
    Canvas* back = w.MakeCanvas("back", 0);
    Canvas* front = w.MakeCanvas("front", 5);
    Canvas* same = w.MakeCanvas("laterSameOrder", 0);
    Vec2 centre(540, 960);
    Image* panel = UiWorld::MakeImage(back->transform(), "panel", {0, 0}, {400, 400});
    UiWorld::MakeImage(panel->transform(), "child", {0, 0}, {100, 100});
    UiWorld::MakeImage(back->transform(), "sibling", {0, 0}, {200, 200});  // after panel: above it
    UiWorld::MakeImage(front->transform(), "popup", {0, 0}, {50, 50});
    UiWorld::MakeImage(same->transform(), "later", {0, 0}, {300, 300});

    // Order 5 puts popup first. The two canvases of order 0 tie, and the one made later wins.
    // Inside "back", a later sibling beats an earlier one with its children, and a child beats its
    // parent.
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"popup", "later", "sibling", "child", "panel"}));
    // 120 to the right is inside later (half width 150) and panel (200), but outside sibling
    // (100), child (50) and popup (25).
    EXPECT_EQ(NamesAt(w.ui, centre + Vec2(120, 0)), (Names{"later", "panel"}));
    // The canvases cover this corner too, but a canvas without a graphic there is no hit.
    EXPECT_TRUE(NamesAt(w.ui, {5, 5}).empty());
    EXPECT_FALSE(w.ui.IsPointerOverUi({5, 5}));
    EXPECT_TRUE(w.ui.IsPointerOverUi(centre));

    // Sorting orders can be changed at any time; a lower order goes under.
    front->SetSortingOrder(-1);
    EXPECT_EQ(NamesAt(w.ui, centre).back(), "popup");
}

TEST(UiHitTest, SeesComponentsAddedAndDestroyedLater) {
    UiWorld w;
    Canvas* c = w.MakeCanvas();
    RectTransform* box = UiWorld::Rect(c->transform(), "box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    Vec2 centre(540, 960);
    EXPECT_TRUE(NamesAt(w.ui, centre).empty());
    Image* image = box->gameObject().AddComponent<Image>();
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"box"}));
    w.world.DestroyImmediate(image);
    EXPECT_TRUE(NamesAt(w.ui, centre).empty());
    // No text is set, so the label is hit by its rectangle, not by its letters.
    box->gameObject().AddComponent<Label>();
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"box"}));
}

TEST(UiHitTest, NestedCanvasesSortAndHideTheirSubtree) {
    UiWorld w;
    Canvas* root = w.MakeCanvas("root", 0);
    GameObject* viewGo = CreateUiObject("view", &root->transform());
    GetRect(*viewGo)->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    Canvas* view = viewGo->AddComponent<Canvas>();
    UiWorld::MakeImage(viewGo->transform(), "inView", {0, 0}, {100, 100});
    UiWorld::MakeImage(root->transform(), "afterView", {0, 0}, {100, 100});
    Vec2 centre(540, 960);

    // Without override sorting the nested canvas keeps its place in the hierarchy, so its later
    // sibling lies above it.
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"afterView", "inView"}));
    // A view raising its own canvas's order comes to the top.
    view->SetOverrideSorting(true);
    // The order counts only with the override on: 1 now beats the root canvas's 0.
    view->SetSortingOrder(1);
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"inView", "afterView"}));
    // A disabled canvas hides everything under it.
    view->SetEnabled(false);
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"afterView"}));
    // Enabled again first, so that the inactive object alone must hide inView in the next check.
    view->SetEnabled(true);
    viewGo->SetActive(false);
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"afterView"}));
}

TEST(UiHitTest, RespectsRaycastTargetsGroupsMasksAndZeroScale) {
    UiWorld w;
    Canvas* c = w.MakeCanvas();
    Vec2 centre(540, 960);
    Image* a = UiWorld::MakeImage(c->transform(), "a", {0, 0}, {100, 100});
    Image* b = UiWorld::MakeImage(c->transform(), "b", {0, 0}, {100, 100});
    Label* text = UiWorld::Rect(c->transform(), "text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100})
                      ->gameObject()
                      .AddComponent<Label>();
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"text", "b", "a"}));

    text->SetRaycastTarget(false);
    b->SetColor(Color::Clear());  // invisible but still a target
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"b", "a"}));
    b->SetEnabled(false);
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"a"}));
    // Restored so that only the group added next can take b out of the list.
    b->SetEnabled(true);

    // A group that does not block raycasts lets the pointer through its whole subtree.
    CanvasGroup* g = b->gameObject().AddComponent<CanvasGroup>();
    g->SetBlocksRaycasts(false);
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"a"}));
    g->SetBlocksRaycasts(true);
    g->SetAlpha(0);  // transparent groups are still hit
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"b", "a"}));

    // Scaled to zero: not hit. Rotated: the rotated rectangle counts.
    b->transform().SetLocalScale({0, 0, 0});
    EXPECT_EQ(NamesAt(w.ui, centre), (Names{"a"}));
    // Turned by 90 degrees, 200 x 20 reaches 100 up and down but only 10 sideways. So 90 above the
    // centre hits and 90 to the right misses.
    a->rectTransform()->SetSize({200, 20});
    a->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(NamesAt(w.ui, centre + Vec2(0, 90)), (Names{"a"}));
    EXPECT_TRUE(NamesAt(w.ui, centre + Vec2(90, 0)).empty());

    // A mask clips what lies below it (its own graphic is not clipped).
    RectTransform* viewport =
        UiWorld::Rect(c->transform(), "viewport", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    viewport->gameObject().AddComponent<RectMask>();
    // Centred 100 above the viewport's centre and 300 tall, the item spans -50 to 250, while the
    // mask lets through only -50 to 50.
    UiWorld::MakeImage(viewport->transform(), "item", {0, 100}, {100, 300});
    EXPECT_EQ(NamesAt(w.ui, centre + Vec2(0, 45)), (Names{"item", "a"}));
    // 150 up is still within the item's own rectangle, so only the mask can exclude it; a ends at
    // 100.
    EXPECT_TRUE(NamesAt(w.ui, centre + Vec2(0, 150)).empty());
}

}  // namespace
