#include "game/entrance.h"

#include <algorithm>

#include "engine/core/trace.h"
#include "engine/tasks/routine.h"
#include "engine/tween/shortcuts.h"
#include "game/bus.h"
#include "game/bus_mover.h"
#include "game/grid_manager.h"
#include "game/obstacle.h"

namespace tandrel::game {

namespace tw = engine::tween;
using engine::Int2;
using engine::Vec3;
using enums::Direction;

namespace {
// The bus whose cell collider this is: the cell sits under the bus's cell parent.
Bus* BusOfCellCollider(const engine::physics::Collider& other) {
    const engine::Transform* parent = other.transform().parent();
    const engine::Transform* busTransform = parent ? parent->parent() : nullptr;
    return busTransform ? busTransform->gameObject().GetComponent<Bus>() : nullptr;
}
}  // namespace

void Entrance::Start() {
    _busMover = BusMover::Instance();
}

void Entrance::CheckExit() {
    engine::tasks::StartRoutine(this, CheckExitRoutine());
}

engine::tasks::Task Entrance::CheckExitRoutine() {
    if (auto* area = detectCollider.Get()) area->SetEnabled(false);
    co_await engine::tasks::EndOfFrame();
    _isCheckCollision = true;
    // Re-enabled, the area reports every collider already inside it as entering, so buses
    // lying against the gate are checked without moving.
    if (auto* area = detectCollider.Get()) area->SetEnabled(true);
    co_await engine::tasks::WaitSeconds(0.2);
    _isCheckCollision = false;
}

void Entrance::OnTriggerEnter(engine::physics::Collider& other) {
    if (!_isCheckCollision) {
        if (!other.CompareTag("Bus")) return;
        Bus* bus = other.gameObject().GetComponent<Bus>();
        if (bus && bus->ColorEnum() == ColorEnum && !bus->isMovingToMatchArea &&
            std::find(touching_.begin(), touching_.end(), bus) == touching_.end())
            touching_.emplace_back(bus);
        return;
    }
    if (!other.CompareTag("BusCollider")) return;
    Bus* bus = BusOfCellCollider(other);
    if (!bus || bus->ColorEnum() != ColorEnum || bus->isMovingToMatchArea) return;
    // Sent out once: its other cells, and later windows during the roll-out, find it gone.
    if (bus->HasExitedGameArea()) return;
    if (!WithinSpan(*bus)) return;
    if (bus->isControlNeededOnEntrance && IsPathBlocked(*bus)) return;
    SendOut(*bus);
}

void Entrance::OnTriggerExit(engine::physics::Collider& other) {
    if (!other.CompareTag("Bus")) return;
    Bus* bus = other.gameObject().GetComponent<Bus>();
    if (!bus || bus->ColorEnum() != ColorEnum || bus->isMovingToMatchArea) return;
    auto it = std::find(touching_.begin(), touching_.end(), bus);
    if (it != touching_.end()) touching_.erase(it);
}

bool Entrance::WithinSpan(const Bus& bus) const {
    if (gridIndexes.empty()) return false;
    bool alongColumn = _direction == Direction::Left || _direction == Direction::Right;
    int lo = alongColumn ? gridIndexes.front().y : gridIndexes.front().x;
    int hi = lo;
    for (Int2 g : gridIndexes) {
        int v = alongColumn ? g.y : g.x;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    for (Int2 cell : bus.occupiedGrids) {
        int v = alongColumn ? cell.y : cell.x;
        if (v < lo || v > hi) return false;
    }
    return true;
}

bool Entrance::IsPathBlocked(const Bus& bus) const {
    if (gridIndexes.empty()) return false;
    const GridManager* grid = GridManager::Instance();
    if (!grid) return false;
    Int2 g = gridIndexes.front();
    Int2 step{0, 0};
    switch (_direction) {
        case Direction::Up:
            step = {0, 1};
            break;
        case Direction::Down:
            step = {0, -1};
            break;
        case Direction::Right:
            step = {1, 0};
            break;
        case Direction::Left:
            step = {-1, 0};
            break;
        case Direction::None:
            return false;
    }
    auto beforeLine = [&](Int2 c) {
        switch (_direction) {
            case Direction::Up:
                return c.y < g.y;
            case Direction::Down:
                return c.y > g.y;
            case Direction::Right:
                return c.x < g.x;
            case Direction::Left:
                return c.x > g.x;
            case Direction::None:
                break;
        }
        return false;
    };
    for (Int2 start : bus.occupiedGrids) {
        for (Int2 c = start + step; beforeLine(c); c += step) {
            const PlaceableGrid* cell = grid->GetGridByIndex(c);
            if (!cell || !cell->IsOccupied()) continue;
            const BasePlaceable* occupant = cell->BasePlacable();
            const auto* otherBus = dynamic_cast<const Bus*>(occupant);
            if ((otherBus && otherBus != &bus) || dynamic_cast<const Obstacle*>(occupant)) return true;
        }
    }
    return false;
}

void Entrance::SendOut(Bus& bus) {
    if (auto* door = doorPivot.Get()) {
        engine::Ref<engine::GameObject> doorRef(door);
        tw::LocalRotateTo(door->transform(), Vec3(0.0f, 0.0f, -90.0f), 0.2f).OnComplete([doorRef] {
            if (auto* d = doorRef.Get()) tw::LocalRotateTo(d->transform(), Vec3(0.0f), 0.2f).SetDelay(0.5f);
        });
    }
    bus.SetCanNotMove();
    bus.UnlockBus();
    bus.ExitFromGameArea();
    auto it = std::find(touching_.begin(), touching_.end(), &bus);
    if (it != touching_.end()) touching_.erase(it);
    engine::Trace::Emit("bus_left_gate", {{"bus", bus.gameObject().name()},
                                          {"gate", gameObject().name()},
                                          {"color", static_cast<int>(ColorEnum)}});

    Vec3 busPos = bus.transform().position();
    Vec3 gatePos = transform().position();
    Vec3 point;
    switch (_direction) {
        case Direction::Up:
            point = Vec3(busPos.x, 0.0f, gatePos.z + 1.5f);
            break;
        case Direction::Down:
            point = Vec3(busPos.x, 0.0f, gatePos.z - 1.5f);
            break;
        case Direction::Left:
            point = Vec3(gatePos.x - 1.5f, 0.0f, busPos.z);
            break;
        case Direction::Right:
            point = Vec3(gatePos.x + 1.5f, 0.0f, busPos.z);
            break;
        case Direction::None:
            return;
    }
    bool straight = _direction == Direction::Up;
    engine::Ref<Bus> busRef(&bus);
    tw::MoveTo(bus.transform(), point, 0.35f).SetDelay(0.2f).OnComplete([busRef, straight] {
        Bus* b = busRef.Get();
        if (!b) return;
        b->UnassignFromGrids();
        if (straight)
            b->MoveToMatchArea();
        else
            b->MoveToNearestExit();
    });
}

void Entrance::Init(const data::MaterialDataSO& materialDataSO) {
    if (gridIndexes.empty()) return;
    Int2 g = gridIndexes.front();
    for (int a = -1; a >= -(length - 1); --a) {
        if (_direction == Direction::Up || _direction == Direction::Down)
            gridIndexes.push_back({g.x + a, g.y});
        else if (_direction == Direction::Left || _direction == Direction::Right)
            gridIndexes.push_back({g.x, g.y + a});
    }
    auto material = materialDataSO.GetMaterial(ColorEnum);
    if (auto* pole = poleMeshRenderer.Get()) pole->SetSharedMaterial(material);
    if (auto* ground = groundMeshRenderer.Get()) ground->SetSharedMaterial(material);
    for (const auto& ref : barrierMeshRenderers)
        if (auto* r = ref.Get()) r->SetSharedMaterial(material);

    engine::Transform* mount = doorParent ? &doorParent->transform() : nullptr;
    switch (_direction) {
        case Direction::Up:
        case Direction::Left:
            if (mount) mount->SetLocalEulerAngles(Vec3(0.0f, -90.0f, 0.0f));
            break;
        case Direction::Down:
            if (mount) mount->SetLocalEulerAngles(Vec3(0.0f, -90.0f, 0.0f));
            transform().Translate(Vec3(-static_cast<float>(length - 1), 0.0f, 0.0f));
            break;
        case Direction::Right:
            if (mount) {
                mount->SetLocalPosition(Vec3(-0.375f, 0.0f, 0.0f));
                mount->SetLocalEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
            }
            break;
        case Direction::None:
            break;
    }

    float e = static_cast<float>(length - 1);
    float shift = _direction == Direction::Right ? e * 0.5f : -e * 0.5f;
    for (auto* box : {detectCollider.Get(), blockCollider.Get()}) {
        if (!box) continue;
        box->SetCenter(box->center() + Vec3(0.0f, 0.0f, shift));
        box->SetSize(box->size() + Vec3(0.0f, 0.0f, e));
    }
    if (GridManager* grid = GridManager::Instance()) grid->AddEntrance(this);
}

void Entrance::SetLength(int newLength) {
    length = newLength;
    groundStretch_ = static_cast<float>(length) * 100.0f - 100.0f;
    for (std::size_t i = 0; i < barriers.size() && i < static_cast<std::size_t>(std::max(0, length)); ++i)
        if (auto* b = barriers[i].Get()) b->SetActive(true);
}

}  // namespace tandrel::game
