/*
 * Turns a FrameData into GL calls and owns the programs, buffers and textures this needs. Init
 * must succeed before any drawing: it loads the GL functions, then the atlases, programs, vertex
 * arrays and textures, in that order. Render has the builder fill frame_, and Draw sends it out:
 * opaque meshes, outlines, shadows, transparent meshes, world quads, lines, then the UI. Mesh and
 * shadow instances share one buffer that is refilled each frame and addressed by byte offset,
 * while quads and lines share another. GL state carries over from pass to pass, so moving a pass
 * means checking the blend, cull and depth settings around it.
 */
#include "engine/render/gl/renderer.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/gl/shaders.h"

namespace engine::render::gl {

namespace {

// Returns 0 on failure, with the driver's message in error; the failed shader is deleted here, so
// the caller has nothing to free.
GLuint Compile(GLenum type, const char* source, std::string& error) {
    GLuint s = CreateShader(type);
    ShaderSource(s, 1, &source, nullptr);
    CompileShader(s);
    GLint ok = 0;
    GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        // One byte less than the zeroed array, so the text stays terminated however long the
        // driver's log is.
        GetShaderInfoLog(s, sizeof log - 1, nullptr, log);
        error = std::string("shader did not compile: ") + log;
        DeleteShader(s);
        return 0;
    }
    return s;
}

// Returns a program the caller owns, or 0 with error filled in. Each failing path deletes what was
// created before it.
GLuint Link(const char* vs, const char* fs, std::string& error) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return 0;
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        DeleteShader(v);
        return 0;
    }
    GLuint p = CreateProgram();
    AttachShader(p, v);
    AttachShader(p, f);
    LinkProgram(p);
    // A deleted shader that is still attached lives on until its program goes, so deleting the
    // program later frees all three.
    DeleteShader(v);
    DeleteShader(f);
    GLint ok = 0;
    GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        GetProgramInfoLog(p, sizeof log - 1, nullptr, log);
        error = std::string("shaders did not link: ") + log;
        DeleteProgram(p);
        return 0;
    }
    return p;
}

// With a buffer bound, GL reads the pointer argument of attribute and index calls as a byte offset
// into that buffer; this makes the cast.
void* Offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

// Points locations 3 to 8 at the instances starting `base` bytes into the buffer bound to
// GL_ARRAY_BUFFER, and stores that in the bound vertex array, so both must be bound first. The
// locations must match kMeshVertex.
void SetMeshInstanceAttributes(std::size_t base) {
    const GLsizei stride = sizeof(MeshInstance);
    // A mat4 takes four locations, one per 16-byte column: i = 2 sets location 5 to the column 32
    // bytes into the model.
    for (int i = 0; i < 4; ++i)
        VertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, stride,
                            Offset(base + offsetof(MeshInstance, model) + 16 * i));
    VertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, color)));
    // The shader reads x as the rounding radius and y as the distance to push the surface out
    // along its normal.
    VertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(MeshInstance, params)));
}

void SetQuadAttributes() {
    const GLsizei stride = sizeof(QuadVertex);
    VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(QuadVertex, position)));
    VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(QuadVertex, uv)));
    // Four bytes, normalised: 255 reaches the shader as 1.0.
    VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(QuadVertex, color)));
    VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(QuadVertex, mode)));
}

}  // namespace

Renderer::Renderer() = default;
// Release makes GL calls, so a renderer that was initialised must be destroyed while its context
// is still current.
Renderer::~Renderer() {
    Release();
}

// A missing font file only earns a warning; it is font_.Load that decides whether the renderer can
// go on. The list of files runs parallel to kFontFaces, hence the shared index.
bool Renderer::PrepareAtlases(std::string& error) {
    const std::vector<std::string> fonts = FontAtlas::FindFontFiles();
    for (std::size_t f = 0; f < fonts.size(); ++f)
        if (fonts[f].empty())
            Log::Warning(std::string("renderer: the font ") + kFontFaces[f].file + " is missing (install " +
                         kFontFaces[f].package + "); its text is drawn with another face");
    if (!font_.Load(fonts, error)) return false;
    sprites_.BuildOrLoad();
    atlasesReady_ = true;
    return true;
}

// The GL functions come first because every later step calls them, and the atlases come before the
// builder, which is constructed from them. ready_ is set last, so IsReady stays false when any
// step fails.
bool Renderer::Init(LoaderFunction loader, std::string& error) {
    const char* missing = nullptr;
    if (!Load(loader, &missing)) {
        error = std::string("the GL function ") + (missing ? missing : "?") + " is missing";
        return false;
    }
    if (!atlasesReady_ && !PrepareAtlases(error)) return false;
    builder_ = std::make_unique<FrameBuilder>(font_, sprites_);
    if (!BuildPrograms(error)) return false;
    BuildMeshes();
    BuildTextures();
    ready_ = true;
    return true;
}

