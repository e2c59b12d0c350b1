// Builds small boards for the game tests, laid out the way the level scenes lay them out:
// board cell (x, y) stands at world (x, 0, y) with a slab collider just below the ground on
// the "Grid" layer; a bus stands at its reference cell, its cells' colliders half a unit up
// on the "Bus" layer under its cell parent (two levels below the bus), its tilt child heading
// the way its direction points; slots carry one child each; the drag controller looks through
// an orthographic camera straight down at the board, 100 pixels per unit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/physics_layers.h"
#include "economy/currency_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/world_text.h"
#include "game/bus.h"
#include "game/bus_mover.h"
#include "game/chain.h"
#include "game/entrance.h"
#include "game/grid_manager.h"
#include "game/obstacle.h"
#include "game/placeable_grid.h"
#include "game/target_queue.h"
#include "managers/game_manager.h"
#include "managers/haptic_manager.h"
#include "managers/input_manager.h"
#include "managers/sound_manager.h"

namespace tandrel::testing {

using engine::Int2;
using engine::Vec2;
using engine::Vec3;

// One bus to place.
struct BusSetup {
    // The board cells it covers; the first is its reference cell.
    std::vector<Int2> cells{{0, 0}};
    // Sets the heading of the tilt child through Heading(); the body, the cells and their
    // colliders stay aligned with the board.
    enums::Direction direction = enums::Direction::Up;
    enums::ColorEnum color = enums::ColorEnum::Red;
    // Above 0 the bus starts iced: its "Ice" child is active and the grid lists it in icedBuses.
    // At 0 the ice objects still exist, but their parent is inactive.
    int ice = 0;
    // Locked by a lock of this colour (listed in the board's locked buses).
    std::optional<enums::ColorEnum> lock{};
    // Carries a key of this colour.
    std::optional<enums::ColorEnum> key{};
    // How many inactive "Seat" children the bus gets as passenger target positions; their local
    // positions are not set here.
    int seats = 0;
    int chains = 0;
    // Copied into the bus's own field. MakeBus gives the cell boxes no size from it.
    float cellColliderSize = 0.9f;
};

// What Build() made, as plain pointers that own nothing: the objects live in the engine's world,
// so a board is of use no longer than that world. The lists keep the order of the builder calls,
// so buses[0] is the first AddBus.
struct TestBoard {
    game::GridManager* grid = nullptr;
    // The row length Cell() multiplies by; it has to match the width `cells` was filled with.
    int columns = 0;
    std::vector<game::PlaceableGrid*> cells;  // row-major; none at holes
    std::vector<game::Bus*> buses;
    std::vector<engine::GameObject*> slots;
    std::vector<TargetQueue*> queues;
    std::vector<game::Entrance*> gates;
    std::vector<game::Obstacle*> obstacles;
    // Null unless DragController() was asked for, like `input` and `camera`.
    game::BusMover* mover = nullptr;
    managers::InputManager* input = nullptr;
    // Null unless Managers() was asked for, like `sound`.
    managers::GameManager* game = nullptr;
    managers::SoundManager* sound = nullptr;
    engine::render::Camera* camera = nullptr;

    // Row-major lookup: with 3 columns, (1, 2) is entry 2 * 3 + 1 = 7. Gives null at a hole. The
    // indices must be on the board, as nothing checks them: with 3 columns, (3, 0) would give
    // entry 3, which is cell (0, 1).
    game::PlaceableGrid* Cell(int x, int y) const { return cells[static_cast<std::size_t>(y * columns + x)]; }
    // The pixel of the camera over a world point.
    Vec2 ScreenOf(const Vec3& world) const {
        // Needs the camera, so the board must have been built with DragController(). The depth in
        // z is dropped.
        Vec3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The board cells whose occupant is `bus`, in row-major order.
    std::vector<Int2> CellsOf(const game::Bus* bus) const {
        // Reads the occupants afresh on each call, so after a move it tells what the grid holds
        // now, not what the setup asked for. A bus that occupies no cell gives an empty list.
        std::vector<Int2> out;
        for (auto* c : cells)
            if (c && c->basePlacable.Get() == bus) out.push_back(c->gridIndex);
        return out;
    }
};

// Collects a description through chained calls and creates nothing until Build(). The order of
// calls of different kinds doesn't matter, since Build() follows its own order; among calls of one
// kind it sets the numbering.
class BoardBuilder {
public:
    BoardBuilder(int columns, int rows) : columns_(columns), rows_(rows) {}

