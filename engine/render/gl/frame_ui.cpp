// The UI half of the frame builder: the canvases' graphics in the UI system's order, bottom
// to top. Images (plain, 9-sliced, filled, sprite aspect kept), labels (rich-text runs and
// inline sprites) and UI particles become quads in screen pixels; a graphic under a mask is
// cut to the mask's rectangle.
#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/render/gl/frame.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_system.h"

namespace engine::render::gl {

struct Clip {
    bool on = false;
    Vec2 min{0}, max{0};
};

namespace {

// Adds a quad given by its corners (bottom-left, bottom-right, top-right, top-left) and
// their texture coordinates. An axis-aligned quad is cut to the clip rectangle; a turned one
// is kept whole or dropped when it lies entirely outside.
void AddUiQuad(std::vector<QuadVertex>& out, const Vec2 (&p)[4], const Vec2 (&uv)[4], const Color& c,
               QuadMode mode, const Clip& clip) {
    Vec2 pp[4] = {p[0], p[1], p[2], p[3]};
    Vec2 tt[4] = {uv[0], uv[1], uv[2], uv[3]};
    if (clip.on) {
        Vec2 mn = glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3]));
        Vec2 mx = glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]));
        if (mx.x <= clip.min.x || mn.x >= clip.max.x || mx.y <= clip.min.y || mn.y >= clip.max.y) return;
        bool aligned = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
        if (aligned && mx.x > mn.x && mx.y > mn.y) {
            Vec2 cmn = glm::max(mn, clip.min), cmx = glm::min(mx, clip.max);
            // Texture coordinates follow the cut linearly across the quad.
            auto uvAt = [&](Vec2 q) {
                Vec2 t = (q - p[0]) / (p[2] - p[0]);
                Vec2 bottom = glm::mix(uv[0], uv[1], t.x), top = glm::mix(uv[3], uv[2], t.x);
                return glm::mix(bottom, top, t.y);
            };
            // Keep the quad's own corner order (it may be mirrored).
            for (int i = 0; i < 4; ++i) {
                Vec2 k(p[i].x == mn.x ? cmn.x : cmx.x, p[i].y == mn.y ? cmn.y : cmx.y);
                pp[i] = k;
                tt[i] = uvAt(k);
            }
        }
    }
    std::uint8_t rgba[4] = {static_cast<std::uint8_t>(math::Clamp01(c.r) * 255.0f + 0.5f),
                            static_cast<std::uint8_t>(math::Clamp01(c.g) * 255.0f + 0.5f),
                            static_cast<std::uint8_t>(math::Clamp01(c.b) * 255.0f + 0.5f),
                            static_cast<std::uint8_t>(math::Clamp01(c.a) * 255.0f + 0.5f)};
    float m = static_cast<float>(mode);
    for (int i = 0; i < 4; ++i)
        out.push_back({{pp[i].x, pp[i].y, 0}, {tt[i].x, tt[i].y}, {rgba[0], rgba[1], rgba[2], rgba[3]}, m});
}

// Maps points of a graphic's local rectangle to screen pixels.
struct LocalToScreen {
    Mat4 m;
    Vec2 operator()(Vec2 p) const { return Vec2(m * Vec4(p.x, p.y, 0, 1)); }
};

// A local-space rectangle piece with its texture rectangle; `flat` when every texel of that
// rectangle is opaque white, so the piece is drawn in its colour alone (the same pixels,
// without reading the texture).
void AddPiece(std::vector<QuadVertex>& out, const LocalToScreen& to, Vec2 mn, Vec2 mx, Vec2 uv0, Vec2 uv1,
              const Color& c, const Clip& clip, bool flat = false) {
    if (mx.x <= mn.x || mx.y <= mn.y) return;
    Vec2 p[4] = {to({mn.x, mn.y}), to({mx.x, mn.y}), to({mx.x, mx.y}), to({mn.x, mx.y})};
    Vec2 uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    AddUiQuad(out, p, uv, c, flat ? QuadMode::Solid : QuadMode::Sprite, clip);
}

