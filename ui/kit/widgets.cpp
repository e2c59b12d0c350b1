/*
 * Builds the kit's interface pieces as small trees of objects under a parent the caller passes in,
 * and returns pointers to the parts a view fills or animates. Most pieces start from a Node placed
 * by a Box, add stretched FullNode children for their faces, and set text and icons on top. Larger
 * pieces reuse smaller ones: the pop-up frame is a panel plus a title and a round button, and the
 * currency pill is a plate, an icon, a count and perhaps a round button. Proportions derive from
 * the piece's own height, so a taller box scales its contents too.
 */
#include "ui/kit/widgets.h"

#include <algorithm>

#include "ui/kit/fit_inside.h"

namespace tandrel::ui::kit {

namespace {

using engine::Color;
using engine::Vec2;

// How far a pop-up's close button sits in from the panel's corner (its centre).
constexpr float kCloseInset = 20;

// Sprite borders of the atlas (pixels) and the slice scale that gives a corner of `radius`.
constexpr float kRoundedRectBorder = 24;
constexpr float kPillBorder = 31;

// The slice scale stretches the sprite's 24-pixel border to the wanted radius: kCorner, 48, gives
// a scale of 2.
engine::ui::Image* RoundedFace(engine::GameObject& go, Color color, float radius) {
    engine::ui::Image* image = AddImage(go, "rounded_rect", color, true);
    image->SetSliceScale(radius / kRoundedRectBorder);
    return image;
}

// Scales the border to half the height, so the two ends become full half circles. A 156-high
// button gives 78 / 31, about 2.52. Pass the height the object really has, or the ends no longer
// come out round.
engine::ui::Image* PillFace(engine::GameObject& go, Color color, float height) {
    engine::ui::Image* image = AddImage(go, "pill", color, true);
    image->SetSliceScale(0.5f * height / kPillBorder);
    return image;
}

// Scales the three colour channels and keeps alpha; `by` runs from 0 (unchanged) to 1 (black), so
// 0.3 leaves 70% of each channel.
Color Darker(Color c, float by) {
    return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), c.a};
}

const char* FontFor(TextStyle style) {
    return style == TextStyle::Body ? "regular" : "display";
}

}  // namespace

void StyleText(engine::ui::Label& label, TextStyle style, Color color) {
    label.SetFont(FontFor(style));
    label.SetFontSize(FontSize(style));
    label.SetColor(color);
    // Only Body wraps. The other styles stay on one line and rely on shrinking alone to fit a
    // narrow box.
    label.SetWordWrap(style == TextStyle::Body);
    label.SetShrinkToFit(true);
    // Text stays out of touch tests, so a word lying over a button does not take the press meant
    // for it.
    label.SetRaycastTarget(false);
}

engine::ui::Label* BuildText(engine::Transform& parent, const char* name, std::string text, TextStyle style,
                             Color color, const Box& box) {
    engine::GameObject* go = Node(parent, name, box);
    auto* label = go->AddComponent<engine::ui::Label>();
    StyleText(*label, style, color);
    label->SetText(std::move(text));
    return label;
}

engine::ui::Label* BuildIcon(engine::Transform& parent, const char* name, Icon icon, float size, Color color,
                             const Box& box) {
    engine::GameObject* go = Node(parent, name, box);
    auto* label = go->AddComponent<engine::ui::Label>();
    label->SetFont(engine::render::FontFaceInfo(engine::render::FontFace::Icons).name);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetWordWrap(false);
    // The icon is a character of the icon font, so its text must not be parsed as markup.
    label->SetRichText(false);
    label->SetRaycastTarget(false);
    SetIcon(*label, icon);
    return label;
}

// Changes the text only. The label must already use the icon font, otherwise the character is
// looked up in a text font.
void SetIcon(engine::ui::Label& label, Icon icon) {
    label.SetText(engine::render::IconText(icon));
}

Panel BuildPanel(engine::Transform& parent, const char* name, const Box& box, Color face) {
    engine::GameObject* go = Node(parent, name, box);
    // The shadow is made before the face so that the face covers it, leaving only the strip that
    // the 14-unit downward shift exposes.
    engine::GameObject* shadow = FullNode(go->transform(), "Shadow");
    RoundedFace(*shadow, palette::kPanelShade, kCorner)->SetRaycastTarget(false);
    engine::ui::GetRect(*shadow)->SetAnchoredPosition({0, -14});
    engine::GameObject* faceObject = FullNode(go->transform(), "Face");
    engine::ui::Image* image = RoundedFace(*faceObject, face, kCorner);
    return {engine::ui::GetRect(*go), image};
}

