/*
 * Draws a set of small pictures from signed distance functions and packs them into one RGBA atlas,
 * or reads a baked copy of that atlas from disk. Each definition holds a size, a slice border and
 * a drawing function that paints on its own Canvas; Build runs them in order, copies the results
 * into the atlas in rows and records where each one landed. BuildOrLoad puts a file cache in front
 * of Build. Both paths run MarkFlat, which reads the pixels, so it has to happen before they are
 * released. Lookups go by name or inline index and need just the sprite records.
 */
#include "engine/render/gl/sprites.h"

#include "engine/render/gl/atlas_file.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::render::gl {

namespace {

// Signed distances in pixels: negative inside.
float Circle(Vec2 p, Vec2 c, float r) {
    return glm::length(p - c) - r;
}
// half is the full half size, rounded corners included, so r must not exceed its smaller side. The
// box is shrunk by r, measured, then grown back by r. With half 31 and r 20, a point 31 to the
// right of the centre gives q.x = 20 and a distance of 20 - 20 = 0, right on the edge.
float RoundBox(Vec2 p, Vec2 c, Vec2 half, float r) {
    Vec2 q = glm::abs(p - c) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// A line with round ends: h is how far along a to b the nearest point lies, clamped so that points
// beyond an end measure to that end. The two ends must differ, or the division is 0 / 0.
float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    Vec2 pa = p - a, ba = b - a;
    float h = math::Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
    return glm::length(pa - ba * h) - halfWidth;
}
// A convex polygon, corners in either turning order.
float Convex(Vec2 p, std::initializer_list<Vec2> pts) {
    std::vector<Vec2> v(pts);
    float area = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        Vec2 a = v[i], b = v[(i + 1) % v.size()];
        // Twice the signed area: positive when the corners turn anticlockwise with y up. Its sign
        // flips the normals below so that they point outwards for either order.
        area += a.x * b.y - b.x * a.y;
    }
    float side = area >= 0 ? 1.0f : -1.0f;
    float d = -1e9f;
    for (std::size_t i = 0; i < v.size(); ++i) {
        Vec2 a = v[i], b = v[(i + 1) % v.size()];
        Vec2 e = glm::normalize(b - a);
        Vec2 n = Vec2(e.y, -e.x) * side;  // outwards
        d = std::max(d, glm::dot(p - a, n));
    }
    return d;
}
// The band covers r - halfWidth to r + halfWidth: radius 56 and half width 7 paint from 49 to 63.
float Ring(Vec2 p, Vec2 c, float r, float halfWidth) {
    return std::fabs(Circle(p, c, r)) - halfWidth;
}
// s scales the whole shape, offsets and radii alike. At s = 80 the lobes have a radius of 21.6 and
// sit 20 to either side of c.
float Heart(Vec2 p, Vec2 c, float s) {
    // Two circles over a rounded point.
    float l = Circle(p, c + Vec2(-0.25f, 0.12f) * s, 0.27f * s);
    float r = Circle(p, c + Vec2(0.25f, 0.12f) * s, 0.27f * s);
    float tip = Convex(p, {c + Vec2(0, -0.46f) * s, c + Vec2(0.48f, 0.02f) * s, c + Vec2(0, 0.2f) * s,
                           c + Vec2(-0.48f, 0.02f) * s});
    return std::min({l, r, tip});
}
float Star(Vec2 p, Vec2 c, float outer, float inner) {
    // The five points around a middle pentagon; the pentagon is grown a little so that no
    // half-covered seam shows where it meets the points.
    float d = 1e9f;
    Vec2 corners[5];
    for (int i = 0; i < 5; ++i) {
        // The first point is straight up and the others follow every 72 degrees; the inner corners
        // lie 36 degrees to each side of a point.
        float a = math::kPi / 2 + i * 2 * math::kPi / 5;
        float a0 = a - math::kPi / 5, a1 = a + math::kPi / 5;
        Vec2 tip = c + outer * Vec2(std::cos(a), std::sin(a));
        Vec2 l = c + inner * Vec2(std::cos(a1), std::sin(a1));
        Vec2 r = c + inner * Vec2(std::cos(a0), std::sin(a0));
        // One inner corner per point is enough, because the left corner of each point is the right
        // corner of the next.
        corners[i] = r;
        d = std::min(d, Convex(p, {r, tip, l}));
    }
    // On a shared edge both distances are 0, which paints half coverage; growing by one pixel
    // makes the pentagon's distance -1 there and so full coverage.
    float middle = Convex(p, {corners[0], corners[1], corners[2], corners[3], corners[4]}) - 1.0f;
    return std::min(d, middle);
}

