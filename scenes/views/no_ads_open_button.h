// The round button that opens the no-ads offer pop-up, for a screen's builder to place (the
// menu's home page). It hides itself once ad removal is owned.
#pragma once

#include "engine/core/transform.h"
#include "ui/kit/layout.h"

namespace scenes::views {

// Builds the button "NoAdsOpenButton" into `parent` at `box`.
void BuildNoAdsOpenButton(engine::Transform& parent, const tandrel::ui::kit::Box& box);

}  // namespace scenes::views
