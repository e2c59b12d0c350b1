// Sections: shared helpers; board and border; buses; gates; road, slots and queues; passenger
// group template; tutorial; managers and camera; the entry points.
#include "scenes/level_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/physics_layers.h"
#include "economy/loading_reward.h"
#include "economy/vur_price_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/content_folder.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/camera_fit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/bus.h"
#include "game/bus_manager.h"
#include "game/bus_mover.h"
#include "game/chain.h"
#include "game/entrance.h"
#include "game/entrance_manager.h"
#include "game/grid_manager.h"
#include "game/human_group.h"
#include "game/obstacle.h"
#include "game/outer_way.h"
#include "game/outer_way_manager.h"
#include "game/placeable_grid.h"
#include "game/target_queue.h"
#include "game/wall.h"
#include "managers/camera_manager.h"
#include "managers/debug_manager.h"
#include "managers/input_manager.h"
#include "managers/pool_manager.h"
#include "managers/tutorial_manager.h"
#include "scenes/booster_assets.h"
#include "scenes/boot_scene.h"
#include "scenes/capture_zoom.h"
#include "scenes/colour_symbols.h"
#include "scenes/feature_assets.h"
#include "scenes/game_assets.h"
#include "scenes/game_canvas.h"
#include "scenes/level_limits.h"
#include "scenes/material_assets.h"
#include "scenes/placeholder_level_scene.h"
#include "scenes/reward_icon_pools.h"
#include "scenes/store_manager.h"
#include "scenes/views/booster_buttons.h"
#include "ui/kit/widgets.h"

