/*
 * Runs a drag from three input events that share _currentBus: a press sets it, updates move it and
 * a release clears it. A moving frame empties the bus's old board cells, measures the free room
 * per axis, applies the bus's direction, trims a diagonal, smooths the position and fills the
 * cells now below. The helpers that fill and empty cells read _currentBus themselves, so it must
 * be set before they run and cleared only afterwards. The box casts share one hit buffer, so the
 * hits of one cast must be read before the next cast starts.
 */
#include "game/bus_mover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/pointer.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/render/camera.h"
#include "managers/haptic_manager.h"
#include "managers/input_manager.h"

namespace tandrel::game {

using engine::Vec3;
namespace physics = engine::physics;
namespace math = engine::math;

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();

void SoftHaptic() {
    if (auto* haptic = managers::HapticManager::Instance())
        haptic->TriggerHaptic(managers::HapticType::SoftImpact);
}
}  // namespace

void BusMover::MakeSingleton() {
    RegisterSceneLocal(this);
}

void BusMover::Awake() {
    MakeSingleton();
    _framePropertyBlock.SetColor("_AlbedoColor", _frameColor);
    _outlinePropertyBlock.SetColor("_AlbedoColor", _outlineColor);
}

void BusMover::Start() {
    _hitArray.fill(physics::RaycastHit{});
    _raycastOperations = std::make_unique<RaycastOperations>(engine::render::Camera::main());
    auto* input = managers::InputManager::Instance();
    if (!input) {
        engine::Log::Error("BusMover on '" + gameObject().name() +
                           "' found no InputManager in the scene; buses cannot be dragged");
        return;
    }
    fingerDown_ = input->FingerDown.Connect([this](Vec3 p) { OnFingerDown(p); });
    fingerUpdate_ = input->FingerUpdate.Connect([this](Vec3 p) { OnFingerUpdate(p); });
    fingerUp_ = input->FingerUp.Connect([this](Vec3 p) { OnFingerUp(p); });
}

// Uses _raycastOperations without a test, because both callers return early when it is not set.
// The ground is the horizontal plane at height zero.
std::optional<Vec3> BusMover::GroundPoint(const Vec3& screenPosition) const {
    return _raycastOperations->GetRaycastPlanePoint(screenPosition, Vec3(0.0f, -1.0f, 0.0f), Vec3(0.0f));
}

// The first cell in the bus's list stands for the whole bus: AssignBusToGrids derives the other
// cells from its index, and a drop lines up this cell's collider with a board cell.
PlaceableGrid* BusMover::GridBelowReferenceCell(const Bus& bus) const {
    if (bus.CellList().empty() || !_raycastOperations) return nullptr;
    const physics::BoxCollider* reference = bus.CellList().front().Collider();
    if (!reference) return nullptr;
    return _raycastOperations->GetObjectOfTypeByRaycastingWithDirectionWithinAll<PlaceableGrid>(
        _gridLayerMask, reference->transform().position(), Vec3(0.0f, -1.0f, 0.0f));
}

