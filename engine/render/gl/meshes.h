// The built-in meshes as vertex and index arrays (no GL here). Every triangle winds so that
// its front faces outwards.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine::render::gl {

struct MeshVertex {
    float position[3];  // for the rounded box: the point on the inner box, in [-0.5, 0.5]
    float normal[3];
    float round[3];  // rounded box only: the way its rounding pushes the point out (unit)
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};

constexpr int kMeshKindCount = 6;
inline int MeshIndex(MeshKind k) {
    return static_cast<int>(k);
}

MeshData BuildMesh(MeshKind kind);

// Half the size of the mesh's box in its own units (a capsule is 0.5 x 1 x 0.5).
Vec3 MeshHalfExtent(MeshKind kind);

}  // namespace engine::render::gl
