/*
 * Builds an object with two triangle parts, merges them with CombineMeshesChildrens and compares
 * where the merged vertices land in the world with where the parts' own vertices were. The
 * comparison is made in world space because the merged vertices are local to the combined object,
 * whose frame may depend on the chosen centre.
 */
#include "tools/cardcapture/MeshCombine.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

class MeshCombineTest : public engine::testing::EngineFixture {
protected:
    // Gives each part a triangle of its own, with one vertex at the part's origin and two away
    // from it, so that a lost rotation shows as well as a lost offset.
    engine::GameObject& AddPart(engine::GameObject& parent, engine::Vector3 position) {
        engine::GameObject& part = engine::GameObject::Create("Part", &parent);
        part.GetTransform().SetLocalPosition(position);
        auto triangle = std::make_shared<engine::Mesh>();
        triangle->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        triangle->SetTriangles({0, 1, 2});
        part.AddComponent<engine::MeshRenderer>().SetMesh(triangle);
        return part;
    }
};

// The merged mesh draws every part where it stood, for a centre that is the object itself or a turned one.
TEST_F(MeshCombineTest, PartsKeepTheirPlaceInTheMergedMesh) {
    for (const bool turnedCentre : {false, true}) {
        engine::GameObject& object = engine::GameObject::Create("Combined");
        object.GetTransform().SetPosition({10, 0, 0});
        MeshCombine& combine = object.AddComponent<MeshCombine>();
        engine::GameObject& a = AddPart(object, {0, 0, 0});
        engine::GameObject& b = AddPart(object, {0, 5, 0});
        // Worked out before the merge, while the parts still stand as built: (10,0,0) + (1,0,0) =
        // (11,0,0) for a, and (10,0,0) + (0,5,0) + (0,1,0) = (10,6,0) for b.
        const engine::Vector3 expected[] = {a.GetTransform().TransformPoint({1, 0, 0}),
                                            b.GetTransform().TransformPoint({0, 1, 0})};
        if (turnedCentre) {
            engine::GameObject& centre = engine::GameObject::Create("Centre");
            centre.GetTransform().SetPosition({3, 4, 0});
            centre.GetTransform().SetRotation(engine::Quaternion::Euler({0, 0, 90}));
            combine.centerPosition = engine::Ref<engine::GameObject>(&centre);
        }
        combine.CombineMeshesChildrens();

        EXPECT_FALSE(a.IsActiveInHierarchy());
        EXPECT_FALSE(b.IsActiveInHierarchy());
        EXPECT_TRUE(object.IsActiveInHierarchy());
        const auto& mesh = object.GetComponent<engine::MeshRenderer>()->GetMesh();
        ASSERT_TRUE(mesh);
        ASSERT_EQ(mesh->GetVertices().size(), 6u);
        // The second part's indices are shifted by the three vertices of the first, so its 0, 1, 2
        // become 3, 4, 5.
        EXPECT_EQ(mesh->GetTriangles(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
        // Used after the merge, since the new vertices must fit the transform the object has now.
        const engine::Transform& placed = object.GetTransform();
        // Merged vertex 1 is vertex 1 of a, and merged vertex 5 is vertex 2 of b, as 3 + 2 = 5.
        for (const auto& [vertex, world] : {std::pair{1, expected[0]}, std::pair{5, expected[1]}}) {
            const engine::Vector3 drawn =
                placed.TransformPoint(mesh->GetVertices()[static_cast<std::size_t>(vertex)]);
            EXPECT_NEAR(drawn.x, world.x, 1e-4f) << turnedCentre;
            EXPECT_NEAR(drawn.y, world.y, 1e-4f) << turnedCentre;
            EXPECT_NEAR(drawn.z, world.z, 1e-4f) << turnedCentre;
        }
    }
}

}  // namespace
