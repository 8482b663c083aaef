#include "engine/core/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Two bones along x: the root at the rig's origin and the joint one unit further, a child of the root. The
// mesh is three points on the strip, at its start, at the joint and at its tip.
class SkinnedMeshRendererTest : public testing::EngineFixture {
protected:
    struct Rig {
        GameObject* object = nullptr;
        Transform* root = nullptr;
        Transform* joint = nullptr;
        SkinnedMeshRenderer* renderer = nullptr;
    };

    // Each point is moved by the root with rootWeight and by the joint with jointWeight. With bound, the bind
    // poses are the bones' placements as the rig stands now; otherwise they are the identity, so the points
    // are read in each bone's own space.
    static Rig MakeRig(float rootWeight, float jointWeight, bool bound) {
        Rig rig;
        rig.object = &GameObject::Create("Strip");
        rig.root = &GameObject::Create("Root", rig.object).GetTransform();
        rig.joint = &GameObject::Create("Joint", &rig.root->GetGameObject()).GetTransform();
        rig.joint->SetLocalPosition({1, 0, 0});
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
        mesh->SetTriangles({0, 1, 2});
        BoneWeight weight;
        weight.boneIndex = {0, 1, 0, 0};
        weight.weight = {rootWeight, jointWeight, 0, 0};
        mesh->SetBoneWeights({weight, weight, weight});
        rig.renderer = &rig.object->AddComponent<SkinnedMeshRenderer>();
        if (bound) {
            const Matrix4x4 meshToWorld = rig.object->GetTransform().GetLocalToWorldMatrix();
            mesh->SetBindPoses({rig.root->GetWorldToLocalMatrix() * meshToWorld,
                                rig.joint->GetWorldToLocalMatrix() * meshToWorld});
        }
        rig.renderer->SetSharedMesh(mesh);
        rig.renderer->SetBones({Ref<Transform>(rig.root), Ref<Transform>(rig.joint)});
        return rig;
    }

    static std::vector<Vector3> Skinned(const Rig& rig) {
        std::vector<Vector3> world;
        rig.renderer->SkinInto(world);
        return world;
    }
};

