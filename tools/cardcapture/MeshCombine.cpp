/*
 * Merges the meshes found under an object into one mesh on that object and switches the source
 * objects off. Vertices go from each part's own space to world space and then into the frame of a
 * chosen centre, where the object is finally placed.
 */
#include "tools/cardcapture/MeshCombine.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Transform.h"

void MeshCombine::Awake() {
    if (autoCenterThis) {
        centerPosition = engine::Ref<engine::GameObject>(&GetGameObject());
    }
}

void MeshCombine::CombineMeshesChildrens() {
    engine::GameObject& self = GetGameObject();
    const engine::GameObject* center = centerPosition.Get();
    // With no centre set, the world's origin and no rotation are used, and the object itself is
    // moved there at the end.
    const engine::Vector3 origin = center ? center->GetTransform().GetPosition() : engine::Vector3{};
    const engine::Quaternion turn =
        center ? center->GetTransform().GetRotation() : engine::Quaternion::Identity();
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> colors;
    std::vector<std::uint32_t> triangles;
    for (engine::MeshRenderer* source : self.GetComponentsInChildren<engine::MeshRenderer>()) {
        const std::shared_ptr<const engine::Mesh>& mesh = source->GetMesh();
        if (!mesh) {
            continue;
        }
        // Triangle indices count from the start of their own mesh, so they are shifted by the
        // vertices already collected: after a part with 4 vertices, index 2 becomes 6.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        const engine::Transform& placement = source->GetTransform();
        for (std::size_t i = 0; i < mesh->GetVertices().size(); ++i) {
            // In the centre's own frame, so the merged mesh stands where its parts stood once the object is
            // put at the centre, turned as the centre is.
            const engine::Vector3 world = placement.TransformPoint(mesh->GetVertices()[i]);
            vertices.push_back(turn.Inverse() * (world - origin));
            uv.push_back(mesh->UvAt(i));
            colors.push_back(mesh->ColorAt(i));
        }
        for (const std::uint32_t index : mesh->GetTriangles()) {
            triangles.push_back(first + index);
        }
        source->GetGameObject().SetActive(false);
    }
    auto merged = std::make_shared<engine::Mesh>();
    merged->SetName(self.GetName() + " combined");
    merged->SetVertices(std::move(vertices));
    merged->SetUv(std::move(uv));
    merged->SetColors(std::move(colors));
    merged->SetTriangles(std::move(triangles));
    engine::MeshRenderer* own = self.GetComponent<engine::MeshRenderer>();
    if (!own) {
        own = &self.AddComponent<engine::MeshRenderer>();
    }
    own->SetMesh(std::move(merged));
    // Moved only after the loop, because moving the object earlier would shift its children while
    // their world positions are still being read. With an unrotated centre at x = 10, a vertex at
    // world x = 12 is stored as 2 and lands on 12 again.
    self.GetTransform().SetPosition(origin);
    self.GetTransform().SetRotation(turn);
    // The loop switches off the object of every source it merges, so the holder of the merged mesh
    // is explicitly switched on.
    self.SetActive(true);
}