void BusMover::OnFingerDown(Vec3 screenPosition) {
    if (!_raycastOperations) return;
    // A press on a pop-up, a HUD button or a booster button is theirs, not the board's.
    if (engine::Pointer::IsOverUi(screenPosition)) {
        _currentBus = nullptr;
        return;
    }
    Bus* bus = _raycastOperations->GetObjectOfTypeInParent<Bus>(BusLayerMask_, screenPosition);
    // Stored before the checks, so a press on empty space also drops an earlier bus. Each refusal
    // below has to clear it again, or the next update would drag a bus that may not move.
    _currentBus = bus;
    if (!bus) return;
    if (!bus->_movable) {
        _currentBus = nullptr;
        return;
    }
    // A refused bus leaves here before its cells are emptied, so the board still counts them as
    // taken.
    if (bus->iceCount > 0 || (bus->busLock && bus->busLock->IsActive())) {
        bus->ShakeBusOnWrongClick();
        _currentBus = nullptr;
        return;
    }
    // Where a drop over no board cell puts the bus back.
    lastGridBelow_ = GridBelowReferenceCell(*bus);
    // Occupancy is kept twice, as indices on the bus and as basePlacable on the board cells. The
    // two are emptied and filled together so that they agree.
    bus->ClearOccupiedGrids();
    UnassignBusFromGrids();
    bus->OnFingerDown();
    Vec3 position = bus->transform().position();
    // A finger ray that misses the ground measures the offset from the bus's own ground point.
    Vec3 ground = GroundPoint(screenPosition).value_or(Vec3(position.x, 0.0f, position.z));
    // Keeps the point where the bus was gripped: a bus at x 2.0 pressed at ground x 1.7 gets an
    // offset of 0.3 and does not jump to centre itself under the finger.
    _dragOffset = position - ground + Vec3(0.0f, kLift, 0.0f);
    // The drag height counts from the board, not from where a snap still running from the last
    // release had got to: a bus picked again at once would climb by the lift each time, until the
    // casts made at its cells' height passed over the buses they must stop it at.
    _dragOffset.y = Bus::kHoldRaise + kLift;
    engine::Trace::Emit("bus_picked", {{"bus", bus->gameObject().name()}});
    SoftHaptic();
}

void BusMover::OnFingerUpdate(Vec3 screenPosition) {
    Bus* bus = _currentBus.Get();
    if (!bus || !_raycastOperations) return;
    std::optional<Vec3> ground = GroundPoint(screenPosition);
    // No ground under the finger: nothing to move toward in this frame.
    if (!ground) return;
    float dt = engine::Time::DeltaTime();
    Vec3 position = bus->transform().position();
    // Height is part of the difference, so a bus that has not yet risen to its drag height keeps
    // moving even under a still finger.
    Vec3 delta = *ground + _dragOffset - position;
    float s = glm::length(delta);

    // After a moving frame, still frames of 0.02 s add up to 0.02, 0.04 and 0.06, so the third one
    // passes the 0.05 s threshold.
    if (s <= kIdleStep) {
        _idleTime += dt;
        // Not reset: every further still frame restarts the tilt reset.
        if (_idleTime >= _idleThreshold) StartTiltReset(bus);
        return;
    }

    // From here the bus holds no board cell until the end of this handler, and it stays that way
    // if no cell is found below it.
    bus->ClearOccupiedGrids();
    UnassignBusFromGrids();
    // A reset still running would write the same rotation that Tilt sets further down.
    tiltReset_.Stop();
    _idleTime = 0.0f;
    // The idle test has already returned for short moves, so delta is longer than 0.03 here and
    // has a direction.
    Vec3 direction = math::Normalized(delta);
    auto [roomX, roomZ] = GetDistance(direction, bus->CellList());
    // Room is unsigned and limits both ways: with 0.2 free, 0.7 becomes 0.2 and -0.7 becomes -0.2.
    // Infinite room leaves the value as it is.
    float dx = math::Clamp(delta.x, -roomX, roomX);
    float dz = math::Clamp(delta.z, -roomZ, roomZ);
    switch (bus->_direction) {
        case enums::Direction::Left:
        case enums::Direction::Right:
            dz = 0.0f;
            break;
        case enums::Direction::Down:
            dx = 0.0f;
            break;
        case enums::Direction::Up:
        case enums::Direction::None:
            break;
    }
    // Runs after the direction has been applied, so a move with one axis set to zero comes
    // straight back without any probing.
    Vec3 adjusted = AdjustForDiagonal(Vec3(dx, delta.y, dz), bus->CellList());
    // Takes one smoothed step toward the limited target; the rest of the way is measured again
    // with new casts in the next frame.
    bus->transform().SetPosition(math::SmoothDamp(position, position + adjusted, _currentVelocity,
                                                  kSmoothingTime, _movementSpeed, dt));
    // Given the limited move, not the finger's, so a bus blocked on both axes gets an upright
    // target instead of leaning into the obstacle.
    Tilt(*bus, adjusted.x, adjusted.z);

    // Looked up after the move, so the cells filled are those under the bus's new position.
    if (PlaceableGrid* mainGrid = GridBelowReferenceCell(*bus)) {
        lastGridBelow_ = mainGrid;
        for (PlaceableGrid* cell : AssignBusToGrids(position, *mainGrid))
            bus->AddOccupiedGrid(cell->gridIndex);
    }
}