bool Renderer::BuildPrograms(std::string& error) {
    struct ProgramSource {
        Program* program;
        const char* vs;
        const char* fs;
    };
    // The position in quad_ is the numeric value of QuadMode, which DrawQuads uses as the index,
    // so a change to that enum's order must be repeated here.
    const ProgramSource programs[] = {{&mesh_, shaders::kMeshVertex, shaders::kMeshFragment},
                                      {&shadow_, shaders::kShadowVertex, shaders::kShadowFragment},
                                      {&quad_[0], shaders::kQuadVertex, shaders::kSpriteFragment},
                                      {&quad_[1], shaders::kQuadVertex, shaders::kTextFragment},
                                      {&quad_[2], shaders::kQuadVertex, shaders::kOutlinedTextFragment},
                                      {&quad_[3], shaders::kQuadVertex, shaders::kSolidFragment}};
    for (const ProgramSource& s : programs) {
        Program& p = *s.program;
        p.id = Link(s.vs, s.fs, error);
        if (!p.id) return false;
        // A name the program does not use yields -1, and GL silently ignores writes to location
        // -1. That lets one struct and one list of lookups serve every program.
        p.viewProjection = GetUniformLocation(p.id, "u_viewProjection");
        p.lightDir = GetUniformLocation(p.id, "u_lightDir");
        p.lightColor = GetUniformLocation(p.id, "u_lightColor");
        p.sky = GetUniformLocation(p.id, "u_sky");
        p.ground = GetUniformLocation(p.id, "u_ground");
        p.flat = GetUniformLocation(p.id, "u_flat");
        p.camera = GetUniformLocation(p.id, "u_camera");
        p.sprites = GetUniformLocation(p.id, "u_sprites");
        p.font = GetUniformLocation(p.id, "u_font");
    }
    return true;
}

// Records each vertex layout in a vertex array once, so that drawing mostly just binds it. An
// attribute pointer remembers the array buffer bound at the time of the call, which is why the
// BindBuffer calls sit between the attribute groups.
void Renderer::BuildMeshes() {
    GenBuffers(1, &instanceVbo_);
    for (int k = 0; k < kMeshKindCount; ++k) {
        MeshData data = BuildMesh(static_cast<MeshKind>(k));
        MeshBuffers& mb = meshes_[k];
        GenVertexArrays(1, &mb.vao);
        BindVertexArray(mb.vao);
        GenBuffers(1, &mb.vbo);
        BindBuffer(GL_ARRAY_BUFFER, mb.vbo);
        BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                   data.vertices.data(), GL_STATIC_DRAW);
        const GLsizei stride = sizeof(MeshVertex);
        VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
        VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
        VertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, round)));
        for (int a = 0; a < 3; ++a) EnableVertexAttribArray(a);
        GenBuffers(1, &mb.ibo);
        // The index buffer binding is part of the bound vertex array, so DrawMeshes gets it back
        // by binding the array alone.
        BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mb.ibo);
        BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)), data.indices.data(),
                   GL_STATIC_DRAW);
        mb.indexCount = static_cast<GLsizei>(data.indices.size());
        BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        for (int a = 3; a <= 8; ++a) {
            EnableVertexAttribArray(a);
            // Divisor 1 advances these attributes once per instance instead of once per vertex.
            VertexAttribDivisor(a, 1);
        }
        // Offset 0 is only a start; DrawMeshes points these at the mesh's own part of the buffer
        // before each draw.
        SetMeshInstanceAttributes(0);
    }

    // Corners of a square from -1 to 1, in fan order; the shadow's vertex shader scales them by
    // the radius and lays them on the x and z axes.
    const float corners[8] = {-1, -1, 1, -1, 1, 1, -1, 1};
    GenVertexArrays(1, &shadowVao_);
    BindVertexArray(shadowVao_);
    GenBuffers(1, &shadowVbo_);
    BindBuffer(GL_ARRAY_BUFFER, shadowVbo_);
    BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    EnableVertexAttribArray(0);
    BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Only enabled here: where the shadows start changes with each frame, so Draw sets these two
    // pointers.
    for (int a = 1; a <= 2; ++a) {
        EnableVertexAttribArray(a);
        VertexAttribDivisor(a, 1);
    }

    GenVertexArrays(1, &quadVao_);
    BindVertexArray(quadVao_);
    GenBuffers(1, &quadVbo_);
    BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    for (int a = 0; a < 4; ++a) EnableVertexAttribArray(a);
    SetQuadAttributes();
    GenBuffers(1, &quadIbo_);
    BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    // Must come while quadVao_ is bound, since the index buffer is attached to whichever vertex
    // array is current.
    EnsureQuadIndices(4096);
    BindVertexArray(0);
}

