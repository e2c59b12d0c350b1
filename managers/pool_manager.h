// Ready-made, inactive copies of often-spawned objects (passenger groups, flying icons,
// particle effects), kept per text tag and handed out instead of being created each time.
// A pool that runs dry makes a fresh copy under its container; a pool authored with a
// return time takes what it hands out back by itself, one second of real time later.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_template.h"
#include "engine/core/single_instance.h"
#include "engine/math/math.h"
#include "engine/tasks/task.h"

namespace tandrel {

struct Pool {
    std::string tag;
    std::shared_ptr<const engine::ObjectTemplate> poolTemplate;
    int32_t size = 0;
    // Any value other than 0 switches the automatic return on.
    float returnTime = 0.0f;
};

class PoolManager : public engine::Behaviour, public engine::SingleInstance<PoolManager> {
public:
    // Authored.
    std::vector<Pool> pools;
    // Inactive objects per tag, the next one to hand out first.
    std::unordered_map<std::string, std::deque<engine::Ref<engine::GameObject>>> poolDictionary;

    // An object of the tag at `position`, turned to `rotation`; none for an unknown tag.
    engine::GameObject* GetPoolObject(const std::string& tag, const engine::Vec3& position,
                                      const engine::Quat& rotation, bool returnObject, float returnTime);
    // The same, turned like the pool's template.
    engine::GameObject* GetPoolObject(const std::string& tag, const engine::Vec3& position, bool returnObject,
                                      float returnTime);
    // Queues `obj` at the back of the tag's queue and sets its active state (no checks).
    void ReleaseObject(const std::string& tag, engine::GameObject* obj, bool isActive);
    // ReleaseObject after `releaseTime` seconds of game time.
    void StartReleaseObjectInTime(const std::string& tag, engine::GameObject* obj, float releaseTime,
                                  bool isActive);

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::GameObject* HandOut(const std::string& tag, const engine::Vec3& position,
                                const engine::Quat* rotation, bool returnObject, float returnTime);
    engine::tasks::Task ReturnAfter(std::string tag, engine::Ref<engine::GameObject> obj, double seconds,
                                    std::uint64_t handOut);
    engine::tasks::Task ReleaseAfter(std::string tag, engine::Ref<engine::GameObject> obj, double seconds,
                                     bool isActive);

    // Counts the hand-outs and releases of each object (by instance id), so a timed return
    // knows whether the object is still in the hand-out it was scheduled for.
    std::unordered_map<std::uint64_t, std::uint64_t> handOutStamps_;
};

}  // namespace tandrel