void BusMover::OnFingerUp(Vec3 /*screenPosition*/) {
    Bus* bus = _currentBus.Get();
    if (!bus) return;
    // Counted first, also when the bus has not moved.
    if (auto* input = managers::InputManager::Instance()) input->IncreaseMoveCount();

    PlaceableGrid* mainGrid = GridBelowReferenceCell(*bus);
    // Over a hole: back onto the last cell found below it during this drag.
    if (!mainGrid) mainGrid = lastGridBelow_.Get();
    Vec3 offset(0.0f);
    const physics::BoxCollider* reference =
        bus->CellList().empty() ? nullptr : bus->CellList().front().Collider();
    // Vector from the reference collider to the board cell, height included: a collider at x 3.2
    // over a cell at x 3.0 gives -0.2. It stays zero when either of the two is absent.
    if (mainGrid && reference) offset = mainGrid->transform().position() - reference->transform().position();
    bus->Move(offset);
    // Filled afresh even if the bus never moved: the press emptied its cells, and only a moving
    // frame or this release fills them again.
    bus->ClearOccupiedGrids();
    UnassignBusFromGrids();
    if (mainGrid) {
        for (PlaceableGrid* cell : AssignBusToGrids(bus->transform().position(), *mainGrid))
            bus->AddOccupiedGrid(cell->gridIndex);
    }
    bus->OnFingerUp();
    if (engine::Trace::Enabled()) {
        engine::Int2 cell = mainGrid ? mainGrid->gridIndex : engine::Int2(-1, -1);
        engine::Trace::Emit("bus_dropped",
                            {{"bus", bus->gameObject().name()}, {"column", cell.x}, {"row", cell.y}});
    }
    // The routine receives the bus itself, so clearing _currentBus on the next line does not
    // disturb it.
    StartTiltReset(bus);
    _currentBus = nullptr;
    lastGridBelow_ = nullptr;
    // Comes after the cells have been filled, so the gates are checked against the board as the
    // drop left it.
    if (GridManager* grid = _gridManager.Get()) grid->CheckEntranceExits();
    SoftHaptic();
}

// Stopping the old routine keeps two resets from writing one rotation. ResetTilt reads its
// starting rotation anew, so a restart continues from the current tilt without a jump.
void BusMover::StartTiltReset(Bus* bus) {
    tiltReset_.Stop();
    tiltReset_ = engine::tasks::StartRoutine(this, ResetTilt(bus));
}