namespace scenes {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Color;
using engine::GameObject;
using engine::Int2;
using engine::Ref;
using engine::Vec3;
using engine::physics::BoxCollider;
using engine::render::MeshKind;
using engine::render::MeshRenderer;

namespace {

// ---- Shared helpers ------------------------------------------------------------------

// Distance of the road from the edge cells' centres, and of the slots and queues beyond the
// board's Up side (from the top row's centre).
constexpr float kRoadOffset = 2.5f;
constexpr float kRoadWidth = 1.3f;
constexpr float kKerbWidth = 0.14f;
constexpr float kKerbHeight = 0.06f;
constexpr float kExitRoadLength = 40.0f;
constexpr float kSlotRowOffset = 5.5f;
constexpr float kQueueOffset = 8.0f;
constexpr float kSlotSpacing = 1.6f;
constexpr float kBayLength = 3.2f;
constexpr float kBayLineWidth = 0.08f;
constexpr float kQueueSpacing = 3.5f;
constexpr float kQueueStep = 0.9f;
constexpr int kQueueSlots = 8;
constexpr float kQueueMoveTime = 0.2f;
constexpr float kQueueTileSize = 0.8f;
// A waiting passenger: two figures to a group.
constexpr float kFigureWidth = 0.34f;
constexpr float kFigureHeight = 0.66f;
constexpr float kFigureSpacing = 0.4f;

// A bus, across and up from the ground; its pieces run the length of its cells.
constexpr float kBusCellCollider = 0.9f;
constexpr float kBusWidth = 0.84f;
constexpr float kWheelRadius = 0.15f;
constexpr float kBusFloor = 0.1f;
constexpr float kBusBodyHeight = 0.52f;
constexpr float kBusRoofTop = kBusFloor + kBusBodyHeight + 0.03f;
constexpr float kBusWindowHeight = kBusFloor + kBusBodyHeight - 0.17f;
constexpr float kRoofSymbolSize = 0.5f;
// How far a seated group drops onto the roof, and how much higher a second row of seats is.
constexpr float kSeatDrop = 0.2f;
constexpr float kSeatRowLift = 0.25f;
// The upright signs over a bus (ice count, lock, key, immovable, control-needed): each at
// least a third of a cell across.
constexpr float kSignSize = 0.5f;
constexpr float kSignHeight = 1.15f;
constexpr float kChainLinkStep = 0.2f;

// A gate's parts.
constexpr float kGateGroundThickness = 0.08f;
constexpr float kGateSymbolSize = 0.5f;
constexpr float kGatePoleHeight = 1.2f;
constexpr float kGateBarrierHeight = 0.9f;
constexpr float kGateDoorHeight = 0.9f;

// The camera looks down at this pitch; the far edge of the ground in view comes no higher
// than this fraction of the view, less the room the HUD's top row takes (and the tutorial's
// text at the bottom), in the UI's reference units.
constexpr float kCameraPitch = 58.0f;
constexpr float kCameraFieldOfView = 50.0f;
constexpr float kViewTopLimit = 0.97f;
constexpr float kHudReserve = 340.0f;
constexpr float kTutorialTextReserve = 190.0f;
// The tutorial's text panel: how far above the screen's foot it stands (over the booster row)
// and how tall it is.
constexpr float kTutorialPanelFoot = 270.0f;
constexpr float kTutorialPanelHeight = 150.0f;

constexpr int kIgnoreRaycast = engine::physics::kIgnoreRaycastLayer;
constexpr const char* kGroupPoolTag = "humanGroup";

std::shared_ptr<engine::render::Material> Paint(Color c, const char* name) {
    return std::make_shared<engine::render::Material>(c, name);
}

// The scene's own paints, one shared material each (the colours of play come from the colour
// table).
using MaterialPtr = std::shared_ptr<engine::render::Material>;
template <unsigned Rgba>
const MaterialPtr& Painted(const char* name) {
    static const auto m = Paint(Color::FromHex(Rgba), name);
    return m;
}
const MaterialPtr& GroundMaterial() {
    return Painted<0xC9D3DBFF>("Board");
}
const MaterialPtr& BlockMaterial() {
    return Painted<0x6B7480FF>("Block");
}
const MaterialPtr& RoadMaterial() {
    return Painted<0x4A4F57FF>("Road");
}
const MaterialPtr& KerbMaterial() {
    return Painted<0xE6E8EBFF>("Kerb");
}
const MaterialPtr& LawnMaterial() {
    return Painted<0x8FC46EFF>("Lawn");
}
const MaterialPtr& BayLineMaterial() {
    return Painted<0xF5F5F0FF>("BayLine");
}
const MaterialPtr& IceMaterial() {
    return Painted<0xDDF3FF6Bu>("Ice");
}
const MaterialPtr& IceBadgeMaterial() {
    return Painted<0xF2FAFFFF>("IceBadge");
}
const MaterialPtr& MetalMaterial() {
    return Painted<0xB8BCC2FF>("Metal");
}
const MaterialPtr& ChainMaterial() {
    return Painted<0x5E6670FF>("Chain");
}
const MaterialPtr& GlassMaterial() {
    return Painted<0x2B3A4CFF>("Glass");
}
const MaterialPtr& LampMaterial() {
    return Painted<0xFFF4C2FF>("Lamp");
}
const MaterialPtr& TyreMaterial() {
    return Painted<0x25282DFF>("Tyre");
}
const MaterialPtr& SeatMaterial() {
    return Painted<0xF4F6F8FF>("Seat");
}
const MaterialPtr& ArrowMaterial() {
    return Painted<0xF4F6F8FF>("Arrow");
}
const MaterialPtr& SignMaterial() {
    return Painted<0x2A2F38FF>("Sign");
}
const MaterialPtr& SymbolWhite() {
    return Painted<0xFFFFFFFF>("SignInk");
}

std::shared_ptr<engine::render::Material> ColourMaterial(ColorEnum color) {
    auto m = MaterialDataAsset()->GetMaterial(color);
    return m ? m : BlockMaterial();
}

GameObject* Make(const std::string& name, engine::Transform* parent, const Vec3& worldPosition) {
    GameObject* go = engine::CreateGameObject(name, parent);
    go->transform().SetPosition(worldPosition);
    return go;
}

MeshRenderer* AddMesh(GameObject* go, MeshKind kind, const Vec3& scale,
                      std::shared_ptr<engine::render::Material> material) {
    go->transform().SetLocalScale(scale);
    return go->AddComponent<MeshRenderer>(kind, std::move(material));
}

// A visual child: its own object, so scaling it scales nothing else.
MeshRenderer* AddVisual(GameObject* parent, const std::string& name, MeshKind kind, const Vec3& worldPosition,
                        const Vec3& scale, std::shared_ptr<engine::render::Material> material) {
    return AddMesh(Make(name, &parent->transform(), worldPosition), kind, scale, std::move(material));
}

BoxCollider* AddBox(GameObject* go, const Vec3& centre, const Vec3& size, bool trigger = false) {
    auto* box = go->AddComponent<BoxCollider>();
    box->SetCenter(centre);
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

std::string CellName(const char* what, CellIndex c) {
    return std::string(what) + " " + std::to_string(c.x) + "," + std::to_string(c.y);
}

// What the other builders need to find again.
struct SceneParts {
    game::GridManager* grid = nullptr;
    std::vector<game::PlaceableGrid*> cells;  // row-major, holes included (inactive)
    std::vector<game::Bus*> buses;            // in level order
    std::vector<std::pair<ColorEnum, int>> seatsByColour;

    game::PlaceableGrid* Cell(const LevelFile& level, CellIndex c) const {
        if (!level.InsideRectangle(c)) return nullptr;
        return cells[static_cast<std::size_t>(c.y * level.columns + c.x)];
    }
};

// ---- Board and border ----------------------------------------------------------------

void BuildBoard(const LevelFile& level, SceneParts& parts) {
    GameObject* board = Make("Board", nullptr, Vec3(0.0f));
    for (int y = 0; y < level.rows; ++y)
        for (int x = 0; x < level.columns; ++x) {
            CellIndex c{x, y};
            GameObject* go = Make(CellName("Cell", c), &board->transform(), CellCentre(c));
            auto* cell = go->AddComponent<game::PlaceableGrid>();
            cell->gridIndex = c;
            // A thin slab under the ground: the drop's downward ray finds it, drags never do.
            auto* slab = AddBox(go, Vec3(0.0f, -0.1f, 0.0f), Vec3(1.0f, 0.2f, 1.0f));
            go->SetLayer(data::PhysicsLayers::Grid);
            cell->SetGridCollider(slab);
            auto* tile = AddVisual(go, "Tile", MeshKind::Box, CellCentre(c) - Vec3(0.0f, 0.05f, 0.0f),
                                   Vec3(0.94f, 0.1f, 0.94f), GroundMaterial());
            tile->castShadows = false;
            cell->meshRenderers.emplace_back(tile);
            // A hole keeps its place in the row-major list but is not there to stand on.
            if (level.IsHole(c)) go->SetActive(false);
            parts.cells.push_back(cell);
        }

    // Solid blocks on the holes and around the board (where no gate stands) stop every drag.
    std::vector<CellIndex> gateCells;
    for (const LevelGate& gate : level.gates)
        gateCells.insert(gateCells.end(), gate.gridIndexes.begin(), gate.gridIndexes.end());
    auto block = [&](CellIndex c, const char* what) {
        GameObject* go = Make(CellName(what, c), &board->transform(), CellCentre(c));
        AddBox(go, Vec3(0.0f, 0.5f, 0.0f), Vec3(1.0f));
        AddVisual(go, "Kerb", MeshKind::Box, CellCentre(c) + Vec3(0.0f, 0.1f, 0.0f), Vec3(0.9f, 0.2f, 0.9f),
                  BlockMaterial());
    };
    for (CellIndex c : level.holes) block(c, "Hole");
    for (int x = -1; x <= level.columns; ++x)
        for (int y = -1; y <= level.rows; ++y) {
            bool ring = x == -1 || y == -1 || x == level.columns || y == level.rows;
            CellIndex c{x, y};
            if (!ring || std::find(gateCells.begin(), gateCells.end(), c) != gateCells.end()) continue;
            block(c, "Border");
        }

    for (CellIndex c : level.obstacles) {
        GameObject* go = Make(CellName("Obstacle", c), &board->transform(), CellCentre(c));
        auto* obstacle = go->AddComponent<game::Obstacle>();
        obstacle->gridIndex = c;
        obstacle->SetCollider(AddBox(go, Vec3(0.0f, 0.5f, 0.0f), Vec3(0.96f)));
        AddVisual(go, "Rock", MeshKind::RoundedBox, CellCentre(c) + Vec3(0.0f, 0.4f, 0.0f), Vec3(0.8f),
                  BlockMaterial());
        parts.Cell(level, c)->basePlacable = obstacle;
    }
    for (CellIndex c : level.walls) {
        GameObject* go = Make(CellName("Wall", c), &board->transform(), CellCentre(c));
        auto* wall = go->AddComponent<game::Wall>();
        wall->gridIndex = c;
        wall->SetCollider(AddBox(go, Vec3(0.0f, 0.5f, 0.0f), Vec3(0.96f)));
        wall->renderer = AddVisual(go, "Bricks", MeshKind::Box, CellCentre(c) + Vec3(0.0f, 0.35f, 0.0f),
                                   Vec3(0.96f, 0.7f, 0.96f), BlockMaterial());
    }
}

// ---- Buses ---------------------------------------------------------------------------

// Keeps a bus unpickable from the start ("immovable" in the level file): the bus itself makes
// itself movable when it is created, so the scene holds it still once everything exists.
class HoldBusStill : public engine::Behaviour {
public:
    void Start() override {
        if (auto* bus = GetComponent<game::Bus>()) bus->SetCanNotMove();
    }
    bool WantsUpdates() const override { return false; }
};

// A bus and its body: the body's frame keeps the world's axes whichever way the bus lies, so
// its parts are placed by their cells (a bus may bend round a corner).
struct BusFrame {
    GameObject* root = nullptr;   // the bus object
    GameObject* shape = nullptr;  // under the part that leans while dragged
    Vec3 centre{0.0f};            // world
    Vec3 lo{0.0f}, hi{0.0f};      // the outer cells' centres
};

GameObject* MakeLocal(const std::string& name, GameObject* parent, const Vec3& local) {
    GameObject* go = engine::CreateGameObject(name, &parent->transform());
    go->transform().SetLocalPosition(local);
    return go;
}

MeshRenderer* AddPart(GameObject* parent, const std::string& name, MeshKind kind, const Vec3& local,
                      const Vec3& scale, std::shared_ptr<engine::render::Material> material) {
    return AddMesh(MakeLocal(name, parent, local), kind, scale, std::move(material));
}

// An object that stands up facing the camera above the bus.
GameObject* MakeSign(const std::string& name, GameObject* parent, const Vec3& local) {
    GameObject* go = MakeLocal(name, parent, local);
    go->transform().SetEulerAngles(Vec3(kCameraPitch, 0.0f, 0.0f));
    return go;
}

// A disc standing in its object's x-y plane (a cylinder turned to face -z).
MeshRenderer* AddDisc(GameObject* parent, const std::string& name, const Vec3& local, float diameter,
                      std::shared_ptr<engine::render::Material> material) {
    GameObject* go = MakeLocal(name, parent, local);
    go->transform().SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    return AddMesh(go, MeshKind::Cylinder, Vec3(diameter, 0.03f, diameter), std::move(material));
}

// The colour's symbol standing in its object's x-y plane, facing -z.
void AddStandingSymbol(GameObject* parent, ColorEnum color, const Vec3& local, float size,
                       std::shared_ptr<engine::render::Material> ground) {
    GameObject* face = MakeLocal("Face", parent, local);
    face->transform().SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
    BuildColourSymbol(face, color, Vec3(0.0f), size, std::move(ground));
}

BusFrame BuildBusObject(const LevelBus& data, std::size_t index, GameObject* busesRoot) {
    BusFrame f;
    f.lo = f.hi = CellCentre(data.cells.front());
    for (CellIndex c : data.cells) {
        f.lo = glm::min(f.lo, CellCentre(c));
        f.hi = glm::max(f.hi, CellCentre(c));
    }
    f.centre = (f.lo + f.hi) * 0.5f;
    f.root = Make("Bus " + std::to_string(index), &busesRoot->transform(), f.centre);
    bool sideways = data.direction == Direction::Left || data.direction == Direction::Right;
    f.root->transform().SetEulerAngles(Vec3(0.0f, sideways ? 90.0f : 0.0f, 0.0f));

    auto* bus = f.root->AddComponent<game::Bus>();
    bus->_colorEnum = data.color;
    bus->_direction = data.direction;
    bus->isControlNeededOnEntrance = data.controlNeeded;
    bus->_cellColliderSize = kBusCellCollider;
    bus->_slotCount = data.seats;
    if (data.immovable) f.root->AddComponent<HoldBusStill>();

    // The body collider: a trigger on a layer the drag's casts leave out, for the gates'
    // bookkeeping of buses lying against them.
    f.root->SetTag(data::PhysicsLayers::BusTag);
    f.root->SetLayer(kIgnoreRaycast);
    Vec3 span = f.hi - f.lo;
    bus->SetCollider(AddBox(
        f.root, Vec3(0.0f, 0.5f, 0.0f),
        Vec3(0.9f, 1.0f, 0.9f) + (sideways ? Vec3(span.z, 0, span.x) : Vec3(span.x, 0, span.z)), true));

    GameObject* tilt = Make("RotationParent", &f.root->transform(), f.centre);
    bus->rotationParent = tilt;
    f.shape = Make("Shape", &tilt->transform(), f.centre);
    f.shape->transform().SetRotation(engine::Quat(1, 0, 0, 0));
    return f;
}

// One piece of the body: the coloured shell with its roof and the glass band of the windows
// all round. A piece covers a cell, or the join of two neighbouring cells.
void AddBodyPiece(GameObject* shape, const Vec3& at, const Vec3& size,
                  const std::shared_ptr<engine::render::Material>& paint, game::Bus* bus) {
    auto* body =
        AddPart(shape, "Body", MeshKind::RoundedBox, at + Vec3(0.0f, kBusFloor + kBusBodyHeight * 0.5f, 0.0f),
                Vec3(size.x, kBusBodyHeight, size.z), paint);
    body->cornerRadius = 0.1f;
    if (!bus->_renderer) bus->_renderer = body;
    AddPart(shape, "Windows", MeshKind::Box, at + Vec3(0.0f, kBusWindowHeight, 0.0f),
            Vec3(size.x + 0.02f, 0.21f, size.z + 0.02f), GlassMaterial());
    AddPart(shape, "Roof", MeshKind::RoundedBox, at + Vec3(0.0f, kBusRoofTop - 0.03f, 0.0f),
            Vec3(size.x - 0.14f, 0.06f, size.z - 0.14f), paint)
        ->cornerRadius = 0.03f;
}

// The pieces a bus's shape is made of: one on each cell, one on each join of two neighbours;
// `fn(at, size)` with the piece's middle (in the shape's frame) and its size across x and z.
template <typename Fn>
void ForEachPiece(const LevelBus& data, const BusFrame& f, float width, Fn fn) {
    auto local = [&](CellIndex c) { return CellCentre(c) - f.centre; };
    for (std::size_t k = 0; k < data.cells.size(); ++k) {
        fn(local(data.cells[k]), Vec3(width, 0.0f, width));
        for (std::size_t j = k + 1; j < data.cells.size(); ++j) {
            Vec3 d = CellCentre(data.cells[j]) - CellCentre(data.cells[k]);
            if (std::fabs(d.x) + std::fabs(d.z) > 1.01f) continue;
            Vec3 size = std::fabs(d.x) > 0.5f ? Vec3(1.0f, 0.0f, width) : Vec3(width, 0.0f, 1.0f);
            fn((local(data.cells[k]) + local(data.cells[j])) * 0.5f, size);
        }
    }
}

// Body pieces, the front, the wheels, the colour's symbol on the roof and the drag-axis arrows.
void BuildBusBody(const LevelBus& data, const BusFrame& f, game::Bus* bus) {
    auto paint = ColourMaterial(data.color);
    auto local = [&](CellIndex c) { return CellCentre(c) - f.centre; };
    ForEachPiece(data, f, kBusWidth,
                 [&](const Vec3& at, const Vec3& size) { AddBodyPiece(f.shape, at, size, paint, bus); });

    // The front: the reference cell's end away from the rest of the bus.
    Vec3 front(0.0f, 0.0f, 1.0f);
    if (data.cells.size() > 1) front = glm::normalize(CellCentre(data.cells[0]) - CellCentre(data.cells[1]));
    Vec3 across(front.z, 0.0f, -front.x);
    Vec3 nose = local(data.cells[0]) + front * (kBusWidth * 0.5f + 0.01f);
    GameObject* bumper = MakeLocal("Bumper", f.shape, nose + Vec3(0.0f, kBusFloor + 0.06f, 0.0f));
    bumper->transform().SetLocalRotation(glm::quatLookAt(-front, Vec3(0, 1, 0)));
    AddMesh(bumper, MeshKind::Box, Vec3(kBusWidth - 0.08f, 0.07f, 0.04f), MetalMaterial());
    for (float side : {-1.0f, 1.0f})
        AddPart(f.shape, "Headlight", MeshKind::Sphere,
                nose + across * (side * 0.27f) + Vec3(0.0f, kBusFloor + 0.17f, 0.0f), Vec3(0.11f),
                LampMaterial());

    // Wheels: a pair under each cell, across the way the bus runs there.
    for (std::size_t k = 0; k < data.cells.size(); ++k) {
        Vec3 run = front;
        for (std::size_t j = 0; j < data.cells.size(); ++j) {
            Vec3 d = CellCentre(data.cells[j]) - CellCentre(data.cells[k]);
            if (j != k && std::fabs(d.x) + std::fabs(d.z) < 1.01f) run = glm::normalize(d);
        }
        Vec3 side(run.z, 0.0f, -run.x);
        for (float s : {-1.0f, 1.0f}) {
            GameObject* wheel = MakeLocal(
                "Wheel", f.shape,
                local(data.cells[k]) + side * (s * kBusWidth * 0.5f) + Vec3(0.0f, kWheelRadius, 0.0f));
            wheel->transform().SetLocalRotation(glm::quatLookAt(run, Vec3(0, 1, 0)) *
                                                engine::math::Euler(Vec3(0.0f, 0.0f, 90.0f)));
            AddMesh(wheel, MeshKind::Cylinder, Vec3(kWheelRadius * 2.0f, 0.06f, kWheelRadius * 2.0f),
                    TyreMaterial())
                ->castShadows = false;
        }
    }

    // The symbol on the roof of the cell nearest the middle.
    CellIndex middle = data.cells.front();
    for (CellIndex c : data.cells)
        if (glm::length(local(c)) < glm::length(local(middle))) middle = c;
    BuildColourSymbol(f.shape, data.color, local(middle) + Vec3(0.0f, kBusRoofTop, 0.0f), kRoofSymbolSize,
                      paint);

    // Arrows at both ends that tell the one axis a bus drags along (both hidden: the bus
    // shows the one its direction asks for).
    auto arrows = [&](const char* name, Vec3 axis) {
        GameObject* go = MakeLocal(name, f.shape, Vec3(0.0f, kBusRoofTop + 0.01f, 0.0f));
        float reach = glm::dot(f.hi - f.lo, axis) * 0.5f + kBusWidth * 0.5f - 0.16f;
        for (float end : {-1.0f, 1.0f})
            for (float s : {-1.0f, 1.0f}) {
                Vec3 side(axis.z, 0.0f, -axis.x);
                GameObject* stroke =
                    MakeLocal("Arrow", go, axis * (end * reach) + side * (s * 0.06f) - axis * (end * 0.04f));
                stroke->transform().SetLocalRotation(glm::quatLookAt(axis, Vec3(0, 1, 0)) *
                                                     engine::math::Euler(Vec3(0.0f, s * end * 40.0f, 0.0f)));
                AddMesh(stroke, MeshKind::Box, Vec3(0.05f, 0.03f, 0.18f), ArrowMaterial())->castShadows =
                    false;
            }
        go->SetActive(false);
        return go;
    };
    bus->_directionSymbolVertical = arrows("SymbolVertical", Vec3(0, 0, 1));
    bus->_directionSymbolHorizontal = arrows("SymbolHorizontal", Vec3(1, 0, 0));
}

// The cells the bus takes on the board, and the seats on its roof (markers hidden until the
// bus is parked and its passengers come).
void BuildBusCellsAndSeats(const LevelFile& level, const LevelBus& data, const BusFrame& f, game::Bus* bus,
                           SceneParts& parts) {
    GameObject* cellParent = Make("Cells", &f.root->transform(), f.centre);
    bus->_cellParent = &cellParent->transform();
    for (std::size_t k = 0; k < data.cells.size(); ++k) {
        CellIndex c = data.cells[k];
        GameObject* cellGo = Make(CellName("BusCell", c), &cellParent->transform(),
                                  CellCentre(c) + Vec3(0.0f, kBusCellHeight, 0.0f));
        cellGo->SetTag(data::PhysicsLayers::BusColliderTag);
        cellGo->SetLayer(data::PhysicsLayers::Bus);
        auto* box = cellGo->AddComponent<BoxCollider>();
        bus->_cellList.emplace_back(static_cast<int32_t>(k), c, box);
        bus->occupiedGrids.push_back(c);
        parts.Cell(level, c)->FillGrid(bus, c);
    }

    GameObject* seats = Make("Seats", &f.root->transform(), f.centre);
    for (int s = 0; s < data.seats; ++s) {
        CellIndex c = data.cells[static_cast<std::size_t>(s) % data.cells.size()];
        float lift = kSeatRowLift * static_cast<float>(static_cast<std::size_t>(s) / data.cells.size());
        // A seated group jumps down by kSeatDrop onto the roof.
        GameObject* seat = Make("Seat " + std::to_string(s), &seats->transform(),
                                CellCentre(c) + Vec3(0.0f, kBusRoofTop + kSeatDrop + lift, 0.0f));
        AddPart(seat, "Marker", MeshKind::Cylinder, Vec3(0.0f, 0.04f - kSeatDrop, 0.0f),
                Vec3(0.5f, 0.01f, 0.5f), SeatMaterial())
            ->castShadows = false;
        seat->SetActive(false);
        bus->humanGroupTargetPositions.emplace_back(seat);
    }
}

// Where each upright sign over the bus goes: side by side along the bus, centred.
std::vector<Vec3> SignPlaces(int count) {
    std::vector<Vec3> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back((static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * (kSignSize + 0.1f),
                         kSignHeight, 0.0f);
    return out;
}

// Ice: a frosted shell over the body, the bus's colour showing through, with its count.
void BuildBusIce(const LevelBus& data, const BusFrame& f, game::Bus* bus, const Vec3& countAt) {
    GameObject* ice = MakeLocal("Ice", f.shape, Vec3(0.0f));
    const float shellHeight = kBusRoofTop + 0.1f;
    ForEachPiece(data, f, kBusWidth + 0.1f, [&](const Vec3& at, const Vec3& size) {
        AddPart(ice, "Shell", MeshKind::RoundedBox, at + Vec3(0.0f, shellHeight * 0.5f, 0.0f),
                Vec3(size.x, shellHeight, size.z), IceMaterial())
            ->cornerRadius = 0.1f;
    });
    GameObject* label = MakeSign("IceCount", ice, countAt);
    AddDisc(label, "Badge", Vec3(0.0f, 0.0f, 0.05f), kSignSize, IceBadgeMaterial());
    auto* text = label->AddComponent<engine::render::WorldText>();
    text->text = std::to_string(data.ice);
    text->fontSize = kSignSize * 0.85f;
    text->bold = true;
    text->color = Color::FromHex(0x1F4E79FF);
    bus->iceCountText = text;
    bus->iceParent = ice;
    bus->iceCount = data.ice;
    bus->iceCountOnStart = data.ice;
    ice->SetActive(data.ice > 0);
    for (int k = 0; k < 2; ++k) {
        GameObject* fx = MakeLocal(k == 0 ? "IceParticle" : "IceParticleFinal", ice, Vec3(0.0f, 0.4f, 0.0f));
        auto* effect = fx->AddComponent<engine::render::ParticleEffect>();
        effect->startColor = Color{0.8f, 0.95f, 1.0f, 1.0f};
        effect->burstCount = k == 0 ? 10 : 30;
        (k == 0 ? bus->iceParticle : bus->iceParticleFinal) = effect;
    }
}

// Chains strapped over the roof, out over the sides.
void BuildChains(const LevelBus& data, const BusFrame& f) {
    for (int i = 0; i < data.chains; ++i) {
        // Two chains on one cell cross; more spread over the cells.
        CellIndex c = data.cells[static_cast<std::size_t>(i) % data.cells.size()];
        float turn = (i % 2 == 0 ? 1.0f : -1.0f) * 35.0f;
        GameObject* go = MakeLocal("Chain " + std::to_string(i), f.shape,
                                   CellCentre(c) - f.centre + Vec3(0.0f, kBusRoofTop + 0.05f, 0.0f));
        // The chain runs along its own z; it is thrown off along its -z.
        go->transform().SetLocalEulerAngles(Vec3(0.0f, 90.0f + turn, 0.0f));
        auto* chain = go->AddComponent<game::Chain>();
        chain->m_force = 2.0f;
        chain->m_mainRigidbody = go->AddComponent<engine::physics::Rigidbody>();
        chain->m_mainHingeJoint = go->AddComponent<engine::physics::HingeJoint>();
        const int links = 6;
        for (int k = 0; k < links; ++k) {
            float across = (static_cast<float>(k) - (links - 1) * 0.5f) * kChainLinkStep;
            GameObject* link = MakeLocal("Link " + std::to_string(k), go, Vec3(0.0f, 0.0f, across));
            // Links alternate flat and on edge, like a real chain.
            link->transform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, k % 2 == 0 ? 0.0f : 90.0f));
            AddMesh(link, MeshKind::RoundedBox, Vec3(0.14f, 0.07f, kChainLinkStep + 0.05f), ChainMaterial())
                ->cornerRadius = 0.025f;
            chain->m_rigidbodyList.emplace_back(link->AddComponent<engine::physics::Rigidbody>());
        }
    }
}

// Key and lock: every bus has both; the ones it does not carry are hidden. Both stand over the
// bus facing the player, a padlock and a key in their colour with the colour's symbol.
void BuildBusKeyAndLock(const LevelBus& data, const BusFrame& f, game::Bus* bus, const Vec3& keyAt,
                        const Vec3& lockAt) {
    GameObject* keyGo = MakeSign("Key", f.shape, keyAt);
    auto* key = keyGo->AddComponent<game::BusKey>();
    key->_isActive = data.keyColor != ColorEnum::None;
    key->_color = data.keyColor;
    auto keyPaint = ColourMaterial(data.keyColor);
    key->_renderer =
        AddDisc(keyGo, "KeyBow", Vec3(-kSignSize * 0.3f, 0.0f, 0.0f), kSignSize * 0.75f, keyPaint);
    AddPart(keyGo, "KeyShaft", MeshKind::Box, Vec3(kSignSize * 0.35f, 0.0f, 0.0f),
            Vec3(kSignSize * 0.7f, 0.09f, 0.06f), keyPaint);
    for (float at : {0.45f, 0.65f})
        AddPart(keyGo, "KeyBit", MeshKind::Box, Vec3(kSignSize * at, -0.07f, 0.0f), Vec3(0.06f, 0.12f, 0.06f),
                keyPaint);
    AddStandingSymbol(keyGo, data.keyColor, Vec3(-kSignSize * 0.3f, 0.0f, -0.035f), kSignSize * 0.42f,
                      keyPaint);
    keyGo->SetActive(key->_isActive);
    bus->busKey = key;

    GameObject* lockGo = MakeSign("Lock", f.shape, lockAt);
    auto* lock = lockGo->AddComponent<game::BusLock>();
    MakeLocal("KeyPoint", lockGo, Vec3(0.0f, 0.0f, -0.12f));
    auto lockPaint = ColourMaterial(data.lockColor);
    lock->_renderer = AddPart(lockGo, "LockBody", MeshKind::RoundedBox, Vec3(0.0f, -0.06f, 0.0f),
                              Vec3(kSignSize, kSignSize * 0.8f, 0.16f), lockPaint);
    AddStandingSymbol(lockGo, data.lockColor, Vec3(0.0f, -0.06f, -0.085f), kSignSize * 0.5f, lockPaint);
    GameObject* shackle = MakeLocal("Shackle", lockGo, Vec3(0.0f, kSignSize * 0.42f, 0.0f));
    for (float side : {-1.0f, 1.0f})
        AddPart(shackle, "Leg", MeshKind::Box, Vec3(side * kSignSize * 0.3f, -0.02f, 0.0f),
                Vec3(0.07f, 0.2f, 0.07f), MetalMaterial());
    AddPart(shackle, "Bow", MeshKind::RoundedBox, Vec3(0.0f, 0.09f, 0.0f),
            Vec3(kSignSize * 0.67f, 0.07f, 0.07f), MetalMaterial());
    lock->_rotatablePart = &shackle->transform();
    lock->_rotatablePartOpenHeight = 0.15f;
    lock->_rotatablePartOpenRot = Vec3(0.0f, 90.0f, 0.0f);
    lock->_isActive = data.lockColor != ColorEnum::None;
    lock->_color = data.lockColor;
    lockGo->SetActive(lock->_isActive);
    bus->busLock = lock;
    if (lock->_isActive) BuildChains(data, f);
}

// Signs for the buses that play by other rules: a no-entry sign over an immovable bus, a
// warning sign over one that leaves only by a clear way.
void BuildBusMarks(const LevelBus& data, const BusFrame& f, std::vector<Vec3>::const_iterator places) {
    if (data.immovable) {
        GameObject* sign = MakeSign("ImmovableSign", f.shape, *places++);
        AddDisc(sign, "Plate", Vec3(0.0f), kSignSize, SignMaterial());
        AddPart(sign, "Bar", MeshKind::Box, Vec3(0.0f, 0.0f, -0.035f),
                Vec3(kSignSize * 0.62f, kSignSize * 0.18f, 0.02f), SymbolWhite());
    }
    if (data.controlNeeded) {
        GameObject* sign = MakeSign("ControlNeededSign", f.shape, *places++);
        AddDisc(sign, "Plate", Vec3(0.0f), kSignSize, SignMaterial());
        AddPart(sign, "Stroke", MeshKind::Box, Vec3(0.0f, kSignSize * 0.08f, -0.035f),
                Vec3(kSignSize * 0.15f, kSignSize * 0.42f, 0.02f), SymbolWhite());
        AddPart(sign, "Dot", MeshKind::Box, Vec3(0.0f, -kSignSize * 0.25f, -0.035f),
                Vec3(kSignSize * 0.15f, kSignSize * 0.15f, 0.02f), SymbolWhite());
    }
}

void BuildBusEffects(const BusFrame& f, game::Bus* bus) {
    GameObject* smoke = MakeLocal("SmokeTrail", f.root, Vec3(0.0f, 0.3f, 0.0f));
    auto* puff = smoke->AddComponent<engine::render::ParticleEffect>();
    puff->loop = true;
    puff->playOnAwake = true;
    puff->burstCount = 0;
    puff->emissionRate = 12.0f;
    puff->gravity = -0.5f;
    puff->startSpeed = 0.4f;
    puff->startColor = Color{0.8f, 0.8f, 0.8f, 0.7f};
    smoke->SetActive(false);
    bus->smokeTrail = smoke;

    GameObject* confetti = MakeLocal("Confetti", f.root, Vec3(0.0f, 1.0f, 0.0f));
    auto* blast = confetti->AddComponent<engine::render::ParticleEffect>();
    blast->burstCount = 40;
    blast->spreadAngle = 60.0f;
    blast->duration = 0.1f;
    blast->startColor = Color::FromHex(0xFFD23FFF);
    bus->confettiBlast = blast;
}

void BuildBus(const LevelFile& level, std::size_t index, GameObject* busesRoot, SceneParts& parts) {
    const LevelBus& data = level.buses[index];
    BusFrame f = BuildBusObject(data, index, busesRoot);
    auto* bus = f.root->GetComponent<game::Bus>();
    BuildBusBody(data, f, bus);
    BuildBusCellsAndSeats(level, data, f, bus, parts);
    BuildBusEffects(f, bus);
    // The upright signs share one row over the bus: ice count, lock, key, then the marks.
    int signs = (data.ice > 0 ? 1 : 0) + (data.lockColor != ColorEnum::None ? 1 : 0) +
                (data.keyColor != ColorEnum::None ? 1 : 0) + (data.immovable ? 1 : 0) +
                (data.controlNeeded ? 1 : 0);
    const std::vector<Vec3> places = SignPlaces(std::max(signs, 1));
    auto next = places.begin();
    auto take = [&](bool shown) {
        Vec3 at = next != places.end() ? *next : places.back();
        if (shown && next != places.end()) ++next;
        return at;
    };
    Vec3 iceAt = take(data.ice > 0);
    Vec3 lockAt = take(data.lockColor != ColorEnum::None);
    Vec3 keyAt = take(data.keyColor != ColorEnum::None);
    BuildBusIce(data, f, bus, iceAt);
    BuildBusKeyAndLock(data, f, bus, keyAt, lockAt);
    BuildBusMarks(data, f, next);
    parts.buses.push_back(bus);
}

// ---- Gates ---------------------------------------------------------------------------

// A gate's span on its side of the board, in world axes.
struct GateSpan {
    Vec3 lo{0.0f}, hi{0.0f}, centre{0.0f};
    bool alongX = true;  // the span runs along x (an Up or Down gate)
    float length = 1.0f;
    Vec3 inward{0.0f};  // toward the board

