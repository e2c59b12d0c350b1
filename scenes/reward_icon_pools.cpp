/*
 * Appends two pools to the pool manager for each kind of reward, one for the flying icon and one
 * for the emitter. The spawner class supplies both tags, and the caller adds only the sprite name.
 * Templates hold build functions, so an object gets its components when its template is built.
 */
#include "scenes/reward_icon_pools.h"

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "ui/elements/reward_image_spawner.h"

namespace scenes {

namespace {

// The build function keeps the sprite pointer, not a copy of the text, so the name must live as
// long as the template. The string literals passed below do.
std::shared_ptr<const engine::ObjectTemplate> IconTemplate(const char* sprite) {
    return std::make_shared<const engine::ObjectTemplate>(
        engine::ObjectTemplate{.name = sprite, .build = [sprite](engine::GameObject& root) {
                                   root.AddComponent<engine::ui::RectTransform>()->SetSizeDelta({110, 110});
                                   auto* image = root.AddComponent<engine::ui::Image>();
                                   image->SetSprite(engine::ui::Sprite{.name = sprite});
                                   // Icons fly over the interface, so they must not catch touches
                                   // meant for what lies beneath.
                                   image->SetRaycastTarget(false);
                               }});
}

template <class Spawner>
std::shared_ptr<const engine::ObjectTemplate> SpawnerTemplate() {
    return std::make_shared<const engine::ObjectTemplate>(
        engine::ObjectTemplate{.name = "RewardSpawner", .build = [](engine::GameObject& root) {
                                   root.AddComponent<engine::ui::RectTransform>();
                                   root.AddComponent<Spawner>();
                               }});
}

template <class Spawner>
void AddPair(tandrel::PoolManager& pools, const char* sprite) {
    pools.pools.push_back({Spawner::kIconTag, IconTemplate(sprite), 4, 0.0f});
    pools.pools.push_back({Spawner::kSpawnerTag, SpawnerTemplate<Spawner>(), 1, 0.0f});
}

}  // namespace

// Entries are appended without a check for duplicates: one call adds twelve, and a second call
// would add the same tags again.
void AddRewardIconPools(tandrel::PoolManager& pools) {
    AddPair<tandrel::CoinImageSpawner>(pools, "icon_coin");
    AddPair<tandrel::HeartImageSpawner>(pools, "icon_heart");
    AddPair<tandrel::VacuumImageSpawner>(pools, "icon_vacuum");
    AddPair<tandrel::HammerImageSpawner>(pools, "icon_hammer");
    AddPair<tandrel::TimeImageSpawner>(pools, "icon_clock");
    AddPair<tandrel::ShuffleImageSpawner>(pools, "icon_shuffle");
}

}  // namespace scenes