// One sprite's picture while it is being drawn. Row 0 ends up at the bottom of the sprite, so y
// grows upwards in the shapes. The pixels start transparent and hold colour already multiplied by
// alpha.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, Vec4(0)) {}
    // Paints a shape (its distance function) over what is there, with smooth edges.
    void Fill(const std::function<float(Vec2)>& sdf, const Color& c, float softness = 1.0f) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                // Sampled at the pixel's centre, hence the half.
                float d = sdf(Vec2(x + 0.5f, y + 0.5f));
                // With softness 1 a distance of -0.5 or less is full, 0 is half and 0.5 or more is
                // nothing. With softness 12 the same fade runs from -6 to 6.
                float cov = math::Clamp01(0.5f - d / softness);
                if (cov <= 0) continue;
                Vec4 src(c.r * c.a * cov, c.g * c.a * cov, c.b * c.a * cov, c.a * cov);
                Vec4& dst = px_[y * w_ + x];
                // Source-over for premultiplied colour: what was there shows through by the part
                // the new paint leaves uncovered.
                dst = src + dst * (1.0f - src.a);
            }
    }
    // Paints with a colour that depends on the point (gradients).
    void Shade(const std::function<float(Vec2)>& sdf, const std::function<Color(Vec2)>& color) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                Vec2 p(x + 0.5f, y + 0.5f);
                float cov = math::Clamp01(0.5f - sdf(p));
                if (cov <= 0) continue;
                Color c = color(p);
                Vec4 src(c.r * c.a * cov, c.g * c.a * cov, c.b * c.a * cov, c.a * cov);
                Vec4& dst = px_[y * w_ + x];
                dst = src + dst * (1.0f - src.a);
            }
    }
    int w() const { return w_; }
    int h() const { return h_; }
    Vec2 centre() const { return {0.5f * w_, 0.5f * h_}; }
    const std::vector<Vec4>& pixels() const { return px_; }

private:
    int w_, h_;
    // Row by row from the bottom, w_ entries to a row.
    std::vector<Vec4> px_;
};

// The recipe for one sprite. draw gets a blank canvas of w by h, and its shapes are written in
// those pixels, so changing the size means changing the numbers in draw too. border is in the
// order left, bottom, right, top.
struct SpriteDef {
    const char* name;
    int w, h;
    Vec4 border;
    std::function<void(Canvas&)> draw;
};

const Color kWhite = Color::White();
const Color kGold{1.0f, 0.78f, 0.16f, 1};
const Color kGoldDark{0.86f, 0.55f, 0.05f, 1};
const Color kRed{0.93f, 0.23f, 0.30f, 1};