// Makes the index buffer cover at least `quads` quads. The pattern never depends on the vertices,
// so it is rewritten only on growth. quadVao_ must be bound by the caller, or another vertex array
// would have its index buffer replaced.
void Renderer::EnsureQuadIndices(std::size_t quads) {
    if (quads <= quadIndexCapacity_) return;
    // At least doubles, so slowly rising counts do not rebuild it every frame: from 4096, a
    // request for 5000 gives 8192.
    std::size_t n = std::max<std::size_t>(quads, quadIndexCapacity_ * 2);
    std::vector<std::uint32_t> idx(n * 6);
    for (std::size_t q = 0; q < n; ++q) {
        // Four vertices and two triangles per quad: quad 1 has b = 4 and gives 4, 5, 6 and 4, 6,
        // 7.
        auto b = static_cast<std::uint32_t>(q * 4);
        std::uint32_t* o = &idx[q * 6];
        o[0] = b;
        o[1] = b + 1;
        o[2] = b + 2;
        o[3] = b;
        o[4] = b + 2;
        o[5] = b + 3;
    }
    BindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo_);
    BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)),
               idx.data(), GL_STATIC_DRAW);
    quadIndexCapacity_ = n;
}

void Renderer::BuildTextures() {
    // The font has one byte per pixel, and GL by default expects rows to start on multiples of 4
    // bytes; a row of 5 bytes would be read as 8 and skew the image.
    PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GenTextures(1, &spriteTex_);
    BindTexture(GL_TEXTURE_2D, spriteTex_);
    TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprites_.width(), sprites_.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               sprites_.pixels().data());
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    GenTextures(1, &fontTex_);
    BindTexture(GL_TEXTURE_2D, fontTex_);
    TexImage2D(GL_TEXTURE_2D, 0, GL_R8, font_.width(), font_.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
               font_.pixels().data());
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The GPU holds them now.
    sprites_.ReleasePixels();
    font_.ReleasePixels();
}

// The frame stays in frame_ afterwards, where lastFrame() exposes it until the next Render.
void Renderer::Render(World& world, int width, int height) {
    builder_->Build(world, width, height, frame_);
    Draw(frame_);
}

// Returns an offset rather than a pointer, because a later insert may move the storage. Empty
// input adds nothing and returns the current end.
std::size_t Renderer::Stage(const void* data, std::size_t bytes) {
    std::size_t at = staging_.size();
    const auto* b = static_cast<const std::uint8_t*>(data);
    staging_.insert(staging_.end(), b, b + bytes);
    return at;
}

void Renderer::StageMeshes(const std::array<std::vector<MeshInstance>, kMeshKindCount>& lists,
                           std::array<std::size_t, kMeshKindCount>& at) {
    for (int k = 0; k < kMeshKindCount; ++k)
        at[k] = Stage(lists[k].data(), lists[k].size() * sizeof(MeshInstance));
}

// `at` must hold the offsets StageMeshes gave for these same lists, already uploaded. mesh_ must
// be the program in use, since Uniform1f writes to the current one. With `flat`, the shader
// outputs the instance colour unlit.
void Renderer::DrawMeshes(const std::array<std::vector<MeshInstance>, kMeshKindCount>& lists,
                          const std::array<std::size_t, kMeshKindCount>& at, bool flat) {
    std::size_t total = 0;
    for (const auto& l : lists) total += l.size();
    if (total == 0) return;
    Uniform1f(mesh_.flat, flat ? 1.0f : 0.0f);
    for (int k = 0; k < kMeshKindCount; ++k) {
        const auto& l = lists[k];
        if (l.empty()) continue;
        BindVertexArray(meshes_[k].vao);
        BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // An instanced draw here always begins at instance 0, so the attributes are moved to the
        // list's first byte instead.
        SetMeshInstanceAttributes(at[k]);
        DrawElementsInstanced(GL_TRIANGLES, meshes_[k].indexCount, GL_UNSIGNED_SHORT, nullptr,
                              static_cast<GLsizei>(l.size()));
    }
}

