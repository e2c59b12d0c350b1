// The base of every screen and pop-up: a view owns one canvas, shows itself by enabling it and
// hides itself by disabling it, and registers under its view type with the view registry when
// it starts. Everything else opens and finds views through the registry, by type.
#pragma once

#include <string>

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas.h"

namespace tandrel::ui {

class BaseView : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::ui::Canvas> canvas;
    enums::ViewType viewType = enums::ViewType::Loading;
    bool isOpen = false;

    bool IsOpen() const { return isOpen; }
    // The name its openings and closings are traced under: its view type's.
    virtual std::string TraceName() const { return enums::ToString(viewType); }

    // Called by the registry after every level scene load, on open and closed views alike.
    virtual void OnSceneLoaded() {}
    // Shows the view, refreshed, and plays its show animation; an open view is left alone.
    virtual void Open();
    // Hides the view and stops its show animation where it stands; also when already closed.
    virtual void Close();

    bool WantsUpdates() const override { return false; }

protected:
    // The view's start-up: registers with the registry. A view that adds steps of its own
    // overrides Start and runs them only when Register() succeeded.
    void Start() override { Register(); }
    // True when the view is now the registry's view for its type.
    bool Register();

    // Puts the widgets into their start state and fills in current data.
    virtual void Refresh() = 0;
    // Builds and starts the show animation (stored in showAnimationSequence when it is a sequence).
    virtual void PlayShowAnimation() = 0;

    engine::tween::Sequence showAnimationSequence;
};

}  // namespace tandrel::ui
