/*
 * Awake fills one queue per tag with inactive copies. Both GetPoolObject forms end in HandOut,
 * which takes from the front of the queue or instantiates when it is dry, while ReleaseObject puts
 * objects in at the back. Timed returns run as routines started on the manager. Each hand-out and
 * each release raises the object's stamp, and ReturnAfter compares stamps to see whether the
 * hand-out it was started for is still running.
 */
#include "managers/pool_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tasks/routine.h"

namespace tandrel {

void PoolManager::Awake() {
    // A second manager loses only its component; its containers and copies are still made.
    RegisterSceneLocal(this, true);
    poolDictionary.clear();
    for (const Pool& pool : pools) {
        // The container is created with the tag as its name, which is how HandOut finds it again
        // when the queue is dry.
        engine::GameObject* container = engine::CreateGameObject(pool.tag);
        std::deque<engine::Ref<engine::GameObject>> queue;
        // A pool without a template gets an empty queue, and HandOut refuses its tag.
        for (int32_t i = 0; i < pool.size && pool.poolTemplate; ++i) {
            engine::GameObject* copy = engine::Instantiate(*pool.poolTemplate, &container->transform());
            copy->SetActive(false);
            queue.emplace_back(copy);
        }
        poolDictionary.emplace(pool.tag, std::move(queue));
    }
}

engine::GameObject* PoolManager::GetPoolObject(const std::string& tag, const engine::Vec3& position,
                                               const engine::Quat& rotation, bool returnObject,
                                               float returnTime) {
    return HandOut(tag, position, &rotation, returnObject, returnTime);
}

engine::GameObject* PoolManager::GetPoolObject(const std::string& tag, const engine::Vec3& position,
                                               bool returnObject, float returnTime) {
    return HandOut(tag, position, nullptr, returnObject, returnTime);
}

engine::GameObject* PoolManager::HandOut(const std::string& tag, const engine::Vec3& position,
                                         const engine::Quat* rotation, bool returnObject, float returnTime) {
    auto poolIt = std::find_if(pools.begin(), pools.end(), [&](const Pool& p) { return p.tag == tag; });
    // The template is needed even while copies wait, because the default rotation is read from it.
    if (poolIt == pools.end() || !poolIt->poolTemplate) {
        engine::Log::Warning("Check out the tag of the object");
        return nullptr;
    }
    const Pool& pool = *poolIt;
    engine::GameObject* obj = nullptr;
    auto queueIt = poolDictionary.find(tag);
    if (queueIt != poolDictionary.end()) {
        auto& queue = queueIt->second;
        // An object destroyed while it waited is dropped, not handed out.
        while (!queue.empty() && !obj) {
            obj = queue.front().Get();
            queue.pop_front();
        }
    }
    if (obj) {
        obj->SetActive(true);
    } else {
        // Dry: a fresh copy under the container, not entered in any queue.
        engine::GameObject* container = engine::GameObject::Find(tag);
        // Such a copy enters the tag's queue with its first release, so the pool grows by one from
        // then on.
        obj = engine::Instantiate(*pool.poolTemplate, container ? &container->transform() : nullptr);
    }
    obj->transform().SetPosition(position);
    obj->transform().SetRotation(rotation ? *rotation : pool.poolTemplate->rotation);

    // A new entry starts at 0, so the first hand-out gets stamp 1 and its return waits with 1. An
    // early release makes it 2 and the next hand-out 3; the old return then finds 3 and leaves the
    // object alone.
    std::uint64_t stamp = ++handOutStamps_[obj->InstanceId()];
    if (pool.returnTime != 0.0f || returnObject) {
        // The pool's own value only switches the return on; the caller's time counts when it asks.
        double wait = returnObject ? returnTime : 1.0;
        engine::tasks::StartRoutine(this,
                                    ReturnAfter(tag, engine::Ref<engine::GameObject>(obj), wait, stamp));
    }
    return obj;
}

// The tag is taken by value because the coroutine outlives the caller's string, and the object as
// a Ref because it may be destroyed during the wait.
engine::tasks::Task PoolManager::ReturnAfter(std::string tag, engine::Ref<engine::GameObject> obj,
                                             double seconds, std::uint64_t handOut) {
    co_await engine::tasks::WaitRealSeconds(seconds);
    engine::GameObject* go = obj.Get();
    // Destroyed, or taken back (and perhaps handed out again) since: not ours to return.
    if (!go || handOutStamps_[go->InstanceId()] != handOut) co_return;
    ReleaseObject(tag, go, false);
}

void PoolManager::ReleaseObject(const std::string& tag, engine::GameObject* obj, bool isActive) {
    if (!obj) return;
    // Raising the stamp here ends the hand-out, so a timed return still waiting for it does
    // nothing.
    ++handOutStamps_[obj->InstanceId()];
    poolDictionary[tag].emplace_back(obj);
    obj->SetActive(isActive);
}

void PoolManager::StartReleaseObjectInTime(const std::string& tag, engine::GameObject* obj, float releaseTime,
                                           bool isActive) {
    engine::tasks::StartRoutine(
        this, ReleaseAfter(tag, engine::Ref<engine::GameObject>(obj), releaseTime, isActive));
}

engine::tasks::Task PoolManager::ReleaseAfter(std::string tag, engine::Ref<engine::GameObject> obj,
                                              double seconds, bool isActive) {
    co_await engine::tasks::WaitSeconds(seconds);
    if (engine::GameObject* go = obj.Get()) ReleaseObject(tag, go, isActive);
}

}  // namespace tandrel
