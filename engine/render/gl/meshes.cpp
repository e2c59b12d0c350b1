/*
 * Builds the renderer's basic shapes as vertex and index lists centred on the origin. BuildMesh
 * hands a MeshData to a Builder, and the shape functions fill it: they add vertices first, then
 * pass the returned indices back as triangles or quads. They need not care about winding, because
 * Builder turns each triangle to face along its vertices' normals. MeshHalfExtent states the sizes
 * of the same shapes by hand, so it has to change along with them.
 */
#include "engine/render/gl/meshes.h"

#include <cmath>

namespace engine::render::gl {

namespace {

class Builder {
public:
    explicit Builder(MeshData& m) : m_(m) {}

    // `outward_` gets one entry for each vertex, so one index serves both lists. Indices are 16
    // bits wide and would wrap past 65536 vertices.
    std::uint16_t Vertex(Vec3 p, Vec3 n, Vec3 round = Vec3(0)) {
        m_.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {round.x, round.y, round.z}});
        outward_.push_back(Outer(p, round));
        return static_cast<std::uint16_t>(m_.vertices.size() - 1);
    }

    // Adds a triangle facing outwards, whatever order its corners come in.
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        // These are the corners from Outer, not the stored positions. Neighbouring samples of the
        // rounded box can share a position and differ only in `round`; measured by position, their
        // triangles would have no area and be dropped below.
        Vec3 pa = outward_[a], pb = outward_[b], pc = outward_[c];
        Vec3 face = glm::cross(pb - pa, pc - pa);
        if (glm::dot(face, face) < 1e-14f) return;  // a sliver at a pole
        const MeshVertex& va = m_.vertices[a];
        const MeshVertex& vb = m_.vertices[b];
        const MeshVertex& vc = m_.vertices[c];
        Vec3 n = Normal(va) + Normal(vb) + Normal(vc);
        // `face` points to the side from which a, b, c run counter-clockwise; if that is against
        // the normals, swapping two corners reverses it.
        if (glm::dot(face, n) < 0) std::swap(b, c);
        m_.indices.insert(m_.indices.end(), {a, b, c});
    }
    // The corners must follow the outline, in either direction, as the quad is split along a to c.
    void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

private:
    static Vec3 Normal(const MeshVertex& v) {
        Vec3 r(v.round[0], v.round[1], v.round[2]);
        return glm::dot(r, r) > 0 ? r : Vec3(v.normal[0], v.normal[1], v.normal[2]);
    }
    // The corner as drawn with a typical rounding, for telling the winding.
    static Vec3 Outer(Vec3 p, Vec3 round) { return p * 0.8f + round * 0.1f; }

    MeshData& m_;
    std::vector<Vec3> outward_;
};

Vec3 AxisVec(int axis, float v) {
    Vec3 r(0);
    r[axis] = v;
    return r;
}

void BuildBox(Builder& b) {
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vec3 n = AxisVec(axis, sign);
            std::uint16_t idx[4];
            const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
            // Faces share no vertices, so each keeps its flat normal: 6 x 4 = 24 in all.
            for (int i = 0; i < 4; ++i)
                idx[i] = b.Vertex(n * 0.5f + AxisVec(u, corners[i][0]) + AxisVec(v, corners[i][1]), n);
            b.Quad(idx[0], idx[1], idx[2], idx[3]);
        }
}

// Each face is a 4 x 4 grid: a flat middle and, at each edge, half of the rounding (the
// neighbouring face draws the other half). A sample is the point on the inner box plus the
// slope of the rounding there.
void BuildRoundedBox(Builder& b) {
    const float samples[4][2] = {{-0.5f, -1}, {-0.5f, 0}, {0.5f, 0}, {0.5f, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::uint16_t grid[4][4];
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    Vec3 p =
                        AxisVec(axis, 0.5f * sign) + AxisVec(u, samples[i][0]) + AxisVec(v, samples[j][0]);
                    // On the +x face, sample (0, 0) gives (1, -1, -1) / sqrt(3). The -y and -z
                    // faces get the same direction at that corner, so the rounded faces meet
                    // without a gap.
                    Vec3 d = glm::normalize(AxisVec(axis, sign) + AxisVec(u, samples[i][1]) +
                                            AxisVec(v, samples[j][1]));
                    grid[i][j] = b.Vertex(p, d, d);
                }
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    b.Quad(grid[i][j], grid[i + 1][j], grid[i + 1][j + 1], grid[i][j + 1]);
        }
}

