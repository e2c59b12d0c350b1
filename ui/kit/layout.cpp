/*
 * Builds UI objects from a few small steps: Node and FullNode create an object and pass it to
 * Place or Stretch, which write its rectangle. AddImage works on an object that already exists.
 */
#include "ui/kit/layout.h"

namespace tandrel::ui::kit {

engine::ui::RectTransform* StretchToParent(engine::ui::RectTransform& rt) {
    // With the anchors at opposite corners, a zero size delta means exactly the parent's size.
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    return &rt;
}

engine::ui::RectTransform* Stretch(engine::GameObject& go) {
    // The object must already have a rectangle, since the result is dereferenced unchecked.
    return StretchToParent(*engine::ui::GetRect(go));
}

engine::ui::RectTransform* Place(engine::GameObject& go, const Box& box) {
    engine::ui::RectTransform* rt = engine::ui::GetRect(go);
    // Using one point for both anchors keeps the size fixed when the parent is resized.
    rt->Set(box.anchor, box.anchor, box.pivot, box.position, box.size);
    return rt;
}

engine::GameObject* Node(engine::Transform& parent, const char* name, const Box& box) {
    engine::GameObject* go = engine::ui::CreateUiObject(name, &parent);
    Place(*go, box);
    return go;
}

engine::GameObject* FullNode(engine::Transform& parent, const char* name) {
    engine::GameObject* go = engine::ui::CreateUiObject(name, &parent);
    Stretch(*go);
    return go;
}

engine::ui::Image* AddImage(engine::GameObject& go, const char* sprite, engine::Color color, bool sliced) {
    auto* image = go.AddComponent<engine::ui::Image>();
    image->SetSprite(engine::ui::Sprite{.name = sprite});
    if (sliced) image->SetType(engine::ui::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

}  // namespace tandrel::ui::kit