    // A size given along the span and across it, in world axes.
    Vec3 Size(float along, float height, float across) const {
        return alongX ? Vec3(along, height, across) : Vec3(across, height, along);
    }
};

GateSpan SpanOf(const LevelGate& data) {
    GateSpan s;
    s.lo = s.hi = CellCentre(data.gridIndexes.front());
    for (CellIndex c : data.gridIndexes) {
        s.lo = glm::min(s.lo, CellCentre(c));
        s.hi = glm::max(s.hi, CellCentre(c));
    }
    s.centre = (s.lo + s.hi) * 0.5f;
    s.alongX = data.side == Direction::Up || data.side == Direction::Down;
    s.length = static_cast<float>(data.Length());
    switch (data.side) {
        case Direction::Up:
            s.inward = Vec3(0, 0, -1);
            break;
        case Direction::Down:
            s.inward = Vec3(0, 0, 1);
            break;
        case Direction::Left:
            s.inward = Vec3(1, 0, 0);
            break;
        case Direction::Right:
            s.inward = Vec3(-1, 0, 0);
            break;
        case Direction::None:
            break;
    }
    return s;
}

// The gate and its colliders: the detection area reaches into the edge row of board cells, so
// a bus standing there touches it; a bus one cell further in does not.
game::Entrance* BuildGateArea(const LevelGate& data, std::size_t index, GameObject* gatesRoot,
                              const GateSpan& span) {
    GameObject* go = Make("Gate " + std::to_string(index), &gatesRoot->transform(), span.centre);
    auto* gate = go->AddComponent<game::Entrance>();
    gate->gridIndexes = data.gridIndexes;
    gate->_direction = data.side;
    gate->length = data.Length();
    gate->ColorEnum = data.color;
    go->SetLayer(kIgnoreRaycast);
    gate->detectCollider = AddBox(go, span.inward * 0.15f + Vec3(0.0f, 0.55f, 0.0f),
                                  span.Size(span.length - 0.05f, 0.9f, 1.3f), true);
    GameObject* blockGo = Make("Block", &go->transform(), span.centre);
    gate->blockCollider = AddBox(blockGo, Vec3(0.0f, 0.5f, 0.0f), span.Size(span.length, 1.0f, 1.0f));
    return gate;
}

// The ground strip in the gate's colour with the colour's symbol, the pole, the barriers and
// the door that swings open.
void BuildGateLooks(const LevelGate& data, const GateSpan& span, game::Entrance* gate) {
    GameObject* go = &gate->gameObject();
    auto material = ColourMaterial(data.color);
    gate->groundMeshRenderer =
        AddVisual(go, "Ground", MeshKind::Box, span.centre + Vec3(0.0f, -kGateGroundThickness * 0.5f, 0.0f),
                  span.Size(span.length, kGateGroundThickness, 1.0f), material);
    GameObject* marks = Make("Symbols", &go->transform(), span.centre);
    for (CellIndex c : data.gridIndexes)
        BuildColourSymbol(marks, data.color, CellCentre(c) - span.centre + Vec3(0.0f, 0.001f, 0.0f),
                          kGateSymbolSize, material);
    Vec3 poleAt = span.alongX ? Vec3(span.lo.x - 0.5f, 0.0f, span.centre.z)
                              : Vec3(span.centre.x, 0.0f, span.lo.z - 0.5f);
    gate->poleMeshRenderer =
        AddVisual(go, "Pole", MeshKind::Cylinder, poleAt + Vec3(0.0f, kGatePoleHeight * 0.5f, 0.0f),
                  Vec3(0.15f, kGatePoleHeight * 0.5f, 0.15f), material);
    for (std::size_t k = 0; k < data.gridIndexes.size(); ++k) {
        GameObject* barrier = Make("Barrier " + std::to_string(k), &go->transform(),
                                   CellCentre(data.gridIndexes[k]) + Vec3(0.0f, kGateBarrierHeight, 0.0f));
        gate->barrierMeshRenderers.emplace_back(
            AddMesh(barrier, MeshKind::Box, span.Size(0.9f, 0.08f, 0.08f), material));
        gate->barriers.emplace_back(barrier);
    }
    GameObject* doorParent = Make("DoorParent", &go->transform(), poleAt + Vec3(0.0f, kGateDoorHeight, 0.0f));
    GameObject* doorPivot = Make("DoorPivot", &doorParent->transform(), doorParent->transform().position());
    AddVisual(doorPivot, "Door", MeshKind::Box,
              doorParent->transform().position() + span.Size(span.length * 0.5f, 0.0f, 0.0f),
              span.Size(span.length, 0.1f, 0.1f), MetalMaterial());
    gate->doorParent = doorParent;
    gate->doorPivot = doorPivot;
}

void BuildGate(const LevelGate& data, std::size_t index, GameObject* gatesRoot, game::GridManager* grid) {
    GateSpan span = SpanOf(data);
    game::Entrance* gate = BuildGateArea(data, index, gatesRoot, span);
    BuildGateLooks(data, span, gate);
    grid->entrances.emplace_back(gate);
}

// ---- Road, slots and queues ----------------------------------------------------------

float BoardCentreX(const LevelFile& level) {
    return static_cast<float>(level.columns - 1) * 0.5f;
}

// The ground's rectangle that must stay in view: from the road below the board to the back
// of the queues, and as wide as the road or the queues.
struct ViewGround {
    float left, right, nearZ, farZ;
};

ViewGround GroundInView(const LevelFile& level) {
    ViewGround g{};
    g.left = -kRoadOffset - kRoadWidth * 0.5f - kKerbWidth;
    g.right = static_cast<float>(level.columns - 1) + kRoadOffset + kRoadWidth * 0.5f + kKerbWidth;
    float halfQueues = (static_cast<float>(level.queues.size()) * 0.5f) * kQueueSpacing + 2.0f;
    g.left = std::min(g.left, BoardCentreX(level) - halfQueues);
    g.right = std::max(g.right, BoardCentreX(level) + halfQueues);
    g.nearZ = -kRoadOffset - kRoadWidth * 0.5f - kKerbWidth;
    g.farZ = static_cast<float>(level.rows - 1) + kQueueOffset + kQueueStep * 4.5f;
    return g;
}

// The road the buses drive round the board on (its tiles run from the top-left end down,
// across the bottom and up to the top-right end, one a unit), drawn all the way round with
// kerbs, on a ground that frames everything in view.
void BuildRoad(const LevelFile& level) {
    GameObject* go = engine::CreateGameObject("OuterWayManager");
    auto* road = go->AddComponent<OuterWayManager>();
    const float left = -kRoadOffset;
    const float right = static_cast<float>(level.columns - 1) + kRoadOffset;
    const float bottom = -kRoadOffset;
    const float top = static_cast<float>(level.rows - 1) + kRoadOffset - 1.0f;
    std::vector<Vec3> points;
    for (float z = top; z > bottom; z -= 1.0f) points.emplace_back(left, 0.0f, z);
    for (float x = left; x < right; x += 1.0f) points.emplace_back(x, 0.0f, bottom);
    for (float z = bottom; z <= top + 0.001f; z += 1.0f) points.emplace_back(right, 0.0f, z);
    for (std::size_t i = 0; i < points.size(); ++i) {
        GameObject* tileGo = Make("Road " + std::to_string(i), &go->transform(), points[i]);
        auto* tile = tileGo->AddComponent<OuterWay>();
        tile->gridIndex =
            Int2(static_cast<int>(std::lround(points[i].x)), static_cast<int>(std::lround(points[i].z)));
        road->outerWayPositions.emplace_back(tile);
    }

    // The ring: four stretches that meet at the corners, the far one across the top.
    GameObject* looks = Make("Roadway", &go->transform(), Vec3(0.0f));
    const float far = static_cast<float>(level.rows - 1) + kRoadOffset;
    const float half = kRoadWidth * 0.5f;
    auto slab = [&](const char* name, float x0, float x1, float z0, float z1, float y, float h,
                    const std::shared_ptr<engine::render::Material>& m) {
        AddVisual(looks, name, MeshKind::Box, Vec3((x0 + x1) * 0.5f, y - h * 0.5f, (z0 + z1) * 0.5f),
                  Vec3(x1 - x0, h, z1 - z0), m)
            ->castShadows = false;
    };
    slab("Asphalt", left - half, right + half, bottom - half, bottom + half, 0.0f, 0.1f, RoadMaterial());
    // The far stretch goes on out of the picture to the right: the way full buses leave by.
    slab("Asphalt", left - half, right + half + kExitRoadLength, far - half, far + half, 0.0f, 0.1f,
         RoadMaterial());
    slab("Asphalt", left - half, left + half, bottom + half, far - half, 0.0f, 0.1f, RoadMaterial());
    slab("Asphalt", right - half, right + half, bottom + half, far - half, 0.0f, 0.1f, RoadMaterial());
    // Kerbs on both edges of the ring; its far outer edge stays open to the parking lot, and the
    // exit to the right has its near kerb.
    const float k = kKerbWidth;
    const float outL = left - half, outR = right + half, outB = bottom - half, outT = far + half;
    const float inL = left + half, inR = right - half, inB = bottom + half, inT = far - half;
    slab("Kerb", outL - k, outR + k, outB - k, outB, kKerbHeight, 0.16f, KerbMaterial());
    slab("Kerb", outL - k, outL, outB, outT, kKerbHeight, 0.16f, KerbMaterial());
    slab("Kerb", outR, outR + k, outB, inT - k, kKerbHeight, 0.16f, KerbMaterial());
    slab("Kerb", outR, outR + kExitRoadLength, inT - k, inT, kKerbHeight, 0.16f, KerbMaterial());
    slab("Kerb", inL, inR, inB, inB + k, kKerbHeight, 0.16f, KerbMaterial());
    slab("Kerb", inL, inL + k, inB, inT, kKerbHeight, 0.16f, KerbMaterial());
    slab("Kerb", inR - k, inR, inB, inT, kKerbHeight, 0.16f, KerbMaterial());
    slab("Kerb", inL, inR, inT - k, inT, kKerbHeight, 0.16f, KerbMaterial());
    // The ground under it all, well past the view's edges whatever the window's shape.
    ViewGround g = GroundInView(level);
    float cx = (g.left + g.right) * 0.5f, cz = (g.nearZ + g.farZ) * 0.5f;
    slab("Ground", cx - 80.0f, cx + 80.0f, cz - 80.0f, cz + 80.0f, -0.1f, 0.1f, LawnMaterial());
}

// The loading slots: parking bays painted on a lot between the road and the queues.
void BuildSlots(const LevelFile& level, game::GridManager* grid) {
    GameObject* root = Make("MatchArea", nullptr, Vec3(0.0f));
    float z = static_cast<float>(level.rows - 1) + kSlotRowOffset;
    float width = static_cast<float>(level.slots) * kSlotSpacing;
    AddVisual(root, "Lot", MeshKind::Box, Vec3(BoardCentreX(level), -0.05f, z - 0.3f),
              Vec3(width + 0.6f, 0.1f, kBayLength + 1.4f), RoadMaterial())
        ->castShadows = false;
    for (int i = 0; i < level.slots; ++i) {
        float x = BoardCentreX(level) +
                  (static_cast<float>(i) - static_cast<float>(level.slots - 1) * 0.5f) * kSlotSpacing;
        GameObject* slot = Make("Slot " + std::to_string(i), &root->transform(), Vec3(x, 0.0f, z));
        // The slot's one child of its own: a bus that takes the slot is its second.
        GameObject* bay = Make("Bay", &slot->transform(), Vec3(x, 0.0f, z));
        for (float side : {-1.0f, 1.0f})
            AddVisual(bay, "Line", MeshKind::Box, Vec3(x + side * kSlotSpacing * 0.5f, 0.005f, z),
                      Vec3(kBayLineWidth, 0.01f, kBayLength), BayLineMaterial())
                ->castShadows = false;
        AddVisual(bay, "Line", MeshKind::Box, Vec3(x, 0.005f, z + kBayLength * 0.5f),
                  Vec3(kSlotSpacing, 0.01f, kBayLineWidth), BayLineMaterial())
            ->castShadows = false;
        grid->matchAreaList.emplace_back(slot);
    }
}

void BuildQueues(const LevelFile& level, game::GridManager* grid) {
    int count = static_cast<int>(level.queues.size());
    float z = static_cast<float>(level.rows - 1) + kQueueOffset;
    for (int q = 0; q < count; ++q) {
        float x = BoardCentreX(level) +
                  (static_cast<float>(q) - static_cast<float>(count - 1) * 0.5f) * kQueueSpacing;
        GameObject* go = Make("Queue " + std::to_string(q), nullptr, Vec3(x, 0.0f, z));
        auto* queue = go->AddComponent<TargetQueue>();
        queue->index = q;
        queue->moveTime = kQueueMoveTime;
        queue->targetColors = level.queues[static_cast<std::size_t>(q)].colors;
        GameObject* linear = Make("Linear", &go->transform(), Vec3(x, 0.0f, z));
        GameObject* curled = Make("Curled", &go->transform(), Vec3(x, 0.0f, z));
        // Element 0 is the back of the queue, the last element the front.
        for (int k = 0; k < kQueueSlots; ++k) {
            int fromFront = kQueueSlots - 1 - k;
            Vec3 straight(0.0f, 0.0f, kQueueStep * static_cast<float>(fromFront));
            // The curl runs straight for four places, then bends off to the side.
            Vec3 curl = fromFront < 4
                            ? straight
                            : Vec3(-kQueueStep * static_cast<float>(fromFront - 3), 0.0f, kQueueStep * 3.5f);
            GameObject* a =
                Make("Place " + std::to_string(k), &linear->transform(), Vec3(x, 0.0f, z) + straight);
            GameObject* b = Make("Place " + std::to_string(k), &curled->transform(), Vec3(x, 0.0f, z) + curl);
            queue->objectPositionsLinear.emplace_back(a);
            queue->objectPositionsCurled.emplace_back(b);
        }
        grid->targetQueues.emplace_back(queue);
    }
}

// ---- Passenger group template ----------------------------------------------------------

std::shared_ptr<const engine::anim::AnimatorController> FigureController() {
    static const auto controller = [] {
        auto c = std::make_shared<engine::anim::AnimatorController>();
        c->states = {{"Idle", 1.0f, true}, {"Run", 0.5f, true}, {"Sit", 1.0f, true}};
        for (const char* p : {"isIdle", "isRun", "isSit"})
            c->parameters.push_back({p, engine::anim::ParameterType::Bool});
        using Mode = engine::anim::AnimatorCondition::Mode;
        c->transitions = {{"", "Sit", {{"isSit", Mode::If}}, 0.1f},
                          {"", "Run", {{"isRun", Mode::If}, {"isSit", Mode::IfNot}}, 0.1f},
                          {"", "Idle", {{"isIdle", Mode::If}}, 0.1f}};
        return std::shared_ptr<const engine::anim::AnimatorController>(std::move(c));
    }();
    return controller;
}

std::shared_ptr<const engine::ObjectTemplate> GroupTemplate() {
    static const auto t = std::make_shared<const engine::ObjectTemplate>(engine::ObjectTemplate{
        .name = "HumanGroup", .build = [](GameObject& root) {
            auto* group = root.AddComponent<HumanGroup>();
            group->materialDataSO = MaterialDataAsset();
            const Vec3 offsets[] = {{-kFigureSpacing * 0.5f, 0.0f, 0.0f},
                                    {kFigureSpacing * 0.5f, 0.0f, 0.08f}};
            for (std::size_t i = 0; i < 2; ++i) {
                GameObject* figure =
                    engine::CreateGameObject("Human " + std::to_string(i), &root.transform());
                figure->transform().SetLocalPosition(offsets[i]);
                GameObject* mesh = engine::CreateGameObject("Mesh", &figure->transform());
                mesh->transform().SetLocalPosition(Vec3(0.0f, kFigureHeight * 0.5f, 0.0f));
                group->humanRenderers.emplace_back(
                    AddMesh(mesh, MeshKind::Capsule, Vec3(kFigureWidth, kFigureHeight * 0.5f, kFigureWidth),
                            BlockMaterial()));
                auto* animator = figure->AddComponent<engine::anim::Animator>();
                animator->SetController(FigureController());
                group->humanAnimators.emplace_back(animator);
                group->humans.emplace_back(figure);
            }
            // The tile it waits on, in front of its feet (a waiting group looks toward the
            // queue's front), in its colour and with its colour's symbol: one per colour, by
            // colour value; the group shows its own.
            group->queueTiles.resize(static_cast<std::size_t>(ColorEnum::Yellow) + 1);
            for (const ColourSymbolEntry& e : ColourSymbols()) {
                GameObject* tile = engine::CreateGameObject("QueueTile", &root.transform());
                auto paint = ColourMaterial(e.color);
                AddPart(tile, "Plate", MeshKind::RoundedBox, Vec3(0.0f, 0.02f, 0.28f),
                        Vec3(kQueueTileSize, 0.04f, kQueueTileSize * 0.55f), paint)
                    ->castShadows = false;
                BuildColourSymbol(tile, e.color, Vec3(0.0f, 0.04f, 0.28f), kQueueTileSize * 0.42f, paint);
                tile->SetActive(false);
                group->queueTiles[static_cast<std::size_t>(e.color)] = tile;
            }
        }});
    return t;
}

// ---- Tutorial ------------------------------------------------------------------------

void BuildTutorial(const LevelFile& level, const SceneParts& parts) {
    const LevelTutorial& data = *level.tutorial;
    GameObject* canvasGo = engine::CreateGameObject("TutorialCanvas");
    canvasGo->AddComponent<engine::ui::Canvas>()->SetSortingOrder(10);
    auto* scaler = canvasGo->AddComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = kit::kReferenceResolution;
    scaler->matchWidthOrHeight = 0.5f;
    canvasGo->AddComponent<engine::ui::RectTransform>();

    // At the bottom, over the road and above the booster buttons: the HUD holds the top and the
    // hand points at the board.
    GameObject* panel =
        kit::Node(canvasGo->transform(), "TextPanel",
                  {kit::kBottom, {0, kTutorialPanelFoot}, {880, kTutorialPanelHeight}, {0.5f, 0}});
    engine::ui::Image* backdrop = kit::AddImage(*panel, "pill", kit::palette::kHudPlate, true);
    backdrop->SetSliceScale(75.0f / 31.0f);
    backdrop->SetRaycastTarget(false);
    engine::ui::Label* label =
        kit::BuildText(panel->transform(), "TutorialText", "Drag each bus to the gate of its colour",
                       kit::TextStyle::Body, kit::palette::kOnDark, {kit::kCenter, {0, 0}, {800, 120}});
    label->SetFontSize(46.0f);

    GameObject* hand = engine::CreateGameObject("Hand", &canvasGo->transform());
    // The fingertip is the point the hand shows.
    hand->AddComponent<engine::ui::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.42f, 0.94f}, {0, 0},
                                                         {120.0f, 160.0f});
    auto* image = hand->AddComponent<engine::ui::Image>();
    image->SetSprite(engine::ui::Sprite{.name = "hand"});
    image->SetRaycastTarget(false);
    hand->transform().SetLocalScale(Vec3(0.0f));
    hand->SetActive(false);

