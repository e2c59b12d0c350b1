#include "engine/render/camera_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace engine::render {

namespace {

// The fits of one world, for the hosts' refit.
class CameraFits final : public WorldService {
public:
    explicit CameraFits(World&) {}
    std::vector<CameraFit*> fits;
};

}  // namespace

void CameraFit::OnEnable() {
    auto& list = World::Current().Service<CameraFits>().fits;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void CameraFit::OnDisable() {
    auto& list = World::Current().Service<CameraFits>().fits;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void CameraFit::LateUpdate() {
    auto* camera = GetComponent<Camera>();
    if (camera && Int2(camera->pixelWidth(), camera->pixelHeight()) != fitted_) Refit();
}

Vec3 CameraFit::Refit() {
    auto* camera = GetComponent<Camera>();
    Transform& t = transform();
    if (!camera) return t.position();
    const float w = static_cast<float>(camera->pixelWidth());
    const float h = static_cast<float>(camera->pixelHeight());
    fitted_ = Int2(camera->pixelWidth(), camera->pixelHeight());
    // The UI's scale, as its canvas scaler reckons it, turns the reserves into fractions.
    float uiScale = 1.0f;
    if (w > 0 && h > 0 && uiReference.x > 0 && uiReference.y > 0) {
        float logW = std::log2(w / uiReference.x), logH = std::log2(h / uiReference.y);
        uiScale = std::exp2(logW + (logH - logW) * uiMatch);
    }
    const float top = h > 0 ? topLimit - topReserve * uiScale / h : topLimit;
    const float lowMargin = h > 0 ? bottomMargin + bottomReserve * uiScale / h : bottomMargin;
    const float clearLine = h > 0 ? bottomClear * uiScale / h : 0.0f;
    const Vec3 forward = t.forward();
    const float nearZ = groundMin.y, farZ = groundMax.y;
    const Vec3 corners[] = {
        {groundMin.x, 0, nearZ}, {groundMax.x, 0, nearZ}, {groundMin.x, 0, farZ}, {groundMax.x, 0, farZ}};
    const Vec3 centre((groundMin.x + groundMax.x) * 0.5f, 0.0f, (nearZ + farZ) * 0.5f);
    Vec3 target = centre;
    // Pixels by which the clear line stands above the UI at the bottom (negative: below it).
    auto clearance = [&] {
        return camera->WorldToScreenPoint(Vec3(target.x, 0, clearLineZ)).y - h * clearLine;
    };
    auto fits = [&](float distance, bool keepClear) {
        t.SetPosition(target - forward * distance);
        for (const Vec3& c : corners) {
            Vec3 p = camera->WorldToScreenPoint(c);
            if (p.z <= 0.0f || p.x < w * sideMargin || p.x > w * (1.0f - sideMargin) || p.y < h * lowMargin ||
                p.y > h * top)
                return false;
        }
        return !keepClear || clearance() >= 0.0f;
    };
    // Nearer and farther edges come out at different sizes: move the target until the view's
    // bottom and top margins match (or, keeping the line clear, as near as the line lets them),
    // then take the nearest distance that still fits.
    auto solve = [&](bool keepClear) {
        target = centre;
        float distance = 60.0f;
        for (int pass = 0; pass < 6; ++pass) {
            float lo = 1.0f, hi = 400.0f;
            for (int i = 0; i < 40; ++i) {
                float mid = (lo + hi) * 0.5f;
                (fits(mid, keepClear) ? hi : lo) = mid;
            }
            distance = hi;
            t.SetPosition(target - forward * distance);
            float bottom = camera->WorldToScreenPoint(Vec3(target.x, 0, nearZ)).y;
            float farY = camera->WorldToScreenPoint(Vec3(target.x, 0, farZ)).y;
            float off = ((bottom - h * lowMargin) - (h * top - farY)) * 0.5f;
            // A shift down by `off` pixels may not take the line below the UI.
            if (keepClear) off = std::min(off, clearance());
            target.z += off / h * (farZ - nearZ) * 0.8f;
        }
        fits(distance, keepClear);
    };
    solve(false);
    if (bottomClear > 0.0f && h > 0 && clearance() < 0.0f) solve(true);
    return target;
}

void ApplyScreenSize(World& world, int width, int height, float dpiScale) {
    const bool changed = width != Screen::width() || height != Screen::height();
    Screen::SetSize(width, height, dpiScale);
    if (!changed) return;
    if (auto* ui = world.FindService<ui::UiSystem>()) ui->UpdateLayout();
    if (auto* list = world.FindService<CameraFits>())
        for (CameraFit* fit : list->fits) fit->Refit();
}

}  // namespace engine::render
