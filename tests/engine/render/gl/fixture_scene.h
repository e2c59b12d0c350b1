// The small scene the offscreen render test draws: a floor, one mesh of each kind in clear
// colours, an outlined capsule, two world labels and a debug line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/render.h"

namespace test_fixture {

struct Probe {
    std::string name;
    engine::Vec3 world;  // a point on a surface the camera sees
    int dominant;        // 0 red, 1 green, 2 blue
};

struct FixtureScene {
    std::vector<Probe> probes;
};

inline engine::GameObject* Mesh(const char* name, engine::render::MeshKind kind, engine::Vec3 pos,
                                engine::Vec3 scale, engine::Color color) {
    using namespace engine;
    GameObject* go = CreateGameObject(name);
    go->transform().SetPosition(pos);
    go->transform().SetLocalScale(scale);
    go->AddComponent<render::MeshRenderer>(kind, std::make_shared<render::Material>(color));
    return go;
}

inline FixtureScene BuildFixtureScene(bool withUi) {
    using namespace engine;
    using namespace engine::render;
    (void)withUi;
    FixtureScene s;
    GameObject* camGo = CreateGameObject("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 9.5f, -7.5f});
    camGo->transform().SetEulerAngles({50, 0, 0});
    Camera* cam = camGo->AddComponent<Camera>();
    cam->fieldOfView = 45;

    Mesh("Floor", MeshKind::Box, {0, -0.1f, 0.5f}, {7, 0.2f, 9}, Color(0.55f, 0.62f, 0.58f));
    GameObject* bus =
        Mesh("Bus", MeshKind::RoundedBox, {-1.6f, 0.45f, 0}, {1.1f, 0.9f, 2.6f}, Color(0.9f, 0.2f, 0.2f));
    bus->GetComponent<MeshRenderer>()->cornerRadius = 0.22f;
    Mesh("Crate", MeshKind::Box, {1.5f, 0.5f, 1.2f}, {1, 1, 1}, Color(0.2f, 0.4f, 0.95f));
    Mesh("Drum", MeshKind::Cylinder, {0.2f, 0.5f, 3.0f}, {0.9f, 0.5f, 0.9f}, Color(0.2f, 0.8f, 0.3f));
    Mesh("Ball", MeshKind::Sphere, {1.6f, 0.5f, -1.4f}, {1, 1, 1}, Color(1.0f, 0.85f, 0.1f));
    GameObject* pin =
        Mesh("Pin", MeshKind::Capsule, {-1.4f, 0.6f, 3.0f}, {0.6f, 0.6f, 0.6f}, Color(0.65f, 0.35f, 0.85f));
    pin->GetComponent<MeshRenderer>()->material().SetFloat("_OutlineSize", 350);
    Mesh("Tile", MeshKind::Quad, {0.2f, 0.01f, -2.6f}, {1.2f, 1.2f, 1}, Color(1, 1, 1))
        ->transform()
        .SetEulerAngles({90, 0, 0});

    GameObject* count = CreateGameObject("Count");
    count->transform().SetPosition({-1.6f, 0.92f, 0});
    count->transform().SetEulerAngles({90, 0, 0});
    auto* label = count->AddComponent<WorldText>("12");
    label->fontSize = 0.8f;
    label->bold = true;

    GameObject* title = CreateGameObject("Title");
    title->transform().SetPosition({0, 2.2f, 4.6f});
    title->transform().SetEulerAngles({50, 0, 0});
    auto* text = title->AddComponent<WorldText>("Lumbrook");
    text->fontSize = 1.0f;
    text->color = Color(1, 0.95f, 0.8f);

    DebugDraw::Line({-3, 0.02f, -3.5f}, {3, 0.02f, -3.5f}, Color(1, 0, 0), 10);

    s.probes = {{"bus top", {-1.6f, 0.9f, -0.9f}, 0},
                {"crate top", {1.5f, 1.0f, 1.2f}, 2},
                {"drum top", {0.2f, 1.0f, 3.0f}, 1}};
    return s;
}

}  // namespace test_fixture
