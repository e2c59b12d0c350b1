// The small scene the offscreen render test draws: a floor, one mesh of each kind in clear
// colours, an outlined capsule, two world labels and a debug line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace test_fixture {

// Builds a small scene in the current world and hands back points whose colour a test can predict.
// BuildFixtureScene places the camera, meshes and world texts and lists the world probes, then
// passes the same FixtureScene to BuildFixtureUi, which adds the canvas and the screen probes. The
// helpers create one object each and return a pointer, so that callers can set extras afterwards.
// A probe names the strongest colour channel expected at its point, not an exact colour, so
// shading may alter the brightness. An object and its probe have to move together.
struct Probe {
    std::string name;
    engine::Vec3 world;  // a point on a surface the camera sees
    int dominant;        // 0 red, 1 green, 2 blue
};

// A point of the UI, as a fraction of the screen.
struct ScreenProbe {
    std::string name;
    engine::Vec2 at;
    int dominant;
};

// World points go through the camera before they are looked up in the picture; screen points need
// just its size. screenProbes stays empty without the UI.
struct FixtureScene {
    std::vector<Probe> probes;
    std::vector<ScreenProbe> screenProbes;
};

// A UI object with an image, placed by anchor (min = max), pivot, position and size in the
// canvas's 1080 x 1920 units.
inline engine::ui::Image* UiImage(engine::Transform& parent, const char* name, engine::Vec2 anchor,
                                  engine::Vec2 pivot, engine::Vec2 pos, engine::Vec2 size, const char* sprite,
                                  engine::Color color,
                                  engine::ui::Image::Type type = engine::ui::Image::Type::Simple) {
    using namespace engine;
    GameObject* go = ui::CreateUiObject(name, &parent);
    ui::GetRect(*go)->Set(anchor, anchor, pivot, pos, size);
    auto* img = go->AddComponent<ui::Image>();
    ui::Sprite sp;
    // A std::string must not be assigned a null pointer, so a null sprite becomes an empty name.
    sp.name = sprite ? sprite : "";
    img->SetSprite(sp);
    img->SetColor(color);
    img->SetType(type);
    return img;
}

inline engine::ui::Label* UiLabel(engine::Transform& parent, const char* name, engine::Vec2 anchor,
                                  engine::Vec2 pos, engine::Vec2 size, const char* text, float fontSize,
                                  engine::ui::TextAlignment alignment = engine::ui::TextAlignment::Center) {
    using namespace engine;
    GameObject* go = ui::CreateUiObject(name, &parent);
    // The pivot is the centre, so pos is the middle of the box even for left-aligned text. "Coins"
    // starts at 370 - 190 = 180 units from the bar's left edge, clear of the coin, which ends at
    // 90 + 55 = 145.
    ui::GetRect(*go)->Set(anchor, anchor, Vec2(0.5f), pos, size);
    auto* label = go->AddComponent<ui::Label>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    return label;
}

inline void BuildFixtureUi(FixtureScene& s) {
    using namespace engine;
    using ui::Image;
    GameObject* canvasGo = ui::CreateUiObject("Canvas");
    canvasGo->AddComponent<ui::CanvasScaler>();
    canvasGo->AddComponent<ui::Canvas>();
    Transform& root = canvasGo->transform();

    Image* bar = UiImage(root, "Top Bar", {0.5f, 1}, {0.5f, 1}, {0, -30}, {1000, 150}, "rounded_rect",
                         Color(0.12f, 0.18f, 0.34f, 0.88f), Image::Type::Sliced);
    Transform& barT = bar->transform();
    UiImage(barT, "Coin", {0, 0.5f}, {0.5f, 0.5f}, {90, 0}, {110, 110}, "icon_coin", Color::White());
    auto* coins =
        UiLabel(barT, "Coins", {0, 0.5f}, {370, 0}, {380, 120}, "<b>1,250</b>", 72, ui::TextAlignment::Left);
    (void)coins;
    UiImage(barT, "Heart", {1, 0.5f}, {0.5f, 0.5f}, {-150, 0}, {120, 120}, "icon_heart", Color::White());
    UiLabel(barT, "Lives", {1, 0.5f}, {-150, 4}, {120, 120}, "<b>5</b>", 60);

    UiImage(root, "Progress Back", {0.5f, 1}, {0.5f, 0.5f}, {0, -250}, {800, 56}, "pill",
            Color(0.1f, 0.1f, 0.15f, 0.7f), Image::Type::Sliced);
    // Shares its centre with the dark bar behind it and is 10 units smaller each way, which leaves
    // a 5-unit rim.
    Image* fill = UiImage(root, "Progress Fill", {0.5f, 1}, {0.5f, 0.5f}, {0, -250}, {790, 46}, "white",
                          Color(0.35f, 0.85f, 0.35f, 1), Image::Type::Filled);
    fill->SetFillAmount(0.65f);
    UiLabel(root, "Level", {0.5f, 1}, {0, -340}, {900, 100},
            "Level <color=#FFD23FFF><b>7</b></color> <sprite=2>", 64);

    Image* timer = UiImage(root, "Timer", {1, 0}, {0.5f, 0.5f}, {-140, 460}, {170, 170}, "circle",
                           Color(1, 0.55f, 0.1f, 1), Image::Type::Filled);
    timer->SetFillMethod(Image::FillMethod::Radial360);
    timer->SetFillOrigin(2);
    timer->SetFillAmount(0.7f);
    UiImage(timer->transform(), "Clock", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, "icon_clock",
            Color::White());

    Image* button = UiImage(root, "Play Button", {0.5f, 0}, {0.5f, 0}, {0, 120}, {560, 170}, "pill",
                            Color(0.28f, 0.72f, 0.3f, 1), Image::Type::Sliced);
    UiImage(button->transform(), "Play Icon", {0, 0.5f}, {0.5f, 0.5f}, {110, 0}, {90, 90}, "icon_play",
            Color::White());
    UiLabel(button->transform(), "Play Text", {0.5f, 0.5f}, {40, 0}, {360, 150}, "<b>Play</b>", 84);

    // The points avoid what lies over each shape, in a picture of the canvas's 9:16 form. The
    // button's is at x = 0.28 * 1080 = 302, left of the icon, which starts at 325. The fill runs
    // from x = 145 to 145 + 0.65 * 790 = 658, and its probe is at 270. The bar's is 15 units below
    // the bar's top edge.
    s.screenProbes = {{"play button", {0.5f - 0.22f, 205.0f / 1920.0f}, 1},
                      {"progress fill", {0.5f - 0.25f, 1 - 250.0f / 1920.0f}, 1},
                      {"top bar", {0.5f - 0.1f, 1 - 45.0f / 1920.0f}, 2}};
}