// The order matters at the front: SpriteAtlas::White returns the first sprite, so "white" must
// stay there. The rest are found by name, and the first match wins.
std::vector<SpriteDef> Definitions() {
    using V = Vec2;
    std::vector<SpriteDef> d;
    // A constant distance of -10 lies deep inside the shape for every pixel, so the whole square
    // is opaque.
    d.push_back({"white", 4, 4, Vec4(0), [](Canvas& c) { c.Fill([](V) { return -10.0f; }, kWhite); }});
    // The box runs from 1 to 63, leaving a clear pixel all round for the smooth edge. The corners
    // curve until 1 + 20 = 21 pixels in, which the border of 24 covers, so the middle 16 pixels
    // stretch without distortion.
    d.push_back({"rounded_rect", 64, 64, Vec4(24),
                 [](Canvas& c) { c.Fill([](V p) { return RoundBox(p, V(32), V(31), 20); }, kWhite); }});
    d.push_back({"rounded_rect_small", 32, 32, Vec4(11),
                 [](Canvas& c) { c.Fill([](V p) { return RoundBox(p, V(16), V(15), 8); }, kWhite); }});
    d.push_back({"rounded_rect_outline", 64, 64, Vec4(24), [](Canvas& c) {
                     c.Fill([](V p) { return std::fabs(RoundBox(p, V(32), V(29), 18)) - 2.5f; }, kWhite);
                 }});
    // With the radius equal to the half size the box is a circle. Borders of 31 leave 2 pixels in
    // the middle to stretch.
    d.push_back({"pill", 64, 64, Vec4(31),
                 [](Canvas& c) { c.Fill([](V p) { return RoundBox(p, V(32), V(31), 31); }, kWhite); }});
    d.push_back({"panel_shadow", 64, 64, Vec4(28), [](Canvas& c) {
                     // Adding 3 pulls the edge in. With the fade of 12 the shadow is full up to 13
                     // pixels from the centre along an axis, half at 19 and gone at 25, so it ends
                     // before the sprite's edge at 32.
                     c.Fill([](V p) { return RoundBox(p, V(32), V(22), 14) + 3.0f; }, Color(0, 0, 0, 0.5f),
                            12.0f);
                 }});
    d.push_back({"circle", 128, 128, Vec4(0),
                 [](Canvas& c) { c.Fill([](V p) { return Circle(p, V(64), 63); }, kWhite); }});
    d.push_back({"circle_soft", 64, 64, Vec4(0), [](Canvas& c) {
                     c.Shade([](V p) { return Circle(p, V(32), 32); },
                             [](V p) {
                                 float t = math::Clamp01(1.0f - glm::length(p - V(32)) / 32.0f);
                                 // Squaring makes the dot fall off quickly: halfway out t is 0.5
                                 // and alpha 0.25. It reaches 0 at the rim, so no edge shows.
                                 return Color(1, 1, 1, t * t);
                             });
                 }});
    d.push_back({"ring", 128, 128, Vec4(0),
                 [](Canvas& c) { c.Fill([](V p) { return Ring(p, V(64), 56, 7); }, kWhite); }});
    d.push_back({"gradient_vertical", 8, 64, Vec4(0), [](Canvas& c) {
                     // Alpha grows with y, from 0.5 / 64 in the bottom row to 63.5 / 64 in the top
                     // one.
                     c.Shade([](V) { return -10.0f; }, [](V p) { return Color(1, 1, 1, p.y / 64.0f); });
                 }});
    d.push_back({"icon_coin", 96, 96, Vec4(0), [](Canvas& c) {
                     // The dark disc reaches down to 2 and the gold one above it to 8, so a 6
                     // pixel rim stays visible at the bottom and gives the coin its thickness.
                     c.Fill([](V p) { return Circle(p, V(48, 46), 44); }, kGoldDark);
                     c.Fill([](V p) { return Circle(p, V(48, 50), 42); }, kGold);
                     c.Fill([](V p) { return Ring(p, V(48, 50), 32, 3); }, kGoldDark);
                     c.Fill([](V p) { return Star(p, V(48, 50), 20, 9); }, Color(1, 0.93f, 0.55f, 1));
                 }});
    d.push_back({"icon_heart", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill([](V p) { return Heart(p, V(48, 44), 84); }, Color(0.72f, 0.1f, 0.18f, 1));
                     c.Fill([](V p) { return Heart(p, V(48, 48), 80); }, kRed);
                     c.Fill([](V p) { return Circle(p, V(30, 62), 7); }, Color(1, 1, 1, 0.6f));
                 }});
    d.push_back({"icon_star", 96, 96, Vec4(0),
                 [](Canvas& c) { c.Fill([](V p) { return Star(p, V(48, 46), 44, 19); }, kWhite); }});
    d.push_back({"icon_close", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill(
                         [](V p) {
                             return std::min(Segment(p, V(24), V(72), 8),
                                             Segment(p, V(24, 72), V(72, 24), 8));
                         },
                         kWhite);
                 }});
    d.push_back({"icon_check", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill(
                         [](V p) {
                             // Both strokes share the point (40, 28), where their round ends make
                             // a smooth elbow.
                             return std::min(Segment(p, V(18, 50), V(40, 28), 8),
                                             Segment(p, V(40, 28), V(78, 70), 8));
                         },
                         kWhite);
                 }});
    d.push_back({"icon_plus", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill(
                         [](V p) {
                             return std::min(Segment(p, V(48, 18), V(48, 78), 9),
                                             Segment(p, V(18, 48), V(78, 48), 9));
                         },
                         kWhite);
                 }});
    d.push_back({"icon_play", 96, 96, Vec4(0), [](Canvas& c) {
                     // Taking 3 off grows the triangle by 3 pixels on each side and keeps its
                     // corners sharp.
                     c.Fill([](V p) { return Convex(p, {V(28, 16), V(80, 48), V(28, 80)}) - 3.0f; }, kWhite);
                 }});
    // The tutorial's pointing hand: the index finger up, its tip at the top centre.
    d.push_back({"hand", 96, 128, Vec4(0), [](Canvas& c) {
                     auto hand = [](V p) {
                         float finger = Segment(p, V(40, 110), V(40, 64), 10);
                         float palm = RoundBox(p, V(50, 40), V(26, 30), 14);
                         float knuckles = Segment(p, V(54, 66), V(74, 62), 9);
                         float thumb = Segment(p, V(26, 40), V(14, 60), 8);
                         return std::min({finger, palm, knuckles, thumb});
                     };
                     // The same hand grown by 3 pixels goes first; the white one over it leaves
                     // that margin as a dark outline. The finger then ends at 110 + 10 + 3 = 123,
                     // within the height of 128.
                     c.Fill([hand](V p) { return hand(p) - 3.0f; }, Color(0.2f, 0.22f, 0.3f, 1));
                     c.Fill(hand, kWhite);
                 }});
    d.push_back({"icon_arrow", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill(
                         [](V p) {
                             return std::min(Segment(p, V(16, 48), V(60, 48), 9),
                                             Convex(p, {V(50, 20), V(84, 48), V(50, 76)}));
                         },
                         kWhite);
                 }});
    d.push_back({"icon_settings", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill(
                         [](V p) {
                             V q = p - V(48);
                             float a = std::atan2(q.y, q.x);
                             // Eight teeth on a wheel with a hole.
                             float teeth = 30.0f + 8.0f * math::Clamp(std::cos(a * 8.0f) * 2.5f, -1.0f, 1.0f);
                             float wheel = glm::length(q) - teeth;
                             // The larger of a shape and the negative of another cuts the second
                             // out of the first, here a hole of radius 13.
                             return std::max(wheel, -(glm::length(q) - 13.0f));
                         },
                         kWhite);
                 }});
    d.push_back({"icon_restart", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill(
                         [](V p) {
                             V q = p - V(48);
                             float a = std::atan2(q.y, q.x);
                             float arc = Ring(p, V(48), 28, 7);
                             // Leave a gap at the upper right where the arrow head goes.
                             if (a > 0.15f && a < 1.2f) arc = 1e3f;
                             float head = Convex(p, {V(64, 62), V(88, 64), V(76, 88)});
                             return std::min(arc, head);
                         },
                         kWhite);
                 }});
    d.push_back(
        {"icon_lock", 96, 96, Vec4(0), [](Canvas& c) {
             c.Fill(
                 [](V p) {
                     float body = RoundBox(p, V(48, 36), V(30, 24), 6);
                     float shackle = Ring(p, V(48, 60), 18, 6);
                     if (p.y < 60) shackle = std::max(shackle, std::fabs(p.x - 48) - 24.0f);
                     // The body's top edge is at 60, the height of the ring's centre, so just the
                     // upper half of the ring stands out as the shackle.
                     return std::min(body, p.y > 50 ? shackle : 1e3f);
                 },
                 kWhite);
             // The keyhole darkens rather than cuts: white under 45% black becomes 0.55 and stays
             // opaque, so a tint colours it as a darker shade.
             c.Fill(
                 [](V p) { return std::min(Circle(p, V(48, 40), 6), Segment(p, V(48, 40), V(48, 26), 3)); },
                 Color(0, 0, 0, 0.45f));
         }});
    d.push_back({"icon_clock", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill([](V p) { return Ring(p, V(48, 46), 34, 6); }, kWhite);
                     // The button spans 83 to 93 and the ring's top is at 86, so the two overlap
                     // without a gap.
                     c.Fill([](V p) { return RoundBox(p, V(48, 88), V(9, 5), 2); }, kWhite);
                     c.Fill(
                         [](V p) {
                             return std::min(Segment(p, V(48, 46), V(48, 68), 4.5f),
                                             Segment(p, V(48, 46), V(64, 38), 4.5f));
                         },
                         kWhite);
                 }});
    d.push_back({"icon_hammer", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill([](V p) { return Segment(p, V(28, 14), V(58, 62), 6); },
                            Color(0.78f, 0.56f, 0.34f, 1));
                     c.Fill(
                         [](V p) {
                             // The head across the top of the handle.
                             V q = p - V(60, 66);
                             float ca = std::cos(-0.56f), sa = std::sin(-0.56f);
                             V r(q.x * ca - q.y * sa, q.x * sa + q.y * ca);
                             return RoundBox(r, V(0), V(30, 12), 4);
                         },
                         Color(0.62f, 0.66f, 0.72f, 1));
                 }});
    d.push_back({"icon_shuffle", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill(
                         [](V p) {
                             float a = std::min(Segment(p, V(14, 28), V(62, 68), 6),
                                                Convex(p, {V(56, 80), V(86, 72), V(66, 52)}));
                             float b = std::min(Segment(p, V(14, 68), V(62, 28), 6),
                                                Convex(p, {V(66, 44), V(86, 24), V(56, 16)}));
                             return std::min(a, b);
                         },
                         kWhite);
                 }});
    d.push_back({"icon_vacuum", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill(
                         [](V p) {
                             float nozzle = Convex(p, {V(20, 18), V(76, 18), V(58, 50), V(38, 50)});
                             float hose = Segment(p, V(48, 50), V(48, 78), 7);
                             float grip = RoundBox(p, V(48, 82), V(16, 6), 4);
                             return std::min({nozzle, hose, grip}) - 1.0f;
                         },
                         kWhite);
                 }});
    // A garage that sends out buses: a roof over a body with a door.
    d.push_back({"icon_spawner", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill(
                         [](V p) {
                             // The roof starts at 56 and the body ends at 58. The overlap matters:
                             // shapes that merely touch would show a half-covered seam.
                             float roof = Convex(p, {V(8, 56), V(88, 56), V(48, 86)});
                             float body = RoundBox(p, V(48, 34), V(34, 24), 4);
                             float door = RoundBox(p, V(48, 26), V(18, 16), 3);
                             // The door is cut out, so what lies behind the icon shows through it.
                             return std::max(std::min(roof, body), -door);
                         },
                         kWhite);
                 }});
    d.push_back({"icon_home", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill(
                         [](V p) {
                             float roof = Convex(p, {V(10, 50), V(86, 50), V(48, 84)});
                             float house = RoundBox(p, V(48, 32), V(26, 22), 3);
                             float door = RoundBox(p, V(48, 22), V(8, 12), 2);
                             return std::max(std::min(roof, house), -door);
                         },
                         kWhite);
                 }});
    d.push_back({"icon_shop", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill(
                         [](V p) {
                             float bag = RoundBox(p, V(48, 36), V(30, 26), 6);
                             float handle = Ring(p, V(48, 62), 14, 4.5f);
                             // Half a ring standing on the bag's top edge at 62 makes the handle.
                             return std::min(bag, p.y > 62 ? handle : 1e3f);
                         },
                         kWhite);
                 }});
    d.push_back(
        {"icon_no_ads", 96, 96, Vec4(0), [](Canvas& c) {
             // The bar's ends lie about 35 from the centre, in the middle of the ring's band, so
             // they vanish into it.
             c.Fill([](V p) { return std::min(Ring(p, V(48), 36, 6), Segment(p, V(23, 73), V(73, 23), 6)); },
                    kWhite);
         }});
    d.push_back({"icon_hand", 96, 96, Vec4(0), [](Canvas& c) {
                     c.Fill(
                         [](V p) {
                             float finger = Segment(p, V(40, 50), V(40, 86), 8);
                             float palm = RoundBox(p, V(50, 30), V(20, 22), 10);
                             return std::min(finger, palm);
                         },
                         kWhite);
                 }});
    d.push_back(
        {"icon_snowflake", 96, 96, Vec4(0), [](Canvas& c) {
             c.Fill(
                 [](V p) {
                     float dist = 1e9f;
                     // Three lines through the centre, 60 degrees apart, make the six arms.
                     for (int i = 0; i < 3; ++i) {
                         float a = i * math::kPi / 3;
                         V dir(std::cos(a), std::sin(a));
                         dist = std::min(dist, Segment(p, V(48) - dir * 40.0f, V(48) + dir * 40.0f, 3.5f));
                         // s picks the two ends of a line. At 28 pixels out, each end gets two
                         // barbs that lean outwards, one to each side.
                         for (float s : {-1.0f, 1.0f}) {
                             V tip = V(48) + dir * (28.0f * s);
                             V side(-dir.y, dir.x);
                             dist = std::min(dist, Segment(p, tip, tip + (dir * s + side) * 9.0f, 3.0f));
                             dist = std::min(dist, Segment(p, tip, tip + (dir * s - side) * 9.0f, 3.0f));
                         }
                     }
                     return dist;
                 },
                 kWhite);
         }});
    for (bool happy : {true, false})
        d.push_back({happy ? "face_happy" : "face_sad", 128, 128, Vec4(0), [happy](Canvas& c) {
                         c.Fill([](V p) { return Circle(p, V(64, 62), 60); }, Color(0.93f, 0.62f, 0.1f, 1));
                         c.Fill([](V p) { return Circle(p, V(64, 65), 57); }, Color(1.0f, 0.82f, 0.25f, 1));
                         c.Fill(
                             [](V p) { return std::min(Circle(p, V(44, 78), 8), Circle(p, V(84, 78), 8)); },
                             Color(0.35f, 0.2f, 0.08f, 1));
                         c.Fill(
                             [happy](V p) {
                                 // The smile is the lower arc of a ring centred at 62, the frown
                                 // the upper arc of one centred at 20. Cut at 52 and 30, they lie
                                 // at nearly the same height: 31 to 52 and 30 to 51.
                                 float mouth = Ring(p, V(64, happy ? 62 : 20), 26, 5);
                                 bool keep = happy ? p.y < 52 : p.y > 30;
                                 return keep ? mouth : 1e3f;
                             },
                             Color(0.35f, 0.2f, 0.08f, 1));
                     }});
    return d;
}

}  // namespace

