// The loss screen: a pop-up frame titled "Level Failed" over the dimmed level, the sad emoji
// with its rays, the reason in one line and the retry button.
#include "ui/views/level_fail_view.h"

#include "scenes/views/emoji_panel.h"
#include "scenes/views/view_object.h"
#include "scenes/views/views.h"
#include "ui/kit/widgets.h"

namespace scenes::views {

using namespace tandrel;
namespace kit = tandrel::ui::kit;
using engine::Vec2;

void BuildLevelFailView(engine::Transform& canvas) {
    auto* view = BuildViewObject<ui::LevelFailView>(canvas, "LevelFailView", enums::ViewType::LevelFail,
                                                    sorting::kScreen);
    kit::PopUpFrame frame = kit::BuildPopUpFrame(view->transform(), "Level Failed", {900, 1080}, false);
    view->background = frame.background;
    view->headerHolder = frame.header;
    engine::Transform& content = frame.content->transform();

    EmojiPanel emoji = BuildEmojiPanel(content, {kit::kTop, {0, -40}, {560, 500}, {0.5f, 1}}, false);
    view->emojiAnimation = emoji.animation;
    view->emojiAnimationRectTransform = emoji.rect;

    view->levelFailText = kit::BuildText(content, "LevelFailText", "Level Failed!", kit::TextStyle::Heading,
                                         kit::palette::kInk, {kit::kCenter, {0, -130}, {780, 110}});
    view->levelFailTextStartYPosition = -230;

    auto retry = kit::BuildButton<ui::UIButton>(
        content, "RetryButton", kit::ButtonStyle::Primary, "Retry", kit::Icon::Restart,
        {kit::kBottom, {0, 40}, {560, kit::kButtonHeight}, {0.5f, 0}});
    view->retryButton = retry.button;
}

}  // namespace scenes::views
