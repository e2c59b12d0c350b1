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
#include "scenes/feature_assets.h"
#include "scenes/game_assets.h"
#include "scenes/game_canvas.h"
#include "scenes/level_limits.h"
#include "scenes/material_assets.h"
#include "scenes/placeholder_level_scene.h"
#include "scenes/reward_icon_pools.h"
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
constexpr float kSlotRowOffset = 5.5f;
constexpr float kQueueOffset = 8.0f;
constexpr float kSlotSpacing = 1.6f;
constexpr float kQueueSpacing = 3.5f;
constexpr float kQueueStep = 0.9f;
constexpr int kQueueSlots = 8;
constexpr float kQueueMoveTime = 0.2f;
constexpr float kBusCellCollider = 0.9f;
constexpr int kIgnoreRaycast = engine::physics::kIgnoreRaycastLayer;
constexpr const char* kGroupPoolTag = "humanGroup";

std::shared_ptr<engine::render::Material> Paint(Color c, const char* name) {
    return std::make_shared<engine::render::Material>(c, name);
}

const std::shared_ptr<engine::render::Material>& GroundMaterial() {
    static const auto m = Paint(Color::FromHex(0xC9D3DBFF), "Board");
    return m;
}
const std::shared_ptr<engine::render::Material>& BlockMaterial() {
    static const auto m = Paint(Color::FromHex(0x6B7480FF), "Block");
    return m;
}
const std::shared_ptr<engine::render::Material>& RoadMaterial() {
    static const auto m = Paint(Color::FromHex(0x4A4F57FF), "Road");
    return m;
}
const std::shared_ptr<engine::render::Material>& IceMaterial() {
    static const auto m = Paint(Color{0.75f, 0.9f, 1.0f, 0.6f}, "Ice");
    return m;
}
const std::shared_ptr<engine::render::Material>& MetalMaterial() {
    static const auto m = Paint(Color::FromHex(0xB8BCC2FF), "Metal");
    return m;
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

void BuildChains(GameObject* parent, const Vec3& at, int count) {
    for (int i = 0; i < count; ++i) {
        float angle = 45.0f + 90.0f * static_cast<float>(i);
        GameObject* go =
            Make("Chain " + std::to_string(i), &parent->transform(), at + Vec3(0.0f, 0.55f, 0.0f));
        go->transform().SetEulerAngles(Vec3(0.0f, angle, 0.0f));
        auto* chain = go->AddComponent<game::Chain>();
        chain->m_force = 2.0f;
        auto* body = go->AddComponent<engine::physics::Rigidbody>();
        chain->m_mainRigidbody = body;
        chain->m_mainHingeJoint = go->AddComponent<engine::physics::HingeJoint>();
        for (int k = 0; k < 3; ++k) {
            GameObject* link = Make("Link " + std::to_string(k), &go->transform(),
                                    go->transform().TransformPoint(Vec3(0.0f, 0.0f, -0.3f + 0.3f * k)));
            AddMesh(link, MeshKind::Box, Vec3(0.08f, 0.08f, 0.26f), MetalMaterial());
            chain->m_rigidbodyList.emplace_back(link->AddComponent<engine::physics::Rigidbody>());
        }
    }
}

void BuildBus(const LevelFile& level, std::size_t index, GameObject* busesRoot, SceneParts& parts) {
    const LevelBus& data = level.buses[index];
    Vec3 lo = CellCentre(data.cells.front()), hi = lo;
    for (CellIndex c : data.cells) {
        lo = glm::min(lo, CellCentre(c));
        hi = glm::max(hi, CellCentre(c));
    }
    Vec3 centre = (lo + hi) * 0.5f;
    GameObject* go = Make("Bus " + std::to_string(index), &busesRoot->transform(), centre);
    bool sideways = data.direction == Direction::Left || data.direction == Direction::Right;
    go->transform().SetEulerAngles(Vec3(0.0f, sideways ? 90.0f : 0.0f, 0.0f));

    auto* bus = go->AddComponent<game::Bus>();
    bus->_colorEnum = data.color;
    bus->_direction = data.direction;
    bus->isControlNeededOnEntrance = data.controlNeeded;
    bus->_cellColliderSize = kBusCellCollider;
    bus->_slotCount = data.seats;
    if (data.immovable) go->AddComponent<HoldBusStill>();

    // The body collider: a trigger on a layer the drag's casts leave out, for the gates'
    // bookkeeping of buses lying against them.
    go->SetTag(data::PhysicsLayers::BusTag);
    go->SetLayer(kIgnoreRaycast);
    bus->SetCollider(
        AddBox(go, Vec3(0.0f, 0.5f, 0.0f),
               Vec3(1.0f, 1.0f, 1.0f) +
                   (sideways ? Vec3(hi.z - lo.z, 0, hi.x - lo.x) : Vec3(hi.x - lo.x, 0, hi.z - lo.z)) -
                   Vec3(0.1f, 0.0f, 0.1f),
               true));

    GameObject* tilt = Make("RotationParent", &go->transform(), centre);
    bus->rotationParent = tilt;
    auto material = ColourMaterial(data.color);
    for (std::size_t k = 0; k < data.cells.size(); ++k) {
        auto* body =
            AddVisual(tilt, "Body " + std::to_string(k), MeshKind::RoundedBox,
                      CellCentre(data.cells[k]) + Vec3(0.0f, 0.4f, 0.0f), Vec3(0.86f, 0.7f, 0.86f), material);
        if (k == 0) bus->_renderer = body;
    }

    GameObject* cellParent = Make("Cells", &go->transform(), centre);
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

    // Seats: markers on the roof, hidden until the bus is parked.
    GameObject* seats = Make("Seats", &go->transform(), centre);
    for (int s = 0; s < data.seats; ++s) {
        CellIndex c = data.cells[static_cast<std::size_t>(s) % data.cells.size()];
        float lift = 0.25f * static_cast<float>(s / static_cast<int>(data.cells.size()));
        GameObject* seat = Make("Seat " + std::to_string(s), &seats->transform(),
                                CellCentre(c) + Vec3(0.0f, 0.95f + lift, 0.0f));
        seat->SetActive(false);
        bus->humanGroupTargetPositions.emplace_back(seat);
    }

    // Direction symbols, both hidden: the bus shows the one its direction asks for.
    GameObject* vertical = Make("SymbolVertical", &tilt->transform(), centre + Vec3(0.0f, 0.8f, 0.0f));
    AddMesh(vertical, MeshKind::Box, Vec3(0.12f, 0.04f, 0.6f), MetalMaterial());
    vertical->transform().SetRotation(engine::Quat(1, 0, 0, 0));
    vertical->SetActive(false);
    bus->_directionSymbolVertical = vertical;
    GameObject* horizontal = Make("SymbolHorizontal", &tilt->transform(), centre + Vec3(0.0f, 0.8f, 0.0f));
    AddMesh(horizontal, MeshKind::Box, Vec3(0.6f, 0.04f, 0.12f), MetalMaterial());
    horizontal->transform().SetRotation(engine::Quat(1, 0, 0, 0));
    horizontal->SetActive(false);
    bus->_directionSymbolHorizontal = horizontal;

    GameObject* smoke = Make("SmokeTrail", &go->transform(), centre + Vec3(0.0f, 0.3f, 0.0f));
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

    GameObject* confetti = Make("Confetti", &go->transform(), centre + Vec3(0.0f, 1.0f, 0.0f));
    auto* blast = confetti->AddComponent<engine::render::ParticleEffect>();
    blast->burstCount = 40;
    blast->spreadAngle = 60.0f;
    blast->duration = 0.1f;
    blast->startColor = Color::FromHex(0xFFD23FFF);
    bus->confettiBlast = blast;

    // Ice: shown with its count while the bus has any.
    GameObject* ice = Make("Ice", &tilt->transform(), centre);
    for (std::size_t k = 0; k < data.cells.size(); ++k)
        AddVisual(ice, "IceBlock " + std::to_string(k), MeshKind::Box,
                  CellCentre(data.cells[k]) + Vec3(0.0f, 0.45f, 0.0f), Vec3(0.95f, 0.85f, 0.95f),
                  IceMaterial());
    GameObject* label = Make("IceCount", &ice->transform(), centre + Vec3(0.0f, 1.1f, 0.0f));
    auto* text = label->AddComponent<engine::render::WorldText>();
    text->text = std::to_string(data.ice);
    text->fontSize = 0.6f;
    bus->iceCountText = text;
    bus->iceParent = ice;
    bus->iceCount = data.ice;
    bus->iceCountOnStart = data.ice;
    ice->SetActive(data.ice > 0);
    for (int f = 0; f < 2; ++f) {
        GameObject* fx = Make(f == 0 ? "IceParticle" : "IceParticleFinal", &ice->transform(), centre);
        auto* effect = fx->AddComponent<engine::render::ParticleEffect>();
        effect->startColor = Color{0.8f, 0.95f, 1.0f, 1.0f};
        effect->burstCount = f == 0 ? 10 : 30;
        (f == 0 ? bus->iceParticle : bus->iceParticleFinal) = effect;
    }

    // Key and lock: every bus has both; the ones it does not carry are hidden.
    GameObject* keyGo = Make("Key", &tilt->transform(), centre + Vec3(0.0f, 1.0f, 0.0f));
    auto* key = keyGo->AddComponent<game::BusKey>();
    key->_isActive = data.keyColor != ColorEnum::None;
    key->_color = data.keyColor;
    key->_renderer = AddVisual(keyGo, "KeyBody", MeshKind::Box, keyGo->transform().position(),
                               Vec3(0.12f, 0.12f, 0.45f), ColourMaterial(data.keyColor));
    keyGo->SetActive(key->_isActive);
    bus->busKey = key;

    GameObject* lockGo = Make("Lock", &tilt->transform(), centre + Vec3(0.0f, 0.8f, 0.0f));
    auto* lock = lockGo->AddComponent<game::BusLock>();
    Make("KeyPoint", &lockGo->transform(), lockGo->transform().position() + Vec3(0.0f, 0.1f, 0.0f));
    lock->_renderer = AddVisual(lockGo, "LockBody", MeshKind::RoundedBox, lockGo->transform().position(),
                                Vec3(0.4f, 0.35f, 0.15f), ColourMaterial(data.lockColor));
    GameObject* shackle =
        Make("Shackle", &lockGo->transform(), lockGo->transform().position() + Vec3(0, 0.25f, 0));
    AddMesh(shackle, MeshKind::Box, Vec3(0.3f, 0.15f, 0.06f), MetalMaterial());
    lock->_rotatablePart = &shackle->transform();
    lock->_rotatablePartOpenHeight = 0.15f;
    lock->_rotatablePartOpenRot = Vec3(0.0f, 90.0f, 0.0f);
    lock->_isActive = data.lockColor != ColorEnum::None;
    lock->_color = data.lockColor;
    lockGo->SetActive(lock->_isActive);
    bus->busLock = lock;
    if (lock->_isActive) BuildChains(go, centre, data.chains);

    parts.buses.push_back(bus);
}

// ---- Gates ---------------------------------------------------------------------------

void BuildGate(const LevelGate& data, std::size_t index, GameObject* gatesRoot, game::GridManager* grid) {
    Vec3 lo = CellCentre(data.gridIndexes.front()), hi = lo;
    for (CellIndex c : data.gridIndexes) {
        lo = glm::min(lo, CellCentre(c));
        hi = glm::max(hi, CellCentre(c));
    }
    Vec3 centre = (lo + hi) * 0.5f;
    GameObject* go = Make("Gate " + std::to_string(index), &gatesRoot->transform(), centre);
    auto* gate = go->AddComponent<game::Entrance>();
    gate->gridIndexes = data.gridIndexes;
    gate->_direction = data.side;
    gate->length = data.Length();
    gate->ColorEnum = data.color;

    // Along the span and across it, in world axes.
    bool alongX = data.side == Direction::Up || data.side == Direction::Down;
    float span = static_cast<float>(data.Length());
    // Toward the board: the detection area reaches into the edge row of board cells, so a bus
    // standing there touches it; a bus one cell further in does not.
    Vec3 inward(0.0f);
    switch (data.side) {
        case Direction::Up:
            inward = Vec3(0, 0, -1);
            break;
        case Direction::Down:
            inward = Vec3(0, 0, 1);
            break;
        case Direction::Left:
            inward = Vec3(1, 0, 0);
            break;
        case Direction::Right:
            inward = Vec3(-1, 0, 0);
            break;
        case Direction::None:
            break;
    }
    Vec3 spanSize = alongX ? Vec3(span - 0.05f, 0.9f, 1.3f) : Vec3(1.3f, 0.9f, span - 0.05f);
    go->SetLayer(kIgnoreRaycast);
    gate->detectCollider = AddBox(go, inward * 0.15f + Vec3(0.0f, 0.55f, 0.0f), spanSize, true);

    GameObject* blockGo = Make("Block", &go->transform(), centre);
    gate->blockCollider =
        AddBox(blockGo, Vec3(0.0f, 0.5f, 0.0f), alongX ? Vec3(span, 1.0f, 1.0f) : Vec3(1.0f, 1.0f, span));

    auto material = ColourMaterial(data.color);
    gate->groundMeshRenderer =
        AddVisual(go, "Ground", MeshKind::Box, centre + Vec3(0.0f, -0.04f, 0.0f),
                  alongX ? Vec3(span, 0.08f, 1.0f) : Vec3(1.0f, 0.08f, span), material);
    Vec3 poleAt = alongX ? Vec3(lo.x - 0.5f, 0.0f, centre.z) : Vec3(centre.x, 0.0f, lo.z - 0.5f);
    gate->poleMeshRenderer = AddVisual(go, "Pole", MeshKind::Cylinder, poleAt + Vec3(0.0f, 0.6f, 0.0f),
                                       Vec3(0.15f, 0.6f, 0.15f), material);
    for (std::size_t k = 0; k < data.gridIndexes.size(); ++k) {
        GameObject* barrier = Make("Barrier " + std::to_string(k), &go->transform(),
                                   CellCentre(data.gridIndexes[k]) + Vec3(0.0f, 0.9f, 0.0f));
        gate->barrierMeshRenderers.emplace_back(AddMesh(
            barrier, MeshKind::Box, alongX ? Vec3(0.9f, 0.08f, 0.08f) : Vec3(0.08f, 0.08f, 0.9f), material));
        gate->barriers.emplace_back(barrier);
    }
    GameObject* doorParent = Make("DoorParent", &go->transform(), poleAt + Vec3(0.0f, 0.9f, 0.0f));
    GameObject* doorPivot = Make("DoorPivot", &doorParent->transform(), doorParent->transform().position());
    AddVisual(
        doorPivot, "Door", MeshKind::Box,
        doorParent->transform().position() + (alongX ? Vec3(span * 0.5f, 0, 0) : Vec3(0, 0, span * 0.5f)),
        alongX ? Vec3(span, 0.1f, 0.1f) : Vec3(0.1f, 0.1f, span), MetalMaterial());
    gate->doorParent = doorParent;
    gate->doorPivot = doorPivot;
    grid->entrances.emplace_back(gate);
}

// ---- Road, slots and queues ----------------------------------------------------------

void BuildRoad(const LevelFile& level) {
    GameObject* go = engine::CreateGameObject("OuterWayManager");
    auto* road = go->AddComponent<OuterWayManager>();
    float left = -kRoadOffset;
    float right = static_cast<float>(level.columns - 1) + kRoadOffset;
    float bottom = -kRoadOffset;
    float top = static_cast<float>(level.rows - 1) + kRoadOffset - 1.0f;
    std::vector<Vec3> points;
    // From the top-left end down the left side, across the bottom, up to the top-right end,
    // one tile a unit.
    for (float z = top; z > bottom; z -= 1.0f) points.emplace_back(left, 0.0f, z);
    for (float x = left; x < right; x += 1.0f) points.emplace_back(x, 0.0f, bottom);
    for (float z = bottom; z <= top + 0.001f; z += 1.0f) points.emplace_back(right, 0.0f, z);
    for (std::size_t i = 0; i < points.size(); ++i) {
        GameObject* tileGo = Make("Road " + std::to_string(i), &go->transform(), points[i]);
        auto* tile = tileGo->AddComponent<OuterWay>();
        tile->gridIndex =
            Int2(static_cast<int>(std::lround(points[i].x)), static_cast<int>(std::lround(points[i].z)));
        auto* r = AddVisual(tileGo, "Asphalt", MeshKind::Box, points[i] - Vec3(0.0f, 0.06f, 0.0f),
                            Vec3(1.0f, 0.1f, 1.0f), RoadMaterial());
        r->castShadows = false;
        road->outerWayPositions.emplace_back(tile);
    }
}

float BoardCentreX(const LevelFile& level) {
    return static_cast<float>(level.columns - 1) * 0.5f;
}

void BuildSlots(const LevelFile& level, game::GridManager* grid) {
    GameObject* root = Make("MatchArea", nullptr, Vec3(0.0f));
    float z = static_cast<float>(level.rows - 1) + kSlotRowOffset;
    for (int i = 0; i < level.slots; ++i) {
        float x = BoardCentreX(level) +
                  (static_cast<float>(i) - static_cast<float>(level.slots - 1) * 0.5f) * kSlotSpacing;
        GameObject* slot = Make("Slot " + std::to_string(i), &root->transform(), Vec3(x, 0.0f, z));
        // The slot's one child of its own: a bus that takes the slot is its second.
        AddVisual(slot, "Bay", MeshKind::Box, Vec3(x, -0.04f, z), Vec3(1.3f, 0.08f, 3.2f), GroundMaterial())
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
            const Vec3 offsets[] = {{-0.18f, 0.0f, 0.0f}, {0.18f, 0.0f, 0.08f}};
            for (std::size_t i = 0; i < 2; ++i) {
                GameObject* figure =
                    engine::CreateGameObject("Human " + std::to_string(i), &root.transform());
                figure->transform().SetLocalPosition(offsets[i]);
                GameObject* mesh = engine::CreateGameObject("Mesh", &figure->transform());
                mesh->transform().SetLocalPosition(Vec3(0.0f, 0.35f, 0.0f));
                group->humanRenderers.emplace_back(
                    AddMesh(mesh, MeshKind::Capsule, Vec3(0.22f, 0.17f, 0.22f), BlockMaterial()));
                auto* animator = figure->AddComponent<engine::anim::Animator>();
                animator->SetController(FigureController());
                group->humanAnimators.emplace_back(animator);
                group->humans.emplace_back(figure);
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
        kit::Node(canvasGo->transform(), "TextPanel", {kit::kBottom, {0, 270}, {880, 150}, {0.5f, 0}});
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

void BuildCamera(const LevelFile& level) {
    GameObject* go = engine::CreateGameObject("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<engine::render::Camera>();
    camera->fieldOfView = 50.0f;
    const float pitch = 58.0f;
    go->transform().SetEulerAngles(Vec3(pitch, 0.0f, 0.0f));
    const Vec3 forward = go->transform().forward();

    // Everything from the road below the board to the back of the queues must be in view, with
    // room at the top for the tutorial's text.
    float left = -kRoadOffset - 0.7f;
    float right = static_cast<float>(level.columns - 1) + kRoadOffset + 0.7f;
    float halfQueues = (static_cast<float>(level.queues.size()) * 0.5f) * kQueueSpacing + 2.0f;
    left = std::min(left, BoardCentreX(level) - halfQueues);
    right = std::max(right, BoardCentreX(level) + halfQueues);
    float nearZ = -kRoadOffset - 0.7f;
    float farZ = static_cast<float>(level.rows - 1) + kQueueOffset + kQueueStep * 4.5f;
    const Vec3 corners[] = {{left, 0, nearZ}, {right, 0, nearZ}, {left, 0, farZ}, {right, 0, farZ}};
    const float w = static_cast<float>(camera->pixelWidth());
    const float h = static_cast<float>(camera->pixelHeight());
    Vec3 target(BoardCentreX(level), 0.0f, (nearZ + farZ) * 0.5f);
    auto fits = [&](float distance) {
        go->transform().SetPosition(target - forward * distance);
        for (const Vec3& c : corners) {
            Vec3 p = camera->WorldToScreenPoint(c);
            if (p.z <= 0.0f || p.x < w * 0.03f || p.x > w * 0.97f || p.y < h * 0.03f || p.y > h * 0.8f)
                return false;
        }
        return true;
    };
    // Nearer and farther edges come out at different sizes: move the target until the view's
    // bottom and top margins match, then take the nearest distance that still fits.
    float distance = 60.0f;
    for (int pass = 0; pass < 6; ++pass) {
        float lo = 3.0f, hi = 200.0f;
        for (int i = 0; i < 40; ++i) {
            float mid = (lo + hi) * 0.5f;
            (fits(mid) ? hi : lo) = mid;
        }
        distance = hi;
        go->transform().SetPosition(target - forward * distance);
        float bottom = camera->WorldToScreenPoint(Vec3(target.x, 0, nearZ)).y;
        float top = camera->WorldToScreenPoint(Vec3(target.x, 0, farZ)).y;
        float off = ((bottom - h * 0.03f) - (h * 0.8f - top)) * 0.5f;
        target.z += off / h * (farZ - nearZ) * 0.8f;
    }
    fits(distance);
    float width = right - left;

    // The win's celebration: two bursts either side of the view, played by the camera helper.
    auto* manager = engine::CreateGameObject("CameraManager")->AddComponent<managers::CameraManager>();
    manager->mainCamera = camera;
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

    BuildRoad(level);
    BuildSlots(level, parts.grid);
    BuildQueues(level, parts.grid);
    int groups = 0;
    for (const LevelQueue& q : level.queues) groups += static_cast<int>(q.colors.size());
    BuildCamera(level);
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
