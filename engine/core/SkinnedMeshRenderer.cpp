/*
 * Poses a mesh on the CPU. SkinInto turns the vertices into world points, which Draw batches for
 * the camera and BakeMesh brings back into the renderer's unscaled frame as a separate mesh.
 */
#include "engine/core/SkinnedMeshRenderer.h"

#include <optional>

#include "engine/core/Material.h"

namespace engine {

void SkinnedMeshRenderer::SkinInto(std::vector<Vector3>& world) const {
    // Clearing first leaves the result empty without a mesh, and keeps the capacity Draw reuses.
    world.clear();
    if (!mMesh) {
        return;
    }
    // Per bone, from the mesh's space straight into the world as the bone stands now.
    std::vector<std::optional<Matrix4x4>> skinning(mBones.size());
    const auto& bindPoses = mMesh->GetBindPoses();
    for (std::size_t bone = 0; bone < mBones.size(); ++bone) {
        // A bone that is gone leaves its entry empty, which the vertex loop skips. The bind pose
        // is the right-hand factor, so it applies first.
        if (const Transform* transform = mBones[bone].Get()) {
            skinning[bone] = transform->GetLocalToWorldMatrix() *
                             (bone < bindPoses.size() ? bindPoses[bone] : Matrix4x4::Identity());
        }
    }
    const auto& positions = mMesh->GetVertices();
    const auto& weights = mMesh->GetBoneWeights();
    world.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vector3 blended;
        float total = 0;
        if (i < weights.size()) {
            for (int slot = 0; slot < BoneWeight::kMaxBones; ++slot) {
                const auto index =
                    static_cast<std::size_t>(weights[i].boneIndex[static_cast<std::size_t>(slot)]);
                const float weight = weights[i].weight[static_cast<std::size_t>(slot)];
                if (weight > 0 && index < skinning.size() && skinning[index]) {
                    blended += skinning[index]->MultiplyPoint(positions[i]) * weight;
                    total += weight;
                }
            }
        }
        // Dividing by the live total rescales partial weights: with 0.6 on a live bone and 0.4 on
        // a destroyed one, the sum is 0.6 of the point, and dividing by 0.6 restores it in full.
        world.push_back(total > 0 ? blended / total : GetTransform().TransformPoint(positions[i]));
    }
}

Mesh SkinnedMeshRenderer::BakeMesh() const {
    Mesh baked;
    if (!mMesh) {
        return baked;
    }
    std::vector<Vector3> points;
    SkinInto(points);
    const Vector3 origin = GetTransform().GetPosition();
    const Quaternion unturn = GetTransform().GetRotation().Inverse();
    for (Vector3& point : points) {
        // Undoes the placement in reverse: position off first, then rotation.
        point = unturn * (point - origin);
    }
    baked.SetName(mMesh->GetName());
    baked.SetVertices(std::move(points));
    baked.SetUv(mMesh->GetUv());
    baked.SetColors(mMesh->GetColors());
    // The triangles can be taken over unchanged because SkinInto gives one point per vertex, in
    // the same order.
    baked.SetTriangles(mMesh->GetTriangles());
    return baked;
}

void SkinnedMeshRenderer::Draw(const CameraProjection& view, DrawList& list) {
    SkinInto(mWorld);
    const Material* material = GetSharedMaterial().get();
    // The mesh test must come first, as Build dereferences the pointer; when Build returns false
    // nothing is added to the list.
    if (!mMesh || !mBatch.Build(view, *mMesh, mWorld, PlacementOf(material))) {
        return;
    }
    list.AddTriangles(mBatch.Vertices(), mBatch.Indices(), TextureOf(material), ShaderOf(material),
                      std::nullopt, MakeSortKey(material));
}

}  // namespace engine
