#include "engine/ui/layout.h"

#include "engine/ui/ui_system.h"

namespace engine::ui {

void VerticalLayout::OnEnable() {
    UiSystem::Current().AddLayout(this);
}
void VerticalLayout::OnDisable() {
    if (World::HasCurrent()) UiSystem::Current().RemoveLayout(this);
}

float VerticalLayout::PreferredHeight() const {
    float h = padding.top + padding.bottom;
    int n = 0;
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& c = t.GetChild(i)->gameObject();
        RectTransform* rt = GetRect(c);
        if (!rt || !c.activeSelf()) continue;
        h += rt->size().y;
        ++n;
    }
    if (n > 1) h += spacing * static_cast<float>(n - 1);
    return h;
}

void VerticalLayout::Apply() {
    RectTransform* self = GetRect(gameObject());
    if (!self) return;
    Rect area = self->rect();
    float innerWidth = area.width - padding.left - padding.right;
    float y = padding.top;
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& c = t.GetChild(i)->gameObject();
        RectTransform* rt = GetRect(c);
        if (!rt || !c.activeSelf()) continue;
        // Children hang from the layout's top-left corner.
        Vec2 size = rt->size();
        if (controlChildWidth) size.x = innerWidth;
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetSizeDelta(size);
        float x = padding.left;
        if (childAlignment == Alignment::Center) x += (innerWidth - size.x) * 0.5f;
        if (childAlignment == Alignment::Right) x += innerWidth - size.x;
        Vec2 pv = rt->pivot();
        rt->SetAnchoredPosition({x + pv.x * size.x, -(y + (1 - pv.y) * size.y)});
        y += size.y + spacing;
    }
}

}  // namespace engine::ui