inline engine::GameObject* Mesh(const char* name, engine::render::MeshKind kind, engine::Vec3 pos,
                                engine::Vec3 scale, engine::Color color) {
    using namespace engine;
    GameObject* go = CreateGameObject(name);
    go->transform().SetPosition(pos);
    go->transform().SetLocalScale(scale);
    // Each call makes its own Material, so the outline set on the pin does not reach other meshes.
    go->AddComponent<render::MeshRenderer>(kind, std::make_shared<render::Material>(color));
    return go;
}

inline FixtureScene BuildFixtureScene(bool withUi) {
    using namespace engine;
    using namespace engine::render;
    FixtureScene s;
    GameObject* camGo = CreateGameObject("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 9.5f, -7.5f});
    // Looking 50 degrees down from a height of 9.5, the view's centre meets the floor 9.5 /
    // tan(50) = 8 units ahead, near z = 0.5, the middle of the floor.
    camGo->transform().SetEulerAngles({50, 0, 0});
    Camera* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 45;

    // Centred at y = -0.1 and 0.2 thick, so the top is at y = 0, where the other objects stand.
    Mesh("Floor", MeshKind::Box, {0, -0.1f, 0.5f}, {7, 0.2f, 9}, Color(0.55f, 0.62f, 0.58f));
    GameObject* bus =
        Mesh("Bus", MeshKind::RoundedBox, {-1.6f, 0.45f, 0}, {1.1f, 0.9f, 2.6f}, Color(0.9f, 0.2f, 0.2f));
    bus->GetComponent<MeshRenderer>()->cornerRadius = 0.22f;
    Mesh("Crate", MeshKind::Box, {1.5f, 0.5f, 1.2f}, {1, 1, 1}, Color(0.2f, 0.4f, 0.95f));
    // The cylinder is two units tall before scaling, so a y scale of 0.5 puts its top at y = 1.0,
    // where its probe is.
    Mesh("Drum", MeshKind::Cylinder, {0.2f, 0.5f, 3.0f}, {0.9f, 0.5f, 0.9f}, Color(0.2f, 0.8f, 0.3f));
    Mesh("Ball", MeshKind::Sphere, {1.6f, 0.5f, -1.4f}, {1, 1, 1}, Color(1.0f, 0.85f, 0.1f));
    GameObject* pin =
        Mesh("Pin", MeshKind::Capsule, {-1.4f, 0.6f, 3.0f}, {0.6f, 0.6f, 0.6f}, Color(0.65f, 0.35f, 0.85f));
    pin->GetComponent<MeshRenderer>()->material().SetFloat("_OutlineSize", 350);
    // Turned to lie flat, and raised by 0.01 because two surfaces at the same height would fight
    // in the depth test.
    Mesh("Tile", MeshKind::Quad, {-2.5f, 0.01f, -2.2f}, {1.0f, 1.0f, 1}, Color(1, 1, 1))
        ->transform()
        .SetEulerAngles({90, 0, 0});

    GameObject* count = CreateGameObject("Count");
    // The bus ends at 0.45 + 0.45 = 0.9, so the number floats 0.02 above it. The bus probe stays
    // at z = -0.9 to miss this text.
    count->transform().SetPosition({-1.6f, 0.92f, 0});
    count->transform().SetEulerAngles({90, 0, 0});
    auto* label = count->AddComponent<WorldText>("12");
    label->fontSize = 0.8f;
    label->bold = true;

    GameObject* title = CreateGameObject("Title");
    title->transform().SetPosition({0.0f, 0.02f, -2.8f});
    title->transform().SetEulerAngles({90, 0, 0});
    auto* text = title->AddComponent<WorldText>("Lumbrook");
    text->fontSize = 0.6f;
    text->color = Color(1, 0.95f, 0.8f);

    DebugDraw::Line({-3, 0.02f, -3.5f}, {3, 0.02f, -3.5f}, Color(1, 0, 0), 10);

    s.probes = {{"bus top", {-1.6f, 0.9f, -0.9f}, 0},
                {"crate top", {1.5f, 1.0f, 1.2f}, 2},
                {"drum top", {0.2f, 1.0f, 3.0f}, 1}};
    if (withUi) BuildFixtureUi(s);
    return s;
}

}  // namespace test_fixture