    // Takes effect when the cells are made: no cell object is created here, and a bus or obstacle
    // placed on it occupies nothing. Naming the same hole twice changes nothing.
    BoardBuilder& Hole(Int2 index) {
        holes_.push_back(index);
        return *this;
    }
    // Loading slots at these world x, beyond the board's top edge.
    BoardBuilder& Slots(std::vector<float> worldX) {
        // Replaces the earlier list, so a second call does not add to the first; Queues() and
        // Gates() likewise keep the last count given.
        slotX_ = std::move(worldX);
        return *this;
    }
    BoardBuilder& Queues(int count) {
        queues_ = count;
        return *this;
    }
    BoardBuilder& Gates(int count) {
        gates_ = count;
        return *this;
    }
    BoardBuilder& Obstacle(Int2 index) {
        obstacles_.push_back(index);
        return *this;
    }
    // The setup needs at least one cell, because MakeBus reads the first one as the reference
    // cell.
    BoardBuilder& AddBus(BusSetup setup) {
        buses_.push_back(std::move(setup));
        return *this;
    }
    // The long-lived managers the board talks to: game state, haptics, sound (hold and
    // release sounds on the main source) and the wallet.
    BoardBuilder& Managers() {
        managers_ = true;
        return *this;
    }
    // A camera straight down over the board, the pointer input and the drag controller.
    BoardBuilder& DragController() {
        drag_ = true;
        return *this;
    }

    // Creates everything in dependency order: layers before the objects that use them, the grid
    // and its cells before obstacles and buses, which look up their cells, and the drag controller
    // last, since its mover points at the grid.
    TestBoard Build() {
        // Must come before MakeCell and MakeBus, which assign layers and tags from PhysicsLayers.
        data::PhysicsLayers::Register();
        TestBoard b;
        // Stays open until Build() returns, so the objects are created and their fields filled
        // within one batch.
        engine::CreationBatch batch;
        if (managers_) BuildManagers(b);
        b.columns = columns_;
        engine::GameObject* gridObject = engine::CreateGameObject("GridManager");
        b.grid = gridObject->AddComponent<game::GridManager>();
        b.grid->_gridSize = Int2(columns_, rows_);
        for (int y = 0; y < rows_; ++y)
            for (int x = 0; x < columns_; ++x) {
                // A hole keeps its place in the row-major list as an empty entry.
                b.cells.push_back(IsHole({x, y}) ? nullptr : MakeCell({x, y}));
                // Holes go into the grid's list as empty entries too, so its entries line up with
                // b.cells and with _gridSize.
                b.grid->_gridList.emplace_back(b.cells.back());
            }
        for (std::size_t i = 0; i < slotX_.size(); ++i) {
            engine::GameObject* slot = engine::CreateGameObject("Slot" + std::to_string(i));
            // The last row stands at z = rows - 1, so a slot is three units beyond it: with 3 rows
            // the last row is at z = 2 and the slots at z = 5.
            slot->transform().SetPosition(Vec3(slotX_[i], 0.0f, static_cast<float>(rows_) + 2.0f));
            engine::CreateGameObject("SlotMark", &slot->transform());
            b.slots.push_back(slot);
            b.grid->matchAreaList.emplace_back(slot);
        }
        for (int i = 0; i < queues_; ++i) {
            auto* q = engine::CreateGameObject("Queue" + std::to_string(i))->AddComponent<TargetQueue>();
            q->index = i;
            b.queues.push_back(q);
            b.grid->targetQueues.emplace_back(q);
        }
        for (int i = 0; i < gates_; ++i) {
            engine::GameObject* go = engine::CreateGameObject("Gate" + std::to_string(i));
            auto* gate = go->AddComponent<game::Entrance>();
            auto* area = go->AddComponent<engine::physics::BoxCollider>();
            // The gate detects through this trigger area. Neither a position nor a size is set for
            // it here, so a test that drives a bus through a gate has to place it.
            area->SetIsTrigger(true);
            gate->detectCollider = area;
            b.gates.push_back(gate);
            b.grid->entrances.emplace_back(gate);
        }
        for (Int2 index : obstacles_) {
            engine::GameObject* go = engine::CreateGameObject("Obstacle");
            go->transform().SetPosition(Vec3(static_cast<float>(index.x), 0.0f, static_cast<float>(index.y)));
            auto* box = go->AddComponent<engine::physics::BoxCollider>();
            // Lifts the box to the height of the bus cells' colliders, which also have their
            // centres at y = 0.5.
            box->SetCenter(Vec3(0.0f, 0.5f, 0.0f));
            auto* obstacle = go->AddComponent<game::Obstacle>();
            obstacle->gridIndex = index;
            obstacle->SetCollider(box);
            // On a hole or off the board there is no cell to occupy; the obstacle and its collider
            // are still made and listed.
            if (auto* cell = CellAt(b, index)) cell->basePlacable = obstacle;
            b.obstacles.push_back(obstacle);
        }
        // MakeBus runs before its result is appended, so b.buses.size() inside it is the number of
        // buses placed so far, and the first is named "Bus0".
        for (const BusSetup& setup : buses_) b.buses.push_back(MakeBus(b, setup));
        if (drag_) BuildDragController(b);
        return b;
    }

