/*
 * Places four decorations at fixed fractions of the screen and does so anew on each enable, so a
 * changed screen size is picked up then and not while they stay shown. Each decoration takes one
 * of two routes: a UI object gets the pixel point directly, while any other is projected through
 * the main camera cached in OnEnable.
 */
#include "managers/time_booster_frost_particle.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

namespace tandrel {

void TimeBoosterFrostParticle::OnEnable() {
    _cam = engine::render::Camera::main();
    FixSidePositions();
}

void TimeBoosterFrostParticle::FixSidePositions() {
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    struct Side {
        const engine::Ref<engine::GameObject>* side;
        float x, y;
    };
    // Fractions of the screen; the bottom one sits below the lower edge.
    const Side sides[] = {
        {&leftSide, 0.04f, 0.5f},
        {&rightSide, 0.96f, 0.5f},
        {&topSide, 0.5f, 0.85f},
        {&bottomSide, 0.5f, -0.04f},
    };
    for (const Side& s : sides) {
        engine::GameObject* go = s.side->Get();
        if (!go) continue;
        const engine::Vec3 screenPoint(s.x * w, s.y * h, 0.0f);
        // On the overlay canvas a screen point is its own world point.
        if (engine::ui::GetRect(*go)) {
            go->transform().SetPosition(screenPoint);
            continue;
        }
        const engine::render::Camera* cam = _cam.Get();
        if (!cam) continue;
        // Distance along z only, which suits a camera looking along z: a camera at -10 and a
        // targetZPos of 2 give 12.
        const float depth = std::fabs(targetZPos - cam->transform().position().z);
        engine::Vec3 p = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
        p.z = targetZPos;
        go->transform().SetPosition(p);
    }
}

}  // namespace tandrel
