// The device's calendar clock: the current moment and the local zone's offset from UTC. Every
// date the economy saves or compares is read through it, so tests and tools can install a
// clock of their own and set the date and the zone.
#pragma once

#include <cstdint>

#include "economy/date_time.h"

namespace tandrel::economy {

class DateClock {
public:
    virtual ~DateClock() = default;
    // Now, in ticks of 100 ns since 1970-01-01T00:00:00Z.
    virtual int64_t UtcNowTicks() const = 0;
    // How many minutes the local zone is ahead of UTC at the moment `utcTicks`.
    virtual int32_t UtcOffsetMinutesAt(int64_t utcTicks) const = 0;

    // The clock in use: the device's, unless another one is installed.
    static const DateClock& Current();
    // Installs `clock` (null: the device's again) and returns the one installed before (null
    // for the device's). The caller keeps `clock` alive while it is installed.
    static const DateClock* Install(const DateClock* clock);
    // Now, in the local zone of the clock in use.
    static DateTime Now();
};

// The device's clock and time zone.
class SystemDateClock final : public DateClock {
public:
    int64_t UtcNowTicks() const override;
    int32_t UtcOffsetMinutesAt(int64_t utcTicks) const override;
};

}  // namespace tandrel::economy