    static engine::audio::AudioClipPtr Clip(const std::string& name) {
        return engine::audio::AudioClip::Silent(name, 0.1f);
    }

private:
    bool IsHole(Int2 index) const {
        for (Int2 h : holes_)
            if (h == index) return true;
        return false;
    }
    // Searches by gridIndex instead of computing a list position, so an index off the board or at
    // a hole gives null. MakeBus and the obstacles rely on this for cells that don't exist.
    static game::PlaceableGrid* CellAt(const TestBoard& b, Int2 index) {
        for (auto* c : b.cells)
            if (c && c->gridIndex == index) return c;
        return nullptr;
    }

    static game::PlaceableGrid* MakeCell(Int2 index) {
        engine::GameObject* go =
            engine::CreateGameObject("Cell_" + std::to_string(index.x) + "_" + std::to_string(index.y));
        go->SetLayer(data::PhysicsLayers::Grid);
        go->transform().SetPosition(Vec3(static_cast<float>(index.x), 0.0f, static_cast<float>(index.y)));
        auto* box = go->AddComponent<engine::physics::BoxCollider>();
        // With a height of 0.5 and its centre at -0.25, the slab spans y from -0.5 to 0, so its
        // top is level with the ground.
        box->SetCenter(Vec3(0.0f, -0.25f, 0.0f));
        box->SetSize(Vec3(1.0f, 0.5f, 1.0f));
        auto* cell = go->AddComponent<game::PlaceableGrid>();
        cell->gridIndex = index;
        cell->SetGridCollider(box);
        return cell;
    }

    // Degrees about the vertical axis, with Up as 0 along world z, the way board y grows. Up and
    // any value not listed take the default.
    static float Heading(enums::Direction d) {
        switch (d) {
            case enums::Direction::Right:
                return 90.0f;
            case enums::Direction::Down:
                return 180.0f;
            case enums::Direction::Left:
                return 270.0f;
            default:
                return 0.0f;
        }
    }

    // Creates the object under `parent` and sets its own active flag; a child of an inactive
    // parent stays inactive in the scene even when its own flag is true.
    static engine::GameObject* Child(const std::string& name, engine::Transform& parent, bool active = true) {
        engine::GameObject* go = engine::CreateGameObject(name, &parent);
        go->SetActive(active);
        return go;
    }

