/*
 * Builds the rays and faces of a result screen's emoji and registers them with the animation
 * component, which is returned with the panel's rect. The happy flag sets the mood in the
 * animation, the strength of the rays and which faces are made.
 */
#include "scenes/views/emoji_panel.h"

#include "ui/kit/widgets.h"

namespace scenes::views {

namespace kit = tandrel::ui::kit;
using engine::Vec2;

// Sizes follow the box's height alone. A height of 400 gives rays 420 long and a holder 248
// across.
EmojiPanel BuildEmojiPanel(engine::Transform& parent, const kit::Box& box, bool happy) {
    EmojiPanel panel;
    engine::GameObject* go = kit::Node(parent, "EmojiPanel", box);
    panel.rect = engine::ui::GetRect(*go);
    auto* animation = go->AddComponent<tandrel::ui::EmojiAnimation>();
    animation->isHappy = happy;
    panel.animation = animation;

    // Rays: long soft bars crossing at the centre, each turned a little from the others.
    const float length = box.size.y * 1.05f;
    // Pointers to the animation's own fields, so the loop fills those and not copies.
    engine::Ref<engine::ui::RectTransform>* rays[] = {&animation->ray1, &animation->ray2, &animation->ray3};
    // Each bar crosses the centre and shows on both sides, so three bars 60 degrees apart make six
    // even arms.
    const float angles[] = {0, 60, 120};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* ray = kit::Node(go->transform(), "Ray", {kit::kCenter, {0, 0}, {length, 70}});
        engine::ui::Image* image =
            kit::AddImage(*ray, "pill", engine::Color(1, 0.93f, 0.6f, happy ? 0.55f : 0.25f), true);
        image->SetRaycastTarget(false);
        ray->transform().SetLocalEulerAngles({0, 0, angles[i]});
        *rays[i] = engine::ui::GetRect(*ray);
    }

    engine::GameObject* holder =
        kit::Node(go->transform(), "EmojiHolder", {kit::kCenter, {0, 0}, Vec2(box.size.y * 0.62f)});
    animation->emojiHolder = engine::ui::GetRect(*holder);
    const kit::Icon faces[] = {happy ? kit::Icon::EmojiHappy : kit::Icon::EmojiSad,
                               happy ? kit::Icon::EmojiJoyful : kit::Icon::EmojiUpset};
    for (kit::Icon face : faces) {
        const float size = box.size.y * 0.62f;
        // A round face behind the glyph, so the emoji reads on any background.
        engine::GameObject* emoji =
            kit::Node(holder->transform(), "Emoji", {kit::kCenter, {0, 0}, Vec2(size)});
        kit::AddImage(*emoji, "circle", kit::palette::kCoin, false)->SetRaycastTarget(false);
        kit::BuildIcon(emoji->transform(), "Face", face, size * 1.08f, kit::palette::kInk,
                       {kit::kCenter, {0, 0}, Vec2(size * 1.08f)});
        // Both faces start hidden, one on top of the other, so one has to be switched on to be
        // seen. Only the list for the chosen mood is filled; nothing is added to the other.
        emoji->SetActive(false);
        (happy ? animation->happyEmojis : animation->sadEmojis).push_back(emoji);
    }
    return panel;
}

}  // namespace scenes::views
