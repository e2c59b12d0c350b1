/*
 * Gathers one frame into a FrameData and cuts quad lists into draw batches. Build empties the
 * frame, sets its pixel size and UI projection, adds the 3D scene when there is both a registry
 * and a main camera, then adds the UI. The scene steps reuse scratch vectors held as members, so
 * one FrameBuilder can serve only one Build at a time. AddQuad stamps a mode on all four corners,
 * and the batching code reads it back: QuadRuns keeps the quads in order, while QuadBatcher
 * reorders them where their 2D boxes allow it.
 */
#include "engine/render/gl/frame.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/world_text.h"

namespace engine::render::gl {

namespace {

void Store(float (&dst)[4], const Color& c) {
    dst[0] = c.r;
    dst[1] = c.g;
    dst[2] = c.b;
    dst[3] = c.a;
}

// Clamps first, so out-of-range colours saturate instead of wrapping; the added half rounds to
// nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 becomes 255.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(math::Clamp01(v) * 255.0f + 0.5f);
}

}  // namespace

// Clearing the vectors keeps their capacity, so a reused FrameData seldom allocates. The view
// matrix, camera position and lighting keep their old values, so they mean something only while
// hasCamera is true.
void FrameData::Clear() {
    hasCamera = false;
    clearColor = kBlankScreenColor;
    for (int k = 0; k < kMeshKindCount; ++k) {
        opaque[k].clear();
        transparent[k].clear();
        outlines[k].clear();
    }
    shadows.clear();
    worldQuads.clear();
    lines.clear();
    uiQuads.clear();
}