    // Builds the bus hierarchy and wires the component's fields by hand. Ice, key and lock objects
    // are made for a bus without them too, only inactive, so those fields are filled for each bus.
    // It also registers the bus with the cells it covers and with the grid's iced and locked
    // lists; Build() adds it to b.buses.
    game::Bus* MakeBus(TestBoard& b, const BusSetup& setup) {
        Int2 ref = setup.cells.front();
        engine::GameObject* go = engine::CreateGameObject("Bus" + std::to_string(b.buses.size()));
        engine::Transform& t = go->transform();
        t.SetPosition(Vec3(static_cast<float>(ref.x), 0.0f, static_cast<float>(ref.y)));
        auto* body = go->AddComponent<engine::physics::BoxCollider>();
        body->SetIsTrigger(true);
        go->SetTag(data::PhysicsLayers::BusTag);
        auto* bus = go->AddComponent<game::Bus>();
        bus->SetCollider(body);
        bus->_colorEnum = setup.color;
        bus->_direction = setup.direction;
        bus->_cellColliderSize = setup.cellColliderSize;

        engine::GameObject* tilt = Child("RotationParent", t);
        // Turns the tilt child alone. The cell parent hangs directly from the bus, so the
        // direction doesn't rotate the cell offsets.
        tilt->transform().SetRotation(engine::math::Euler(0.0f, Heading(setup.direction), 0.0f));
        bus->rotationParent = tilt;
        bus->_renderer = Child("Body", tilt->transform())->AddComponent<engine::render::MeshRenderer>();
        bus->_directionSymbolVertical = Child("SymbolVertical", tilt->transform(), false);
        bus->_directionSymbolHorizontal = Child("SymbolHorizontal", tilt->transform(), false);

        engine::GameObject* cellParent = Child("Cells", t);
        bus->_cellParent = &cellParent->transform();
        for (std::size_t i = 0; i < setup.cells.size(); ++i) {
            Int2 index = setup.cells[i];
            engine::GameObject* cellGo = Child("BusCell" + std::to_string(i), cellParent->transform());
            cellGo->SetLayer(data::PhysicsLayers::Bus);
            cellGo->SetTag(data::PhysicsLayers::BusColliderTag);
            // Offsets are taken from the reference cell: for cells (1, 1) and (2, 1) the second
            // sits at local (1, 0.5, 0), which is world (2, 0.5, 1).
            cellGo->transform().SetLocalPosition(
                Vec3(static_cast<float>(index.x - ref.x), 0.5f, static_cast<float>(index.y - ref.y)));
            auto* box = cellGo->AddComponent<engine::physics::BoxCollider>();
            // Each cell is listed with its order, board index and collider, even where the board
            // has no cell under it.
            bus->_cellList.emplace_back(static_cast<int32_t>(i), index, box);
            // Occupancy is recorded on both sides, the grid cell and the bus, and the two have to
            // agree. A cell over a hole or off the board is skipped.
            if (auto* cell = CellAt(b, index)) {
                cell->FillGrid(bus, index);
                bus->AddOccupiedGrid(index);
            }
        }

        for (int i = 0; i < setup.seats; ++i)
            bus->humanGroupTargetPositions.emplace_back(Child("Seat" + std::to_string(i), t, false));

        engine::GameObject* ice = Child("Ice", t, setup.ice > 0);
        bus->iceParent = ice;
        bus->iceCount = setup.ice;
        // The starting count equals the current one, as no ice has been broken yet.
        bus->iceCountOnStart = setup.ice;
        bus->iceCountText = Child("IceCount", ice->transform())
                                ->AddComponent<engine::render::WorldText>(std::to_string(setup.ice));
        bus->iceParticle =
            Child("IceParticle", ice->transform())->AddComponent<engine::render::ParticleEffect>();
        bus->iceParticleFinal =
            Child("IceParticleFinal", ice->transform())->AddComponent<engine::render::ParticleEffect>();
        bus->confettiBlast = Child("Confetti", t)->AddComponent<engine::render::ParticleEffect>();
        if (setup.ice > 0) b.grid->icedBuses.emplace_back(bus);

        engine::GameObject* keyGo = Child("Key", t, setup.key.has_value());
        keyGo->transform().SetLocalPosition(Vec3(0.0f, 1.0f, 0.0f));
        auto* key = keyGo->AddComponent<game::BusKey>();
        // Depends on whether a colour was given, not on which: a key explicitly set to None would
        // still be active. The lock below works the same way.
        key->_isActive = setup.key.has_value();
        key->_color = setup.key.value_or(enums::ColorEnum::None);
        key->_renderer = keyGo->AddComponent<engine::render::MeshRenderer>();
        bus->busKey = key;

        engine::GameObject* lockGo = Child("Lock", t, setup.lock.has_value());
        lockGo->transform().SetLocalPosition(Vec3(0.0f, 1.0f, 0.0f));
        auto* lock = lockGo->AddComponent<game::BusLock>();
        // No field is set to this child here; it is reached through the lock's hierarchy.
        Child("KeyPoint", lockGo->transform());
        lock->_renderer =
            Child("LockBody", lockGo->transform())->AddComponent<engine::render::MeshRenderer>();
        lock->_rotatablePart = &Child("Shackle", lockGo->transform())->transform();
        lock->_rotatablePartOpenHeight = 0.3f;
        lock->_rotatablePartOpenRot = Vec3(0.0f, 0.0f, 30.0f);
        lock->_isActive = setup.lock.has_value();
        lock->_color = setup.lock.value_or(enums::ColorEnum::None);
        bus->busLock = lock;
        if (setup.lock) b.grid->lockedBuses.emplace_back(bus);

        // All chains of a bus hang at the same local point. They are not stored in a field of the
        // bus here, just placed below it.
        for (int i = 0; i < setup.chains; ++i) {
            engine::GameObject* chainGo = Child("Chain" + std::to_string(i), t);
            chainGo->transform().SetLocalPosition(Vec3(0.0f, 0.5f, 0.0f));
            auto* main = chainGo->AddComponent<engine::physics::Rigidbody>();
            auto* hinge = chainGo->AddComponent<engine::physics::HingeJoint>();
            auto* link = Child("Link", chainGo->transform())->AddComponent<engine::physics::Rigidbody>();
            auto* chain = chainGo->AddComponent<game::Chain>();
            chain->m_force = 2.0f;
            chain->m_mainRigidbody = main;
            chain->m_mainHingeJoint = hinge;
            // Holds the loose link; the main body, which shares its object with the hinge, is kept
            // apart in m_mainRigidbody.
            chain->m_rigidbodyList.emplace_back(link);
        }
        return bus;
    }

