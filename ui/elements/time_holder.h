// The level's countdown as "mm:ss": shown only when the timer is on and the level is no
// tutorial; every second it punches, and it flashes red under 11 s and at 30 and 20.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "ui/elements/counter_holder.h"

namespace tandrel::ui {

class TimeHolder : public CounterHolder {
public:
    engine::Ref<engine::ui::Label> timeText;

    // Called once the level scene and its countdown exist: shows or hides the holder, shows the
    // countdown and follows it.
    void OnSceneLoaded();
    void OnCountDownUpdated();
    // Minutes and seconds, each at least two digits ("01:15"; "100:00" past 99 minutes).
    static std::string FormatTime(float seconds);

    void OnDestroy() override { countdownConnection_.Reset(); }

protected:
    engine::ui::Label* CounterLabel() const override { return timeText.Get(); }

private:
    engine::Connection countdownConnection_;
};

}  // namespace tandrel::ui