// The joint turned a quarter turn about z: what each point becomes for each blend of the two bones.
TEST_F(SkinnedMeshRendererTest, AStripBentAtItsJointFollowsItsWeights) {
    struct Case {
        const char* name;
        float rootWeight;
        float jointWeight;
        bool bound;
        Vector3 start;
        Vector3 atJoint;
        Vector3 tip;
    };
    const Case cases[] = {
        {"root only, bound", 1, 0, true, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
        {"joint only, bound", 0, 1, true, {1, -1, 0}, {1, 0, 0}, {1, 1, 0}},
        {"half each, bound", 0.5f, 0.5f, true, {0.5f, -0.5f, 0}, {1, 0, 0}, {1.5f, 0.5f, 0}},
        // Weights that do not add up to one count as shares.
        {"a quarter each, bound", 0.25f, 0.25f, true, {0.5f, -0.5f, 0}, {1, 0, 0}, {1.5f, 0.5f, 0}},
        // Identity bind poses read the points in the bones' own spaces: the joint adds its offset and turn.
        {"root only, identity", 1, 0, false, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
        {"joint only, identity", 0, 1, false, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}},
        {"half each, identity", 0.5f, 0.5f, false, {0.5f, 0, 0}, {1, 0.5f, 0}, {1.5f, 1, 0}},
    };
    for (const Case& c : cases) {
        const Rig rig = MakeRig(c.rootWeight, c.jointWeight, c.bound);
        rig.joint->SetLocalRotation(Quaternion::Euler({0, 0, 90}));
        const std::vector<Vector3> world = Skinned(rig);
        ASSERT_EQ(world.size(), 3u) << c.name;
        ExpectNear(world[0], c.start, std::string(c.name) + ": start");
        ExpectNear(world[1], c.atJoint, std::string(c.name) + ": at the joint");
        ExpectNear(world[2], c.tip, std::string(c.name) + ": tip");
        Destroy(rig.object);
    }
}

// Bound where it stands, an unbent rig draws its mesh exactly where a plain mesh on the object would, however
// the object is moved, turned and scaled; moving the rig as a whole afterwards carries the pose along.
TEST_F(SkinnedMeshRendererTest, ABoundRigAtRestDrawsItsMeshInPlace) {
    const Rig rig = MakeRig(0.5f, 0.5f, false);
    GameObject& holder = GameObject::Create("Holder");
    holder.GetTransform().SetPosition({3, -2, 1});
    holder.GetTransform().SetRotation(Quaternion::Euler({10, 20, 30}));
    holder.GetTransform().SetLocalScale({2, 0.5f, 3});
    rig.object->GetTransform().SetParent(&holder.GetTransform(), false);
    rig.root->SetLocalRotation(Quaternion::Euler({0, 40, 0}));
    const Matrix4x4 meshToWorld = rig.object->GetTransform().GetLocalToWorldMatrix();
    auto mesh = std::make_shared<Mesh>(*rig.renderer->GetSharedMesh());
    mesh->SetBindPoses(
        {rig.root->GetWorldToLocalMatrix() * meshToWorld, rig.joint->GetWorldToLocalMatrix() * meshToWorld});
    rig.renderer->SetSharedMesh(mesh);
    for (const Vector3 move : {Vector3{}, Vector3{0, 7, 0}}) {
        holder.GetTransform().SetPosition(holder.GetTransform().GetPosition() + move);
        const std::vector<Vector3> world = Skinned(rig);
        for (std::size_t i = 0; i < world.size(); ++i) {
            ExpectNear(world[i], rig.object->GetTransform().TransformPoint(mesh->GetVertices()[i]),
                       "vertex " + std::to_string(i));
        }
    }
}

// A vertex whose weights reach no live bone stays with the renderer's own transform; the bones that still
// live keep moving the rest.
TEST_F(SkinnedMeshRendererTest, VerticesWithoutALiveBoneFollowTheRenderer) {
    const Rig rig = MakeRig(0, 1, true);
    rig.object->GetTransform().SetPosition({0, 5, 0});
    auto mesh = std::make_shared<Mesh>(*rig.renderer->GetSharedMesh());
    BoneWeight pastTheList;
    pastTheList.boneIndex = {7, 0, 0, 0};
    pastTheList.weight = {1, 0, 0, 0};
    mesh->SetBoneWeights({mesh->GetBoneWeights()[0], pastTheList});  // the tip has no weights at all
    rig.renderer->SetSharedMesh(mesh);
    rig.joint->SetLocalRotation(Quaternion::Euler({0, 0, 90}));
    std::vector<Vector3> world = Skinned(rig);
    ASSERT_EQ(world.size(), 3u);
    ExpectNear(world[0], {1, 4, 0}, "weighted to the joint");
    ExpectNear(world[1], {1, 5, 0}, "a bone past the list");
    ExpectNear(world[2], {2, 5, 0}, "unweighted");

    Destroy(&rig.joint->GetGameObject());
    StepFrames(1);
    world = Skinned(rig);
    ExpectNear(world[0], {0, 5, 0}, "its bone destroyed");
}

// The bake is the pose relative to the renderer's position and rotation, with the mesh's other data kept.
TEST_F(SkinnedMeshRendererTest, TheBakedMeshIsThePoseInTheRenderersFrame) {
    const Rig rig = MakeRig(0, 1, true);
    auto mesh = std::make_shared<Mesh>(*rig.renderer->GetSharedMesh());
    mesh->SetName("strip");
    mesh->SetColors({Color::Black(), Color::White(), Color::Black()});
    rig.renderer->SetSharedMesh(mesh);
    rig.joint->SetLocalRotation(Quaternion::Euler({0, 0, 90}));
    rig.object->GetTransform().SetPosition({4, 0, 0});
    rig.object->GetTransform().SetRotation(Quaternion::Euler({0, 0, -90}));
    rig.object->GetTransform().SetLocalScale({2, 2, 2});

    const Mesh baked = rig.renderer->BakeMesh();
    const std::vector<Vector3> world = Skinned(rig);
    ASSERT_EQ(baked.GetVertices().size(), world.size());
    const Transform& placement = rig.object->GetTransform();
    for (std::size_t i = 0; i < world.size(); ++i) {
        ExpectNear(placement.GetPosition() + placement.GetRotation() * baked.GetVertices()[i], world[i],
                   "vertex " + std::to_string(i));
    }
    ExpectNear(baked.GetVertices()[2], {2, 2, 0}, "the tip, scaled");
    EXPECT_EQ(baked.GetName(), "strip");
    EXPECT_EQ(baked.GetColors(), mesh->GetColors());
    EXPECT_EQ(baked.GetTriangles(), mesh->GetTriangles());
    EXPECT_TRUE(baked.GetBoneWeights().empty());
    EXPECT_TRUE(
        GameObject::Create("Empty").AddComponent<SkinnedMeshRenderer>().BakeMesh().GetVertices().empty());
}

}  // namespace
}  // namespace engine
