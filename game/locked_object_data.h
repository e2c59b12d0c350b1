// An object held by a lock that takes `LockCount` openings.
#pragma once

#include <cstdint>

#include "game/single_object_data.h"

namespace tandrel::game {

class LockedObjectData : public SingleObjectData {
public:
    explicit LockedObjectData(std::int32_t lockCount) : LockCount(lockCount) {}

    std::int32_t LockCount = 0;
};

}  // namespace tandrel::game