    GameObject* go = engine::CreateGameObject("TutorialManager");
    auto* tutorial = go->AddComponent<TutorialManager>();
    tutorial->handUI = hand;
    tutorial->tutorialText = label;
    tutorial->tutorialPhase = 1;
    for (int b : data.blocked)
        tutorial->objectsToBlock.emplace_back(parts.buses[static_cast<std::size_t>(b)]);
    for (const LevelTutorialTarget& t : data.targets) {
        tutorial->targetObjects.emplace_back(&parts.buses[static_cast<std::size_t>(t.bus)]->gameObject());
        tutorial->targetGrids.emplace_back(&parts.Cell(level, t.cell)->gameObject());
    }
}

// ---- Managers and camera ---------------------------------------------------------------

// The camera looks down on the ground in view and is refitted whenever the view changes size.
void BuildCamera(const LevelFile& level) {
    GameObject* go = engine::CreateGameObject("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<engine::render::Camera>();
    camera->fieldOfView = kCameraFieldOfView;
    camera->backgroundColor = LawnMaterial()->color();
    go->transform().SetEulerAngles(Vec3(kCameraPitch, 0.0f, 0.0f));
    auto* fit = go->AddComponent<engine::render::CameraFit>();
    ViewGround g = GroundInView(level);
    fit->groundMin = engine::Vec2(g.left, g.nearZ);
    fit->groundMax = engine::Vec2(g.right, g.farZ);
    // Room for the HUD at the top, and for the tutorial's text at the bottom.
    fit->topLimit = kViewTopLimit;
    fit->topReserve = kHudReserve;
    fit->bottomReserve = level.tutorial ? kTutorialTextReserve : 0.0f;
    // The road may run under the booster row, the board and its border not: on a wide screen the
    // board is moved up (and made smaller) until its near border clears the row. The tutorial's
    // text above the row may cover the border, not the cells.
    if (level.tutorial) {
        fit->clearLineZ = -0.5f;
        fit->bottomClear = kTutorialPanelFoot + kTutorialPanelHeight + kit::kGap;
    } else {
        fit->clearLineZ = -1.5f;
        fit->bottomClear = views::kBoosterRowFoot + views::kBoosterRowHeight + kit::kGap;
    }
    fit->uiReference = kit::kReferenceResolution;
    Vec3 target = fit->Refit();

    // The win's celebration: two bursts either side of the view, played by the camera helper.
    auto* manager = engine::CreateGameObject("CameraManager")->AddComponent<managers::CameraManager>();
    manager->mainCamera = camera;
    float width = g.right - g.left;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* fx = Make(side < 0 ? "ConfettiLeft" : "ConfettiRight", &go->transform(),
                              target + Vec3(side * width * 0.35f, 1.0f, 0.0f));
        auto* burst = fx->AddComponent<engine::render::ParticleEffect>();
        burst->burstCount = 60;
        burst->spreadAngle = 50.0f;
        burst->startSpeed = 7.0f;
        burst->startColor = Color::FromHex(side < 0 ? 0xFF7EC3FF : 0x3FA9F5FF);
        manager->levelCompleteParticles.emplace_back(burst);
    }
}