const std::vector<std::string_view>& InlineSpriteNames() {
    // An inline sprite's number is its position here, so inserting or reordering names changes
    // which picture existing numbers show. Each name must match one in Definitions.
    static const std::vector<std::string_view> names = {"icon_coin",   "icon_heart",  "icon_star",
                                                        "icon_clock",  "icon_hammer", "icon_shuffle",
                                                        "icon_vacuum", "icon_lock"};
    return names;
}

// Places the sprites left to right in rows as tall as their tallest member. The copy indexes
// pixels_ straight from the pen, so any sprite added must leave the last row within height_.
void SpriteAtlas::Build() {
    std::vector<SpriteDef> defs = Definitions();
    width_ = 1024;
    height_ = 1024;
    bakedFile_.clear();
    // Zero is transparent, so filtering at a sprite's edge blends with the empty gap of 3 pixels
    // and not with a neighbour.
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    sprites_.clear();
    int penX = 2, penY = 2, rowHeight = 0;
    for (const SpriteDef& def : defs) {
        // For example "icon_close" finds the pen at 949, and 949 + 96 + 2 passes 1024; it starts a
        // new row at y = 2 + 128 + 3 = 133.
        if (penX + def.w + 2 > width_) {
            penX = 2;
            penY += rowHeight + 3;
            rowHeight = 0;
        }
        Canvas canvas(def.w, def.h);
        def.draw(canvas);
        const auto& src = canvas.pixels();
        for (int y = 0; y < def.h; ++y)
            for (int x = 0; x < def.w; ++x) {
                const Vec4& s = src[y * def.w + x];
                std::uint8_t* dst = &pixels_[((penY + y) * width_ + penX + x) * 4];
                for (int k = 0; k < 4; ++k)
                    dst[k] = static_cast<std::uint8_t>(std::lround(math::Clamp01(s[k]) * 255.0f));
            }
        Sprite sp;
        sp.name = def.name;
        sp.size = {def.w, def.h};
        sp.border = def.border;
        // Flat sprites sample their middle so filtering never reaches the neighbours.
        if (sp.name == "white") {
            // Both corners are the same point in the middle of the 4 by 4 square. With the pen at
            // 2 it is texel position 4, where filtering reads texels 3 and 4 of the white ones at
            // 2 to 5.
            sp.uv0 = sp.uv1 = Vec2((penX + 2.0f) / width_, (penY + 2.0f) / height_);
        } else {
            sp.uv0 = {static_cast<float>(penX) / width_, static_cast<float>(penY) / height_};
            sp.uv1 = {static_cast<float>(penX + def.w) / width_, static_cast<float>(penY + def.h) / height_};
        }
        sprites_.push_back(std::move(sp));
        penX += def.w + 3;
        rowHeight = std::max(rowHeight, def.h);
    }
    MarkFlat();
}

