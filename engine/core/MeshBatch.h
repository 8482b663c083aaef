#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Material.h"
#include "engine/core/Math.h"

namespace engine {

class CameraProjection;
class Mesh;

// A mesh's triangles with its vertices at given world points, in the form a draw list takes. A triangle with
// a corner that names no vertex or does not project (behind a perspective camera) is left out. A renderer
// keeps one so the buffers are reused from frame to frame.
class MeshBatch {
public:
    // world holds one point per vertex of the mesh; the mesh's coordinates are placed as the material puts
    // its texture. Answers false when no triangle is left to draw.
    bool Build(const CameraProjection& view, const Mesh& mesh, std::span<const Vector3> world,
               const TexturePlacement& placement);

    const std::vector<DrawVertex>& Vertices() const { return mVertices; }
    const std::vector<std::uint32_t>& Indices() const { return mIndices; }

private:
    std::vector<DrawVertex> mVertices;
    std::vector<bool> mVisible;
    std::vector<std::uint32_t> mIndices;
};

}  // namespace engine
