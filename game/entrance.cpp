/*
 * Lets matching buses out through a gate, driven by trigger events. CheckExit starts a routine
 * that switches the detection area off and on again with a flag raised, and OnTriggerEnter, while
 * that flag is up, tests each reported bus cell and hands a passing bus to SendOut. With the flag
 * down, the same callback only keeps the list of touching buses. Init and SetLength shape the gate
 * beforehand, and the tests rely on the span that Init fills in.
 */
#include "game/entrance.h"

#include <algorithm>

#include "engine/core/trace.h"
#include "engine/tasks/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "game/bus.h"
#include "game/bus_mover.h"
#include "game/direction_extensions.h"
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
    // Two levels up from the collider: first the cell parent, then the bus. A collider with fewer
    // ancestors gives null.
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
    // The area stays off until the end of the frame, and the flag goes up before it is switched on
    // again. In the other order, the fresh enter reports could take the branch that only records
    // touching buses.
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
    // Outside a window the bus body, tagged "Bus", is what counts; inside one, only the cell
    // colliders tagged "BusCollider" do. The search keeps a bus from being listed twice.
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
    // The cheaper tests come first; the walk over the board is made only for a bus that asks for
    // it.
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

// Compares along the gate's width only: rows for a gate facing Left or Right, columns otherwise. A
// gate facing Up over columns 3 to 5 accepts a bus in columns 4 and 5 but not one in 2 and 3. The
// distance to the gate plays no part, and an empty span accepts nothing.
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

// Walks from each cell of the bus toward the gate and stops at its line. With the anchor at (3, 8)
// facing Up, a bus cell at (3, 5) has (3, 6) and (3, 7) looked at; at (3, 8) the product is 0 and
// the loop ends. The bus's own cells do not block it, nor do occupants that are neither bus nor
// obstacle. Without a span, grid or direction the way counts as free.
bool Entrance::IsPathBlocked(const Bus& bus) const {
    if (gridIndexes.empty()) return false;
    const GridManager* grid = GridManager::Instance();
    if (!grid) return false;
    Int2 g = gridIndexes.front();
    Int2 step = DirectionExtensions::ToVector2Int(_direction);
    if (step == Int2(0, 0)) return false;
    // Short of the gate's line: the cell lies behind the anchor as seen along the step.
    auto beforeLine = [&](Int2 c) { return (c.x - g.x) * step.x + (c.y - g.y) * step.y < 0; };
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
    // Open, hold, close: one timeline, gone with the door.
    if (auto* door = doorPivot.Get())
        tw::NewSequence()
            .Append(tw::LocalRotateTo(door->transform(), Vec3(0.0f, 0.0f, -90.0f), 0.2f))
            .AppendInterval(0.5f)
            .Append(tw::LocalRotateTo(door->transform(), Vec3(0.0f), 0.2f))
            .SetLink(door);
    // The bus is marked as out at once, before any movement, because more of its cells may be
    // reported while the window is still open.
    bus.SetCanNotMove();
    bus.UnlockBus();
    bus.ExitFromGameArea();
    // Taken off the list here, since OnTriggerExit ignores a bus that is already moving to the
    // match area.
    auto it = std::find(touching_.begin(), touching_.end(), &bus);
    if (it != touching_.end()) touching_.erase(it);
    engine::Trace::Emit("bus_left_gate", {{"bus", bus.gameObject().name()},
                                          {"gate", gameObject().name()},
                                          {"color", static_cast<int>(ColorEnum)}});

    Vec3 busPos = bus.transform().position();
    Vec3 gatePos = transform().position();
    // 1.5 units past the gate, straight out of the board from where the bus stands.
    Int2 step = DirectionExtensions::ToVector2Int(_direction);
    if (step == Int2(0, 0)) return;
    // Only the coordinate along the step comes from the gate; the other stays the bus's own, so it
    // rolls without drifting sideways. A gate facing Right at x = 6 sends a bus at z = 2 to (7.5,
    // 0, 2).
    Vec3 point(step.x != 0 ? gatePos.x + 1.5f * static_cast<float>(step.x) : busPos.x, 0.0f,
               step.y != 0 ? gatePos.z + 1.5f * static_cast<float>(step.y) : busPos.z);
    bool straight = _direction == Direction::Up;
    engine::Ref<Bus> busRef(&bus);
    // The delay matches the door's 0.2 s opening. The roll ends at 0.55 s, before the door starts
    // to close at 0.7 s. The callback holds a Ref and tests it, as the bus may be destroyed in the
    // meantime.
    tw::MoveTo(bus.transform(), point, 0.35f).SetDelay(0.2f).OnComplete([busRef, straight] {
        Bus* b = busRef.Get();
        if (!b) return;
        // The grid cells are given up before either onward move starts.
        b->UnassignFromGrids();
        if (straight)
            b->MoveToMatchArea();
        else
            b->MoveToNearestExit();
    });
}