// Needs the pixels in place: width_ and height_ stay set after ReleasePixels, but the array is
// then empty.
bool SpriteAtlas::SamplesOnlyWhite(Vec2 uv0, Vec2 uv1) const {
    if (width_ <= 0 || height_ <= 0) return false;
    // A texture coordinate u reads the texels floor(u * size - 0.5) and the one after it
    // (clamped at the atlas's edges).
    auto span = [](float a, float b, int size, int& lo, int& hi) {
        // For a span from 33 to 49 texels this gives 32.5 and 48.5, so texels 32 to 49 are
        // checked, one more on each side than the span seems to cover.
        double x0 = std::min(a, b) * static_cast<double>(size) - 0.5;
        double x1 = std::max(a, b) * static_cast<double>(size) - 0.5;
        // Converting infinity or NaN to int is undefined. Answering false just means the quad
        // keeps using its texture.
        if (!std::isfinite(x0) || !std::isfinite(x1)) return false;
        // Clamped while still a double, so that a huge coordinate cannot overflow the int.
        lo = static_cast<int>(std::clamp(std::floor(x0), 0.0, size - 1.0));
        hi = static_cast<int>(std::clamp(std::floor(x1) + 1.0, 0.0, size - 1.0));
        return true;
    };
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!span(uv0.x, uv1.x, width_, x0, x1) || !span(uv0.y, uv1.y, height_, y0, y1)) return false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
            if (p[0] != 255 || p[1] != 255 || p[2] != 255 || p[3] != 255) return false;
        }
    return true;
}

