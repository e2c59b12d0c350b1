// The view registry: every view registers under its type when it starts, and the rest of the
// game opens and finds views only through it, by type. It opens the loading view when it
// starts in the loading scene and tells every view when a level scene has loaded. Long-lived;
// it sits on the game canvas.
#pragma once

#include <map>

#include "data/enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/single_instance.h"
#include "engine/core/world.h"
#include "ui/views/base_view.h"

namespace tandrel::managers {

class UIManager : public engine::Behaviour, public engine::SingleInstance<UIManager> {
public:
    // Adds the view under its type; the first view of a type stays (a second one logs an
    // error and gets false).
    bool RegisterView(enums::ViewType viewType, ui::BaseView* view);
    // Opens the view of this type and returns it; none (with an error in the log) when no
    // view is registered for it.
    ui::BaseView* LoadView(enums::ViewType viewType);
    // The view of this type, open or closed, left as it is; none (logged) when missing.
    ui::BaseView* GetView(enums::ViewType viewType) const;
    // The same as the view's own class: none (logged) when missing or of another class.
    template <class T>
    T* GetView(enums::ViewType viewType) const {
        ui::BaseView* view = GetView(viewType);
        T* typed = dynamic_cast<T*>(view);
        if (view && !typed) LogWrongClass(viewType);
        return typed;
    }

    // Build index of the loading scene, the only scene where the registry opens a view itself.
    static constexpr int kLoadingSceneBuildIndex = 1;
    // Scenes from this build index on are levels.
    static constexpr int kFirstLevelBuildIndex = 2;

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    ui::BaseView* Find(enums::ViewType viewType) const;
    static void LogWrongClass(enums::ViewType viewType);
    void OnSceneLoaded(const engine::Scene& scene);

    std::map<enums::ViewType, engine::Ref<ui::BaseView>> viewMap;
    engine::Connection sceneLoadedConnection_;
};

}  // namespace tandrel::managers