// A surface of revolution around y from a profile of (radius, height, normal) points.
struct ProfilePoint {
    float radius, y;
    Vec2 normal;  // (outwards, up)
};
void BuildRevolution(Builder& b, const std::vector<ProfilePoint>& profile, int slices) {
    std::vector<std::uint16_t> prev, cur;
    for (std::size_t k = 0; k < profile.size(); ++k) {
        const ProfilePoint& pp = profile[k];
        cur.clear();
        // The last vertex of a ring repeats the place of the first, so the quads can use s + 1
        // without wrapping.
        for (int s = 0; s <= slices; ++s) {
            float a = 2.0f * math::kPi * static_cast<float>(s) / static_cast<float>(slices);
            float c = std::cos(a), sn = std::sin(a);
            cur.push_back(b.Vertex({pp.radius * c, pp.y, pp.radius * sn},
                                   {pp.normal.x * c, pp.normal.y, pp.normal.x * sn}));
        }
        if (k > 0)
            for (int s = 0; s < slices; ++s) b.Quad(prev[s], prev[s + 1], cur[s + 1], cur[s]);
        std::swap(prev, cur);
    }
}

void Cap(Builder& b, float y, float ny, int slices) {
    std::uint16_t centre = b.Vertex({0, y, 0}, {0, ny, 0});
    std::vector<std::uint16_t> ring;
    for (int s = 0; s <= slices; ++s) {
        float a = 2.0f * math::kPi * static_cast<float>(s) / static_cast<float>(slices);
        ring.push_back(b.Vertex({0.5f * std::cos(a), y, 0.5f * std::sin(a)}, {0, ny, 0}));
    }
    for (int s = 0; s < slices; ++s) b.Triangle(centre, ring[s], ring[s + 1]);
}

void BuildSphere(Builder& b, int slices, int stacks) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= stacks; ++i) {
        // Goes from -90 to 90 degrees, in steps of 18 for 10 stacks. At the poles the ring shrinks
        // to a point and Triangle drops half of each quad.
        float phi = math::kPi * static_cast<float>(i) / static_cast<float>(stacks) - 0.5f * math::kPi;
        profile.push_back({0.5f * std::cos(phi), 0.5f * std::sin(phi), {std::cos(phi), std::sin(phi)}});
    }
    BuildRevolution(b, profile, slices);
}

void BuildCylinder(Builder& b, int slices) {
    // The side and the caps have their own rim vertices, so the normals change sharply there.
    BuildRevolution(b, {{0.5f, -1.0f, {1, 0}}, {0.5f, 1.0f, {1, 0}}}, slices);
    Cap(b, 1.0f, 1.0f, slices);
    Cap(b, -1.0f, -1.0f, slices);
}

void BuildCapsule(Builder& b, int slices, int ringsPerHalf) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= ringsPerHalf; ++i) {
        float phi =
            -0.5f * math::kPi + 0.5f * math::kPi * static_cast<float>(i) / static_cast<float>(ringsPerHalf);
        profile.push_back(
            {0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), {std::cos(phi), std::sin(phi)}});
    }
    // Both halves include the equator, at y = -0.5 and y = 0.5; the band between those two rings
    // is the straight side.
    for (int i = 0; i <= ringsPerHalf; ++i) {
        float phi = 0.5f * math::kPi * static_cast<float>(i) / static_cast<float>(ringsPerHalf);
        profile.push_back(
            {0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), {std::cos(phi), std::sin(phi)}});
    }
    BuildRevolution(b, profile, slices);
}

void BuildQuad(Builder& b) {
    // The corners below run counter-clockwise seen from +z, so Triangle swaps them to face -z.
    Vec3 n(0, 0, -1);
    std::uint16_t a = b.Vertex({-0.5f, -0.5f, 0}, n), c = b.Vertex({0.5f, -0.5f, 0}, n);
    std::uint16_t d = b.Vertex({0.5f, 0.5f, 0}, n), e = b.Vertex({-0.5f, 0.5f, 0}, n);
    b.Quad(a, c, d, e);
}

}  // namespace

MeshData BuildMesh(MeshKind kind) {
    MeshData m;
    Builder b(m);
    switch (kind) {
        case MeshKind::Box:
            BuildBox(b);
            break;
        case MeshKind::RoundedBox:
            BuildRoundedBox(b);
            break;
        case MeshKind::Cylinder:
            BuildCylinder(b, 16);
            break;
        case MeshKind::Sphere:
            BuildSphere(b, 16, 10);
            break;
        case MeshKind::Capsule:
            BuildCapsule(b, 14, 4);
            break;
        case MeshKind::Quad:
            BuildQuad(b);
            break;
    }
    return m;
}

// Covers the stored positions only; a rounded box's `round` directions are not counted.
Vec3 MeshHalfExtent(MeshKind kind) {
    switch (kind) {
        case MeshKind::Cylinder:
        case MeshKind::Capsule:
            return {0.5f, 1.0f, 0.5f};
        case MeshKind::Quad:
            return {0.5f, 0.5f, 0.0f};
        default:
            return {0.5f, 0.5f, 0.5f};
    }
}

}  // namespace engine::render::gl
