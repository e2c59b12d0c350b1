/*
 * Draws a flat symbol for a colour of play out of thin boxes and cylinders. One table pairs the
 * colours with a shape and an ink, and ColourSymbolOf looks up the entry that the drawing goes by.
 * BuildColourSymbol makes a root object at the wanted point and adds the pieces of the shape under
 * it through Piece. The two ink materials are shared by the symbols.
 */
#include "scenes/colour_symbols.h"

#include <cmath>
#include <string>

#include "engine/render/mesh_renderer.h"

namespace scenes {

using engine::GameObject;
using engine::Vec3;
using engine::render::Material;
using engine::render::MeshKind;
using tandrel::enums::ColorEnum;

namespace {

// Each colour has one row and each shape is used once; a repeated shape would make two colours
// look alike to a player who goes by the symbol.
constexpr ColourSymbolEntry kSymbols[] = {
    {ColorEnum::Red, ColourSymbol::Disc, false},      {ColorEnum::Green, ColourSymbol::Plus, true},
    {ColorEnum::Blue, ColourSymbol::Square, true},    {ColorEnum::Purple, ColourSymbol::Cross, false},
    {ColorEnum::Orange, ColourSymbol::Diamond, true}, {ColorEnum::Yellow, ColourSymbol::Ring, true},
    {ColorEnum::Pink, ColourSymbol::TwoDots, true},   {ColorEnum::Brown, ColourSymbol::ThreeDots, false},
    {ColorEnum::DarkBlue, ColourSymbol::Bars, false},
};

constexpr float kInkThickness = 0.03f;

constexpr unsigned kDarkInk = 0x1F2630FF;
constexpr unsigned kLightInk = 0xFFFFFFFF;

// Both materials are made once, on the first call, and returned by reference, so symbols of the
// same ink share a material.
const std::shared_ptr<Material>& Ink(bool dark) {
    static const auto darkInk = std::make_shared<Material>(engine::Color::FromHex(kDarkInk), "SymbolDark");
    static const auto lightInk = std::make_shared<Material>(engine::Color::FromHex(kLightInk), "SymbolLight");
    return dark ? darkInk : lightInk;
}

// One flat piece: `scale` x and z across, turned by `turn` degrees about the vertical.
void Piece(GameObject* parent, MeshKind kind, const Vec3& at, float sx, float sz, float turn,
           std::shared_ptr<Material> material, float lift = 0.0f) {
    GameObject* go = engine::CreateGameObject("Ink", &parent->transform());
    // Raised by half its thickness, so that at zero lift the piece rests on the parent's plane
    // instead of sinking half into it.
    go->transform().SetLocalPosition(at + Vec3(0.0f, kInkThickness * 0.5f + lift, 0.0f));
    go->transform().SetLocalEulerAngles(Vec3(0.0f, turn, 0.0f));
    // A cylinder is two units tall, a box one.
    go->transform().SetLocalScale(
        Vec3(sx, kind == MeshKind::Cylinder ? kInkThickness * 0.5f : kInkThickness, sz));
    auto* r = go->AddComponent<engine::render::MeshRenderer>(kind, std::move(material));
    r->castShadows = false;
}

}  // namespace

std::span<const ColourSymbolEntry> ColourSymbols() {
    return kSymbols;
}

ColourSymbolEntry ColourSymbolOf(ColorEnum color) {
    for (const ColourSymbolEntry& e : kSymbols)
        if (e.color == color) return e;
    return {color, ColourSymbol::Disc, false};
}

engine::Color ColourSymbolInk(const ColourSymbolEntry& entry) {
    return engine::Color::FromHex(entry.darkInk ? kDarkInk : kLightInk);
}

void BuildColourSymbol(GameObject* parent, ColorEnum color, const Vec3& at, float size,
                       std::shared_ptr<Material> ground) {
    const ColourSymbolEntry entry = ColourSymbolOf(color);
    GameObject* root = engine::CreateGameObject("Symbol", &parent->transform());
    root->transform().SetLocalPosition(at);
    const auto& ink = Ink(entry.darkInk);
    const float s = size, bar = size * 0.26f;
    const Vec3 o(0.0f);
    switch (entry.symbol) {
        case ColourSymbol::Disc:
            Piece(root, MeshKind::Cylinder, o, s, s, 0, ink);
            break;
        case ColourSymbol::Square:
            Piece(root, MeshKind::Box, o, s * 0.82f, s * 0.82f, 0, ink);
            break;
        case ColourSymbol::Diamond:
            // A box of side 0.7 turned by 45 degrees measures 0.7 x 1.414, about 0.99 of the size,
            // from corner to corner.
            Piece(root, MeshKind::Box, o, s * 0.7f, s * 0.7f, 45, ink);
            break;
        case ColourSymbol::Plus:
        case ColourSymbol::Cross: {
            float turn = entry.symbol == ColourSymbol::Cross ? 45.0f : 0.0f;
            Piece(root, MeshKind::Box, o, s, bar, turn, ink);
            Piece(root, MeshKind::Box, o, bar, s, turn, ink);
            break;
        }
        case ColourSymbol::Ring:
            Piece(root, MeshKind::Cylinder, o, s, s, 0, ink);
            // The hole is a smaller disc in the ground's material. Its lift of 0.015 puts its top
            // at 0.045, above the ring's at 0.03; at equal height the two faces would fight for
            // the same pixels.
            Piece(root, MeshKind::Cylinder, o, s * 0.5f, s * 0.5f, 0, std::move(ground),
                  kInkThickness * 0.5f);
            break;
        case ColourSymbol::TwoDots:
            for (float side : {-1.0f, 1.0f})
                Piece(root, MeshKind::Cylinder, Vec3(side * s * 0.26f, 0, side * s * 0.26f), s * 0.44f,
                      s * 0.44f, 0, ink);
            break;
        case ColourSymbol::ThreeDots:
            for (int k = 0; k < 3; ++k) {
                // The angles are 90, 210 and 330 degrees, so the dots form an even triangle. Their
                // centres are about 0.52 of the size apart and the dots 0.38 wide, which leaves a
                // gap between them.
                float a = glm::radians(90.0f + 120.0f * static_cast<float>(k));
                Piece(root, MeshKind::Cylinder, Vec3(std::cos(a), 0, std::sin(a)) * (s * 0.3f), s * 0.38f,
                      s * 0.38f, 0, ink);
            }
            break;
        case ColourSymbol::Bars:
            for (float side : {-1.0f, 1.0f})
                Piece(root, MeshKind::Box, Vec3(0, 0, side * s * 0.24f), s, bar, 0, ink);
            break;
    }
}

}  // namespace scenes
