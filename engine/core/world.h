// World: owns every object of the running game, runs the frame loop in its fixed order,
// and holds time, the scene table and the engine services (routines, tweens, physics...).
//
// One frame: time advances; input; physics (trigger and collision events); fixed-step
// ticks; Start for new components; Update; routines; tweens; LateUpdate; deferred
// destroys; end-of-frame routines; a requested scene load; render; preferences flush.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

// The points of the frame where services do their work, in frame order.
enum class FramePhase {
    Input,
    Physics,
    BeforeUpdate,  // after Start, before Update
    AfterUpdate,   // routines waiting on time, frames or conditions
    Tweens,
    AfterLateUpdate,
    EndOfFrame,  // after deferred destroys
    Render,
    Flush,  // preferences and other writes
};

// A per-world subsystem that takes part in the frame loop.
class WorldService {
public:
    virtual ~WorldService() = default;
    virtual void OnPhase(FramePhase) {}
    // Called before the old scene's objects are destroyed by a scene load.
    virtual void OnSceneUnloading() {}
    virtual void OnQuit() {}
};

struct Scene {
    int buildIndex = -1;
    std::string name;
    bool IsValid() const { return buildIndex >= 0; }
};

// One row of the build table: a scene name and the function that builds its objects.
struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

class World {
public:
    explicit World(std::unique_ptr<Clock> clock = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that game code sees (the most recently created of the live worlds).
    static World& Current();
    static bool HasCurrent();

    // Runs one frame with the delta read from the clock.
    void Step();
    // Advances the stepped clock by `dt` and runs one frame (tests and the headless runner).
    void StepBy(double dt);
    // Runs frames of `dt` until `seconds` of real time have passed.
    void RunFor(double seconds, double dt = 1.0 / 60.0);

    TimeState& GetTime() { return time_; }
    double RealNow() const { return clock_->Now() - clockStart_; }
    double LevelLoadTime() const { return levelLoadTime_; }
    SteppedClock* GetSteppedClock() { return stepped_; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    void Destroy(Object* target);
    // Destroys at once (inside the engine and in tests; game code uses Destroy).
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject* go);
    GameObject* Find(const std::string& name) const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    std::size_t ObjectCount() const { return objects_.size(); }

    // While a batch is open, Awake and OnEnable of new components wait for its end, so a
    // builder can set their fields first (as an editor would have).
    void BeginCreationBatch();
    void EndCreationBatch();

    // Scenes.
    void SetBuildTable(std::vector<SceneEntry> table);
    int SceneCountInBuildSettings() const { return static_cast<int>(buildTable_.size()); }
    const std::vector<SceneEntry>& BuildTable() const { return buildTable_; }
    // Requests a load at the end of the frame. An index outside the table logs an error.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    // Loads now (at start-up, outside a frame; during a frame it waits for the frame's end).
    void LoadSceneImmediate(int buildIndex);
    const Scene& ActiveScene() const { return activeScene_; }
    Event<Scene> sceneLoaded;

    // Quitting: every live component hears OnApplicationQuit, then services flush.
    void Quit();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    template <class T>
    T& Service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it != services_.end()) return static_cast<T&>(*it->second);
        auto svc = std::make_unique<T>(*this);
        T& ref = *svc;
        services_.emplace(std::type_index(typeid(T)), svc.get());
        serviceOrder_.push_back(std::move(svc));
        return ref;
    }
    template <class T>
    T* FindService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Internal: lifecycle bookkeeping used by GameObject and Component.
    void OnComponentAttached(Component* c);
    void RefreshComponent(Component* c);
    bool InFrame() const { return inFrame_; }

private:
    void RunPhase(FramePhase p);
    void RunStarts();
    void RunUpdates(int which);
    void ProcessDestroys();
    void PerformSceneLoad(int index);
    // Destroys whole trees now: every component disabled, then every one destroyed, then freed.
    void DestroyTrees(const std::vector<GameObject*>& roots);
    void DestroyComponentNow(Component* c);
    void DisableComponents(GameObject* go);
    void CollectTree(GameObject* go, std::vector<GameObject*>& order);
    void Unlist(Component* c);
    void Release(GameObject* go);
    void CompactObjects();
    void CompactUpdateList();

    std::unique_ptr<Clock> clock_;
    SteppedClock* stepped_ = nullptr;
    double clockStart_ = 0.0;
    double lastReal_ = 0.0;
    double levelLoadTime_ = 0.0;
    TimeState time_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // in creation order
    bool objectHoles_ = false;                          // released slots not yet closed up
    std::vector<Component*> updateList_;
    bool updateListHoles_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    int batchDepth_ = 0;
    std::vector<Ref<Component>> pendingAwake_;

    std::vector<SceneEntry> buildTable_;
    Scene activeScene_;
    int pendingScene_ = -1;
    int sceneHandleCounter_ = 0;
    int currentSceneHandle_ = 0;

    std::unordered_map<std::type_index, WorldService*> services_;
    std::vector<std::unique_ptr<WorldService>> serviceOrder_;

    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitDone_ = false;

    friend class GameObject;
    friend class Component;
};

// RAII creation batch on the current world.
class CreationBatch {
public:
    CreationBatch() { World::Current().BeginCreationBatch(); }
    ~CreationBatch() { World::Current().EndCreationBatch(); }
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;
};

// Static view of the current world's scene table, for game code.
class SceneManager {
public:
    static void LoadScene(int buildIndex) { World::Current().LoadScene(buildIndex); }
    static void LoadScene(const std::string& name) { World::Current().LoadScene(name); }
    static const Scene& GetActiveScene() { return World::Current().ActiveScene(); }
    static int sceneCountInBuildSettings() { return World::Current().SceneCountInBuildSettings(); }
    static Event<Scene>& sceneLoaded() { return World::Current().sceneLoaded; }
};

}  // namespace engine
