/*
 * Carries a passenger group from its queue to a seat. TryToMoveToBus reserves the seat and starts
 * a walking tween, its completion starts SitDown, and the end of the jump there reports back to
 * the bus. Group and bus are held by checked references across the tweens, as either may be gone
 * by the time one completes.
 */
#include "game/human_group.h"

#include "engine/core/trace.h"
#include "engine/tween/shortcuts.h"
#include "game/bus.h"
#include "game/grid_manager.h"
#include "managers/sound_manager.h"

namespace tandrel {

namespace tw = engine::tween;
using engine::Vec3;

void HumanGroup::SetHumanColor(enums::ColorEnum color) {
    humanColor = color;
    // The colour's value is the index of its tile, so the tile with that index is shown and the
    // others are hidden.
    for (std::size_t i = 0; i < queueTiles.size(); ++i)
        if (auto* tile = queueTiles[i].Get()) tile->SetActive(i == static_cast<std::size_t>(color));
    if (!materialDataSO) return;
    auto material = materialDataSO->GetMaterial(color);
    for (const auto& ref : humanRenderers)
        if (auto* r = ref.Get()) r->SetSharedMaterial(material);
}

void HumanGroup::RunAnimation() {
    for (const auto& ref : humanAnimators)
        if (auto* a = ref.Get()) {
            a->SetBool("isIdle", false);
            a->SetBool("isRun", true);
        }
}

void HumanGroup::SitAnimation() {
    for (const auto& ref : humanAnimators)
        if (auto* a = ref.Get()) a->SetBool("isSit", true);
}

void HumanGroup::IdleAnimation() {
    for (const auto& ref : humanAnimators)
        if (auto* a = ref.Get()) {
            a->SetBool("isRun", false);
            a->SetBool("isSit", false);
            a->SetBool("isIdle", true);
        }
}

bool HumanGroup::TryToMoveToBus() {
    game::GridManager* grid = game::GridManager::Instance();
    if (!grid) return false;
    game::Bus* chosen = nullptr;
    for (const auto& ref : grid->busesInMatchArea) {
        game::Bus* bus = ref.Get();
        // A bus still driving in or with no free seat is passed over. The first match is the one
        // with the fewest free seats because GridManager::MoveHumanGroupsToBuses sorts this list
        // beforehand.
        if (!bus || bus->isMovingToMatchArea || bus->humanGroupTargetPositions.empty()) continue;
        if (bus->ColorEnum() != humanColor) continue;
        chosen = bus;
        break;
    }
    if (!chosen) return false;

    engine::GameObject* seat = chosen->humanGroupTargetPositions.front().Get();
    // The seat counts as taken from this moment.
    chosen->humanGroupTargetPositions.erase(chosen->humanGroupTargetPositions.begin());
    if (seat) transform().SetParent(&seat->transform(), true);
    for (const auto& ref : queueTiles)
        if (auto* tile = ref.Get()) tile->SetActive(false);
    // Registered before the walk begins, so the bus counts as still coming in the board's fail
    // check while the group is on its way.
    chosen->AddMovingHumanGroup(&gameObject());
    engine::Trace::Emit("group_sent",
                        {{"group", gameObject().name()},
                         {"color", static_cast<int>(humanColor)},
                         {"bus", chosen->gameObject().name()},
                         {"seatsLeft", static_cast<int>(chosen->humanGroupTargetPositions.size())}});

    RunAnimation();
    // If the seat object is gone, the bus's own position stands in for it; the seat entry is used
    // up all the same.
    Vec3 seatPosition = seat ? seat->transform().position() : chosen->transform().position();
    Vec3 target(seatPosition.x, 0.1f, chosen->transform().position().z + 1.5f);
    for (const auto& ref : humans)
        if (auto* h = ref.Get()) tw::LookAtTween(h->transform(), target, 0.15f);
    // 15 units per second plus a fixed 0.1 s, so a walk of 7.5 units takes 0.6 s and even a zero
    // distance gets a short tween.
    float duration = glm::distance(transform().position(), target) / 15.0f + 0.1f;
    engine::Ref<HumanGroup> self(this);
    engine::Ref<engine::GameObject> busObject(&chosen->gameObject());
    tw::MoveTo(transform(), target, duration).SetEase(tw::Ease::Linear).OnComplete([self, busObject] {
        if (HumanGroup* group = self.Get()) group->SitDown(busObject);
    });
    return true;
}

void HumanGroup::SitDown(engine::Ref<engine::GameObject> busObject) {
    SitAnimation();
    for (const auto& ref : humans)
        if (auto* h = ref.Get()) tw::RotateTo(h->transform(), Vec3(0.0f), 0.3f);
    tw::ScaleTo(transform(), Vec3(1.0f), 0.3f);
    engine::Ref<HumanGroup> self(this);
    // The jump is in local space. The group was made a child of the seat when it set off, so it
    // lands 0.2 below the seat's origin.
    tw::LocalJumpTo(transform(), Vec3(0.0f, -0.2f, 0.0f), 1.0f, 1, 0.3f).OnComplete([self, busObject] {
        HumanGroup* group = self.Get();
        if (auto* sound = managers::SoundManager::Instance())
            sound->PlaySound(managers::SoundType::StickmanSitGlissando, 1.0f);
        game::Bus* bus = busObject ? busObject->GetComponent<game::Bus>() : nullptr;
        // The sound above needs neither object, but the report to the bus needs both.
        if (!group || !bus) return;
        engine::Trace::Emit("group_seated",
                            {{"group", group->gameObject().name()}, {"bus", bus->gameObject().name()}});
        bus->PunchScale();
        // The group is taken off the moving list before the bus checks whether it is filled, so it
        // no longer counts as on its way at that point.
        bus->RemoveMovingHumanGroup(&group->gameObject());
        bus->CheckIsFilled();
    });
}

}  // namespace tandrel
