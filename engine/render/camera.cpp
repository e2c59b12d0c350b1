/*
 * Maps points between world space, camera space and pixels for a view, and keeps the camera in the
 * render registry while it is enabled. The conversions share two inputs: the pixel size, which
 * falls back to the screen's, and HalfExtent, which combines the lens fields with the aspect.
 * WorldToScreenPoint goes through the view matrix to pixels; ScreenToWorldPoint and
 * ScreenPointToRay go back through ToNdc and the transform. Results are worked out afresh, so a
 * changed field shows in the next call.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/render/render_registry.h"

namespace engine::render {

Camera* Camera::main() {
    if (!World::HasCurrent()) return nullptr;
    auto* registry = World::Current().FindService<RenderRegistry>();
    if (!registry) return nullptr;
    for (Camera* c : registry->Cameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() {
    RenderRegistry::Current().Add(this);
}
void Camera::OnDisable() {
    RenderRegistry::Current().Remove(this);
}

void Camera::SetPixelSize(int width, int height) {
    // A size below zero is stored as 0, and each side falls back to the screen on its own.
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
}
int Camera::pixelWidth() const {
    return width_ > 0 ? width_ : Screen::width();
}
int Camera::pixelHeight() const {
    return height_ > 0 ? height_ : Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Mat4 Camera::worldToCameraMatrix() const {
    // Position and rotation only: the camera's scale does not distort the view.
    const Transform& t = transform();
    return glm::inverse(math::TRS(t.position(), t.rotation(), Vec3(1)));
}

Mat4 Camera::projectionMatrix() const {
    float n = nearClipPlane, f = farClipPlane;
    if (orthographic) {
        Vec2 h = HalfExtent();
        return glm::orthoLH_NO(-h.x, h.x, -h.y, h.y, n, f);
    }
    return glm::perspectiveLH_NO(fieldOfView * math::kDeg2Rad, aspect(), n, f);
}

Vec2 Camera::HalfExtent() const {
    // The perspective value holds at depth 1: 60 degrees gives tan(30 degrees), about 0.577, and
    // the point conversions scale it by depth.
    float halfHeight = orthographic ? orthographicSize : std::tan(0.5f * fieldOfView * math::kDeg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

namespace {
// Pixel to normalised device coordinates (-1..1 across the view).
Vec2 ToNdc(const Vec3& p, int w, int h) {
    return {2.0f * p.x / w - 1.0f, 2.0f * p.y / h - 1.0f};
}
}  // namespace

Ray Camera::ScreenPointToRay(const Vec3& screenPoint) const {
    Vec2 ndc = ToNdc(screenPoint, pixelWidth(), pixelHeight());
    Vec2 h = HalfExtent();
    const Transform& t = transform();
    Quat r = t.rotation();
    Vec3 originCam, dirCam;
    if (orthographic) {
        originCam = {ndc.x * h.x, ndc.y * h.y, nearClipPlane};
        dirCam = {0, 0, 1};
    } else {
        dirCam = glm::normalize(Vec3(ndc.x * h.x, ndc.y * h.y, 1.0f));
        // Stretching by near / z puts the origin on the near plane, not at that distance from the
        // eye: with near 0.3 and dirCam.z 0.6 the factor is 0.5, so z becomes 0.3.
        originCam = dirCam * (nearClipPlane / dirCam.z);
    }
    return {t.position() + r * originCam, r * dirCam};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& worldPoint) const {
    Vec3 cam = Vec3(worldToCameraMatrix() * Vec4(worldPoint, 1.0f));
    Vec2 h = HalfExtent();
    Vec2 ndc =
        orthographic ? Vec2(cam.x / h.x, cam.y / h.y) : Vec2(cam.x / (h.x * cam.z), cam.y / (h.y * cam.z));
    return {(ndc.x + 1.0f) * 0.5f * pixelWidth(), (ndc.y + 1.0f) * 0.5f * pixelHeight(), cam.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screenPoint) const {
    Vec2 ndc = ToNdc(screenPoint, pixelWidth(), pixelHeight());
    Vec2 h = HalfExtent();
    float depth = screenPoint.z;
    Vec3 cam = orthographic ? Vec3(ndc.x * h.x, ndc.y * h.y, depth)
                            : Vec3(ndc.x * h.x * depth, ndc.y * h.y * depth, depth);
    const Transform& t = transform();
    return t.position() + t.rotation() * cam;
}

}  // namespace engine::render
