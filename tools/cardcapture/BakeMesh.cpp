/*
 * Copies the pose a skinned mesh holds at this moment into a new, separate object with a plain
 * mesh renderer. Mesh, placement, materials and sorting are read from the skinned object, which is
 * not changed.
 */
#include "tools/cardcapture/BakeMesh.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SkinnedMeshRenderer.h"
#include "engine/core/Transform.h"

engine::GameObject* BakeMesh::vkMeshBake() {
    engine::GameObject& self = GetGameObject();
    const engine::SkinnedMeshRenderer* skinned = self.GetComponent<engine::SkinnedMeshRenderer>();
    if (!skinned || !skinned->GetSharedMesh()) {
        engine::Debug::LogWarning("no skinned mesh to bake on " + self.GetName(), &self);
        return nullptr;
    }
    auto pose = std::make_shared<engine::Mesh>(skinned->BakeMesh());
    pose->SetName(self.GetName() + " baked");
    engine::GameObject& baked = engine::GameObject::Create(self.GetName());
    // The layer matters to cameras that cull by layer: without it the baked copy could be missing
    // from a picture that shows the original.
    baked.SetLayer(self.GetLayer());
    baked.GetTransform().SetPosition(self.GetTransform().GetPosition());
    baked.GetTransform().SetRotation(self.GetTransform().GetRotation());
    engine::MeshRenderer& renderer = baked.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(std::move(pose));
    renderer.SetSharedMaterials(skinned->GetSharedMaterials());
    renderer.SetSortingLayerName(skinned->GetSortingLayerName());
    renderer.SetSortingOrder(skinned->GetSortingOrder());
    // The new object is active and stands exactly over the original, so a caller who wants only
    // one of them drawn must hide the other.
    return &baked;
}
