// The outcome of a rewarded video.
#pragma once

#include <cstdint>

namespace tandrel::economy {

enum class PWRewardedAdResult : int32_t {
    Failed = 0,
    Skipped = 1,
    Finished = 2,
};

}  // namespace tandrel::economy
