#include "managers/ui_manager.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "ui/views/base_view.h"

namespace tandrel::managers {

void UIManager::Awake() {
    // A later copy takes its whole object (a second game canvas) with it.
    RegisterLongLived(this);
}

void UIManager::Start() {
    if (Instance() != this) return;
    sceneLoadedConnection_ =
        engine::SceneManager::sceneLoaded().Connect([this](const engine::Scene& s) { OnSceneLoaded(s); });
    // Only the scene the registry starts in counts here; a later load of scene 1 opens nothing.
    if (engine::SceneManager::GetActiveScene().buildIndex == kLoadingSceneBuildIndex)
        LoadView(enums::ViewType::Loading);
}

bool UIManager::RegisterView(enums::ViewType viewType, ui::BaseView* view) {
    auto [it, added] = viewMap.try_emplace(viewType, view);
    if (!added) {
        engine::Log::Error("View '" + view->gameObject().name() + "' cannot register as " +
                           enums::ToString(viewType) + ": another view already holds that type");
    }
    return added;
}

ui::BaseView* UIManager::Find(enums::ViewType viewType) const {
    auto it = viewMap.find(viewType);
    ui::BaseView* view = it == viewMap.end() ? nullptr : it->second.Get();
    if (!view) engine::Log::Error("View not found: " + enums::ToString(viewType));
    return view;
}

ui::BaseView* UIManager::LoadView(enums::ViewType viewType) {
    ui::BaseView* view = Find(viewType);
    if (view) view->Open();
    return view;
}

ui::BaseView* UIManager::GetView(enums::ViewType viewType) const {
    return Find(viewType);
}

void UIManager::LogWrongClass(enums::ViewType viewType) {
    engine::Log::Error("View " + enums::ToString(viewType) + " is not of the class asked for");
}

void UIManager::OnSceneLoaded(const engine::Scene&) {
    // The active scene decides, not the one handed in.
    if (engine::SceneManager::GetActiveScene().buildIndex < kFirstLevelBuildIndex) return;
    // A copy: a view may open others from its handler.
    std::vector<engine::Ref<ui::BaseView>> views;
    views.reserve(viewMap.size());
    for (const auto& [type, view] : viewMap) views.push_back(view);
    for (const auto& view : views)
        if (ui::BaseView* v = view.Get()) v->OnSceneLoaded();
}

}  // namespace tandrel::managers
