/*
 * Drives objects and components from creation to release, once per frame through Step.
 * RefreshComponent moves a component between enabled and disabled, filling the start queue and
 * update list that RunStarts and RunUpdates consume. Destroy requests wait in a queue until
 * ProcessDestroys, and DestroyTrees runs the callbacks before memory is freed. Since callbacks may
 * create or destroy objects at almost any point, the queues hold Refs that are checked again
 * before use, and removals leave holes that are closed later.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/log.h"

namespace engine {

namespace {
// Live worlds in creation order; the last one is current (worlds may end in any order).
std::vector<World*>& LiveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

World& World::Current() {
    ENGINE_ASSERT(!LiveWorlds().empty(), "no world exists");
    return *LiveWorlds().back();
}
bool World::HasCurrent() {
    return !LiveWorlds().empty();
}

World::World(std::unique_ptr<Clock> clock) {
    if (!clock) clock = std::make_unique<SteppedClock>();
    clock_ = std::move(clock);
    // Null when the clock is of another kind, in which case StepBy asserts.
    stepped_ = dynamic_cast<SteppedClock*>(clock_.get());
    // RealNow subtracts this, so a world's real time begins near zero whatever the clock reads.
    clockStart_ = clock_->Now();
    lastReal_ = 0.0;
    LiveWorlds().push_back(this);
    // Handles count up from 1, which leaves -1 free to mark objects that survive scene loads.
    currentSceneHandle_ = ++sceneHandleCounter_;
}

World::~World() {
    // Tear everything down with the usual callbacks, so handles and connections end cleanly.
    inFrame_ = false;
    // Callbacks may make new objects while the old ones go: repeat a few times.
    for (int guard = 0; guard < 8 && !objects_.empty(); ++guard) {
        std::vector<GameObject*> roots;
        for (auto& o : objects_)
            if (!o->transform().parent()) roots.push_back(o.get());
        DestroyTrees(roots);
        destroyQueue_.clear();
    }
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();
    services_.clear();
    // The world leaves the list last, so callbacks run by the teardown above can still reach it
    // through Current() if it is the newest.
    auto& worlds = LiveWorlds();
    worlds.erase(std::find(worlds.begin(), worlds.end(), this));
}

// ---------------------------------------------------------------------------------------
// Frame loop

void World::Step() {
    double now = RealNow();
    double realDt = now - lastReal_;
    lastReal_ = now;
    if (realDt < 0) realDt = 0;
    // Time beyond the cap is dropped, not caught up later: with a cap of 0.1, a 2 second stall
    // advances the game by 0.1, because lastReal_ has already moved on.
    if (realDt > time_.maximumDeltaTime) realDt = time_.maximumDeltaTime;

    // Accumulate in double so long runs do not drift.
    time_.unscaledDeltaTime = static_cast<float>(realDt);
    time_.deltaTime = static_cast<float>(realDt * time_.timeScale);
    time_.time += realDt * time_.timeScale;
    time_.unscaledTime += realDt;
    ++time_.frameCount;

    inFrame_ = true;
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Physics);
    // Catches up in whole ticks: from 0 with a step of 0.02 and time at 0.05, ticks run at 0.02
    // and 0.04, and the remaining 0.01 carries over. The tolerance keeps rounding from delaying a
    // tick that falls exactly on the current time. With timeScale 0 time stands still and no new
    // ticks come due.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
        time_.fixedTime += time_.fixedDeltaTime;
        RunUpdates(0);
    }
    // Must precede the Update pass, since RunUpdates skips components that have not started. The
    // fixed ticks above therefore miss components first started in this frame.
    RunStarts();
    RunPhase(FramePhase::BeforeUpdate);
    RunUpdates(1);
    RunPhase(FramePhase::AfterUpdate);
    RunPhase(FramePhase::Tweens);
    RunUpdates(2);
    RunPhase(FramePhase::AfterLateUpdate);
    ProcessDestroys();
    RunPhase(FramePhase::EndOfFrame);
    // A second pass removes what the EndOfFrame services destroyed, before a scene load or
    // rendering.
    ProcessDestroys();
    if (pendingScene_ >= 0) {
        int index = pendingScene_;
        // Cleared before the load, so a LoadScene call made while the new scene is being built
        // survives as a request for the next frame.
        pendingScene_ = -1;
        PerformSceneLoad(index);
    }
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::Flush);
    inFrame_ = false;
}

void World::StepBy(double dt) {
    ENGINE_ASSERT(stepped_, "StepBy needs a stepped clock");
    stepped_->Advance(dt);
    Step();
}

void World::RunFor(double seconds, double dt) {
    // Rounds to the nearest whole number of frames: 0.045 seconds at 0.02 gives 2. A quit request
    // ends the run between frames.
    int frames = static_cast<int>(seconds / dt + 0.5);
    for (int i = 0; i < frames && !quitRequested_; ++i) StepBy(dt);
}

void World::RunPhase(FramePhase p) {
    // Index loop: a service may create another service while running.
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnPhase(p);
}

void World::RunStarts() {
    // Start may enable further components, which queue up again; looping starts them in the same
    // frame.
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto& r : queue) {
            Component* c = r.Get();
            // A component that is inactive now is dropped from the queue, not lost:
            // RefreshComponent queues it again on its next enable because started_ is still false.
            // The started_ test also absorbs duplicate entries.
            if (!c || c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void World::RunUpdates(int which) {
    // The count is fixed up front, so components enabled during the pass wait for a later one.
    // Unlist only nulls slots, which keeps the indexes valid until the compaction after the loop.
    std::size_t n = updateList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updateList_[i];
        if (!c || !c->started_) continue;
        switch (which) {
            case 0:
                c->FixedUpdate();
                break;
            case 1:
                c->Update();
                break;
            default:
                c->LateUpdate();
                break;
        }
    }
    if (updateListHoles_) CompactUpdateList();
}

void World::CompactUpdateList() {
    std::size_t w = 0;
    for (std::size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (!c) continue;
        // Unlist finds a component by its slot, so the slot must follow the move: in [A, null, B],
        // B goes from 2 to 1.
        c->updateSlot_ = static_cast<int>(w);
        updateList_[w++] = c;
    }
    updateList_.resize(w);
    updateListHoles_ = false;
}

// ---------------------------------------------------------------------------------------
// Objects and lifecycle

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = go.get();
    raw->scene_ = currentSceneHandle_;
    raw->slot_ = objects_.size();
    objects_.push_back(std::move(go));
    // Without keepWorld the new object keeps its default local values and so sits at the parent's
    // origin. SetParent also replaces the scene handle set above with the parent's.
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

void World::OnComponentAttached(Component* c) {
    if (batchDepth_ > 0) {
        // This flag makes RefreshComponent ignore the component until the batch ends, even if its
        // object is activated meanwhile.
        c->inBatch_ = true;
        pendingAwake_.emplace_back(c);
        return;
    }
    RefreshComponent(c);
}

void World::RefreshComponent(Component* c) {
    if (c->destroyed_ || c->inBatch_ || !c->IsToggleable()) return;
    GameObject& go = *c->gameObject_;
    // Awake depends on the object being active, not on the component being enabled, and runs once.
    if (go.activeInHierarchy() && !c->awoken_) {
        c->awoken_ = true;
        c->Awake();
        if (c->destroyed_) return;
    }
    // Evaluated after Awake, which may have disabled the component or requested its destruction.
    // Comparing the result with enableCalled_ pairs OnEnable with OnDisable and makes repeated
    // calls harmless.
    bool should = c->enabled_ && go.activeInHierarchy() && c->awoken_ && !c->destroyed_ &&
                  !go.IsDestroyRequested() && !c->IsDestroyRequested();
    if (should && !c->enableCalled_) {
        // The flag, list slot and start entry are in place before OnEnable, so a component that
        // disables itself there is unlisted properly.
        c->enableCalled_ = true;
        if (c->WantsUpdates()) {
            c->updateSlot_ = static_cast<int>(updateList_.size());
            updateList_.push_back(c);
        }
        if (!c->started_) startQueue_.emplace_back(c);
        c->OnEnable();
    } else if (!should && c->enableCalled_) {
        c->enableCalled_ = false;
        Unlist(c);
        c->OnDisable();
    }
}

void World::BeginCreationBatch() {
    ++batchDepth_;
}

void World::EndCreationBatch() {
    ENGINE_ASSERT(batchDepth_ > 0, "EndCreationBatch without BeginCreationBatch");
    // Nested batches wait for the outermost one to close.
    if (--batchDepth_ > 0) return;
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    // The flags are cleared for the whole batch before any Awake runs; otherwise an Awake that
    // activates another component of the batch would have no effect on it.
    for (auto& r : pending)
        if (Component* c = r.Get()) c->inBatch_ = false;
    for (auto& r : pending)
        if (Component* c = r.Get()) RefreshComponent(c);
}

void World::Destroy(Object* target) {
    // Repeated requests for one target are ignored, so it is queued once. Its OnDisable and
    // OnDestroy wait for ProcessDestroys.
    if (!target || target->destroyRequested_) return;
    if (auto* c = dynamic_cast<Component*>(target); c && !c->IsToggleable()) {
        Log::Error("Destroy: a Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    target->destroyRequested_ = true;
    destroyQueue_.emplace_back(target);
}

void World::DestroyImmediate(Object* target) {
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        DestroyTrees({go});
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(c);
    }
}

void World::ProcessDestroys() {
    // Callbacks may request more destroys; those are handled here too, not a frame later. A target
    // already freed along with an earlier tree reads as null and is skipped.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : queue) {
            Object* o = r.Get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyTrees({go});
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
    }
}

void World::CollectTree(GameObject* go, std::vector<GameObject*>& order) {
    // Parents come before children; DestroyTrees walks the list backwards to free them, so A with
    // children B and C goes C, B, A.
    order.push_back(go);
    for (auto* c : go->transform().children_) CollectTree(&c->gameObject(), order);
}

void World::DisableComponents(GameObject* go) {
    // Indexed with the size read anew, because OnDisable may add components to this object.
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (!c->enableCalled_) continue;
        c->enableCalled_ = false;
        Unlist(c);
        c->OnDisable();
    }
}

void World::Unlist(Component* c) {
    if (c->updateSlot_ < 0) return;
    updateList_[static_cast<std::size_t>(c->updateSlot_)] = nullptr;
    c->updateSlot_ = -1;
    updateListHoles_ = true;
}

void World::DestroyTrees(const std::vector<GameObject*>& roots) {
    // Refs, because a callback may free one of the roots before its turn.
    std::vector<Ref<GameObject>> rootRefs(roots.begin(), roots.end());
    std::unordered_set<const GameObject*> seen;
    // Every object of every tree is disabled before any is destroyed, so a destroy callback
    // still finds the others in place. Objects made under the trees meanwhile get the same.
    for (int round = 0; round < 8; ++round) {
        std::vector<GameObject*> order;
        for (auto& r : rootRefs)
            if (GameObject* go = r.Get()) CollectTree(go, order);
        std::vector<Ref<GameObject>> fresh;
        for (auto* go : order)
            if (seen.insert(go).second) fresh.emplace_back(go);
        if (fresh.empty()) break;
        // Marking comes first, so RefreshComponent will not enable these components again while
        // the callbacks run.
        for (auto& r : fresh) r->destroyRequested_ = true;
        for (auto& r : fresh)
            if (GameObject* go = r.Get()) DisableComponents(go);
        for (auto& r : fresh) {
            GameObject* go = r.Get();
            if (!go) continue;
            for (std::size_t i = 0; i < go->components_.size(); ++i) {
                Component* c = go->components_[i].get();
                if (c->destroyed_) continue;
                c->destroyed_ = true;
                // A component that never woke gets no OnDestroy.
                if (c->awoken_) c->OnDestroy();
            }
        }
    }
    // The trees are collected again because the callbacks may have changed them.
    std::vector<GameObject*> order;
    for (auto& r : rootRefs) {
        GameObject* root = r.Get();
        if (!root) continue;
        // Unlinked before release, or a surviving parent would keep a dangling child pointer.
        if (Transform* p = root->transform().parent()) p->DetachChild(&root->transform());
        root->transform().parent_ = nullptr;
        CollectTree(root, order);
    }
    // Children before their parents.
    for (auto it = order.rbegin(); it != order.rend(); ++it) Release(*it);
    CompactObjects();
}

void World::Release(GameObject* go) {
    // Catches components still in the update list, which would otherwise point to freed memory.
    for (auto& c : go->components_) Unlist(c.get());
    std::size_t slot = go->slot_;
    ENGINE_ASSERT(slot < objects_.size() && objects_[slot].get() == go, "object list out of sync");
    // Leave a hole: the list keeps creation order (Find returns the first made), and is
    // closed up once the whole destroy is done.
    objects_[slot].reset();
    objectHoles_ = true;
}

void World::CompactObjects() {
    if (!objectHoles_) return;
    std::size_t w = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]) continue;
        if (w != i) objects_[w] = std::move(objects_[i]);
        // Release looks objects up by slot_, so it must match the new index: in [A, null, B], B
        // moves from 2 to 1.
        objects_[w]->slot_ = w;
        ++w;
    }
    objects_.resize(w);
    objectHoles_ = false;
}

void World::DestroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        Unlist(c);
        c->OnDisable();
    }
    c->destroyed_ = true;
    if (c->awoken_) c->OnDestroy();
    auto& list = c->gameObject_->components_;
    // Searched after the callbacks, which may have changed the list. The erase frees the
    // component, so c must not be used afterwards.
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + go->name());
        return;
    }
    std::vector<GameObject*> order;
    CollectTree(go, order);
    // The whole tree is marked, so a child detached later keeps the mark and survives as a root of
    // its own.
    for (auto* o : order) o->scene_ = -1;
}

GameObject* World::Find(const std::string& name) const {
    // In creation order, so of two objects with one name the older is found.
    for (auto& o : objects_)
        if (o && o->activeInHierarchy() && !o->IsDestroyRequested() && o->name() == name) return o.get();
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Scenes

void World::SetBuildTable(std::vector<SceneEntry> table) {
    buildTable_ = std::move(table);
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildSettings()) {
        Log::Error("LoadScene: build index " + std::to_string(buildIndex) +
                   " is outside the build table (0.." + std::to_string(SceneCountInBuildSettings() - 1) +
                   "); nothing is loaded");
        return;
    }
    // There is one pending slot, so the last valid request in a frame wins.
    pendingScene_ = buildIndex;
}

void World::LoadScene(const std::string& name) {
    for (std::size_t i = 0; i < buildTable_.size(); ++i) {
        if (buildTable_[i].name == name) {
            LoadScene(static_cast<int>(i));
            return;
        }
    }
    Log::Error("LoadScene: no scene named '" + name + "' in the build table; nothing is loaded");
}

void World::LoadSceneImmediate(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildSettings()) {
        LoadScene(buildIndex);  // logs
        return;
    }
    // Tearing the scene down in the middle of a frame would pull objects out from under the
    // calls still running: wait for the end of the frame instead.
    if (inFrame_) {
        Log::Warning("LoadSceneImmediate during a frame: deferred to the end of the frame (use LoadScene)");
        LoadScene(buildIndex);
        return;
    }
    PerformSceneLoad(buildIndex);
}

void World::PerformSceneLoad(int index) {
    // Services are told while the old objects still exist.
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnSceneUnloading();
    // The whole old scene goes at once; objects its callbacks make on the way go with it.
    for (int guard = 0; guard < 8; ++guard) {
        std::vector<GameObject*> roots;
        for (auto& o : objects_)
            if (!o->transform().parent() && o->scene_ != -1) roots.push_back(o.get());
        if (roots.empty()) break;
        DestroyTrees(roots);
    }
    // Handles requests still queued for objects outside the old scene; those for objects just
    // freed read as null.
    ProcessDestroys();

    // Changed after the teardown, so objects made by the old scene's callbacks carry the old
    // handle and only the new scene's get this one.
    currentSceneHandle_ = ++sceneHandleCounter_;
    activeScene_ = Scene{index, buildTable_[static_cast<std::size_t>(index)].name};
    levelLoadTime_ = time_.time;
    // The batch delays Awake and OnEnable until the scene is fully built, so they can find objects
    // created later in the build. sceneLoaded fires after them, but before Start, which waits for
    // the next frame.
    BeginCreationBatch();
    if (buildTable_[static_cast<std::size_t>(index)].build)
        buildTable_[static_cast<std::size_t>(index)].build();
    EndCreationBatch();
    sceneLoaded.Invoke(activeScene_);
}

void World::Quit() {
    if (quitDone_) return;
    quitDone_ = true;
    // Collected first, because OnApplicationQuit may create or destroy objects while the calls
    // run.
    std::vector<Ref<Component>> all;
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->awoken_ && !c->destroyed_) all.emplace_back(c.get());
    for (auto& r : all)
        if (Component* c = r.Get()) c->OnApplicationQuit();
    for (std::size_t i = 0; i < serviceOrder_.size(); ++i) serviceOrder_[i]->OnQuit();
}

}  // namespace engine
