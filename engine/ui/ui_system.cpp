/*
 * Keeps root canvases fitted to the screen, runs the layouts, and answers what is drawn and what
 * lies under the pointer. Hit tests and draw lists share one path: SyncScreen, then Collect, which
 * walks the canvas trees and sorts the elements back to front. Both refill elements_, and the
 * point queries also refill hits_, so each result lasts only until the next call. PointerUpdate
 * builds on the hit test to turn a position and a pressed flag into down, up, click and drag
 * calls.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/pointer.h"
#include "engine/core/screen.h"
#include "engine/ui/layout.h"

namespace engine::ui {

UiSystem::UiSystem(World& world) : world_(world) {
    // The game's "is the finger on the UI" question is this hit test, unless a test already
    // answers it. Looked up at each call, so it never outlives the system.
    auto& overUi = world.Service<PointerUiTest>().test;
    if (!overUi) {
        overUi = [&world](const Vec3& at) {
            UiSystem* ui = world.FindService<UiSystem>();
            return ui && ui->IsPointerShieldedFromWorld(Vec2(at.x, at.y));
        };
    }
}
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Current() {
    return World::Current().Service<UiSystem>();
}

Vec2 UiSystem::ScreenSize() const {
    return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

// Refits only after a size change, so queries made between two layout passes still match the
// current screen.
void UiSystem::SyncScreen() {
    Vec2 size = ScreenSize();
    if (size == fittedSize_) return;
    fittedSize_ = size;
    for (std::size_t i = 0; i < canvases_.size(); ++i) FitRootCanvas(canvases_[i]);
}

void UiSystem::AddCanvas(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
    FitRootCanvas(c);
}
void UiSystem::RemoveCanvas(Canvas* c) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
}
void UiSystem::AddLayout(VerticalLayout* l) {
    if (std::find(layouts_.begin(), layouts_.end(), l) == layouts_.end()) layouts_.push_back(l);
}
void UiSystem::RemoveLayout(VerticalLayout* l) {
    layouts_.erase(std::remove(layouts_.begin(), layouts_.end(), l), layouts_.end());
}

void UiSystem::FitRootCanvas(Canvas* c) {
    if (!c->isRootCanvas()) return;
    GameObject& go = c->gameObject();
    RectTransform* rt = GetRect(go);
    if (!rt) rt = go.AddComponent<RectTransform>();
    const CanvasScaler* scaler = go.GetComponent<CanvasScaler>();
    Vec2 screen = ScreenSize();
    float scale = scaler ? scaler->ComputeScale(screen) : 1.0f;
    // Written this way to catch NaN as well as zero and negative scales before the division below.
    if (!(scale > 0)) scale = 1.0f;
    Transform& t = go.transform();
    Vec3 wantScale(scale, scale, scale);
    if (t.localScale() != wantScale) t.SetLocalScale(wantScale);
    // A 1920x1080 screen at scale 2 gives a 960x540 canvas, which its own scale stretches back
    // over the whole screen.
    Vec2 size = screen / scale;
    if (rt->anchorMin() != Vec2(0, 0) || rt->anchorMax() != Vec2(0, 0)) rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    Vec3 centre(screen * 0.5f, 0.0f);
    if (t.position() != centre) t.SetPosition(centre);
    if (t.rotation() != Quat(1, 0, 0, 0)) t.SetRotation(Quat(1, 0, 0, 0));
}

void UiSystem::UpdateLayout() {
    fittedSize_ = ScreenSize();
    for (std::size_t i = 0; i < canvases_.size(); ++i) FitRootCanvas(canvases_[i]);
    // Outer layouts first, so inner ones see their final size.
    auto depth = [](const VerticalLayout* l) {
        int d = 0;
        for (const Transform* t = &l->transform(); t; t = t->parent()) ++d;
        return d;
    };
    std::vector<VerticalLayout*> order = layouts_;
    // Depth counts the transforms up to the root, and the stable sort keeps registration order
    // among equal depths. Sorting a copy leaves layouts_ as it was.
    std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) { return depth(a) < depth(b); });
    for (VerticalLayout* l : order) l->Apply();
}

void UiSystem::OnPhase(FramePhase p) {
    if (p == FramePhase::Physics) {
        // After the input stage has applied the frame's pointer events.
        if (Input* input = world_.FindService<Input>())
            PointerUpdate(input->Pointer().position, input->Pointer().pressed);
    } else if (p == FramePhase::AfterLateUpdate) {
        UpdateLayout();
    }
}

// ---------------------------------------------------------------------------------------
// Element order

void UiSystem::Walk(Transform* t, int sortingOrder, int group, GroupState state, bool clipped, Rect clip,
                    std::vector<Element>& out, int& groupCounter) {
    // Parents are visited ahead of children, so within a group children land above them. Sorting,
    // group state and clip are passed by value and reach only this subtree; out and groupCounter
    // are shared by the whole pass.
    GameObject& go = t->gameObject();
    if (!go.activeInHierarchy()) return;
    RectTransform* rt = GetRect(go);
    UiParts parts;
    if (rt) {
        parts = rt->Parts();
    } else {
        parts = UiParts{go.GetComponent<Canvas>(), go.GetComponent<CanvasGroup>(), go.GetComponent<Graphic>(),
                        go.GetComponent<RectMask>()};
    }
    if (Canvas* c = parts.canvas) {
        // A disabled canvas hides its whole subtree, nested canvases included.
        if (!c->enabled()) return;
        if (c->overrideSorting() && !c->isRootCanvas()) {
            // A fresh group number keeps this canvas's elements together among others of equal
            // order. Roots are left out because Collect has already given them both values.
            sortingOrder = c->sortingOrder();
            group = groupCounter++;
        }
    }
    if (CanvasGroup* g = parts.group; g && g->enabled()) {
        // The reset drops what the parents set before this group's own values apply. Without it
        // alphas multiply: 0.5 inside 0.5 gives 0.25.
        if (g->ignoreParentGroups()) state = GroupState{};
        state.alpha *= g->alpha();
        state.interactable = state.interactable && g->interactable();
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
    }
    if (Graphic* gr = parts.graphic; gr && gr->enabled())
        out.push_back(
            Element{gr, rt, sortingOrder, group, static_cast<int>(out.size()), state, clipped, clip});
    // Comes after the graphic was added, so a mask clips its descendants but not its own graphic.
    // Nested masks narrow the clip to the overlap.
    if (RectMask* m = parts.mask; m && m->enabled() && rt) {
        Rect bounds = rt->WorldBounds();
        clip = clipped ? Rect::Intersect(clip, bounds) : bounds;
        clipped = true;
    }
    for (int i = 0; i < t->childCount(); ++i)
        Walk(t->GetChild(i), sortingOrder, group, state, clipped, clip, out, groupCounter);
}

void UiSystem::Collect(std::vector<Element>& out) {
    out.clear();
    std::vector<Canvas*>& roots = roots_;
    roots.clear();
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // InstanceId breaks ties, so the order of roots does not depend on when they registered.
    std::sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
        return a->InstanceId() < b->InstanceId();
    });
    int groupCounter = 0;
    for (Canvas* root : roots)
        Walk(&root->transform(), root->sortingOrder(), groupCounter++, GroupState{}, false, Rect{}, out,
             groupCounter);
    // Say roots A and B share an order, A is walked first, and A holds a nested canvas overriding
    // to that same order. Their groups are 0 for A, 1 for the nested canvas and 2 for B, so the
    // nested canvas lies above the rest of A and below B.
    std::sort(out.begin(), out.end(), [](const Element& a, const Element& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.group != b.group) return a.group < b.group;
        return a.seq < b.seq;
    });
}

// ---------------------------------------------------------------------------------------
// Hit test and drawing

void UiSystem::RaycastAll(Vec2 p, std::vector<RaycastResult>& out) {
    out.clear();
    SyncScreen();
    Collect(elements_);
    // The list runs back to front, so the reverse walk puts the topmost hit first. Alpha is not
    // tested: a fully transparent element can still be hit.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        const Element& e = *it;
        if (!e.graphic->raycastTarget() || !e.state.blocksRaycasts) continue;
        if (e.clipped && !e.clip.Contains(p)) continue;
        if (!e.rect || !e.rect->ContainsScreenPoint(p)) continue;
        out.push_back(RaycastResult{e.graphic, &e.graphic->gameObject(), e.sortingOrder});
    }
}

bool UiSystem::IsPointerOverUi(Vec2 p) {
    RaycastAll(p, hits_);
    return !hits_.empty();
}

bool UiSystem::IsPointerShieldedFromWorld(Vec2 p) {
    RaycastAll(p, hits_);
    // Looks through the whole hit list, so a shielding graphic counts even beneath one that does
    // not shield.
    return std::any_of(hits_.begin(), hits_.end(),
                       [](const RaycastResult& hit) { return hit.graphic->shieldsWorld(); });
}

GameObject* UiSystem::TopHit(Vec2 p) {
    RaycastAll(p, hits_);
    return hits_.empty() ? nullptr : hits_.front().gameObject;
}

GameObject* FindVisibleElement(const std::string& name) {
    std::vector<UiDrawItem> items;
    UiSystem::Current().BuildDrawList(items);
    // Goes from the topmost graphic down, and from each one up through its parents, so a container
    // with no graphic of its own is found through a drawn descendant.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        for (const Transform* t = &it->graphic->transform(); t; t = t->parent()) {
            GameObject& go = t->gameObject();
            if (go.name() == name && GetRect(go)) return &go;
        }
    }
    return nullptr;
}

void UiSystem::BuildDrawList(std::vector<UiDrawItem>& out) {
    out.clear();
    SyncScreen();
    Collect(elements_);
    out.reserve(elements_.size());
    for (const Element& e : elements_) {
        Color c = e.graphic->color();
        c.a *= e.state.alpha;
        out.push_back(UiDrawItem{e.graphic, c, e.state.alpha, e.clipped, e.clip, e.sortingOrder});
    }
}

// ---------------------------------------------------------------------------------------
// Pointer events

void UiSystem::PointerUpdate(Vec2 p, bool pressed) {
    PointerEventData& e = pointer_;
    // Has to be computed before position is overwritten. The first pressed frame gets no delta,
    // since the pointer may have jumped to a new place.
    e.delta = wasPressed_ ? p - e.position : Vec2(0, 0);
    e.position = p;
    if (pressed && !wasPressed_) {
        e.pressPosition = p;
        e.eligibleForClick = true;
        e.dragging = false;
        GameObject* top = TopHit(p);
        GameObject* press = FindHandler<IPointerDownHandler>(top);
        // The click and drag targets are fixed at the press and kept until the release, so a drag
        // goes on after the pointer leaves the object.
        clickTarget_ = FindHandler<IPointerClickHandler>(top);
        dragTarget_ = FindHandler<IDragHandler>(top);
        e.pointerPress = press ? press : clickTarget_.Get();
        e.pointerDrag = dragTarget_;
        SendToHandlers<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    } else if (pressed) {
        // Distance counts from the press point: with a threshold of 10, three straight moves of 4
        // start the drag on the third, and OnDrag then gets only that last 4.
        if (!e.dragging && dragTarget_ && glm::length(p - e.pressPosition) >= dragThreshold) {
            e.dragging = true;
            // A drag takes the press away from a control under the dragged one.
            if (e.pointerPress.Get() != dragTarget_.Get()) {
                SendToHandlers<IPointerUpHandler>(e.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                e.pointerPress = nullptr;
                // Cancels the click. An object that is both press and drag target skips this
                // branch and can still be clicked on release.
                e.eligibleForClick = false;
            }
            SendToHandlers<IDragHandler>(dragTarget_.Get(), [&](IDragHandler& h) { h.OnBeginDrag(e); });
        }
        if (e.dragging && e.delta != Vec2(0, 0))
            SendToHandlers<IDragHandler>(dragTarget_.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
    } else if (wasPressed_) {
        SendToHandlers<IPointerUpHandler>(e.pointerPress.Get(),
                                          [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
        if (e.eligibleForClick) {
            // Tested anew after OnPointerUp, so a click needs the release to find the same handler
            // as the press in the UI as that call left it.
            GameObject* under = FindHandler<IPointerClickHandler>(TopHit(p));
            if (under && under == clickTarget_.Get())
                SendToHandlers<IPointerClickHandler>(under,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
        }
        if (e.dragging)
            SendToHandlers<IDragHandler>(dragTarget_.Get(), [&](IDragHandler& h) { h.OnEndDrag(e); });
        // Cleared only now, because the calls above still read the targets and pass e to the
        // handlers.
        e.pointerPress = nullptr;
        e.pointerDrag = nullptr;
        e.dragging = false;
        e.eligibleForClick = false;
        clickTarget_ = nullptr;
        dragTarget_ = nullptr;
    }
    // Written last: the branches above tell press, hold and release apart by the value from the
    // previous call.
    wasPressed_ = pressed;
}

}  // namespace engine::ui
