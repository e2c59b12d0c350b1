// Flying reward icons in a real level: the emitter moves onto the purchase summary, sends its
// icons a tenth of a second apart, each back in its pool after its flight, and goes back itself
// 3 s after the last one; the scatter is measured in the canvas's units; a scene load takes
// the emitter and its icons away with the pools they came from.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas.h"
#include "game_support/booster_screen.h"
#include "game_support/probe_view.h"
#include "managers/pool_manager.h"
#include "ui/elements/reward_image_spawner.h"

namespace tandrel {
namespace {

using testing::BoosterScreen;

struct Flight {
    BoosterScreen s{1};
    testing::ProbeView* summary = nullptr;
    engine::GameObject* spot = nullptr;
    engine::GameObject* target = nullptr;
    VacuumImageSpawner* emitter = nullptr;

    Flight() {
        engine::Transform& canvas = *s.unlockView->transform().parent();
        // The canvas fitted to the 1080 x 1920 reference: half size on the default 540 x 960 screen.
        auto* scaler = canvas.gameObject().AddComponent<engine::ui::CanvasScaler>();
        scaler->referenceResolution = {1080, 1920};
        summary = scenes::BuildViewObject<testing::ProbeView>(canvas, "PurchaseCompleted",
                                                              enums::ViewType::PurchaseCompleted, 70);
        spot = engine::ui::CreateUiObject("Spot", &canvas);
        target = engine::ui::CreateUiObject("Target", &canvas);
        engine::ui::GetRect(*target)->SetAnchoredPosition({300, 600});
        s.w.Step();
        engine::GameObject* go =
            PoolManager::Instance()->GetPoolObject(VacuumImageSpawner::kSpawnerTag, {0, 0, 0}, false, 1.0f);
        emitter = go ? go->GetComponent<VacuumImageSpawner>() : nullptr;
    }
    // The icons flying under the emitter now.
    std::vector<engine::GameObject*> Icons() {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < emitter->transform().childCount(); ++i) {
            engine::GameObject& c = emitter->transform().GetChild(i)->gameObject();
            if (c.activeSelf()) out.push_back(&c);
        }
        return out;
    }
};

TEST(RewardImageSpawner, IconsLeaveATenthApartFlyToTheTargetAndAllGoBackToTheirPools) {
    Flight f;
    ASSERT_NE(f.emitter, nullptr);
    f.emitter->StartCreateVacuums(3, &f.spot->transform(), &f.target->transform());
    EXPECT_EQ(f.emitter->transform().parent(), &f.summary->transform());
    EXPECT_EQ(f.Icons().size(), 1u);
    f.s.w.RunFor(0.22);
    EXPECT_EQ(f.Icons().size(), 3u);
    // The first icon has grown and is on its way.
    EXPECT_NEAR(f.Icons()[0]->transform().localScale().x, 0.8f, 1e-4f);
    f.s.w.RunFor(0.8);
    EXPECT_EQ(f.Icons().size(), 0u) << "each back in the pool after 0.75 s";
    f.s.w.RunFor(2.2);
    EXPECT_TRUE(f.emitter->gameObject().activeSelf());
    f.s.w.RunFor(0.2);
    EXPECT_FALSE(f.emitter->gameObject().activeSelf()) << "back 3 s after the last icon";
}

TEST(RewardImageSpawner, TheScatterSpansATenthOfTheCanvasWidthInCanvasUnits) {
    Flight f;
    f.emitter->StartCreateVacuums(24, &f.spot->transform(), &f.target->transform());
    float widest = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        f.s.w.Step();
        for (engine::GameObject* icon : f.Icons()) {
            const engine::Vec3 p = icon->transform().localPosition();
            // Before their flight the icons stay within their scatter box.
            if (p.y > 48.5f) continue;
            widest = std::max(widest, std::fabs(p.x));
        }
    }
    EXPECT_LE(widest, 108.0f + 1e-3f);
    EXPECT_GT(widest, 54.0f) << "a tenth of the 540 screen pixels would stay within 54";
}

TEST(RewardImageSpawner, ASceneLoadTakesTheEmitterAndItsIconsAwayWithTheirPools) {
    Flight f;
    f.emitter->StartCreateVacuums(5, &f.spot->transform(), &f.target->transform());
    f.s.w.RunFor(0.2);
    engine::Ref<VacuumImageSpawner> emitter = f.emitter;
    f.s.LoadLevel();
    EXPECT_FALSE(emitter) << "gone with the level's pools";
    f.s.w.RunFor(4.0);
    EXPECT_EQ(f.summary->transform().childCount(), 0);
}

}  // namespace
}  // namespace tandrel