namespace detail {

// Raises each side separately to kMinTouch: a 100x156 box becomes 132x156. This happens before
// DecorateButton measures the object, so the faces and text fit the enlarged size.
engine::GameObject* ButtonObject(engine::Transform& parent, const char* name, const Box& box) {
    Box b = box;
    b.size = glm::max(b.size, Vec2(kMinTouch));
    return Node(parent, name, b);
}

// Dresses an object that already has its button component and its final size, since the
// proportions below are computed once from that size. The result carries the base button type; the
// templates in the header swap in the pointer to the concrete kind.
ButtonParts<engine::ui::Button> DecorateButton(engine::ui::Button& button, ButtonStyle style,
                                               const std::string& text, std::optional<Icon> icon,
                                               Color face) {
    engine::GameObject& go = button.gameObject();
    engine::ui::RectTransform* rt = engine::ui::GetRect(go);
    const Vec2 size = rt->size();
    ButtonParts<engine::ui::Button> parts;
    parts.button = &button;
    parts.rect = rt;
    const bool round = style == ButtonStyle::Round;
    // A darker lip under the face gives the button its depth.
    engine::GameObject* lip = FullNode(go.transform(), "Lip");
    engine::ui::GetRect(*lip)->SetAnchoredPosition({0, -10});
    engine::GameObject* faceObject = FullNode(go.transform(), "Face");
    if (round) {
        AddImage(*lip, "circle", Darker(face, 0.3f), false)->SetRaycastTarget(false);
        parts.face = AddImage(*faceObject, "circle", face, false);
        // Keeps lip and face true circles when the box is not square; the icon is sized from the
        // shorter side for the same reason.
        lip->GetComponent<engine::ui::Image>()->SetPreserveAspect(true);
        parts.face->SetPreserveAspect(true);
    } else {
        PillFace(*lip, Darker(face, 0.3f), size.y)->SetRaycastTarget(false);
        parts.face = PillFace(*faceObject, face, size.y);
    }
    // The button's visual feedback goes to the face, while the lip keeps its own colour.
    button.targetGraphic = parts.face;
    const Color ink = style == ButtonStyle::Primary ? palette::kInk : palette::kOnDark;
    const float side = std::min(size.x, size.y);
    if (round) {
        if (icon)
            parts.icon =
                BuildIcon(go.transform(), "Icon", *icon, side * 0.58f, ink, {kCenter, {0, 0}, Vec2(side)});
        // A round button ends here: any text is ignored and parts.label stays null.
        return parts;
    }
    // Icon and word side by side, centred together; the word shrinks when the button is narrow.
    const float iconSize = size.y * 0.5f;
    // Both ends keep 0.35 of the height free. With an icon on a 600x156 button, the icon takes 78
    // and the gap 24, so the word starts at 156.6 and is 388.8 wide, ending 54.6 short of the
    // right edge.
    const float textWidth = size.x - size.y * 0.7f - (icon ? iconSize + kGap : 0.0f);
    if (icon)
        parts.icon = BuildIcon(go.transform(), "Icon", *icon, iconSize, ink,
                               {kLeft, {size.y * 0.35f, 4}, Vec2(iconSize), {0, 0.5f}});
    if (!text.empty()) {
        const float left = size.y * 0.35f + (icon ? iconSize + kGap : 0.0f);
        parts.label = BuildText(go.transform(), "Label", text, TextStyle::Button, ink,
                                {kLeft, {left, 4}, {textWidth, size.y * 0.7f}, {0, 0.5f}});
        // Without an icon the label hangs from the button's centre instead of its left edge, at
        // the same width: 490.8 on a 600x156 button.
        if (!icon) {
            engine::ui::GetRect(parts.label->gameObject())
                ->Set(kCenter, kCenter, {0.5f, 0.5f}, {0, 4}, {size.x - size.y * 0.7f, size.y * 0.7f});
        }
    }
    return parts;
}

}  // namespace detail