std::pair<float, float> BusMover::GetDistance(const Vec3& direction, const std::vector<BusCell>& cellList) {
    float roomX = kInfinity;
    float roomZ = kInfinity;
    Vec3 alongX(direction.x >= 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
    Vec3 alongZ(0.0f, 0.0f, direction.z >= 0.0f ? 1.0f : -1.0f);
    const Vec3 half(kBoxCastHalfExtent);
    auto room = [&](const Vec3& p, const Vec3& along, float& result) {
        // Only the first n entries belong to this cast; later ones may be left from an earlier
        // cast. The smallest distance over all cells wins, so hits at 0.8 and 0.3 leave 0.3.
        int n = physics::Physics::BoxCastNonAlloc(p + kBoxCastStartOffset * along, half, along, _hitArray);
        for (int i = 0; i < n; ++i)
            result = std::min(result, _hitArray[static_cast<std::size_t>(i)].distance);
    };
    for (const BusCell& cell : cellList) {
        const physics::BoxCollider* c = cell.Collider();
        if (!c) continue;
        Vec3 p = c->transform().position();
        if (direction.x != 0.0f) room(p, alongX, roomX);
        if (direction.z != 0.0f) room(p, alongZ, roomZ);
    }
    // A negative room would turn the caller's clamp range, from -room to room, upside down.
    return {std::max(roomX, 0.0f), std::max(roomZ, 0.0f)};
}

Vec3 BusMover::AdjustForDiagonal(Vec3 delta, const std::vector<BusCell>& cellList) {
    // A move along a single axis has already been limited by GetDistance.
    if (detail::IsApproximatelyZero(delta.x) || detail::IsApproximatelyZero(delta.z)) return delta;
    // Height is left out so that the lift does not reduce the x and z shares of the direction.
    Vec3 d = math::Normalized(Vec3(delta.x, 0.0f, delta.z));
    const Vec3 probeHalf(kDiagonalProbeHalfExtent);
    for (const BusCell& cell : cellList) {
        const physics::BoxCollider* own = cell.Collider();
        if (!own) continue;
        Vec3 probe = own->transform().position() + kBoxCastStartOffset * d;
        // Push out of whatever the probe already overlaps.
        physics::Physics::OverlapBox(probe, probeHalf, overlaps_);
        for (const auto& ref : overlaps_) {
            const physics::Collider* other = ref.Get();
            if (!other || other == own) continue;
            Vec3 v = probe - other->bounds().center;
            // Depth is measured between centres: at a distance of 0.1 it is 0.2175 - 0.1 = 0.1175.
            // Coinciding centres give no direction, so the push is then zero rather than a
            // division by zero.
            float length = glm::length(v);
            Vec3 n = length > 0.00001f ? v / length : Vec3(0.0f);
            float depth = kDiagonalProbeHalfExtent - length;
            if (depth > 0.0f) delta += n * depth;
        }
        int hits = physics::Physics::BoxCastNonAlloc(probe, Vec3(kBoxCastHalfExtent), d, _hitArray);
        for (int i = 0; i < hits; ++i) {
            const physics::RaycastHit& hit = _hitArray[static_cast<std::size_t>(i)];
            if (!hit.collider) continue;
            // Splits the free distance by direction: with d at (0.6, 0.8) and a hit at 0.5, x is
            // limited to 0.3 and z to 0.4. Clamping only narrows, so the order of the hits does
            // not matter.
            float limitX = std::fabs(d.x) * hit.distance;
            float limitZ = std::fabs(d.z) * hit.distance;
            delta.x = math::Clamp(delta.x, -limitX, limitX);
            delta.z = math::Clamp(delta.z, -limitZ, limitZ);
        }
    }
    return delta;
}

std::vector<PlaceableGrid*> BusMover::AssignBusToGrids(const Vec3& /*origin*/,
                                                       const PlaceableGrid& mainGrid) {
    std::vector<PlaceableGrid*> covered;
    Bus* bus = _currentBus.Get();
    GridManager* grid = _gridManager.Get();
    if (!bus || !grid || bus->CellList().empty()) return covered;
    engine::Int2 first = bus->CellList().front().Index();
    for (const BusCell& cell : bus->CellList()) {
        // Index differences carry the bus's shape onto the board: with mainGrid at (3, 4) and the
        // first cell at (0, 1), a cell at (1, 1) lands on (4, 4).
        PlaceableGrid* target = grid->GetGridByIndex(mainGrid.gridIndex + cell.Index() - first);
        if (!target) continue;
        target->FillGrid(bus, cell.Index());
        covered.push_back(target);
    }
    return covered;
}

// Searches the whole board for the held bus instead of using the bus's own indices, so it still
// works after ClearOccupiedGrids.
void BusMover::UnassignBusFromGrids() {
    GridManager* grid = _gridManager.Get();
    Bus* bus = _currentBus.Get();
    if (!grid || !bus) return;
    for (const auto& ref : grid->GridList()) {
        PlaceableGrid* cell = ref.Get();
        if (cell && cell->IsOccupied() && cell->basePlacable == bus) cell->basePlacable = nullptr;
    }
}

float BusMover::GetCrossDistance(const Vec3& direction, const std::vector<BusCell>& cellList) {
    _hitArray.fill(physics::RaycastHit{});
    float nearest = kInfinity;
    for (const BusCell& cell : cellList) {
        const physics::BoxCollider* c = cell.Collider();
        if (!c) continue;
        int n = physics::Physics::BoxCastNonAlloc(c->transform().position(), Vec3(kCrossCastHalfExtent),
                                                  direction, _hitArray);
        for (int i = 0; i < n; ++i)
            nearest = std::min(nearest, _hitArray[static_cast<std::size_t>(i)].distance);
    }
    return nearest;
}

// The larger part of the move decides the lean, and the heading decides whether it becomes pitch
// or roll. A move of (0.4, 0.1) gives roll -10 at heading 0 but pitch 5 at heading 90. Equal parts
// give no lean.
Vec3 BusMover::TiltAngles(float yawDegrees, float ax, float az) {
    float h = math::RoundHalfToEven(yawDegrees);
    // The comparison is strict: a heading of 91 counts as 90, while 92 does not.
    auto near = [h](float k) { return std::fabs(h - k) < kTiltTolerance; };
    bool straight = near(0.0f) || near(180.0f);
    bool sideways = near(90.0f) || near(270.0f);
    float pitch = 0.0f;
    float roll = 0.0f;
    if (std::fabs(ax) > std::fabs(az)) {
        if (straight)
            roll = ax >= 0.0f ? -kRoll : kRoll;
        else if (sideways)
            pitch = ax >= 0.0f ? kPitch : -kPitch;
    } else if (std::fabs(az) > std::fabs(ax)) {
        if (straight)
            pitch = az >= 0.0f ? kPitch : -kPitch;
        else if (sideways)
            roll = az >= 0.0f ? -kRoll : kRoll;
    }
    return {pitch, h, roll};
}

void BusMover::Tilt(Bus& bus, float ax, float az) {
    engine::GameObject* tilted = bus.rotationParent.Get();
    if (!tilted) return;
    engine::Transform& t = tilted->transform();
    engine::Quat target = math::Euler(TiltAngles(t.eulerAngles().y, ax, az));
    // A frame of 0.02 s covers a fifth of the way. The cap at 1 stops a frame longer than 0.1 s
    // from overshooting the target.
    t.SetRotation(math::Nlerp(t.rotation(), target, std::min(kTiltRate * engine::Time::DeltaTime(), 1.0f)));
}

engine::tasks::Task BusMover::ResetTilt(Bus* bus) {
    if (!bus || !bus->rotationParent) co_return;
    // The object may be destroyed while the routine waits between frames, so this reference is
    // tested again on each pass.
    engine::Ref<engine::GameObject> tilted = bus->rotationParent;
    float elapsed = 0.0f;
    engine::Quat initial = tilted->transform().rotation();
    engine::Quat target = math::Euler(0.0f, math::RoundHalfToEven(tilted->transform().eulerAngles().y), 0.0f);
    while (elapsed < kTiltResetDuration) {
        if (!tilted) co_return;
        // Time is added before blending, so the last pass ends exactly upright: frames of 0.02 s
        // give u values of 0.4, 0.8 and 1.
        elapsed += engine::Time::DeltaTime();
        float u = math::Clamp01(elapsed / kTiltResetDuration);
        // Eases in and out: 0.4 becomes 0.352 and 0.8 becomes 0.896.
        float s = 3.0f * u * u - 2.0f * u * u * u;
        tilted->transform().SetRotation(math::Nlerp(initial, target, s));
        co_await engine::tasks::NextFrame();
    }
}

}  // namespace tandrel::game