// Runs after building and after loading, since the flags are not stored in the file.
// "rounded_rect" is not flat because of its clear corners, but its middle slice is.
void SpriteAtlas::MarkFlat() {
    for (Sprite& sp : sprites_) {
        sp.flat = SamplesOnlyWhite(sp.uv0, sp.uv1);
        sp.flatMiddle = false;
        // A size of 0, which a file could hold, would divide by zero below.
        if (sp.size.x <= 0 || sp.size.y <= 0) continue;
        // The middle slice's texture rectangle, as the UI cuts it.
        Vec2 du = (sp.uv1 - sp.uv0) / Vec2(sp.size);
        Vec2 a(sp.uv0.x + sp.border.x * du.x, sp.uv0.y + sp.border.y * du.y);
        Vec2 b(sp.uv1.x - sp.border.z * du.x, sp.uv1.y - sp.border.w * du.y);
        sp.flatMiddle = SamplesOnlyWhite(a, b);
    }
}

namespace {

constexpr std::string_view kSpriteFileKind = "lumbrook sprite atlas";
constexpr std::uint32_t kMaxSprites = 4096;
// Bounds what a damaged file can make the loader allocate: 4096 * 4096 * 4 bytes is 64 MiB of
// pixels at most.
constexpr std::uint32_t kMaxSide = 4096;
// What the drawing does, for the key of a baked atlas: the build passes a digest of this file.
#ifdef LUMBROOK_ATLAS_RECIPE
constexpr std::string_view kSpriteRecipe = LUMBROOK_ATLAS_RECIPE;
#else
// Without a digest this text stays the same when the drawings change, so it does not tell an old
// baked atlas from a new one.
constexpr std::string_view kSpriteRecipe = "sprites";
#endif

}  // namespace

