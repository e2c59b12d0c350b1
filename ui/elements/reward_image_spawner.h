// Emitters that make reward icons (coins, the four boosters, lives) fly from a spot of the
// purchase summary to the display they feed. An emitter is a pooled object, and so is each
// icon: the emitter returns every icon and then itself to the level's pool. Once moved onto
// the game canvas they would outlive that pool, so when another scene loads the emitter goes,
// with its icons, rather than return them to a pool that is gone.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tasks/routine.h"
#include "managers/pool_manager.h"

namespace tandrel {

class RewardImageSpawner : public engine::Behaviour {
public:
    // Pool tags of the icons and of the emitters of this kind.
    virtual const char* IconTag() const = 0;
    virtual const char* SpawnerTag() const = 0;

    // Icon timings, in seconds.
    static constexpr float kGrowSeconds = 0.1f;
    static constexpr float kScatterSeconds = 0.25f;
    static constexpr float kHoldSeconds = 0.1f;
    static constexpr float kFlightSeconds = 0.4f;
    static constexpr double kIconInterval = 0.1;
    static constexpr double kReturnDelay = 3.0;

    bool WantsUpdates() const override { return false; }

protected:
    // Moves the emitter onto the purchase summary at `spawner`'s place and sends `amount`
    // icons to `targetPos`. The caller does not wait.
    void Launch(int32_t amount, engine::Transform* spawner, engine::Transform* targetPos);

private:
    engine::tasks::Task Create(int32_t amount, engine::Ref<engine::Transform> targetPos);
    void SendIcon(engine::GameObject& icon, const engine::Ref<engine::Transform>& targetPos);
    // Back to its pool, or destroyed when the pool has gone.
    static void Return(const engine::Ref<PoolManager>& pool, const char* tag, engine::GameObject* obj);
    // Half the scatter area in the emitter's own units: a tenth of the canvas's width and a
    // fortieth of its height.
    engine::Vec2 ScatterExtent() const;

    engine::Ref<PoolManager> pool_;
    engine::Connection sceneLoadedConnection_;
};

class CoinImageSpawner : public RewardImageSpawner {
public:
    static constexpr const char* kIconTag = "coinImage";
    static constexpr const char* kSpawnerTag = "coinParticleOnStoreSpawner";
    const char* IconTag() const override { return kIconTag; }
    const char* SpawnerTag() const override { return kSpawnerTag; }
    void StartCreateCoins(int32_t amount, engine::Transform* spawner, engine::Transform* targetPos) {
        Launch(amount, spawner, targetPos);
    }
};

class HammerImageSpawner : public RewardImageSpawner {
public:
    static constexpr const char* kIconTag = "hammerImage";
    static constexpr const char* kSpawnerTag = "hammerParticleOnStoreSpawner";
    const char* IconTag() const override { return kIconTag; }
    const char* SpawnerTag() const override { return kSpawnerTag; }
    void StartCreateHammers(int32_t amount, engine::Transform* spawner, engine::Transform* targetPos) {
        Launch(amount, spawner, targetPos);
    }
};

class HeartImageSpawner : public RewardImageSpawner {
public:
    static constexpr const char* kIconTag = "heartImage";
    static constexpr const char* kSpawnerTag = "heartParticleOnStoreSpawner";
    const char* IconTag() const override { return kIconTag; }
    const char* SpawnerTag() const override { return kSpawnerTag; }
    void StartCreateHearts(int32_t amount, engine::Transform* spawner, engine::Transform* targetPos) {
        Launch(amount, spawner, targetPos);
    }
};

class ShuffleImageSpawner : public RewardImageSpawner {
public:
    static constexpr const char* kIconTag = "shuffleImage";
    static constexpr const char* kSpawnerTag = "shuffleParticleOnStoreSpawner";
    const char* IconTag() const override { return kIconTag; }
    const char* SpawnerTag() const override { return kSpawnerTag; }
    void StartCreateShuffles(int32_t amount, engine::Transform* spawner, engine::Transform* targetPos) {
        Launch(amount, spawner, targetPos);
    }
};

class TimeImageSpawner : public RewardImageSpawner {
public:
    static constexpr const char* kIconTag = "timeImage";
    static constexpr const char* kSpawnerTag = "timeParticleOnStoreSpawner";
    const char* IconTag() const override { return kIconTag; }
    const char* SpawnerTag() const override { return kSpawnerTag; }
    void StartCreateTimes(int32_t amount, engine::Transform* spawner, engine::Transform* targetPos) {
        Launch(amount, spawner, targetPos);
    }
};

class VacuumImageSpawner : public RewardImageSpawner {
public:
    static constexpr const char* kIconTag = "vacuumImage";
    static constexpr const char* kSpawnerTag = "vacuumParticleOnStoreSpawner";
    const char* IconTag() const override { return kIconTag; }
    const char* SpawnerTag() const override { return kSpawnerTag; }
    void StartCreateVacuums(int32_t amount, engine::Transform* spawner, engine::Transform* targetPos) {
        Launch(amount, spawner, targetPos);
    }
};

}  // namespace tandrel