void Renderer::DrawQuads(const std::vector<QuadVertex>& quads, const std::vector<QuadBatch>& batches,
                         const Mat4& mvp) {
    if (quads.empty()) return;
    BindVertexArray(quadVao_);
    // Four vertices per quad; comes after the vertex array is bound, as EnsureQuadIndices
    // requires.
    EnsureQuadIndices(quads.size() / 4);
    BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(QuadVertex)), quads.data(),
               GL_STREAM_DRAW);
    // Each batch with the shader of its kind of quad.
    for (const QuadBatch& b : batches) {
        const Program& p = quad_[static_cast<int>(b.mode)];
        UseProgram(p.id);
        UniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(mvp));
        // Batches count in quads: first = 10 and count = 3 draw 18 indices from byte 10 * 6 * 4 =
        // 240. The indices already count from the start of the buffer, so no base vertex is
        // needed.
        DrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.count * 6), GL_UNSIGNED_INT,
                     Offset(b.first * 6 * sizeof(std::uint32_t)));
    }
}

// Borrows the sprite program and the quads' buffer and layout. Each pair of vertices is one line,
// drawn without indices, and the upload replaces whatever DrawQuads left there.
void Renderer::DrawLines(const std::vector<QuadVertex>& lines, const Mat4& mvp) {
    if (lines.empty()) return;
    UseProgram(quad_[0].id);
    UniformMatrix4fv(quad_[0].viewProjection, 1, GL_FALSE, glm::value_ptr(mvp));
    BindVertexArray(quadVao_);
    BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lines.size() * sizeof(QuadVertex)), lines.data(),
               GL_STREAM_DRAW);
    DrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size()));
}

void Renderer::FillWith(const Color& c) {
    ClearColor(c.r, c.g, c.b, 1.0f);
    // Clear respects the scissor rectangle, so it is switched off to reach the whole framebuffer.
    Disable(GL_SCISSOR_TEST);
    Clear(GL_COLOR_BUFFER_BIT);
}