    // Puts the managers under one root. The haptic and currency managers are not kept in
    // TestBoard.
    void BuildManagers(TestBoard& b) {
        engine::GameObject* root = engine::CreateGameObject("Managers");
        b.game = engine::CreateGameObject("GameManager", &root->transform())
                     ->AddComponent<managers::GameManager>();
        engine::CreateGameObject("HapticManager", &root->transform())
            ->AddComponent<managers::HapticManager>();
        engine::CreateGameObject("CurrencyManager", &root->transform())
            ->AddComponent<economy::CurrencyManager>();
        engine::GameObject* soundGo = engine::CreateGameObject("SoundManager", &root->transform());
        b.sound = soundGo->AddComponent<managers::SoundManager>();
        b.sound->mainAudioSource = soundGo->AddComponent<engine::audio::AudioSource>();
        // Only these two sounds are registered, each with a silent clip named after its key.
        for (auto key : {managers::SoundType::BusHold, managers::SoundType::BusRelease}) {
            managers::GameSound s;
            s.key = key;
            s.clip = Clip(managers::ToString(key));
            b.sound->gameSounds.push_back(s);
        }
    }

    void BuildDragController(TestBoard& b) {
        engine::GameObject* camGo = engine::CreateGameObject("Main Camera");
        camGo->SetTag("MainCamera");
        // Centres the camera over the cells, whose centres run from 0 to columns - 1: 3 columns
        // give x = 1, 4 give x = 1.5.
        camGo->transform().SetPosition(Vec3((static_cast<float>(columns_) - 1.0f) * 0.5f, 20.0f,
                                            (static_cast<float>(rows_) - 1.0f) * 0.5f));
        camGo->transform().SetRotation(engine::math::Euler(90.0f, 0.0f, 0.0f));
        b.camera = camGo->AddComponent<engine::render::Camera>();
        b.camera->orthographic = true;
        // Half the visible height, so 10 units fill 1000 pixels, 100 to a unit. The view reaches 5
        // units from the board's centre, while slots lie rows / 2 + 2.5 from it in z: at 5 rows
        // they are right on the edge.
        b.camera->orthographicSize = 5.0f;
        b.camera->SetPixelSize(1000, 1000);

        engine::GameObject* inputGo = engine::CreateGameObject("InputManager");
        b.input = inputGo->AddComponent<managers::InputManager>();
        b.input->SetInputSettings(std::make_shared<data::InputSettings>(0.25f, 20.0f));
        b.mover = engine::CreateGameObject("BusMover")->AddComponent<game::BusMover>();
        // The two masks match the layers MakeCell and MakeBus put their colliders on; obstacles
        // and gates are given no layer here.
        b.mover->_gridLayerMask = data::PhysicsLayers::GridMask();
        b.mover->BusLayerMask_ = data::PhysicsLayers::BusMask();
        b.mover->_gridManager = b.grid;
    }

    int columns_;
    int rows_;
    std::vector<Int2> holes_;
    std::vector<float> slotX_;
    std::vector<Int2> obstacles_;
    std::vector<BusSetup> buses_;
    int queues_ = 0;
    int gates_ = 0;
    // Managers and drag controller are off by default, so a plain board holds just the grid and
    // what was placed on it.
    bool managers_ = false;
    bool drag_ = false;
};

}  // namespace tandrel::testing