void FrameBuilder::AddQuad(std::vector<QuadVertex>& out, const Vec3 (&corners)[4], Vec2 uv0, Vec2 uv1,
                           const Color& c, QuadMode mode) {
    const Vec2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    std::uint8_t rgba[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    float m = static_cast<float>(mode);
    for (int i = 0; i < 4; ++i)
        out.push_back({{corners[i].x, corners[i].y, corners[i].z},
                       {uvs[i].x, uvs[i].y},
                       {rgba[0], rgba[1], rgba[2], rgba[3]},
                       m});
}

void FrameBuilder::Build(World& world, int width, int height, FrameData& out) {
    out.Clear();
    out.width = width;
    out.height = height;
    // One unit is one pixel, with (0, 0) at the bottom left and y up.
    out.uiProjection =
        glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    auto* reg = world.FindService<RenderRegistry>();
    Camera* cam = Camera::main();
    if (reg && cam) {
        out.hasCamera = true;
        out.clearColor = cam->backgroundColor;
        out.viewProjection = cam->projectionMatrix() * cam->worldToCameraMatrix();
        out.cameraPosition = cam->transform().position();
        out.lighting = reg->lighting;
        AddScene(*reg, *cam, out);
    }
    AddUi(world, out);
}

// Labels and particles append to the same worldQuads, so this order puts all label quads before
// the particle quads.
void FrameBuilder::AddScene(const RenderRegistry& reg, const Camera& cam, FrameData& out) {
    AddMeshes(reg, cam, out);
    AddWorldTexts(reg, out);
    AddParticles(reg, cam, out);
    AddLines(reg, out);
}

void FrameBuilder::AddMeshes(const RenderRegistry& reg, const Camera& cam, FrameData& out) {
    const Lighting& light = reg.lighting;
    Mat4 view = cam.worldToCameraMatrix();
    Vec3 ldir = glm::normalize(light.lightDirection);
    // Shadows lean a little away from the light.
    Vec2 lean = std::fabs(ldir.y) > 0.1f ? Vec2(ldir.x, ldir.z) / std::fabs(ldir.y) * 0.35f : Vec2(0);
    sortScratch_.clear();
    for (MeshRenderer* r : reg.MeshRenderers()) {
        const Mat4& m = r->transform().localToWorldMatrix();
        const Material& mat = *r->sharedMaterial();
        Color c = mat.MainColor();
        MeshInstance inst;
        std::memcpy(inst.model, glm::value_ptr(m), sizeof inst.model);
        Store(inst.color, c);
        inst.params[0] = r->mesh == MeshKind::RoundedBox ? r->cornerRadius : 0.0f;
        inst.params[1] = inst.params[2] = inst.params[3] = 0.0f;
        int k = MeshIndex(r->mesh);
        // Nearly full alpha counts as opaque and needs no sorting. An alpha of zero or less
        // matches neither branch, and the tests below then skip its outline and shadow too.
        if (c.a >= 0.999f) {
            out.opaque[k].push_back(inst);
        } else if (c.a > 0.0f) {
            Vec3 centre(m[3]);
            sortScratch_.push_back({k, (view * Vec4(centre, 1)).z, inst});
        }
        float outline = mat.OutlineWidth();
        if (outline > 0 && c.a > 0) {
            // The outline is a second instance with the same matrix, added besides the mesh
            // itself. Its push is the material's width in ten-thousandths: a width of 50 gives
            // 0.005.
            MeshInstance o = inst;
            Store(o.color, mat.OutlineColor());
            o.params[1] = outline * 1e-4f;
            out.outlines[k].push_back(o);
        }
        if (light.blobShadows && r->castShadows && r->mesh != MeshKind::Quad && c.a >= 0.5f) {
            Vec3 half = MeshHalfExtent(r->mesh);
            // Half size of the world-axis box around the rotated, scaled mesh: each matrix
            // column's absolute value times the half extent on that axis. A half extent of 0.5
            // turned 45 degrees about y gives 0.707 * 0.5 + 0.707 * 0.5 = 0.707 along x.
            Vec3 ext =
                glm::abs(Vec3(m[0])) * half.x + glm::abs(Vec3(m[1])) * half.y + glm::abs(Vec3(m[2])) * half.z;
            Vec3 centre(m[3]);
            float bottom = centre.y - ext.y;
            float above = bottom - light.shadowPlaneY;
            // Things that reach below the ground are the ground.
            if (above > -0.02f && above < 3.0f && ext.x > 1e-3f && ext.z > 1e-3f) {
                // Higher objects get a fainter, wider shadow that is gone at 3 units: at 1.5 the
                // fade is 0.5 and the growth 1.325. The max calls keep a slightly sunken object
                // from shrinking its shadow or reversing its lean.
                float fade = 1.0f - above / 3.0f;
                float grow = 1.1f + 0.15f * std::max(above, 0.0f);
                Vec2 at = Vec2(centre.x, centre.z) + lean * std::max(above, 0.0f);
                out.shadows.push_back(
                    {{at.x, light.shadowPlaneY + 0.004f, at.y, light.shadowStrength * fade * c.a},
                     {ext.x * grow, ext.z * grow, 0, 0}});
            }
        }
    }
    // Far to near within each kind (kinds are drawn in a fixed order).
    std::sort(sortScratch_.begin(), sortScratch_.end(),
              [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    // One sort over all kinds is enough, because handing the instances out in sorted order leaves
    // each kind's list sorted.
    for (const Sorted& s : sortScratch_) out.transparent[s.kind].push_back(s.instance);
}

void FrameBuilder::AddWorldTexts(const RenderRegistry& reg, FrameData& out) {
    for (WorldText* t : reg.WorldTexts()) {
        if (t->text.empty() || t->color.a <= 0) continue;
        runs_.clear();
        TextRun run;
        run.text = t->text;
        run.color = t->color;
        run.size = t->fontSize;
        run.bold = t->bold;
        runs_.push_back(run);
        TextBox box;
        box.horizontal = t->alignment == TextAlignment::Left    ? HorizontalAlign::Left
                         : t->alignment == TextAlignment::Right ? HorizontalAlign::Right
                                                                : HorizontalAlign::Center;
        box.vertical = VerticalAlign::Middle;
        text_.clear();
        LayoutText(font_, &sprites_, runs_, box, text_);
        // Layout happens in the label's local plane at z = 0, so the transform's scale multiplies
        // the font size.
        const Mat4& m = t->transform().localToWorldMatrix();
        for (const TextQuad& q : text_) {
            Vec3 corners[4] = {Vec3(m * Vec4(q.min.x, q.min.y, 0, 1)), Vec3(m * Vec4(q.max.x, q.min.y, 0, 1)),
                               Vec3(m * Vec4(q.max.x, q.max.y, 0, 1)),
                               Vec3(m * Vec4(q.min.x, q.max.y, 0, 1))};
            AddQuad(out.worldQuads, corners, q.uv0, q.uv1, q.color,
                    q.sdf ? QuadMode::OutlinedText : QuadMode::Sprite);
        }
    }
}

void FrameBuilder::AddParticles(const RenderRegistry& reg, const Camera& cam, FrameData& out) {
    const Sprite* dot = sprites_.Find("circle_soft");
    if (!dot) dot = &sprites_.White();
    Quat r = cam.transform().rotation();
    // Quads are spanned by the camera's own right and up axes, so each particle lies parallel to
    // the view plane however the camera turns.
    Vec3 right = r * Vec3(1, 0, 0), up = r * Vec3(0, 1, 0);
    for (ParticleEffect* fx : reg.ParticleEffects()) {
        for (const Particle& p : fx->Particles()) {
            float h = 0.5f * fx->SizeOf(p);
            if (h <= 0) continue;
            Vec3 a = right * h, b = up * h;
            Vec3 corners[4] = {p.position - a - b, p.position + a - b, p.position + a + b,
                               p.position - a + b};
            AddQuad(out.worldQuads, corners, dot->uv0, dot->uv1, fx->ColorOf(p), QuadMode::Sprite);
        }
    }
}

void FrameBuilder::AddLines(const RenderRegistry& reg, FrameData& out) {
    // Both ends use the same point of the white sprite, so the texture coordinate is constant
    // along the line. The mode 0 written below is QuadMode::Sprite.
    Vec2 uv = sprites_.White().uv0;
    for (const DebugLine& l : reg.DebugLines()) {
        std::uint8_t c[4] = {ToByte(l.color.r), ToByte(l.color.g), ToByte(l.color.b), ToByte(l.color.a)};
        out.lines.push_back({{l.from.x, l.from.y, l.from.z}, {uv.x, uv.y}, {c[0], c[1], c[2], c[3]}, 0.0f});
        out.lines.push_back({{l.to.x, l.to.y, l.to.z}, {uv.x, uv.y}, {c[0], c[1], c[2], c[3]}, 0.0f});
    }
}

namespace {

// Reads the first corner only, relying on all four carrying the same mode. The clamp keeps the
// result a valid QuadMode.
QuadMode ModeOf(const std::vector<QuadVertex>& quads, std::size_t q) {
    return static_cast<QuadMode>(std::clamp(static_cast<int>(quads[q * 4].mode), 0, kQuadModeCount - 1));
}

}  // namespace

// Modes Sprite, Sprite, Text, Sprite give three batches, starting at quads 0, 2 and 3 with counts
// 2, 1 and 1.
void QuadRuns(const std::vector<QuadVertex>& quads, std::vector<QuadBatch>& batches) {
    batches.clear();
    std::size_t count = quads.size() / 4;
    for (std::size_t begin = 0; begin < count;) {
        QuadMode mode = ModeOf(quads, begin);
        std::size_t end = begin + 1;
        while (end < count && ModeOf(quads, end) == mode) ++end;
        batches.push_back({mode, begin, end - begin});
        begin = end;
    }
}

// Works in two passes: choose a batch for each quad, then copy the quads grouped by batch. `out`
// must be a different vector from `quads`, since the copy would overwrite quads not yet read.
// Boxes ignore z, so this suits only quads layered by their order.
void QuadBatcher::Batch(const std::vector<QuadVertex>& quads, std::vector<QuadVertex>& out,
                        std::vector<QuadBatch>& batches) {
    const std::size_t count = quads.size() / 4;
    boxes_.resize(count);
    batchOf_.resize(count);
    open_.clear();
    // Strict comparisons, so quads that merely share an edge, like neighbouring tiles, don't block
    // each other.
    auto overlap = [](const Box& a, const Box& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    for (std::size_t q = 0; q < count; ++q) {
        const QuadVertex* v = &quads[q * 4];
        Box b{v[0].position[0], v[0].position[1], v[0].position[0], v[0].position[1]};
        for (int i = 1; i < 4; ++i) {
            b.x0 = std::min(b.x0, v[i].position[0]);
            b.y0 = std::min(b.y0, v[i].position[1]);
            b.x1 = std::max(b.x1, v[i].position[0]);
            b.y1 = std::max(b.y1, v[i].position[1]);
        }
        boxes_[q] = b;
        const QuadMode mode = ModeOf(quads, q);
        // The last batch holding a quad this one overlaps: it must be drawn in or after it.
        int after = -1;
        for (int k = static_cast<int>(open_.size()) - 1; k >= 0 && after < 0; --k) {
            // The batch's box is a cheap first test. It may also cover gaps between its quads, so
            // a hit is confirmed against the quads themselves.
            if (!overlap(open_[static_cast<std::size_t>(k)].box, b)) continue;
            for (std::size_t p = 0; p < q; ++p)
                if (batchOf_[p] == k && overlap(boxes_[p], b)) {
                    after = k;
                    break;
                }
        }
        int into = -1;
        // Takes the earliest batch of the same mode from `after` on. Given Sprite, Text, Sprite,
        // the third quad joins batch 0 if it misses the text; if it overlaps the text, the search
        // starts at batch 1, finds no Sprite and opens batch 2.
        for (std::size_t k = static_cast<std::size_t>(std::max(after, 0)); k < open_.size(); ++k)
            if (open_[k].mode == mode) {
                into = static_cast<int>(k);
                break;
            }
        if (into < 0) {
            into = static_cast<int>(open_.size());
            open_.push_back({mode, b, 0});
        }
        Open& o = open_[static_cast<std::size_t>(into)];
        o.box = {std::min(o.box.x0, b.x0), std::min(o.box.y0, b.y0), std::max(o.box.x1, b.x1),
                 std::max(o.box.y1, b.y1)};
        ++o.count;
        batchOf_[q] = into;
    }
    batches.clear();
    next_.resize(open_.size());
    std::size_t first = 0;
    for (std::size_t k = 0; k < open_.size(); ++k) {
        batches.push_back({open_[k].mode, first, open_[k].count});
        // Each batch starts where the previous ones end: counts 2 and 1 give starts 0 and 2. next_
        // is then the write position within each batch.
        next_[k] = first;
        first += open_[k].count;
    }
    out.resize(quads.size());
    // Going through the quads in their original order keeps that order inside each batch, which
    // overlapping quads of one mode depend on.
    for (std::size_t q = 0; q < count; ++q) {
        std::size_t at = next_[static_cast<std::size_t>(batchOf_[q])]++;
        std::copy_n(&quads[q * 4], 4, &out[at * 4]);
    }
}

}  // namespace engine::render::gl
