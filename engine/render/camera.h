// Camera: a perspective or orthographic view from its object's transform (looking along its
// forward, +z). Screen points are pixels with the origin at the bottom-left and y up; the host
// sets the pixel size of the view (the screen's size unless a test gives one).
#pragma once

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"

namespace engine::render {

class Camera final : public Component {
public:
    // The first enabled camera, in creation order, whose object is tagged "MainCamera".
    static Camera* main();

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, in degrees (perspective)
    float orthographicSize = 5.0f;  // half the view's height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.56f, 0.74f, 0.86f, 1.0f};

    // Pixel size of the view. Zero (the default) follows the screen.
    void SetPixelSize(int width, int height);
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to camera space (x right, y up, z forward: the distance in front of the camera).
    Mat4 worldToCameraMatrix() const;
    // Camera space to clip space (depth -1 at the near plane, +1 at the far plane).
    Mat4 projectionMatrix() const;

    // The ray from the near plane through a pixel; the point's z plays no part.
    Ray ScreenPointToRay(const Vec3& screenPoint) const;
    // Pixel position of a world point; z is its distance in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& worldPoint) const;
    // The world point under a pixel, screenPoint.z in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screenPoint) const;

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at one unit of depth (perspective) or in world units
    // (orthographic).
    Vec2 HalfExtent() const;

    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine::render