// Expects gridIndexes to hold just the anchor and is to be called once: another call would append
// the cells and grow the colliders again. Without an anchor it does nothing, and the gate is not
// added to the grid manager.
void Entrance::Init(const data::MaterialDataSO& materialDataSO) {
    if (gridIndexes.empty()) return;
    Int2 g = gridIndexes.front();
    // Cells are added toward lower columns or rows. Length 3 with the anchor at (5, 0), facing Up,
    // adds (4, 0) and (3, 0); length 1 adds none.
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

    // Each box grows by e and its centre moves by half of that, so one end stays in place. Length
    // 3 gives 2 more units and a shift of 1, toward +z for a gate facing Right and toward -z for
    // the others.
    float e = static_cast<float>(length - 1);
    float shift = _direction == Direction::Right ? e * 0.5f : -e * 0.5f;
    for (auto* box : {detectCollider.Get(), blockCollider.Get()}) {
        if (!box) continue;
        box->SetCenter(box->center() + Vec3(0.0f, 0.0f, shift));
        box->SetSize(box->size() + Vec3(0.0f, 0.0f, e));
    }
    if (GridManager* grid = GridManager::Instance()) grid->AddEntrance(this);
}

// Changes the look and the stored length only. The cells and colliders take their size from length
// in Init, so the length has to be set before that.
void Entrance::SetLength(int newLength) {
    length = newLength;
    groundStretch_ = static_cast<float>(length) * 100.0f - 100.0f;
    ShapeGroundStrip();
    for (std::size_t i = 0; i < barriers.size(); ++i)
        if (auto* b = barriers[i].Get()) b->SetActive(static_cast<int>(i) < length);
}

void Entrance::ShapeGroundStrip() {
    auto* ground = groundMeshRenderer.Get();
    if (!ground) return;
    engine::Transform& strip = ground->transform();
    // One unit of strip per cell, plus one cell for every 100 of stretch; the end at the anchor
    // stays, since the span grows from the anchor toward lower columns or rows.
    const int axis = _direction == Direction::Left || _direction == Direction::Right ? 2 : 0;
    Vec3 scale = strip.localScale();
    Vec3 position = strip.localPosition();
    // The fixed end is worked out from the current scale and position, so repeated calls do not
    // make the strip creep. A strip of scale 1 at 0 ends at 0.5; for three cells it gets scale 3
    // and position -1, still ending at 0.5.
    const float anchorEnd = position[axis] + scale[axis] * 0.5f;
    // A length below 1 gives scale 0 here, not a negative one that would mirror the strip.
    scale[axis] = std::max(0.0f, 1.0f + groundStretch_ / 100.0f);
    position[axis] = anchorEnd - scale[axis] * 0.5f;
    strip.SetLocalScale(scale);
    strip.SetLocalPosition(position);
}

}  // namespace tandrel::game
