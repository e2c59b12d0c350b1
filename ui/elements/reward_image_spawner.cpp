/*
 * Runs a burst of icons as a coroutine that takes objects from a pool, hands them to chained
 * tweens and finally gives the emitter back. Launch sets up the shared state and then starts
 * Create, which needs pool_ already set. SendIcon builds an icon's scatter, hold and flight, and
 * Return ends the life of icons and emitter alike. References are resolved again at each step,
 * because objects can vanish between frames.
 */
#include "ui/elements/reward_image_spawner.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas.h"
#include "managers/ui_manager.h"
#include "ui/views/base_view.h"

namespace tandrel {

void RewardImageSpawner::Launch(int32_t amount, engine::Transform* spawner, engine::Transform* targetPos) {
    pool_ = PoolManager::Instance();
    if (managers::UIManager* ui = managers::UIManager::Instance())
        if (tandrel::ui::BaseView* summary = ui->GetView(enums::ViewType::PurchaseCompleted))
            transform().SetParent(&summary->transform(), true);
    if (spawner) transform().SetPosition(spawner->position());
    // A reused emitter may still hold its connection from an earlier launch, so it connects only
    // when there is none.
    if (!sceneLoadedConnection_.Connected())
        sceneLoadedConnection_ = engine::SceneManager::sceneLoaded().Connect([this](const engine::Scene&) {
            // While the pool is still alive the emitter is left alone, and Create returns it as
            // usual.
            if (!pool_) engine::Destroy(&gameObject());
        });
    // A relaunch cancels the earlier routine; otherwise that one could return the emitter while
    // the new burst is still sending.
    engine::tasks::StopAllRoutines(this);
    engine::tasks::StartRoutine(this, Create(amount, targetPos));
}

engine::Vec2 RewardImageSpawner::ScatterExtent() const {
    engine::Vec2 canvasSize(static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height()));
    // The emitter's units are the canvas's, not the screen's pixels.
    if (const auto* canvas = GetComponentInParent<engine::ui::Canvas>(true)) {
        // A 1080 x 1920 screen at scale factor 2 is a 540 x 960 canvas, which gives extents of 54
        // and 24. A scale of zero is skipped to avoid dividing by it.
        const float scale = canvas->scaleFactor();
        if (scale > 0.0f) canvasSize /= scale;
    }
    return {0.1f * canvasSize.x, 0.025f * canvasSize.y};
}

engine::tasks::Task RewardImageSpawner::Create(int32_t amount, engine::Ref<engine::Transform> targetPos) {
    transform().SetLocalScale({1, 1, 1});
    while (amount > 0) {
        PoolManager* pool = pool_.Get();
        // Leaves the loop but not the routine: the emitter still waits below and is then handed to
        // Return.
        if (!pool) break;
        engine::GameObject* icon = pool->GetPoolObject(IconTag(), transform().position(), false, 1.0f);
        // A missing icon still uses up its turn and its interval, so the loop always ends.
        if (icon) SendIcon(*icon, targetPos);
        co_await engine::tasks::WaitSeconds(kIconInterval);
        amount = amount - 1;
    }
    // The icons are children of the emitter, so it must outlast them. The last one needs 0.25 +
    // 0.1 + 0.4 = 0.75 s, well inside this delay.
    co_await engine::tasks::WaitSeconds(kReturnDelay);
    Return(pool_, SpawnerTag(), &gameObject());
}

void RewardImageSpawner::SendIcon(engine::GameObject& icon, const engine::Ref<engine::Transform>& targetPos) {
    engine::Transform& t = icon.transform();
    t.SetParent(&transform(), true);
    t.SetPosition(transform().position());
    t.SetLocalScale({0, 0, 0});
    const engine::Vec2 extent = ScatterExtent();
    // Drawn one after the other, so every compiler draws the same scatter from a seed.
    const float scatterY = engine::Random::Range(-extent.y, extent.y);
    const float scatterX = engine::Random::Range(-extent.x, extent.x);
    const engine::Vec3 scatter(scatterX, scatterY, 0.0f);
    engine::tween::ScaleTo(t, 0.8f, kGrowSeconds);
    // The callbacks capture these copies and not the emitter itself, so the chain does not depend
    // on it to finish.
    engine::Ref<engine::GameObject> iconRef = &icon;
    engine::Ref<PoolManager> pool = pool_;
    const char* tag = IconTag();
    engine::tween::LocalMoveTo(t, scatter, kScatterSeconds)
        .OnComplete([iconRef, pool, tag, targetPos, scatter] {
            engine::GameObject* i = iconRef.Get();
            if (!i) return;
            // Held in place for a moment.
            engine::tween::LocalMoveTo(i->transform(), scatter, kHoldSeconds)
                .OnComplete([iconRef, pool, tag, targetPos] {
                    engine::GameObject* held = iconRef.Get();
                    if (!held) return;
                    const engine::Transform* target = targetPos.Get();
                    // To where the target is now, not where it was at the launch.
                    const engine::Vec3 end = target ? target->position() : held->transform().position();
                    engine::tween::MoveTo(held->transform(), end, kFlightSeconds)
                        .OnComplete([iconRef, pool, tag] { Return(pool, tag, iconRef.Get()); });
                });
        });
}

void RewardImageSpawner::Return(const engine::Ref<PoolManager>& pool, const char* tag,
                                engine::GameObject* obj) {
    if (!obj) return;
    if (PoolManager* p = pool.Get())
        p->ReleaseObject(tag, obj, false);
    else
        engine::Destroy(obj);
}

}  // namespace tandrel
