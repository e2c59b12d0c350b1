#include "ui/views/base_view.h"

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "managers/ui_manager.h"

namespace tandrel::ui {

bool BaseView::Register() {
    // A view of a canvas copy that is going away (its registry found another one) stays out.
    for (const engine::Transform* t = &transform(); t; t = t->parent())
        if (t->gameObject().IsDestroyRequested()) return false;
    managers::UIManager* registry = managers::UIManager::Instance();
    if (!registry) {
        engine::Log::Error("View '" + gameObject().name() + "' (" + enums::ToString(viewType) +
                           ") found no view registry; it cannot be opened");
        return false;
    }
    return registry->RegisterView(viewType, this);
}

void BaseView::Open() {
    if (isOpen) return;
    isOpen = true;
    engine::Trace::Emit("view_opened", {{"view", TraceName()}});
    if (engine::ui::Canvas* c = canvas.Get()) c->SetEnabled(true);
    // Refreshed first, so the animation always begins from the start state.
    Refresh();
    PlayShowAnimation();
}

void BaseView::Close() {
    if (isOpen) engine::Trace::Emit("view_closed", {{"view", TraceName()}});
    isOpen = false;
    if (engine::ui::Canvas* c = canvas.Get()) c->SetEnabled(false);
    // Not completed: the widgets stay where the animation left them until the next Refresh.
    if (showAnimationSequence.IsActive()) showAnimationSequence.Kill(false);
}

}  // namespace tandrel::ui