void BuildManagers(const LevelFile& level, const SceneParts& parts, int groups) {
    auto* input = engine::CreateGameObject("InputManager")->AddComponent<managers::InputManager>();
    input->SetInputSettings(InputSettingsAsset());
    engine::CreateGameObject("VurPriceManager")->AddComponent<VurPriceManager>();
    BuildLevelLimitManagers({.countdownSeconds = level.countdown, .moveCount = level.moveLimit, .goal = {}});
    BuildBoosterManager();
    BuildFeatureManager();
    BuildStoreManager();

    auto* mover = engine::CreateGameObject("BusMover")->AddComponent<game::BusMover>();
    mover->_gridManager = parts.grid;
    mover->_gridLayerMask = data::PhysicsLayers::GridMask();
    mover->BusLayerMask_ = data::PhysicsLayers::BusMask();

    auto* registry = engine::CreateGameObject("BusManager")->AddComponent<game::BusManager>();
    for (game::Bus* bus : parts.buses) registry->_busList.emplace_back(bus);

    auto* pools = engine::CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    // Groups never come back to the pool, so it holds one for every group of the level.
    pools->pools.push_back(Pool{kGroupPoolTag, GroupTemplate(), groups, 0.0f});
    AddRewardIconPools(*pools);
    // The registry of the rewarded-advert icons on the views.
    engine::CreateGameObject("LoadingRewardIconManager")->AddComponent<economy::LoadingRewardIconManager>();
}

}  // namespace