// The atlas picture of a sprite; a name the atlas lacks is reported once and drawn as a plain
// rectangle.
const Sprite& Resolve(const SpriteAtlas& atlas, const ui::Sprite& s) {
    if (s.name.empty()) return atlas.White();
    if (const Sprite* found = atlas.Find(s.name)) return *found;
    static std::unordered_set<std::string> reported;
    if (reported.insert(s.name).second)
        Log::Warning("UI sprite not found: \"" + s.name + "\" (drawn as a plain rectangle)");
    return atlas.White();
}

void AddImage(std::vector<QuadVertex>& out, const SpriteAtlas& atlas, const ui::Image& img,
              const Color& color, const Clip& clip) {
    const ui::RectTransform* rt = img.rectTransform();
    if (!rt || color.a <= 0) return;
    ui::Rect r = rt->rect();
    LocalToScreen to{img.transform().localToWorldMatrix()};
    const Sprite& sp = Resolve(atlas, img.sprite());
    bool plain = &sp == &atlas.White();
    Vec2 mn = r.min(), mx = r.max();

    if (img.preserveAspect() && !plain && sp.size.x > 0 && sp.size.y > 0 &&
        img.type() != ui::Image::Type::Sliced) {
        float aspect = static_cast<float>(sp.size.x) / sp.size.y;
        Vec2 size = r.size();
        Vec2 fit = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
        Vec2 c = r.center();
        mn = c - fit * 0.5f;
        mx = c + fit * 0.5f;
    }

    if (img.type() == ui::Image::Type::Sliced && !plain) {
        Vec4 b = img.sprite().HasBorder() ? img.sprite().border : sp.border;
        Vec2 size = mx - mn;
        const Vec4 texBorder = b;
        b *= img.sliceScale();
        // Borders shrink together when the rectangle is smaller than they are.
        float sx = b.x + b.z > size.x && b.x + b.z > 0 ? size.x / (b.x + b.z) : 1.0f;
        float sy = b.y + b.w > size.y && b.y + b.w > 0 ? size.y / (b.y + b.w) : 1.0f;
        float xs[4] = {mn.x, mn.x + b.x * sx, mx.x - b.z * sx, mx.x};
        float ys[4] = {mn.y, mn.y + b.y * sy, mx.y - b.w * sy, mx.y};
        Vec2 du = (sp.uv1 - sp.uv0) / Vec2(sp.size);
        const Vec4& t = texBorder;
        float us[4] = {sp.uv0.x, sp.uv0.x + t.x * du.x, sp.uv1.x - t.z * du.x, sp.uv1.x};
        float vs[4] = {sp.uv0.y, sp.uv0.y + t.y * du.y, sp.uv1.y - t.w * du.y, sp.uv1.y};
        // The middle is flat when the sprite's own border cuts it.
        const bool flatMiddle = sp.flatMiddle && !img.sprite().HasBorder();
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                AddPiece(out, to, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                         {us[i + 1], vs[j + 1]}, color, clip, i == 1 && j == 1 && flatMiddle);
        return;
    }

    if (img.type() != ui::Image::Type::Filled || img.fillAmount() >= 1.0f) {
        AddPiece(out, to, mn, mx, sp.uv0, sp.uv1, color, clip, sp.flat);
        return;
    }
    float f = img.fillAmount();
    if (f <= 0) return;
    if (img.fillMethod() != ui::Image::FillMethod::Radial360) {
        bool horizontal = img.fillMethod() == ui::Image::FillMethod::Horizontal;
        int axis = horizontal ? 0 : 1;
        bool fromStart = img.fillOrigin() == 0;
        Vec2 a = mn, b = mx, ua = sp.uv0, ub = sp.uv1;
        if (fromStart) {
            b[axis] = mn[axis] + (mx[axis] - mn[axis]) * f;
            ub[axis] = sp.uv0[axis] + (sp.uv1[axis] - sp.uv0[axis]) * f;
        } else {
            a[axis] = mx[axis] - (mx[axis] - mn[axis]) * f;
            ua[axis] = sp.uv1[axis] - (sp.uv1[axis] - sp.uv0[axis]) * f;
        }
        AddPiece(out, to, a, b, ua, ub, color, clip, sp.flat);
        return;
    }
    // Radial: a fan from the centre sweeping f of a turn from the origin side, its edge on the
    // rectangle's border (corners included exactly).
    const float startDeg[4] = {-90, 0, 90, 180};
    float start = startDeg[std::clamp(img.fillOrigin(), 0, 3)];
    float sweep = 360.0f * f * (img.fillClockwise() ? -1.0f : 1.0f);
    std::vector<float> angles;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * static_cast<float>(i) / steps);
    for (float corner : {-135.0f, -45.0f, 45.0f, 135.0f, 225.0f, 315.0f, -225.0f, -315.0f}) {
        float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
        if (corner > lo && corner < hi) angles.push_back(corner);
    }
    std::sort(angles.begin(), angles.end());
    // A point on the unit square's border in the direction of an angle, as a 0..1 fraction.
    auto edge = [](float deg) {
        float a = deg * math::kDeg2Rad;
        Vec2 d(std::cos(a), std::sin(a));
        float s = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
        return Vec2(0.5f) + d * s;
    };
    Vec2 centre = Vec2(0.5f);
    auto place = [&](Vec2 t) { return to(glm::mix(mn, mx, t)); };
    auto uvOf = [&](Vec2 t) { return glm::mix(sp.uv0, sp.uv1, t); };
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 t0 = edge(angles[i]), t1 = edge(angles[i + 1]);
        Vec2 p[4] = {place(centre), place(t0), place(t1), place(t1)};
        Vec2 uv[4] = {uvOf(centre), uvOf(t0), uvOf(t1), uvOf(t1)};
        AddUiQuad(out, p, uv, color, QuadMode::Sprite, Clip{});
    }
}

