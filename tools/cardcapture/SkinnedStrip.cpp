/*
 * Builds a two-bone skinned strip in code. Create makes the objects, fills a mesh column by column
 * with weights from WeightAt, records the bind poses while the joint is unrotated, and then bends
 * the joint. Bone 0 is the root and bone 1 the joint, and the weights, bind poses and bone list
 * all rely on that order.
 */
#include "tools/cardcapture/SkinnedStrip.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/SkinnedMeshRenderer.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kColumns = 5;  // the middle one at the joint

// The first half follows the root, the second the joint, and the column at the joint both alike.
engine::BoneWeight WeightAt(int column) {
    // With 5 columns the middle is column 2, so columns 0 to 4 give the joint 0, 0, 0.5, 1 and 1;
    // the root takes the rest, which keeps the sum at 1.
    constexpr int kMiddle = kColumns / 2;
    engine::BoneWeight weight;
    weight.boneIndex = {0, 1, 0, 0};
    const float joint = column < kMiddle ? 0.0f : column == kMiddle ? 0.5f : 1.0f;
    weight.weight = {1 - joint, joint, 0, 0};
    return weight;
}

}  // namespace

engine::GameObject& SkinnedStrip::Create(const Shape& shape, int layer) {
    engine::GameObject& strip = engine::GameObject::Create(kName);
    engine::GameObject& root = engine::GameObject::Create("Root", &strip);
    engine::GameObject& joint = engine::GameObject::Create("Joint", &root);
    joint.GetTransform().SetLocalPosition({shape.length / 2, 0, 0});
    for (engine::GameObject* object : {&strip, &root, &joint}) {
        object->SetLayer(layer);
    }

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName(kName);
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color> colors;
    std::vector<engine::BoneWeight> weights;
    std::vector<std::uint32_t> triangles;
    for (int column = 0; column < kColumns; ++column) {
        const float x = shape.length * static_cast<float>(column) / (kColumns - 1);
        for (const float y : {-shape.width / 2, shape.width / 2}) {
            vertices.push_back({x, y, 0});
            colors.push_back(column < kColumns / 2 ? SkinnedStrip::kRootColor : SkinnedStrip::kJointColor);
            weights.push_back(WeightAt(column));
        }
        if (column > 0) {
            // Each column adds two vertices, so column 1 joins vertices 0 to 3 with the triangles
            // 0, 2, 1 and 1, 2, 3.
            const auto first = static_cast<std::uint32_t>(2 * (column - 1));
            triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetBoneWeights(std::move(weights));
    const engine::Matrix4x4 meshToWorld = strip.GetTransform().GetLocalToWorldMatrix();
    mesh->SetBindPoses({root.GetTransform().GetWorldToLocalMatrix() * meshToWorld,
                        joint.GetTransform().GetWorldToLocalMatrix() * meshToWorld});

    engine::SkinnedMeshRenderer& renderer = strip.AddComponent<engine::SkinnedMeshRenderer>();
    renderer.SetSharedMesh(std::move(mesh));
    renderer.SetBones({engine::Ref<engine::Transform>(&root.GetTransform()),
                       engine::Ref<engine::Transform>(&joint.GetTransform())});
    // Bent only after the bind poses are taken; turned earlier, the rotation would be part of the
    // bind pose and the strip would be drawn straight.
    joint.GetTransform().SetLocalRotation(engine::Quaternion::Euler({0, 0, shape.bendDegrees}));
    return strip;
}

engine::Transform& SkinnedStrip::JointOf(engine::GameObject& strip) {
    // Relies on the names and nesting Create gives, so the strip must come from there.
    return *strip.GetTransform().Find("Root/Joint");
}
