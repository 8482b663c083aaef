/*
 * Carries the mesh's vertices into world space, has the batch project and filter them, and adds
 * what is left to the draw list with the material's texture, shader and sort key.
 */
#include "engine/core/MeshRenderer.h"

#include "engine/core/Material.h"
#include "engine/core/Transform.h"

namespace engine {

void MeshRenderer::Draw(const CameraProjection& view, DrawList& list) {
    if (!mMesh) {
        return;
    }
    const auto& positions = mMesh->GetVertices();
    const Matrix4x4 toWorld = GetTransform().GetLocalToWorldMatrix();
    // Build expects one point per vertex, in the same order.
    mWorld.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        mWorld[i] = toWorld.MultiplyPoint(positions[i]);
    }
    const Material* material = GetSharedMaterial().get();
    if (!mBatch.Build(view, *mMesh, mWorld, PlacementOf(material))) {
        return;
    }
    list.AddTriangles(mBatch.Vertices(), mBatch.Indices(), TextureOf(material), ShaderOf(material),
                      std::nullopt, MakeSortKey(material));
}

}  // namespace engine