void Renderer::Draw(const FrameData& f) {
    Viewport(0, 0, f.width, f.height);
    ClearColor(f.clearColor.r, f.clearColor.g, f.clearColor.b, 1.0f);
    ClearDepthf(1.0f);
    // Clear also respects the depth mask; with writes off, the old depth values would survive.
    DepthMask(GL_TRUE);
    Disable(GL_SCISSOR_TEST);
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    ActiveTexture(GL_TEXTURE0);
    BindTexture(GL_TEXTURE_2D, spriteTex_);
    ActiveTexture(GL_TEXTURE1);
    BindTexture(GL_TEXTURE_2D, fontTex_);
    // Sampler uniforms belong to a program, so each one is told that sprites are on unit 0 and the
    // font on unit 1.
    for (const Program& p : quad_) {
        UseProgram(p.id);
        Uniform1i(p.sprites, 0);
        Uniform1i(p.font, 1);
    }
    // Premultiplied alpha everywhere.
    BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    if (f.hasCamera) {
        const Lighting& l = f.lighting;
        // The shader wants the direction towards the light, hence the minus sign. lightDirection
        // must have a length above zero to be normalised.
        Vec3 toLight = -glm::normalize(l.lightDirection);
        Color sun = l.lightColor;
        float li = l.lightIntensity, ai = l.ambientIntensity;
        UseProgram(mesh_.id);
        UniformMatrix4fv(mesh_.viewProjection, 1, GL_FALSE, glm::value_ptr(f.viewProjection));
        Uniform3f(mesh_.lightDir, toLight.x, toLight.y, toLight.z);
        Uniform3f(mesh_.lightColor, sun.r * li, sun.g * li, sun.b * li);
        // The shader mixes these two by the normal's height: straight up takes all sky, sideways
        // half of each, straight down all ground.
        Uniform3f(mesh_.sky, l.skyColor.r * ai, l.skyColor.g * ai, l.skyColor.b * ai);
        Uniform3f(mesh_.ground, l.groundColor.r * ai, l.groundColor.g * ai, l.groundColor.b * ai);
        Uniform3f(mesh_.camera, f.cameraPosition.x, f.cameraPosition.y, f.cameraPosition.z);

        // Every instance of the frame goes up in one upload before the first draw: writing into
        // a buffer that queued draws still read makes software renderers wait for them.
        staging_.clear();
        // One set of offsets per pass, because each pass has its own lists inside the shared
        // buffer.
        std::array<std::size_t, kMeshKindCount> opaqueAt{}, outlinesAt{}, transparentAt{};
        StageMeshes(f.opaque, opaqueAt);
        StageMeshes(f.outlines, outlinesAt);
        StageMeshes(f.transparent, transparentAt);
        std::size_t shadowsAt = Stage(f.shadows.data(), f.shadows.size() * sizeof(ShadowInstance));
        if (!staging_.empty()) {
            BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size()), staging_.data(),
                       GL_STREAM_DRAW);
        }

        Enable(GL_DEPTH_TEST);
        DepthFunc(GL_LEQUAL);
        Enable(GL_CULL_FACE);
        // Our world is left-handed (z forward), so outward faces wind clockwise on screen.
        FrontFace(GL_CW);
        CullFace(GL_BACK);
        Disable(GL_BLEND);
        DrawMeshes(f.opaque, opaqueAt, false);
        // Outlines: the back faces pushed outwards, in one flat colour.
        CullFace(GL_FRONT);
        DrawMeshes(f.outlines, outlinesAt, true);
        CullFace(GL_BACK);

        Enable(GL_BLEND);
        // From here on surfaces are tested against the opaque depth but write none, so blended
        // things do not hide one another.
        DepthMask(GL_FALSE);
        if (!f.shadows.empty()) {
            Enable(GL_POLYGON_OFFSET_FILL);
            // Pulls the shadows slightly towards the viewer, so they do not flicker against a
            // surface at the same depth.
            PolygonOffset(-1.0f, -2.0f);
            UseProgram(shadow_.id);
            UniformMatrix4fv(shadow_.viewProjection, 1, GL_FALSE, glm::value_ptr(f.viewProjection));
            BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
            BindVertexArray(shadowVao_);
            VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowInstance),
                                Offset(shadowsAt + offsetof(ShadowInstance, centre)));
            VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowInstance),
                                Offset(shadowsAt + offsetof(ShadowInstance, radius)));
            Disable(GL_CULL_FACE);
            DrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, static_cast<GLsizei>(f.shadows.size()));
            Enable(GL_CULL_FACE);
            Disable(GL_POLYGON_OFFSET_FILL);
        }
        // The shadow pass changed the program. The light and camera values set earlier are kept by
        // mesh_ and need no second upload.
        UseProgram(mesh_.id);
        DrawMeshes(f.transparent, transparentAt, false);

        Disable(GL_CULL_FACE);
        Enable(GL_POLYGON_OFFSET_FILL);
        // A larger constant pull than the shadows get.
        PolygonOffset(-1.0f, -4.0f);
        // batches_ is scratch space: it describes the world quads here and is refilled for the UI
        // below.
        QuadRuns(f.worldQuads, batches_);
        DrawQuads(f.worldQuads, batches_, f.viewProjection);
        Disable(GL_POLYGON_OFFSET_FILL);
        DrawLines(f.lines, f.viewProjection);
        // Turns depth writes back on after the blended passes.
        DepthMask(GL_TRUE);
    }

    // The UI ignores depth and simply covers what came before. Blending is enabled again here
    // because a frame without a camera skips the block above.
    Disable(GL_DEPTH_TEST);
    Disable(GL_CULL_FACE);
    Enable(GL_BLEND);
    batcher_.Batch(f.uiQuads, uiBatched_, batches_);
    DrawQuads(uiBatched_, batches_, f.uiProjection);
    BindVertexArray(0);
}

// Reads the framebuffer bound for reading, then flips the rows in place. The output is resized to
// width * height * 4 bytes.
void Renderer::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgba) {
    rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    PixelStorei(GL_PACK_ALIGNMENT, 1);
    // The prefix is needed: inside the class, plain ReadPixels names this method.
    gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL rows run from the bottom; images from the top.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 4);
    // Swaps rows from both ends inwards: with height 5, rows 0 and 4, then 1 and 3, while row 2
    // stays put.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = &rgba[static_cast<std::size_t>(y) * width * 4];
        std::uint8_t* b = &rgba[static_cast<std::size_t>(height - 1 - y) * width * 4];
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
}

// Does nothing unless Init finished, and clearing ready_ makes a second call harmless. Needs the
// context to be current.
void Renderer::Release() {
    if (!ready_) return;
    for (MeshBuffers& mb : meshes_) {
        DeleteBuffers(1, &mb.vbo);
        DeleteBuffers(1, &mb.ibo);
        DeleteVertexArrays(1, &mb.vao);
    }
    GLuint buffers[] = {instanceVbo_, shadowVbo_, quadVbo_, quadIbo_};
    DeleteBuffers(4, buffers);
    GLuint vaos[] = {shadowVao_, quadVao_};
    DeleteVertexArrays(2, vaos);
    GLuint textures[] = {spriteTex_, fontTex_};
    DeleteTextures(2, textures);
    for (Program* p : {&mesh_, &shadow_, &quad_[0], &quad_[1], &quad_[2], &quad_[3]}) DeleteProgram(p->id);
    ready_ = false;
}

}  // namespace engine::render::gl
