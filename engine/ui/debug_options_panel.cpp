#include "engine/ui/debug_options_panel.h"

namespace engine::ui {

DebugOptionsPanel& DebugOptionsPanel::Current() {
    return World::Current().Service<DebugOptionsPanel>();
}

void DebugOptionsPanel::ClearPinnedOptions() {
    containers_.clear();
    changed.Invoke();
}

void DebugOptionsPanel::AddOptions(std::shared_ptr<DebugOptionsContainer> container) {
    if (!container) return;
    containers_.push_back(std::move(container));
    changed.Invoke();
}

std::vector<DebugOption> DebugOptionsPanel::AllOptions() const {
    std::vector<DebugOption> all;
    for (const auto& c : containers_) {
        std::vector<DebugOption> some = c->Options();
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

}  // namespace engine::ui
