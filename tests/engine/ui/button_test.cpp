#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "ui_fixture.h"

namespace {

using namespace uitest;

// A button that extends the press hooks, passing them on only while interactable.
class HookButton : public Button {
public:
    std::vector<std::string> calls;
    void OnPointerDown(PointerEventData& e) override {
        calls.push_back("down");
        if (!IsInteractable()) return;
        Button::OnPointerDown(e);
        calls.push_back("pressed-look");
    }
    void OnPointerUp(PointerEventData& e) override {
        calls.push_back("up");
        if (IsInteractable()) Button::OnPointerUp(e);
    }
};

struct ButtonScene : UiWorld {
    Canvas* canvas = MakeCanvas();
    Image* image = MakeImage(canvas->transform(), "button", {0, 0}, {200, 100});
    HookButton* button = image->gameObject().AddComponent<HookButton>();
    Image* label = MakeImage(image->transform(), "label", {0, 0}, {100, 50});  // a child on top
    int clicks = 0;
    ButtonScene() {
        button->onClick.Add([this] { ++clicks; });
    }
    void Tap(Vec2 down, Vec2 up) {
        ui.PointerUpdate(down, true);
        ui.PointerUpdate(up, true);
        ui.PointerUpdate(up, false);
    }
};

const Vec2 kCentre(540, 960);

TEST(Button, ClickGoesToTheButtonUnderAChildGraphic) {
    ButtonScene s;
    s.ui.PointerUpdate(kCentre, true);
    EXPECT_TRUE(s.button->IsPressed());
    EXPECT_EQ(s.ui.PointerState().pointerPress.Get(), &s.image->gameObject());
    s.ui.PointerUpdate(kCentre, false);
    EXPECT_FALSE(s.button->IsPressed());
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(s.button->calls, (std::vector<std::string>{"down", "pressed-look", "up"}));

    // Released elsewhere: up goes to the pressed button, but no click.
    s.Tap(kCentre, {10, 10});
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(s.button->calls.back(), "up");
    // Pressed elsewhere and released on it: nothing.
    s.Tap({10, 10}, kCentre);
    EXPECT_EQ(s.clicks, 1);
}

TEST(Button, NotInteractableBlocksClicksAndThePressedLook) {
    ButtonScene s;
    s.button->SetInteractable(false);
    s.Tap(kCentre, kCentre);
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(s.button->calls, (std::vector<std::string>{"down", "up"}));
    s.button->Press();  // a click from code obeys it too
    EXPECT_EQ(s.clicks, 0);

    // A canvas group above does the same.
    s.button->SetInteractable(true);
    CanvasGroup* g = s.canvas->gameObject().AddComponent<CanvasGroup>();
    g->SetInteractable(false);
    s.Tap(kCentre, kCentre);
    EXPECT_EQ(s.clicks, 0);
    EXPECT_FALSE(s.button->IsPressed());
    g->SetInteractable(true);
    s.Tap(kCentre, kCentre);
    EXPECT_EQ(s.clicks, 1);

    // A disabled or inactive button hears nothing at all.
    s.button->calls.clear();
    s.button->SetEnabled(false);
    s.Tap(kCentre, kCentre);
    EXPECT_TRUE(s.button->calls.empty());
    EXPECT_EQ(s.clicks, 1);
}

TEST(Button, ClickListenersCanBeRemoved) {
    ButtonScene s;
    s.button->onClick.Clear();
    int other = 0;
    s.button->onClick.Add([&] { ++other; });
    s.Tap(kCentre, kCentre);
    EXPECT_EQ(s.clicks, 0);
    EXPECT_EQ(other, 1);
}

TEST(Button, TheFrameLoopFeedsTheInputPointerToTheUi) {
    ButtonScene s;
    Input& input = Input::Current();
    input.PushPointerDown(kCentre);
    input.PushPointerUp(kCentre);  // same moment: seen in two frames
    s.world.StepBy(1.0 / 60);
    EXPECT_TRUE(s.button->IsPressed());
    EXPECT_EQ(s.clicks, 0);
    s.world.StepBy(1.0 / 60);
    EXPECT_EQ(s.clicks, 1);
}

}  // namespace
