#include "engine/core/MeshRenderer.h"

#include "engine/core/Material.h"
#include "engine/core/Transform.h"

namespace engine {

void MeshRenderer::Draw(const Camera& camera, DrawList& list) {
    if (!mMesh) {
        return;
    }
    const auto& positions = mMesh->GetVertices();
    mVertices.assign(positions.size(), DrawVertex{});
    mVisible.assign(positions.size(), false);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (const auto point = ProjectInFront(camera, GetTransform().TransformPoint(positions[i]))) {
            mVertices[i] = {*point, mMesh->UvAt(i), mMesh->ColorAt(i)};
            mVisible[i] = true;
        }
    }
    mIndices.clear();
    const auto& triangles = mMesh->GetTriangles();
    for (std::size_t t = 0; t + 3 <= triangles.size(); t += 3) {
        const auto visible = [&](std::uint32_t index) { return index < mVisible.size() && mVisible[index]; };
        if (visible(triangles[t]) && visible(triangles[t + 1]) && visible(triangles[t + 2])) {
            mIndices.insert(mIndices.end(), triangles.begin() + static_cast<std::ptrdiff_t>(t),
                            triangles.begin() + static_cast<std::ptrdiff_t>(t + 3));
        }
    }
    if (mIndices.empty()) {
        return;
    }
    const Material* material = GetSharedMaterial().get();
    list.AddTriangles(mVertices, mIndices, TextureOf(material), ShaderOf(material), std::nullopt,
                      MakeSortKey(material));
}

}  // namespace engine
