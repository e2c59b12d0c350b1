// One seat of a bus for a single passenger: where it is, who takes it, and whether the
// passenger has got there.
#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace tandrel::game {

class Human;

class BusSlot {
public:
    BusSlot() = default;
    explicit BusSlot(engine::Vec3 position) : _position(position) {}

    const engine::Vec3& Position() const { return _position; }
    bool IsOccupied() const { return static_cast<bool>(_human); }
    const engine::Ref<game::Human>& Human() const { return _human; }
    void SetHuman(engine::Ref<game::Human> human) { _human = std::move(human); }
    bool IsArrived() const { return _isArrived; }
    void SetIsArrived(bool value) { _isArrived = value; }

private:
    bool _isArrived = false;
    engine::Ref<game::Human> _human;
    engine::Vec3 _position{0, 0, 0};
};

}  // namespace tandrel::game
