// The UI kit drawn offscreen: a HUD row of pills and round buttons over the sky and a pop-up
// frame with its text, buttons and a badge, at a phone's and a landscape window's size,
// compared with reference pictures checked by eye. Also what must hold whatever the pictures
// say: every text fits its box, every button is a finger's size. Skips only when no offscreen
// GL context can be made.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/screen.h"
#include "engine/platform/desktop_sdl.h"
#include "engine/render/gl/renderer.h"
#include "engine/ui/canvas.h"
#include "support/reference_picture.h"
#include "ui/elements/custom_button.h"
#include "ui/kit/widgets.h"

using namespace engine;
namespace kit = tandrel::ui::kit;
using tandrel::ui::CustomButton;
using tandrel::ui::UIButton;

namespace {

// Composes a sample canvas from the kit's builders, runs it for one frame and checks it twice:
// first the button sizes and label settings, then the drawn pixels. BuildSample returns the labels
// and buttons it made in this struct, so the test can inspect them without searching the tree. The
// test body runs once for each size in the instantiation at the end. The offscreen host has to
// open before the world is built, and the world must be stepped before it is measured or drawn.
struct Sample {
    std::vector<ui::Label*> texts;
    std::vector<ui::Button*> buttons;
};

// What a screen's builder would write: the kit's widgets, composed.
Sample BuildSample() {
    Sample s;
    GameObject* canvasGo = ui::CreateUiObject("Canvas");
    auto* scaler = canvasGo->AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = kit::kReferenceResolution;
    // Halfway between following the width and following the height, so one layout serves both the
    // portrait and the landscape size.
    scaler->matchWidthOrHeight = 0.5f;
    canvasGo->AddComponent<ui::Canvas>();
    Transform& root = canvasGo->transform();
    // Added before the other children of the canvas, so the widgets that follow lie over it.
    kit::AddImage(*kit::FullNode(root, "Sky"), "white", kit::palette::kSky, false);

    // The corner anchor, the matching pivot {1, 1} and the negative offsets put the pill's own
    // top-right corner one margin inside the canvas. The hearts pill mirrors this with pivot {0,
    // 1} and a positive x.
    auto coins = kit::BuildCurrencyPill(root, "Coins", kit::Icon::Coin, kit::palette::kCoin,
                                        {kit::kTopRight, {-kit::kMargin, -kit::kMargin}, {330, 0}, {1, 1}});
    coins.count->SetText("1250");
    auto hearts =
        kit::BuildCurrencyPill(root, "Hearts", kit::Icon::Heart, kit::palette::kHeart,
                               {kit::kTopLeft, {kit::kMargin, -kit::kMargin}, {400, 0}, {0, 1}}, true);
    // This pill was built with the trailing true that the coins pill leaves out, and its
    // plusButton is the one collected below; a null there would stop the test.
    hearts.count->SetText("5");
    auto settings = kit::BuildIconButton<CustomButton>(
        root, "Settings", kit::Icon::Settings, kit::palette::kSecondary,
        {kit::kBottomLeft, {kit::kMargin, kit::kMargin}, Vec2(kit::kIconButton), {0, 0}});
    s.texts = {coins.count, hearts.count};
    s.buttons = {hearts.plusButton, settings.button};

    GameObject* popUp = kit::FullNode(root, "PopUp");
    kit::PopUpFrame frame = kit::BuildPopUpFrame(popUp->transform(), "Out of Lives", {900, 1000});
    Transform& content = frame.content->transform();
    auto* body = kit::BuildText(content, "Body", "Wait for the next heart or refill them all now.",
                                kit::TextStyle::Body, kit::palette::kInk,
                                {kit::kTop, {0, -40}, {760, 220}, {0.5f, 1}});
    auto refill = kit::BuildButton<UIButton>(content, "Refill", kit::ButtonStyle::Primary, "Refill 900",
                                             kit::Icon::Coin,
                                             {kit::kBottom, {0, 220}, {640, kit::kButtonHeight}, {0.5f, 0}});
    auto later =
        kit::BuildButton<UIButton>(content, "Later", kit::ButtonStyle::Secondary, "Later", std::nullopt,
                                   {kit::kBottom, {0, 30}, {640, kit::kButtonHeight}, {0.5f, 0}});
    // Parented to the refill button rather than to the frame, so it is placed relative to that
    // button.
    kit::Badge badge = kit::BuildBadge(refill.rect->transform(), "3");
    // Only what is listed here gets checked, so a label or button added to the sample must be
    // added to these lists too.
    s.texts.insert(s.texts.end(), {frame.title, body, refill.label, later.label, badge.text});
    s.buttons.insert(s.buttons.end(), {frame.closeButton, refill.button, later.button});
    return s;
}

class KitPicture : public ::testing::TestWithParam<Int2> {};

TEST_P(KitPicture, WidgetsMatchTheReferenceAndKeepTheirSizes) {
    const Int2 size = GetParam();
    auto host = std::make_unique<platform::DesktopSdlHost>();
    platform::HostOptions o;
    o.width = size.x;
    o.height = size.y;
    o.offscreen = true;
    std::string error;
    // The skip returns from the test body at once, so nothing below runs without an open host.
    if (!host->Open(o, error)) GTEST_SKIP() << "no offscreen GL context here (" << error << ")";
    World world(std::make_unique<SteppedClock>());
    Screen::SetSize(size.x, size.y);
    Sample sample = BuildSample();
    // One frame of a sixtieth of a second passes before anything is measured, so sizes are read
    // from a world that has already updated.
    world.StepBy(1.0 / 60);

    for (ui::Button* b : sample.buttons) {
        // Fatal, unlike the checks after it, because they dereference the pointer.
        ASSERT_NE(b, nullptr);
        // Width and height are compared separately, so a wide but flat button still fails.
        EXPECT_GE(ui::GetRect(b->gameObject())->size().x, kit::kMinTouch) << b->gameObject().name();
        EXPECT_GE(ui::GetRect(b->gameObject())->size().y, kit::kMinTouch) << b->gameObject().name();
    }
    for (ui::Label* t : sample.texts) EXPECT_TRUE(t->shrinkToFit()) << t->gameObject().name();

    host->Draw(world);
    std::vector<std::uint8_t> rgba;
    host->ReadPixels(rgba);
    // For 540 by 960 this gives kit_540x960. The reference path lies in the source tree and the
    // path for the actual picture in the build tree, so the two cannot be confused.
    const std::string name = "kit_" + std::to_string(size.x) + "x" + std::to_string(size.y);
    testing_support::ExpectMatchesReference(
        size.x, size.y, rgba, std::string(LUMBROOK_SOURCE_DIR) + "/tests/ui/kit/reference/" + name + ".png",
        std::string(LUMBROOK_BINARY_DIR) + "/" + name + "_actual.png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, KitPicture, ::testing::Values(Int2{540, 960}, Int2{960, 540}),
                         [](const auto& tested) {
                             // GoogleTest needs test name suffixes that are unique and made of
                             // letters, digits and underscores; 540x960 and 960x540 satisfy both.
                             return std::to_string(tested.param.x) + "x" + std::to_string(tested.param.y);
                         });

}  // namespace
