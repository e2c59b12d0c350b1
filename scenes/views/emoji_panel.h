// The emoji decoration both level result screens show: three light rays behind an emoji of the
// icon font, with the happy or the sad faces to pick from.
#pragma once

#include "engine/core/transform.h"
#include "ui/elements/emoji_animation.h"
#include "ui/kit/layout.h"

namespace scenes::views {

struct EmojiPanel {
    tandrel::ui::EmojiAnimation* animation = nullptr;
    engine::ui::RectTransform* rect = nullptr;
};
EmojiPanel BuildEmojiPanel(engine::Transform& parent, const tandrel::ui::kit::Box& box, bool happy);

}  // namespace scenes::views
