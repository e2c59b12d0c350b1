// A calendar clock for tests: installed while it lives, it stands at the date it is set to
// and moves only when told. Its zone has a fixed offset, optionally changing at given moments
// (a daylight-saving change, or a trip to another zone).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "economy/date_clock.h"

namespace tandrel::testing {

class ManualDateClock final : public economy::DateClock {
public:
    // Stands at 2024-05-01T12:00:00 in a zone two hours ahead of UTC.
    ManualDateClock() { previous_ = Install(this); }
    ~ManualDateClock() override { Install(previous_); }
    ManualDateClock(const ManualDateClock&) = delete;
    ManualDateClock& operator=(const ManualDateClock&) = delete;

    int64_t UtcNowTicks() const override { return now_; }
    int32_t UtcOffsetMinutesAt(int64_t utcTicks) const override {
        auto it = changes_.upper_bound(utcTicks);
        return it == changes_.begin() ? offset_ : std::prev(it)->second;
    }

    // Now: a date text with its own offset (so it does not depend on the zone).
    void Set(std::string_view text) {
        auto date = economy::DateTime::TryParse(text, *this);
        EXPECT_TRUE(date.has_value()) << text;
        if (date) now_ = date->UtcTicks();
    }
    void SetTicks(int64_t utcTicks) { now_ = utcTicks; }
    void AdvanceSeconds(double seconds) {
        now_ += static_cast<int64_t>(seconds * economy::TimeSpan::kTicksPerSecond);
    }
    void AdvanceMinutes(double minutes) { AdvanceSeconds(minutes * 60.0); }

    // The zone's offset before any change.
    void SetOffset(int32_t minutes) { offset_ = minutes; }
    // From the moment given by the text on, the zone is `minutes` ahead of UTC.
    void ChangeOffsetAt(std::string_view text, int32_t minutes) {
        auto date = economy::DateTime::TryParse(text, *this);
        EXPECT_TRUE(date.has_value()) << text;
        if (date) changes_[date->UtcTicks()] = minutes;
    }

    economy::DateTime Now() const { return economy::DateTime::Local(now_, *this); }
    // A date text read in this clock's zone (the test fails when it does not read).
    economy::DateTime Date(std::string_view text) const {
        auto date = economy::DateTime::TryParse(text, *this);
        EXPECT_TRUE(date.has_value()) << text;
        return date.value_or(economy::DateTime());
    }

private:
    const economy::DateClock* previous_ = nullptr;
    int64_t now_ = economy::DateTime::FromParts(2024, 5, 1, 12, 0, 0, 120).UtcTicks();
    int32_t offset_ = 120;
    std::map<int64_t, int32_t> changes_;
};

}  // namespace tandrel::testing
