// UiSystem: the world's UI service. It knows the live canvases, fits the root canvases to the
// screen (engine::Screen), runs the layout groups, answers the UI hit test (every element
// under a screen point, top first) and turns the pointer (engine::Input) into UI events
// each frame, after the input stage and before Update.
//
// Order of elements, bottom to top: canvases by sorting order (a nested canvas with
// overrideSorting on its own, others with the canvas above them; equal orders by creation),
// then by hierarchy order (depth-first, children after their parent, in sibling order).
// The renderer draws BuildDrawList's items in that order; the hit test walks it backwards.
#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui {

class VerticalLayout;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    int sortingOrder = 0;
};

// One graphic to draw, with what the canvases and groups above it add.
struct UiDrawItem {
    const Graphic* graphic = nullptr;
    Color color;           // the graphic's colour, alpha multiplied by its canvas groups
    float groupAlpha = 1;  // product of the canvas group alphas above it
    bool clipped = false;  // true: draw only inside clipRect (screen pixels)
    Rect clipRect;
    int sortingOrder = 0;
};

class UiSystem final : public WorldService {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;

    // The current world's UI system.
    static UiSystem& Current();

    // The screen size in pixels, as engine::Screen gives it.
    Vec2 ScreenSize() const;

    // Fits the root canvases to the screen and runs the layout groups (done every frame after
    // LateUpdate). Hit tests and draw lists refit the canvases first when the screen changed.
    void UpdateLayout();

    // Every raycast target under a screen point, top first. Reuses `out`.
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out);
    // True when any raycast target lies under the point.
    bool IsPointerOverUi(Vec2 screenPoint);
    // True when a raycast target that shields the world (Graphic::shieldsWorld) lies under the
    // point: the pointer's over-UI test, which keeps presses on the UI from the board.
    bool IsPointerShieldedFromWorld(Vec2 screenPoint);

    // Every visible graphic, bottom to top (graphics with zero effective alpha included).
    void BuildDrawList(std::vector<UiDrawItem>& out);

    // The pointer this frame: position in pixels and whether the primary button is held.
    // Sends down, up, click and drag events to the UI. The frame loop calls it with
    // engine::Input's pointer (when the world has an Input service); tests may call it.
    void PointerUpdate(Vec2 screenPoint, bool pressed);
    // Pixels the pointer must move while held before a drag begins.
    float dragThreshold = 10.0f;
    const PointerEventData& PointerState() const { return pointer_; }

    // Internal: registration by the components themselves.
    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    void AddLayout(VerticalLayout* l);
    void RemoveLayout(VerticalLayout* l);

    void OnPhase(FramePhase p) override;

private:
    struct Element {
        Graphic* graphic;
        RectTransform* rect;
        int sortingOrder;
        int group;
        int seq;  // walk order
        GroupState state;
        bool clipped;
        Rect clip;
    };
    void FitRootCanvas(Canvas* c);
    // Refits the root canvases when the screen size changed since the last fit.
    void SyncScreen();
    void Collect(std::vector<Element>& out);
    void Walk(Transform* t, int sortingOrder, int group, GroupState state, bool clipped, Rect clip,
              std::vector<Element>& out, int& groupCounter);
    GameObject* TopHit(Vec2 p);

    World& world_;
    Vec2 fittedSize_{0, 0};
    std::vector<Canvas*> canvases_;
    std::vector<VerticalLayout*> layouts_;
    std::vector<Element> elements_;
    std::vector<Canvas*> roots_;
    std::vector<RaycastResult> hits_;
    PointerEventData pointer_;
    bool wasPressed_ = false;
    Ref<GameObject> clickTarget_;
    Ref<GameObject> dragTarget_;
};

// The top-most visible UI element whose object (or an object above its graphic) is called
// `name`; none when nothing of that name is on screen. For scripts and tests that press by name.
GameObject* FindVisibleElement(const std::string& name);

// Finds, from `go` upward, the first object with an active component implementing `T`.
template <class T>
GameObject* FindHandler(GameObject* go) {
    for (; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr) {
        for (auto& c : go->Components())
            if (c->isActiveAndEnabled() && dynamic_cast<T*>(c.get())) return go;
    }
    return nullptr;
}

// Calls `f` on every active component of `go` implementing `T`.
template <class T, class F>
void SendToHandlers(GameObject* go, F&& f) {
    if (!go) return;
    std::vector<T*> targets;
    for (auto& c : go->Components())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<T*>(c.get())) targets.push_back(h);
    for (T* h : targets) f(*h);
}

}  // namespace engine::ui