HorizontalAlign HorizontalOf(ui::TextAlignment a) {
    switch (a) {
        case ui::TextAlignment::TopLeft:
        case ui::TextAlignment::Left:
        case ui::TextAlignment::BottomLeft:
            return HorizontalAlign::Left;
        case ui::TextAlignment::TopRight:
        case ui::TextAlignment::Right:
        case ui::TextAlignment::BottomRight:
            return HorizontalAlign::Right;
        default:
            return HorizontalAlign::Center;
    }
}

VerticalAlign VerticalOf(ui::TextAlignment a) {
    switch (a) {
        case ui::TextAlignment::TopLeft:
        case ui::TextAlignment::Top:
        case ui::TextAlignment::TopRight:
            return VerticalAlign::Top;
        case ui::TextAlignment::BottomLeft:
        case ui::TextAlignment::Bottom:
        case ui::TextAlignment::BottomRight:
            return VerticalAlign::Bottom;
        default:
            return VerticalAlign::Middle;
    }
}

// A label's font by name: a face of the game's table, else bold when the name says so.
FontFace FaceNamed(const std::string& font) {
    std::string lower(font);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    for (const FontFaceFile& f : kFontFaces)
        if (lower == f.name) return f.face;
    return lower.find("bold") != std::string::npos ? FontFace::Bold : FontFace::Regular;
}

}  // namespace

void FrameBuilder::AddUi(World& world, FrameData& out) {
    auto* ui = world.FindService<ui::UiSystem>();
    if (!ui) return;
    ui->BuildDrawList(uiItems_);
    for (const ui::UiDrawItem& item : uiItems_) {
        Clip clip;
        if (item.clipped) {
            clip.on = true;
            clip.min = item.clipRect.min();
            clip.max = item.clipRect.max();
            if (clip.max.x <= clip.min.x || clip.max.y <= clip.min.y) continue;
        }
        switch (item.graphic->Kind()) {
            case ui::GraphicKind::Image:
                AddImage(out.uiQuads, sprites_, static_cast<const ui::Image&>(*item.graphic), item.color,
                         clip);
                break;
            case ui::GraphicKind::Label:
                AddLabel(static_cast<const ui::Label&>(*item.graphic), item.groupAlpha, clip, out);
                break;
            case ui::GraphicKind::Particles:
                AddUiParticles(static_cast<const ui::UiParticleSystem&>(*item.graphic), item.groupAlpha, clip,
                               out);
                break;
        }
    }
}

