// The lives: the heart count (or "∞" while endless lives run) and, once a second, the time to
// the next heart, the endless time left, or "MAX". It sits on the persistent canvas and follows
// the date keeper of whichever scene is loaded.
#pragma once

#include <string>

#include "economy/currency_data.h"
#include "economy/time_span.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/tasks/routine.h"
#include "engine/ui/label.h"
#include "ui/elements/ui_button.h"

namespace tandrel::ui {

class HeartHolder : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Label> amountText;
    engine::Ref<engine::ui::Label> dateText;
    // May be absent.
    engine::Ref<UIButton> plusButton;
    // Keeps the amount label as it is.
    bool isAmountTextLocked = false;
    engine::tasks::WaitSeconds updateTextWaitTime{0.9};
    engine::tasks::WaitSeconds updateTextWaitTimeMiliSecond{0.1};

    // The amount label.
    void Refresh();
    void OnCurrencyChanged(const economy::CurrencyData& data);
    // Both labels, now.
    void UpdateDateTextSuddenly();
    void OnPlusButtonClicked();
    // "D:HH" from a day on, "H:MM" from an hour on, else "M:SS"; a negative span shows as zero.
    static std::string FormatSpan(economy::TimeSpan span);

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::tasks::Task UpdateDateText();
    // Listens to the loaded scene's date keeper from now on (and no longer to the last one).
    void JoinDateMaster();

    engine::Connection currencyConnection_;
    engine::Connection dateConnection_;
    engine::Connection sceneConnection_;
    engine::Connection plusConnection_;
};

}  // namespace tandrel::ui
