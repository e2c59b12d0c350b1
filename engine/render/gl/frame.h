// FrameBuilder: the CPU half of drawing a frame. It walks what the world has to show (the main
// camera's 3D scene, then the UI canvases) and fills flat arrays the GL half only uploads and
// draws: mesh instances by kind, blob shadows, textured quads (labels, particles, UI), lines.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/gl/font.h"
#include "engine/render/gl/meshes.h"
#include "engine/render/gl/sprites.h"
#include "engine/render/render_registry.h"
#include "engine/ui/ui_system.h"

namespace engine::render {
class Camera;
}
namespace engine::ui {
class Label;
class UiParticleSystem;
struct UiDrawItem;
}  // namespace engine::ui

namespace engine::render::gl {

struct Clip;

struct MeshInstance {
    float model[16];
    float color[4];   // straight alpha
    float params[4];  // x: corner radius, y: outward push (outlines)
};

struct ShadowInstance {
    float centre[4];  // x, y, z, opacity
    float radius[4];  // x and z radii
};

// One corner of a textured quad (or one end of a line).
struct QuadVertex {
    float position[3];
    float uv[2];
    std::uint8_t color[4];  // straight alpha
    float mode;             // its QuadMode
};

// Sprite: the sprite texture; Text: the font's distance field; OutlinedText: the same with a dark
// rim; Solid: a sprite quad whose texels are all opaque white, drawn in its colour alone.
enum class QuadMode { Sprite = 0, Text = 1, OutlinedText = 2, Solid = 3 };
inline constexpr int kQuadModeCount = 4;

struct FrameData {
    int width = 0, height = 0;
    Color clearColor = kBlankScreenColor;  // a frame without a camera
    bool hasCamera = false;
    Mat4 viewProjection{1.0f};
    Vec3 cameraPosition{0};
    Lighting lighting;

    std::array<std::vector<MeshInstance>, kMeshKindCount> opaque, transparent, outlines;
    std::vector<ShadowInstance> shadows;
    std::vector<QuadVertex> worldQuads;  // 4 corners per quad
    std::vector<QuadVertex> lines;       // 2 ends per line
    std::vector<QuadVertex> uiQuads;     // 4 corners per quad, in pixels
    Mat4 uiProjection{1.0f};

    void Clear();
};

// A run of quads of one mode, drawn with one call.
struct QuadBatch {
    QuadMode mode;
    std::size_t first, count;  // in quads
};

// Groups quads drawn in 2D (the UI) into few batches of one mode. A quad moves ahead of
// earlier quads of other modes only when it overlaps none of them on screen, so every pixel
// still sees its quads in their order and the picture is the same. `out` gets the quads in
// batch order.
class QuadBatcher {
public:
    void Batch(const std::vector<QuadVertex>& quads, std::vector<QuadVertex>& out,
               std::vector<QuadBatch>& batches);

private:
    struct Box {
        float x0, y0, x1, y1;
    };
    struct Open {
        QuadMode mode;
        Box box;  // around all its quads
        std::size_t count;
    };
    std::vector<Box> boxes_;
    std::vector<int> batchOf_;
    std::vector<Open> open_;
    std::vector<std::size_t> next_;
};

// The runs of consecutive quads of one mode, in order (quads with depth, drawn as they come).
void QuadRuns(const std::vector<QuadVertex>& quads, std::vector<QuadBatch>& batches);

class FrameBuilder {
public:
    FrameBuilder(const FontAtlas& font, const SpriteAtlas& sprites) : font_(font), sprites_(sprites) {}

    // Fills `out` with everything the world shows on a width x height pixel target.
    void Build(World& world, int width, int height, FrameData& out);

    const FontAtlas& font() const { return font_; }
    const SpriteAtlas& sprites() const { return sprites_; }

    // Appends one quad; corners in order bottom-left, bottom-right, top-right, top-left.
    static void AddQuad(std::vector<QuadVertex>& out, const Vec3 (&corners)[4], Vec2 uv0, Vec2 uv1,
                        const Color& c, QuadMode mode);

private:
    void AddScene(const RenderRegistry& reg, const Camera& cam, FrameData& out);
    void AddMeshes(const RenderRegistry& reg, const Camera& cam, FrameData& out);
    void AddWorldTexts(const RenderRegistry& reg, FrameData& out);
    void AddParticles(const RenderRegistry& reg, const Camera& cam, FrameData& out);
    void AddLines(const RenderRegistry& reg, FrameData& out);
    void AddUi(World& world, FrameData& out);
    void AddLabel(const ui::Label& label, float groupAlpha, const Clip& clip, FrameData& out);
    void AddUiParticles(const ui::UiParticleSystem& fx, float groupAlpha, const Clip& clip, FrameData& out);

    const FontAtlas& font_;
    const SpriteAtlas& sprites_;
    std::vector<TextQuad> text_;
    std::vector<TextRun> runs_;
    struct Sorted {
        int kind;
        float depth;
        MeshInstance instance;
    };
    std::vector<Sorted> sortScratch_;
    std::vector<ui::UiDrawItem> uiItems_;
};

}  // namespace engine::render::gl
