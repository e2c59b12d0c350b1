#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine::ui {

namespace {
// Bumped by every change of any rectangle, so cached rectangles know when to recompute.
unsigned long long g_rectVersion = 1;
}  // namespace

Rect Rect::Intersect(const Rect& a, const Rect& b) {
    Vec2 mn = glm::max(a.min(), b.min());
    Vec2 mx = glm::min(a.max(), b.max());
    if (mx.x < mn.x) mx.x = mn.x;
    if (mx.y < mn.y) mx.y = mn.y;
    return FromMinMax(mn, mx);
}

RectTransform* GetRect(const GameObject& go) {
    // RectTransform is final: an exact type test is enough and much cheaper than a cast.
    for (auto& c : go.Components()) {
        const Component& component = *c;
        if (typeid(component) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
    }
    return nullptr;
}

const UiParts& RectTransform::Parts() const {
    const auto& comps = gameObject().Components();
    bool same = partsValid_ && partsIds_.size() == comps.size();
    for (std::size_t i = 0; same && i < comps.size(); ++i) same = partsIds_[i] == comps[i]->InstanceId();
    if (same) return parts_;
    // Instance ids are never reused, so an unchanged list means the same live components.
    parts_ = UiParts{};
    partsIds_.clear();
    for (auto& c : comps) {
        partsIds_.push_back(c->InstanceId());
        Component* raw = c.get();
        if (!parts_.canvas) parts_.canvas = dynamic_cast<Canvas*>(raw);
        if (!parts_.group) parts_.group = dynamic_cast<CanvasGroup*>(raw);
        if (!parts_.graphic) parts_.graphic = dynamic_cast<Graphic*>(raw);
        if (!parts_.mask) parts_.mask = dynamic_cast<RectMask*>(raw);
    }
    partsValid_ = true;
    return parts_;
}

RectTransform* RectTransform::ParentRect() const {
    Transform* p = transform().parent();
    return p ? GetRect(p->gameObject()) : nullptr;
}

Rect RectTransform::rect() const {
    // The cache is valid while no rectangle changed and this transform was not re-parented.
    unsigned long long key = (g_rectVersion << 20) ^ transform().ChangeVersion();
    if (cachedVersion_ == key) return cachedRect_;
    Vec2 parentSize{0, 0};
    if (RectTransform* p = ParentRect()) parentSize = p->rect().size();
    Vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
    cachedRect_ = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    cachedVersion_ = key;
    return cachedRect_;
}

Vec2 RectTransform::AnchorReference() const {
    RectTransform* p = ParentRect();
    if (!p) return {0, 0};
    Rect pr = p->rect();
    Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min() + pr.size() * anchor;
}

Vec2 RectTransform::anchoredPosition() const {
    return Vec2(transform().localPosition()) - AnchorReference();
}

void RectTransform::SetLocalXY(Vec2 p) {
    Vec3 lp = transform().localPosition();
    if (lp.x == p.x && lp.y == p.y) return;
    transform().SetLocalPosition(Vec3(p, lp.z));
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    SetLocalXY(AnchorReference() + p);
}

void RectTransform::KeepChildren(std::vector<std::pair<RectTransform*, Vec2>>& kept) const {
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        RectTransform* c = GetRect(t.GetChild(i)->gameObject());
        if (!c) continue;
        kept.emplace_back(c, c->anchoredPosition());
        // A stretched child changes size with us, so its own children move as well.
        if (c->Stretches()) c->KeepChildren(kept);
    }
}

template <class F>
void RectTransform::Reshape(F&& change) {
    // Children keep their anchored positions: capture them against the old rectangle.
    std::vector<std::pair<RectTransform*, Vec2>> kept;
    KeepChildren(kept);
    Vec2 ownAnchored = anchoredPosition();
    change();
    ++g_rectVersion;
    SetAnchoredPosition(ownAnchored);
    for (auto& [c, ap] : kept) c->SetAnchoredPosition(ap);
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (v != anchorMin_) Reshape([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vec2 v) {
    if (v != anchorMax_) Reshape([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vec2 mn, Vec2 mx) {
    if (mn != anchorMin_ || mx != anchorMax_)
        Reshape([&] {
            anchorMin_ = mn;
            anchorMax_ = mx;
        });
}
void RectTransform::SetPivot(Vec2 v) {
    if (v != pivot_) Reshape([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (v != sizeDelta_) Reshape([&] { sizeDelta_ = v; });
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 parentSize{0, 0};
    if (RectTransform* p = ParentRect()) parentSize = p->rect().size();
    SetSizeDelta(size - parentSize * (anchorMax_ - anchorMin_));
}

void RectTransform::Set(Vec2 aMin, Vec2 aMax, Vec2 piv, Vec2 anchored, Vec2 size) {
    Reshape([&] {
        anchorMin_ = aMin;
        anchorMax_ = aMax;
        pivot_ = piv;
        Vec2 parentSize{0, 0};
        if (RectTransform* p = ParentRect()) parentSize = p->rect().size();
        sizeDelta_ = size - parentSize * (aMax - aMin);
    });
    SetAnchoredPosition(anchored);
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r = rect();
    const Mat4& m = transform().localToWorldMatrix();
    out[0] = Vec3(m * Vec4(r.x, r.y, 0, 1));
    out[1] = Vec3(m * Vec4(r.x, r.y + r.height, 0, 1));
    out[2] = Vec3(m * Vec4(r.x + r.width, r.y + r.height, 0, 1));
    out[3] = Vec3(m * Vec4(r.x + r.width, r.y, 0, 1));
}

Rect RectTransform::WorldBounds() const {
    Vec3 c[4];
    GetWorldCorners(c);
    Vec2 mn(c[0]), mx(c[0]);
    for (int i = 1; i < 4; ++i) {
        mn = glm::min(mn, Vec2(c[i]));
        mx = glm::max(mx, Vec2(c[i]));
    }
    return Rect::FromMinMax(mn, mx);
}

bool RectTransform::ScreenToLocal(Vec2 p, Vec2& local) const {
    const Mat4& m = transform().localToWorldMatrix();
    // A rectangle scaled to zero (hidden by a scale tween) covers no point.
    Mat3 m2(Vec3(m[0].x, m[0].y, 0), Vec3(m[1].x, m[1].y, 0), Vec3(m[3].x, m[3].y, 1));
    float det = glm::determinant(m2);
    if (std::fabs(det) < 1e-12f) return false;
    // UI objects are flat and turn about z only, so the 2D part of the matrix is enough.
    local = Vec2(glm::inverse(m2) * Vec3(p, 1));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 p) const {
    Vec2 local;
    return ScreenToLocal(p, local) && rect().Contains(local);
}

GameObject* CreateUiObject(std::string name, Transform* parent) {
    GameObject* go = World::Current().CreateGameObject(std::move(name), parent);
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->SetAnchoredPosition({0, 0});
    return go;
}

}  // namespace engine::ui