void FrameBuilder::AddLabel(const ui::Label& label, float groupAlpha, const Clip& clip, FrameData& out) {
    const ui::RectTransform* rt = label.rectTransform();
    if (!rt || label.color().a * groupAlpha <= 0) return;
    const auto& runs = label.Runs();
    if (runs.empty()) return;
    const FontFace face = FaceNamed(label.font());
    runs_.clear();
    for (const ui::TextRun& r : runs) {
        TextRun t;
        t.text = r.text;
        Color c = label.RunColor(r);
        c.a *= groupAlpha;
        t.color = c;
        t.size = r.size > 0 ? r.size : label.fontSize();
        t.face = face;
        t.bold = r.bold || face == FontFace::Bold;
        t.italic = r.italic;
        t.underline = r.underline;
        if (r.spriteIndex >= 0) {
            const auto& own = label.inlineSprites();
            if (r.spriteIndex < static_cast<int>(own.size())) {
                t.sprite = own[r.spriteIndex].name;
            } else if (r.spriteIndex < static_cast<int>(InlineSpriteNames().size())) {
                t.sprite = InlineSpriteNames()[r.spriteIndex];
            } else {
                continue;
            }
            // An inline sprite keeps its own colours unless the run was given one.
            if (!r.hasColor) t.color = Color(1, 1, 1, c.a);
        }
        runs_.push_back(t);
    }
    ui::Rect r = rt->rect();
    TextBox box;
    box.horizontal = HorizontalOf(label.alignment());
    box.vertical = VerticalOf(label.alignment());
    box.maxWidth = label.wordWrap() ? r.width : 0.0f;
    text_.clear();
    Vec2 size = LayoutText(font_, &sprites_, runs_, box, text_);
    // Smaller until the block fits; wrapped text reflows at each try.
    for (int attempt = 0; label.shrinkToFit() && attempt < 6; ++attempt) {
        float fit =
            std::min({1.0f, size.x > 0 ? r.width / size.x : 1.0f, size.y > 0 ? r.height / size.y : 1.0f});
        if (fit >= 0.999f) break;
        for (TextRun& t : runs_) t.size *= attempt < 5 ? std::max(fit, 0.5f) * 0.99f : fit;
        text_.clear();
        size = LayoutText(font_, &sprites_, runs_, box, text_);
    }
    // The layout's anchor is the rectangle's left, centre or right and top, middle or bottom.
    Vec2 anchor(box.horizontal == HorizontalAlign::Left    ? r.x
                : box.horizontal == HorizontalAlign::Right ? r.x + r.width
                                                           : r.x + 0.5f * r.width,
                box.vertical == VerticalAlign::Top      ? r.y + r.height
                : box.vertical == VerticalAlign::Bottom ? r.y
                                                        : r.y + 0.5f * r.height);
    LocalToScreen to{label.transform().localToWorldMatrix()};
    for (const TextQuad& q : text_) {
        Vec2 mn = anchor + q.min, mx = anchor + q.max;
        float skew = q.skew * (mx.y - mn.y);
        Vec2 p[4] = {to({mn.x, mn.y}), to({mx.x, mn.y}), to({mx.x + skew, mx.y}), to({mn.x + skew, mx.y})};
        Vec2 uv[4] = {{q.uv0.x, q.uv0.y}, {q.uv1.x, q.uv0.y}, {q.uv1.x, q.uv1.y}, {q.uv0.x, q.uv1.y}};
        AddUiQuad(out.uiQuads, p, uv, q.color, q.sdf ? QuadMode::Text : QuadMode::Sprite, clip);
    }
}

void FrameBuilder::AddUiParticles(const ui::UiParticleSystem& fx, float groupAlpha, const Clip& clip,
                                  FrameData& out) {
    const Sprite* sp = fx.sprite.name.empty() ? sprites_.Find("circle_soft") : &Resolve(sprites_, fx.sprite);
    for (const ui::UiParticle& p : fx.particles()) {
        float h = 0.5f * p.size;
        if (h <= 0) continue;
        float a = p.rotation * math::kDeg2Rad;
        Vec2 ax(std::cos(a) * h, std::sin(a) * h), ay(-ax.y, ax.x);
        Vec2 q[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay, p.position - ax + ay};
        Vec2 uv[4] = {
            {sp->uv0.x, sp->uv0.y}, {sp->uv1.x, sp->uv0.y}, {sp->uv1.x, sp->uv1.y}, {sp->uv0.x, sp->uv1.y}};
        Color c = p.color;
        c.a *= groupAlpha * fx.color().a;
        AddUiQuad(out.uiQuads, q, uv, c, QuadMode::Sprite, clip);
    }
}

}  // namespace engine::render::gl
