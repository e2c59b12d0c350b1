/*
 * Builds the icon button and adds the opener component to the same object, leaving its place to
 * the caller.
 */
#include "scenes/views/no_ads_open_button.h"

#include "ui/kit/widgets.h"
#include "ui/store/no_ads_open_view_button.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;

void BuildNoAdsOpenButton(engine::Transform& parent, const kit::Box& box) {
    auto button = kit::BuildIconButton<ui::UIButton>(parent, "NoAdsOpenButton", kit::Icon::NoAds,
                                                     kit::palette::kAlert, box);
    auto* opener = button.rect->gameObject().AddComponent<NoAdsOpenViewButton>();
    opener->button = button.button;
    // The button's own object, not `parent`, so the caller's holder keeps its own active state.
    opener->offerParent = &button.rect->gameObject();
}

}  // namespace scenes::views
