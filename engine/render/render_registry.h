// The per-world list of what there is to draw: cameras, mesh renderers, world labels, particle
// effects and debug lines, with the scene's lighting. Components join it while enabled, so a
// renderer (or a test) never has to walk the whole object tree.
#pragma once

#include <vector>

#include "engine/core/world.h"
#include "engine/math/math.h"

namespace engine::render {

class Camera;
class MeshRenderer;
class WorldText;
class ParticleEffect;

// Soft light of the scene: a sky/ground ambient blend by surface direction plus one sun.
struct Lighting {
    Color skyColor{0.78f, 0.82f, 0.90f, 1};
    Color groundColor{0.42f, 0.40f, 0.38f, 1};
    Vec3 lightDirection{-0.35f, -0.85f, 0.40f};  // the way the light travels
    Color lightColor{1.0f, 0.96f, 0.90f, 1};
    float lightIntensity = 0.75f;
    float ambientIntensity = 0.65f;
    // Soft round shadows on the plane y = shadowPlaneY under every renderer that casts one.
    bool blobShadows = true;
    float shadowPlaneY = 0.0f;
    float shadowStrength = 0.28f;
};

struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
    double expires;  // unscaled time after which the line goes
};

class RenderRegistry final : public WorldService {
public:
    explicit RenderRegistry(World& world) : world_(world) {}
    static RenderRegistry& Current();

    // In creation order (oldest first), enabled ones only.
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    const std::vector<MeshRenderer*>& MeshRenderers() const { return meshes_; }
    const std::vector<WorldText*>& WorldTexts() const { return texts_; }
    const std::vector<ParticleEffect*>& ParticleEffects() const { return particles_; }
    const std::vector<DebugLine>& DebugLines() const { return lines_; }

    Lighting lighting;

    void AddDebugLine(const Vec3& from, const Vec3& to, const Color& color, float seconds);
    void OnPhase(FramePhase phase) override;

    // Internal: called by the components as they are enabled and disabled.
    void Add(Camera* c);
    void Remove(Camera* c);
    void Add(MeshRenderer* m);
    void Remove(MeshRenderer* m);
    void Add(WorldText* t);
    void Remove(WorldText* t);
    void Add(ParticleEffect* p);
    void Remove(ParticleEffect* p);

private:
    World& world_;
    std::vector<Camera*> cameras_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<WorldText*> texts_;
    std::vector<ParticleEffect*> particles_;
    std::vector<DebugLine> lines_;
};

// Lines for looking at what the game computes (rays, paths). Drawn for `seconds`, or for the
// current frame only when 0.
class DebugDraw {
public:
    static void Line(const Vec3& from, const Vec3& to, const Color& color = Color::White(),
                     float seconds = 0.0f);
};

}  // namespace engine::render