// ---- Entry points ----------------------------------------------------------------------

void BuildLevelScene(const LevelFile& level, bool withGameCanvas) {
    data::PhysicsLayers::Register();
    // First, so a level started by itself has the long-lived managers before anything else.
    auto* debug = engine::CreateGameObject("DebugManager")->AddComponent<managers::DebugManager>();
    debug->donDestroyOnLoadManagers = &LongLivedManagersTemplate();
    if (withGameCanvas) debug->gameCanvas = &GameCanvasTemplate();

    SceneParts parts;
    GameObject* gridGo = engine::CreateGameObject("GridManager");
    parts.grid = gridGo->AddComponent<game::GridManager>();
    parts.grid->_gridSize = Int2(level.columns, level.rows);
    BuildBoard(level, parts);
    for (game::PlaceableGrid* cell : parts.cells) parts.grid->_gridList.emplace_back(cell);

    GameObject* busesRoot = engine::CreateGameObject("Buses");
    for (std::size_t i = 0; i < level.buses.size(); ++i) BuildBus(level, i, busesRoot, parts);
    for (game::Bus* bus : parts.buses) {
        if (bus->iceCount > 0) parts.grid->icedBuses.emplace_back(bus);
        if (bus->busLock && bus->busLock->_isActive) parts.grid->lockedBuses.emplace_back(bus);
    }

    GameObject* gatesRoot = engine::CreateGameObject("Gates");
    for (std::size_t i = 0; i < level.gates.size(); ++i) BuildGate(level.gates[i], i, gatesRoot, parts.grid);
    gatesRoot->AddComponent<game::EntranceManager>()->_entranceList = parts.grid->entrances;

    BuildRoad(level);
    BuildSlots(level, parts.grid);
    BuildQueues(level, parts.grid);
    int groups = 0;
    for (const LevelQueue& q : level.queues) groups += static_cast<int>(q.colors.size());
    BuildCamera(level);
    if (const GameObject* camera = GameObject::Find("Main Camera")) BuildCaptureZoom(*camera);
    BuildManagers(level, parts, groups);
    if (level.tutorial) BuildTutorial(level, parts);
}

std::string LevelFilePath(int levelId) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d.json", levelId);
    return (engine::ContentFolder() / "levels" / name).string();
}

std::function<void()> LevelSceneBuilder(std::string path) {
    return [path = std::move(path)] {
        LevelLoadResult loaded = LoadLevelFile(path);
        if (!loaded) {
            engine::Log::Error(loaded.error);
            auto* debug = engine::CreateGameObject("DebugManager")->AddComponent<managers::DebugManager>();
            debug->donDestroyOnLoadManagers = &LongLivedManagersTemplate();
            engine::CreateGameObject("InputManager")
                ->AddComponent<managers::InputManager>()
                ->SetInputSettings(InputSettingsAsset());
            BuildLivesManagers();
            return;
        }
        BuildLevelScene(*loaded.level);
    };
}

}  // namespace scenes
