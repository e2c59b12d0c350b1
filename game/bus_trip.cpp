// Bus: the trip off the board. After a gate has let the bus out it drives along the road (for
// gates not facing the match area), waits for a free loading slot, takes the leftmost one and
// drives into it, offers its seats, frees its slot once its last seat has been handed out and,
// when the last walking group has sat down, melts one point of every bus's ice and drives away.
#include <algorithm>
#include <string>

#include "engine/core/trace.h"
#include "engine/tasks/routine.h"
#include "engine/tween/shortcuts.h"
#include "game/bus.h"
#include "game/grid_manager.h"
#include "game/outer_way_manager.h"
#include "managers/sound_manager.h"
#include "managers/tutorial_manager.h"

namespace tandrel::game {

namespace tw = engine::tween;
using engine::Vec3;

void Bus::ExitFromGameArea() {
    exitedGameArea_ = true;
    if (TutorialManager* tutorial = TutorialManager::Instance())
        tutorial->RemoveTutorialObject(&gameObject());
}

void Bus::MoveToNearestExit() {
    if (isMovingToMatchArea) return;
    if (auto* smoke = smokeTrail.Get()) smoke->SetActive(true);
    OuterWayManager* road = OuterWayManager::Instance();
    OuterWay* start = road ? road->GetNearestOuterWay(transform().position()) : nullptr;
    OuterWay* exit = start ? road->GetNearestExit(start) : nullptr;
    std::vector<engine::Ref<engine::GameObject>> path;
    if (exit) path = road->GetExitFromOuterWay(start, exit);
    if (!path.empty()) path.erase(path.begin());
    if (path.empty()) {
        // No road, or the bus already stands at the road's end: straight on to a slot.
        isMovingToMatchArea = true;
        MoveToMatchArea();
        return;
    }
    engine::tasks::StartRoutine(this, MoveAlongPath(std::move(path), &exit->gameObject()));
}

engine::tasks::Task Bus::MoveAlongPath(std::vector<engine::Ref<engine::GameObject>> path,
                                       engine::Ref<engine::GameObject> targetExit) {
    tw::KillTweensOf(&transform(), false);
    isMovingToMatchArea = true;
    while (!path.empty()) {
        engine::Ref<engine::GameObject> tile = path.front();
        path.erase(path.begin());
        if (!tile) continue;
        while (tile && glm::distance(transform().position(), tile->transform().position()) > 0.5f) {
            float dt = engine::Time::DeltaTime();
            Vec3 toTile = tile->transform().position() - transform().position();
            engine::Quat look = engine::math::LookRotation(toTile);
            transform().SetRotation(engine::math::RotateTowards(transform().rotation(), look, 1500.0f * dt));
            float step = std::min(speedFactorInGrid * dt, 1.0f);
            transform().Translate(transform().forward() * step);
            co_await engine::tasks::NextFrame();
        }
        if (tile && tile == targetExit) MoveToMatchArea();
    }
}

void Bus::MoveToMatchArea() {
    // One trip per bus: a second start would re-record and re-park it.
    if (tripToMatchAreaStarted_) return;
    tripToMatchAreaStarted_ = true;
    engine::tasks::StartRoutine(this, MoveToMatchAreaRoutine());
}

engine::tasks::Task Bus::MoveToMatchAreaRoutine() {
    while (true) {
        GridManager* grid = GridManager::Instance();
        if (!grid) co_return;
        if (grid->IsThereAnyEmptyMatchArea()) break;
        co_await engine::tasks::WaitSeconds(0.1);
    }
    GridManager* grid = GridManager::Instance();
    isMovingToMatchArea = true;
    if (auto* smoke = smokeTrail.Get()) smoke->SetActive(true);
    grid->AddBusToMatchArea(this);
    ChangeActivityOfSeats(true);
    if (auto* v = _directionSymbolVertical.Get()) v->SetActive(false);
    if (auto* h = _directionSymbolHorizontal.Get()) h->SetActive(false);
    engine::GameObject* slot = grid->GetEmptyMatchArea();
    transform().SetLocalScale(Vec3(0.8f));
    transform().SetParent(&slot->transform(), true);
    tw::KillTweensOf(&transform(), false);

    Vec3 slotPosition = slot->transform().position();
    std::string slotName = slot->name();
    Vec3 approach = slotPosition - Vec3(0.0f, 0.0f, 3.0f);
    tw::LookAtTween(transform(), approach, lookAtNextGridTime).SetEase(tw::Ease::Linear);
    engine::Ref<Bus> self(this);
    tw::MoveTo(transform(), approach, speedFactorInGrid)
        .SetSpeedBased()
        .SetEase(tw::Ease::Linear)
        .OnComplete([self, slotPosition, slotName] {
            Bus* bus = self.Get();
            if (!bus) return;
            // Parks facing away from the board.
            tw::LookAtTween(bus->transform(), slotPosition + Vec3(0.0f, 0.0f, 3.0f), bus->lookAtNextGridTime)
                .SetEase(tw::Ease::Linear);
            tw::MoveTo(bus->transform(), slotPosition, bus->speedFactorInGrid)
                .SetSpeedBased()
                .SetEase(tw::Ease::Linear)
                .OnComplete([self, slotName] {
                    Bus* parked = self.Get();
                    if (!parked) return;
                    parked->isMovingToMatchArea = false;
                    engine::Trace::Emit("bus_parked",
                                        {{"bus", parked->gameObject().name()}, {"slot", slotName}});
                    if (GridManager* g = GridManager::Instance()) g->MoveHumanGroupsToBuses();
                });
        });
}

void Bus::CheckIsFilled() {
    engine::tasks::StartRoutine(this, CheckIsFilledRoutine());
}

engine::tasks::Task Bus::CheckIsFilledRoutine() {
    if (!humanGroupTargetPositions.empty()) co_return;
    // The slot has one child again: free from this moment, while the bus still stands in it.
    transform().SetParent(nullptr, true);
    if (GridManager* grid = GridManager::Instance()) grid->RemoveBusFromMatchArea(this);
    auto stillWalking = [this] {
        // A group destroyed on its way never sits down.
        std::erase_if(movingHumanGroups, [](const engine::Ref<engine::GameObject>& g) { return !g; });
        return !movingHumanGroups.empty();
    };
    while (stillWalking()) co_await engine::tasks::EndOfFrame();
    if (_isLeavingGameArea) co_return;
    _isLeavingGameArea = true;
    if (GridManager* grid = GridManager::Instance()) grid->DecreaseIceAmountsOfBuses();
    if (auto* confetti = confettiBlast.Get()) {
        confetti->transform().SetParent(nullptr, true);
        confetti->gameObject().SetActive(true);
        confetti->Play();
    }
    engine::Trace::Emit("bus_departed", {{"bus", gameObject().name()}});

    engine::Ref<Bus> self(this);
    tw::MoveTo(transform(), transform().position() - Vec3(0.0f, 0.0f, 1.5f), 0.15f)
        .SetEase(tw::Ease::Linear)
        .OnComplete([self] {
            Bus* bus = self.Get();
            if (!bus) return;
            tw::RotateTo(bus->transform(), Vec3(0.0f, 90.0f, 0.0f), 0.15f).SetEase(tw::Ease::Linear);
            tw::MoveTo(bus->transform(), bus->transform().position() + Vec3(-1.0f, 0.0f, -1.5f), 0.15f)
                .SetEase(tw::Ease::Linear)
                .OnComplete([self] {
                    Bus* leaving = self.Get();
                    if (!leaving) return;
                    if (auto* sound = leaving->_soundManager.Get())
                        sound->PlaySound(managers::SoundType::BusRun, 1.0f);
                    tw::MoveX(leaving->transform(), leaving->transform().position().x + 20.0f, 2.0f);
                });
        });
}

}  // namespace tandrel::game
