// The game's look in numbers: one palette, one type scale and the sizes every screen uses, at
// the canvas's 1080x1920 reference. A screen takes its colours and sizes from here (through the
// widgets of widgets.h), never its own, so every screen looks like the others.
#pragma once

#include "engine/math/math.h"

namespace tandrel::ui::kit {

// Palette. Colour never carries meaning alone: every coloured thing also has an icon or a word.
namespace palette {
inline const engine::Color kSky = engine::Color::FromHex(0x2F7FC8FF);         // screen backgrounds
inline const engine::Color kPanel = engine::Color::FromHex(0xFFF7E8FF);       // pop-up and card faces
inline const engine::Color kCard = engine::Color::FromHex(0xFFFFFFFF);        // cards listed on a panel
inline const engine::Color kPanelShade = engine::Color::FromHex(0x0B2340A0);  // shadows under panels
inline const engine::Color kHeader = engine::Color::FromHex(0x3D8EE6FF);      // pop-up title band
inline const engine::Color kDim = engine::Color::FromHex(0x061628B8);         // behind a pop-up
inline const engine::Color kPrimary = engine::Color::FromHex(0xFFB21EFF);     // the main action
inline const engine::Color kSecondary = engine::Color::FromHex(0x3D8EE6FF);   // the other actions
inline const engine::Color kHudPlate = engine::Color::FromHex(0x12365FD0);    // pills and HUD plates
inline const engine::Color kInk = engine::Color::FromHex(0x1D2A46FF);         // text on light faces
inline const engine::Color kInkSoft = engine::Color::FromHex(0x56647EFF);     // secondary text
inline const engine::Color kOnDark = engine::Color::White();                  // text on dark faces
inline const engine::Color kCoin = engine::Color::FromHex(0xFFC93CFF);
inline const engine::Color kHeart = engine::Color::FromHex(0xFF4D6AFF);
inline const engine::Color kAlert = engine::Color::FromHex(0xFF3B30FF);  // warnings, the red flash
inline const engine::Color kBadge = engine::Color::FromHex(0xE8334AFF);
inline const engine::Color kSuccess = engine::Color::FromHex(0x2FBF71FF);
}  // namespace palette

// Type scale: line heights in canvas units.
enum class TextStyle {
    Title,    // a screen's or pop-up's name
    Heading,  // a section, a big number
    Number,   // HUD counts and timers
    Body,     // sentences
    Button,   // a button's word
    Caption,  // small print, badges
};
inline float FontSize(TextStyle style) {
    switch (style) {
        case TextStyle::Title:
            return 96;
        case TextStyle::Heading:
            return 76;
        case TextStyle::Number:
            return 64;
        case TextStyle::Body:
            return 52;
        case TextStyle::Button:
            return 60;
        case TextStyle::Caption:
            return 38;
    }
    return 52;
}

// The canvas every layout is authored for; the canvas scaler fits it to the screen.
inline constexpr engine::Vec2 kReferenceResolution{1080, 1920};

// Sizes.
inline constexpr float kMinTouch = 132;      // nothing a finger presses is smaller, either way
inline constexpr float kButtonHeight = 156;  // primary and secondary buttons
inline constexpr float kPillHeight = 132;    // currency pills and HUD plates
inline constexpr float kIconButton = 150;    // round icon buttons (settings, restart, close)
inline constexpr float kMargin = 40;         // from a screen's edge, and around panel content
inline constexpr float kGap = 24;            // between neighbouring widgets
inline constexpr float kCorner = 48;         // panel corner radius
inline constexpr float kHeaderHeight = 150;  // a pop-up's title band
// The narrowest canvas the layout must fit: a 9:21 phone (the canvas blends width and height).
inline constexpr float kNarrowestCanvasWidth = 940;

}  // namespace tandrel::ui::kit
