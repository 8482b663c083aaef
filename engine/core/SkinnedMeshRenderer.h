#pragma once

#include <memory>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/core/MeshBatch.h"
#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "engine/core/Transform.h"

namespace engine {

// Draws a skinned mesh in its bones' current pose, skinned on the CPU each time it draws: a vertex goes by
// each of its bones' bind poses into that bone's space and out into the world as the bone stands now, the
// results blended by the weights.
class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<const Mesh>& GetSharedMesh() const { return mMesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { mMesh = std::move(mesh); }
    // The mesh's bone indices count into this list; bind pose i belongs to bone i.
    const std::vector<Ref<Transform>>& GetBones() const { return mBones; }
    void SetBones(std::vector<Ref<Transform>> bones) { mBones = std::move(bones); }

    // The current pose as one world point per mesh vertex. Weights are shares of what their live bones add
    // up to; a vertex none of whose weights reaches a live bone (unweighted, a bone index past the list, a
    // destroyed bone) follows the renderer's own transform. A bone without a bind pose takes the identity.
    void SkinInto(std::vector<Vector3>& world) const;
    // The mesh in its current pose, each vertex relative to the renderer's position and rotation (its scale
    // stays in the points), so an unscaled object at that place draws the same pose. No bone data is kept.
    // Without a mesh, an empty one.
    Mesh BakeMesh() const;

protected:
    void Draw(const CameraProjection& view, DrawList& list) override;

private:
    std::shared_ptr<const Mesh> mMesh;
    std::vector<Ref<Transform>> mBones;
    // Kept between frames.
    std::vector<Vector3> mWorld;
    MeshBatch mBatch;
};

}  // namespace engine
