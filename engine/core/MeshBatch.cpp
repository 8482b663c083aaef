/*
 * Projects the world points into draw vertices and flags those that succeed, then keeps the
 * triangles whose three corners are flagged.
 */
#include "engine/core/MeshBatch.h"

#include "engine/core/CameraProjection.h"
#include "engine/core/Mesh.h"

namespace engine {

bool MeshBatch::Build(const CameraProjection& view, const Mesh& mesh, std::span<const Vector3> world,
                      const TexturePlacement& placement) {
    // Points that fail to project keep a default vertex, so the mesh's indices stay valid without
    // renumbering.
    mVertices.assign(world.size(), DrawVertex{});
    mVisible.assign(world.size(), false);
    for (std::size_t i = 0; i < world.size(); ++i) {
        if (const auto point = view.ProjectInFront(world[i])) {
            mVertices[i] = {*point, placement.Apply(mesh.UvAt(i)), mesh.ColorAt(i)};
            mVisible[i] = true;
        }
    }
    mIndices.clear();
    const auto& triangles = mesh.GetTriangles();
    // The bounds test must come first, or a bad index would read past the flags.
    const auto visible = [&](std::uint32_t index) { return index < mVisible.size() && mVisible[index]; };
    // An incomplete last triangle is ignored: 7 indices give 2 triangles.
    for (std::size_t t = 0; t + 3 <= triangles.size(); t += 3) {
        if (visible(triangles[t]) && visible(triangles[t + 1]) && visible(triangles[t + 2])) {
            mIndices.insert(mIndices.end(), triangles.begin() + static_cast<std::ptrdiff_t>(t),
                            triangles.begin() + static_cast<std::ptrdiff_t>(t + 3));
        }
    }
    return !mIndices.empty();
}

}  // namespace engine
