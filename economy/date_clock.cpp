#include "economy/date_clock.h"

#include <chrono>
#include <ctime>

namespace tandrel::economy {

namespace {
const DateClock* installed = nullptr;

const DateClock& Device() {
    static const SystemDateClock clock;
    return clock;
}
}  // namespace

const DateClock& DateClock::Current() {
    return installed ? *installed : Device();
}

const DateClock* DateClock::Install(const DateClock* clock) {
    const DateClock* before = installed;
    installed = clock;
    return before;
}

DateTime DateClock::Now() {
    const DateClock& clock = Current();
    return DateTime::Local(clock.UtcNowTicks(), clock);
}

int64_t SystemDateClock::UtcNowTicks() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    return std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int32_t SystemDateClock::UtcOffsetMinutesAt(int64_t utcTicks) const {
    const int64_t seconds = utcTicks / TimeSpan::kTicksPerSecond;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    // The local wall clock read as if it were UTC, minus the moment, is the offset.
    const DateTime wall = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                              local.tm_hour, local.tm_min, local.tm_sec, 0);
    const int64_t offsetSeconds = wall.UtcTicks() / TimeSpan::kTicksPerSecond - seconds;
    // Whole minutes: zone offsets in seconds exist only in the distant past.
    return static_cast<int32_t>(offsetSeconds / 60);
}

}  // namespace tandrel::economy
