// Renderer: draws a world with OpenGL ES 3.0 (WebGL 2): the main camera's scene with soft
// light (sky/ground ambient and one sun), blob shadows, labels and particles, then the UI.
// It needs a current GL context; everything it draws is built by FrameBuilder first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/gl/frame.h"
#include "engine/render/gl/gl_api.h"

namespace engine::render::gl {

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Reads (or draws) the font and sprite atlases. No GL: it may run on another thread while
    // the window and its context open, as long as nothing else touches the renderer meanwhile.
    bool PrepareAtlases(std::string& error);
    // Loads GL through `loader`, compiles the shaders, builds meshes, and uploads the atlases
    // (prepared here first when PrepareAtlases did not run).
    bool Init(LoaderFunction loader, std::string& error);
    bool IsReady() const { return ready_; }

    // Draws the world on the current framebuffer of width x height pixels.
    void Render(World& world, int width, int height);
    void Draw(const FrameData& frame);
    // Fills the whole framebuffer with one colour (before the first frame).
    void FillWith(const Color& color);
    // The framebuffer's pixels as RGBA rows from the top.
    void ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba);

    FrameBuilder& builder() { return *builder_; }
    const FrameData& lastFrame() const { return frame_; }
    const FontAtlas& font() const { return font_; }
    const SpriteAtlas& sprites() const { return sprites_; }

private:
    struct MeshBuffers {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };
    struct Program {
        GLuint id = 0;
        GLint viewProjection = -1, lightDir = -1, lightColor = -1, sky = -1, ground = -1, flat = -1,
              camera = -1;
        GLint sprites = -1, font = -1;
    };
    bool BuildPrograms(std::string& error);
    void BuildMeshes();
    void BuildTextures();
    // Appends bytes to the frame's instance upload; returns where they start.
    std::size_t Stage(const void* data, std::size_t bytes);
    void StageMeshes(const std::array<std::vector<MeshInstance>, kMeshKindCount>& lists,
                     std::array<std::size_t, kMeshKindCount>& at);
    void DrawMeshes(const std::array<std::vector<MeshInstance>, kMeshKindCount>& lists,
                    const std::array<std::size_t, kMeshKindCount>& at, bool flat);
    void DrawQuads(const std::vector<QuadVertex>& quads, const std::vector<QuadBatch>& batches,
                   const Mat4& mvp);
    void DrawLines(const std::vector<QuadVertex>& lines, const Mat4& mvp);
    void EnsureQuadIndices(std::size_t quads);
    void Release();

    bool ready_ = false;
    bool atlasesReady_ = false;
    FontAtlas font_;
    SpriteAtlas sprites_;
    std::unique_ptr<FrameBuilder> builder_;
    FrameData frame_;

    Program mesh_, shadow_;
    Program quad_[kQuadModeCount];  // by QuadMode
    MeshBuffers meshes_[kMeshKindCount];
    GLuint instanceVbo_ = 0;
    GLuint shadowVao_ = 0, shadowVbo_ = 0;
    GLuint quadVao_ = 0, quadVbo_ = 0, quadIbo_ = 0;
    std::size_t quadIndexCapacity_ = 0;
    GLuint spriteTex_ = 0, fontTex_ = 0;
    std::vector<std::uint8_t> staging_;  // this frame's instances, uploaded at once
    QuadBatcher batcher_;
    std::vector<QuadVertex> uiBatched_;
    std::vector<QuadBatch> batches_;
};

}  // namespace engine::render::gl
