// The builders of the game canvas's views, one file each in this folder. The game canvas calls
// every one of them once; a new view adds its builder here and its call there.
#pragma once

#include "engine/core/transform.h"

namespace scenes::views {

void BuildLoadingView(engine::Transform& canvas);
void BuildGameplayView(engine::Transform& canvas);
// After the HUD: the coin shower flies to its coin display.
void BuildLevelCompleteView(engine::Transform& canvas);
void BuildLevelFailView(engine::Transform& canvas);
void BuildSettingsInGameView(engine::Transform& canvas);
void BuildSettingsInHomeView(engine::Transform& canvas);
void BuildLeaveLevelView(engine::Transform& canvas);
void BuildOutOfLivesView(engine::Transform& canvas);
void BuildTimeUpView(engine::Transform& canvas);
void BuildOutOfSpaceView(engine::Transform& canvas);
void BuildFeatureUnlockView(engine::Transform& canvas);
void BuildBoosterBuyView(engine::Transform& canvas);
void BuildInGameShopView(engine::Transform& canvas);
void BuildNoAdsOfferView(engine::Transform& canvas);
// The store's waiting overlay and the two purchase results over it.
void BuildPurchaseLoadingView(engine::Transform& canvas);
void BuildPurchaseFailedView(engine::Transform& canvas);
void BuildPurchaseCompletedView(engine::Transform& canvas);
// The debug overlay, options panel and software cursor.
void BuildDebugTools(engine::Transform& canvas);

}  // namespace scenes::views