PopUpFrame BuildPopUpFrame(engine::Transform& view, const std::string& title, Vec2 panelSize,
                           bool withCloseButton) {
    PopUpFrame frame;
    // The dimmed screen takes every touch, so nothing under the pop-up can be pressed.
    engine::GameObject* background = FullNode(view, "Background");
    frame.background = AddImage(*background, "white", palette::kDim, false);

    // The panel shrinks as a whole where the screen is shorter or narrower than it is, the close
    // button standing out of its corner included (on a tall phone it would touch the screen's edge).
    // It keeps 20 units clear of the button, so the widest pop-up keeps its size at the reference.
    const float side = withCloseButton ? std::max(kMargin, kMinTouch * 0.5f - kCloseInset + 20) : kMargin;
    engine::GameObject* fit = FullNode(view, "PanelFit");
    fit->AddComponent<FitInside>()->size = panelSize + engine::Vec2(2 * side, kHeaderHeight + 2 * kMargin);
    Panel panel =
        BuildPanel(fit->transform(), "MainPanel", {kCenter, {0, -0.5f * kHeaderHeight * 0.5f}, panelSize});
    frame.mainPanel = panel.rect;
    engine::Transform& root = panel.rect->transform();

    const Vec2 headerSize{panelSize.x - 2 * kMargin, kHeaderHeight};
    engine::GameObject* header = Node(root, "HeaderHolder", {kTop, {0, 0}, headerSize});
    PillFace(*header, palette::kHeader, kHeaderHeight)->SetRaycastTarget(false);
    frame.header = engine::ui::GetRect(*header);
    // Leaves the width of an icon button free at each end, so a long title shrinks before it
    // reaches the close button.
    frame.title = BuildText(header->transform(), "Title", title, TextStyle::Title, palette::kOnDark,
                            {kCenter, {0, 4}, {headerSize.x - 2 * kIconButton, kHeaderHeight * 0.8f}});

    if (withCloseButton) {
        auto close = BuildIconButton<UIButton>(root, "CloseButton", Icon::Close, palette::kAlert,
                                               {kTopRight, Vec2(-kCloseInset), Vec2(kMinTouch)});
        frame.closeButton = close.button;
    }

    // Only half the band's height counts here, as the rest stands above the panel's top edge.
    const float top = kHeaderHeight * 0.5f + kGap;
    engine::GameObject* content = engine::ui::CreateUiObject("Content", &root);
    engine::ui::RectTransform* rt = engine::ui::GetRect(*content);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    // With stretched anchors the size is a difference from the panel's, and the offset shares it
    // out unevenly. Here top is 99, so the height loses 139 and the centre drops 29.5, leaving 99
    // free above and 40 below. A 900x1100 panel gets an 820x961 content area.
    rt->SetSizeDelta({-2 * kMargin, -(top + kMargin)});
    rt->SetAnchoredPosition({0, -0.5f * (top - kMargin)});
    frame.content = rt;
    return frame;
}

CurrencyPill BuildCurrencyPill(engine::Transform& parent, const char* name, Icon icon, Color iconColor,
                               const Box& box, bool withPlusButton) {
    CurrencyPill pill;
    Box b = box;
    // The minimum equals kMinTouch, so the square plus button, as high as the pill, is never
    // enlarged past the pill's end.
    b.size.y = std::max(b.size.y, kPillHeight);
    engine::GameObject* go = Node(parent, name, b);
    pill.rect = engine::ui::GetRect(*go);
    const Vec2 size = b.size;
    engine::GameObject* plate = FullNode(go->transform(), "Plate");
    PillFace(*plate, palette::kHudPlate, size.y)->SetRaycastTarget(false);

    const float iconSize = size.y * 0.78f;
    pill.icon = BuildIcon(go->transform(), "Icon", icon, iconSize, iconColor,
                          {kLeft, {size.y * 0.12f, 0}, Vec2(iconSize), {0, 0.5f}});
    const float left = size.y * 0.12f + iconSize + kGap * 0.5f;
    // Reserves the plus button's full square, or a small margin without one. At height 132 the
    // count starts at 130.8, so a 400-wide pill with a plus leaves it 137.2. The caller must make
    // the box wide enough for both.
    const float right = withPlusButton ? size.y : size.y * 0.4f;
    pill.count = BuildText(go->transform(), "Count", "0", TextStyle::Number, palette::kOnDark,
                           {kLeft, {left, 2}, {size.x - left - right, size.y * 0.72f}, {0, 0.5f}});
    pill.count->SetAlignment(engine::ui::TextAlignment::Center);
    if (withPlusButton) {
        auto plus = BuildIconButton<UIButton>(go->transform(), "PlusButton", Icon::Plus, palette::kSuccess,
                                              {kRight, {0, 0}, Vec2(size.y), {1, 0.5f}});
        pill.plusButton = plus.button;
    }
    return pill;
}

Badge BuildBadge(engine::Transform& parent, const std::string& text, Vec2 corner) {
    const float side = 72;
    engine::GameObject* go =
        Node(parent, "Badge", {corner, {corner.x > 0.5f ? -8.0f : 8.0f, -8}, Vec2(side)});
    // On a square, the pill's two half circles meet and form a disc.
    PillFace(*go, palette::kBadge, side)->SetRaycastTarget(false);
    Badge badge;
    badge.rect = engine::ui::GetRect(*go);
    badge.text = BuildText(go->transform(), "Text", text, TextStyle::Caption, palette::kOnDark,
                           {kCenter, {0, 2}, Vec2(side * 0.8f)});
    return badge;
}

}  // namespace tandrel::ui::kit