void SpriteAtlas::BuildOrLoad() {
    const std::uint64_t key = ContentKey(kSpriteRecipe, 0x5EC7u);
    const std::filesystem::path file = AtlasFile("sprite_atlas", key);
    // An empty folder path turns the cache off, for reading here and for writing below.
    if (!AtlasFolder().empty()) {
        AtlasReader r;
        std::uint32_t w = 0, h = 0, count = 0;
        // The checks stop at the first failure, and the sizes are tested before anything is
        // allocated from them.
        if (r.Open(file, kSpriteFileKind, key) && r.U32(w) && r.U32(h) && w > 0 && h > 0 && w <= kMaxSide &&
            h <= kMaxSide && r.U32(count) && count <= kMaxSprites) {
            std::vector<Sprite> sprites(count);
            for (Sprite& sp : sprites) {
                std::uint32_t sw = 0, sh = 0;
                r.Text(sp.name, 256);
                for (float* v : {&sp.uv0.x, &sp.uv0.y, &sp.uv1.x, &sp.uv1.y, &sp.border.x, &sp.border.y,
                                 &sp.border.z, &sp.border.w})
                    r.F32(*v);
                r.U32(sw);
                r.U32(sh);
                // Limited first so that the unsigned value fits an int.
                sp.size = {static_cast<int>(std::min(sw, kMaxSide)),
                           static_cast<int>(std::min(sh, kMaxSide))};
            }
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
            // The members change just once all pixels are read and the file ends exactly there.
            // Until then everything sits in locals, and a failed load falls through to Build.
            if (r.Raw(pixels.data(), pixels.size()) && r.AtEnd()) {
                sprites_ = std::move(sprites);
                pixels_ = std::move(pixels);
                width_ = static_cast<int>(w);
                height_ = static_cast<int>(h);
                bakedFile_ = file;
                MarkFlat();
                return;
            }
        }
    }
    Build();
    if (AtlasFolder().empty()) return;
    AtlasWriter w(kSpriteFileKind, key);
    // The order must mirror the reading above: width, height, count, then for each sprite its
    // name, eight floats and two sizes, and last the raw pixels. A change to one side needs the
    // same change on the other.
    w.U32(static_cast<std::uint32_t>(width_));
    w.U32(static_cast<std::uint32_t>(height_));
    w.U32(static_cast<std::uint32_t>(sprites_.size()));
    for (const Sprite& sp : sprites_) {
        w.Text(sp.name);
        for (float v :
             {sp.uv0.x, sp.uv0.y, sp.uv1.x, sp.uv1.y, sp.border.x, sp.border.y, sp.border.z, sp.border.w})
            w.F32(v);
        w.U32(static_cast<std::uint32_t>(sp.size.x));
        w.U32(static_cast<std::uint32_t>(sp.size.y));
    }
    w.Raw(pixels_.data(), pixels_.size());
    // When saving fails the path stays empty, as Build left it, and the atlas in memory is still
    // complete.
    if (w.Save(file)) bakedFile_ = file;
}

// The pointer leads into sprites_, so building or loading again makes it stale; releasing the
// pixels does not.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const Sprite& s : sprites_)
        if (s.name == name) return &s;
    return nullptr;
}

// Index 0 gives "icon_coin"; -1 or 8 gives null.
const Sprite* SpriteAtlas::Inline(int index) const {
    const auto& names = InlineSpriteNames();
    if (index < 0 || index >= static_cast<int>(names.size())) return nullptr;
    return Find(names[index]);
}

}  // namespace engine::render::gl
