/*
 * Checks that baking a skinned strip gives a plain mesh object that draws the same pose. The first
 * test compares the two vertex by vertex under several bends and transforms, and sees that the
 * source strip is untouched. The last one runs the capture pass that writes a picture of each
 * renderer's result, decodes both files and compares their pixels.
 */
#include "tools/cardcapture/BakeMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/SkinnedMeshRenderer.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/render/ImageDecoder.h"
#include "engine/storage/Files.h"
#include "tests/support/EngineFixture.h"
#include "tools/cardcapture/CardCapturePass.h"
#include "tools/cardcapture/SkinnedStrip.h"

namespace {

using engine::storage::Files;

using BakeMeshTest = engine::testing::EngineFixture;

// Positions have been through several float transforms, so they are compared within a thousandth
// of a unit. The text names the case and vertex in a failure.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// The baked object stands where the strip stands and draws, vertex for vertex, the pose the strip draws;
// the strip is left as it was.
TEST_F(BakeMeshTest, TheBakedMeshDrawsTheSkinnedPose) {
    // One placement of the strip: its bend in degrees, then the position, Euler angles and scale
    // given to its transform. The cases go from no change at all to a negative bend with an uneven
    // scale, so a failure tells which part is lost.
    struct Case {
        const char* name;
        float bend;
        engine::Vector3 position;
        engine::Vector3 rotation;
        engine::Vector3 scale;
    };
    const Case cases[] = {
        {"straight at the origin", 0, {}, {}, {1, 1, 1}},
        {"bent at the origin", 90, {}, {}, {1, 1, 1}},
        {"bent, moved and turned", 60, {30, -20, 5}, {10, 20, 45}, {1, 1, 1}},
        {"bent, moved, turned and scaled", -45, {-8, 4, 0}, {0, 0, 120}, {2, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SkinnedStrip::Shape shape;
        shape.bendDegrees = c.bend;
        // The 3 is the layer, which the baked object must take over.
        engine::GameObject& strip = SkinnedStrip::Create(shape, 3);
        strip.GetTransform().SetPosition(c.position);
        strip.GetTransform().SetRotation(engine::Quaternion::Euler(c.rotation));
        strip.GetTransform().SetLocalScale(c.scale);
        const auto* skinned = strip.GetComponent<engine::SkinnedMeshRenderer>();
        // The mesh pointer and a copy of its vertices are kept, so that the end of the loop can
        // tell a swapped mesh from one edited in place.
        const std::shared_ptr<const engine::Mesh> bound = skinned->GetSharedMesh();
        const std::vector<engine::Vector3> rest = bound->GetVertices();
        std::vector<engine::Vector3> pose;
        // Gives the vertices as drawn, in world space. It is taken before the bake, so it cannot
        // be affected by it.
        skinned->SkinInto(pose);

        engine::GameObject* baked = strip.AddComponent<BakeMesh>().vkMeshBake();
        ASSERT_NE(baked, nullptr) << c.name;
        EXPECT_NE(baked, &strip);
        EXPECT_EQ(baked->GetName(), strip.GetName());
        EXPECT_EQ(baked->GetLayer(), 3);
        EXPECT_EQ(baked->GetTransform().GetParent(), nullptr);
        ExpectNear(baked->GetTransform().GetPosition(), strip.GetTransform().GetPosition(), c.name);
        const engine::Quaternion turn = baked->GetTransform().GetRotation();
        const engine::Quaternion expectedTurn = strip.GetTransform().GetRotation();
        // A quaternion and its negative stand for the same turn, so the components are not
        // compared one by one. The dot product of two unit quaternions is 1 or -1 when the turns
        // agree, hence the absolute value.
        EXPECT_NEAR(std::abs(turn.x * expectedTurn.x + turn.y * expectedTurn.y + turn.z * expectedTurn.z +
                             turn.w * expectedTurn.w),
                    1, 1e-5f)
            << c.name;
        const auto* renderer = baked->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->GetMesh()) << c.name;
        const auto& vertices = renderer->GetMesh()->GetVertices();
        ASSERT_EQ(vertices.size(), pose.size()) << c.name;
        for (std::size_t i = 0; i < pose.size(); ++i) {
            // The baked vertices are local and are brought into world space, where the pose is.
            // That way the check holds however the scale is shared between the mesh and the
            // transform.
            ExpectNear(baked->GetTransform().TransformPoint(vertices[i]), pose[i],
                       std::string(c.name) + ", vertex " + std::to_string(i));
        }
        // Equal triangles mean that the vertex order was kept, which the comparison by index above
        // relies on.
        EXPECT_EQ(renderer->GetMesh()->GetTriangles(), bound->GetTriangles());

        EXPECT_TRUE(strip.IsActiveInHierarchy());
        EXPECT_EQ(skinned->GetSharedMesh(), bound);
        EXPECT_EQ(bound->GetVertices(), rest);
        EXPECT_EQ(strip.GetComponent<engine::MeshRenderer>(), nullptr);
        // Both objects are removed so that the next case starts without them.
        engine::Destroy(&strip);
        engine::Destroy(baked);
    }
}

TEST_F(BakeMeshTest, AnObjectWithoutASkinnedMeshBakesNothing) {
    engine::GameObject& plain = engine::GameObject::Create("Plain");
    EXPECT_EQ(plain.AddComponent<BakeMesh>().vkMeshBake(), nullptr);
    EXPECT_TRUE(Log().Contains(engine::LogType::Warning, "no skinned mesh to bake on Plain"));
}

// The bake scene's pictures: the strip bent up at its joint, drawn the same by its skinned renderer and by
// the baked mesh alone.
TEST_F(BakeMeshTest, TheBakeScenePicturesTheBentStripBothWays) {
    std::string error;
    // The pass draws over several frames but does not run the engine itself; it calls the given
    // function whenever it needs a frame to pass.
    ASSERT_TRUE(CardCapturePass::RecordMeshBake(
        DataDir(), [this] { StepFrames(1); }, error))
        << error;
    const auto folder = DataDir() / CardCapturePass::kMeshBakeFolder;
    // The whole listing is compared, so a stray extra file fails as well.
    EXPECT_EQ(Files::ListFolder(folder),
              (std::vector<std::string>{"SkinnedStrip_baked.png", "SkinnedStrip_skinned.png"}));
    std::shared_ptr<engine::Texture> pictures[2];
    for (int i = 0; i < 2; ++i) {
        const std::string name = i == 0 ? "SkinnedStrip_skinned" : "SkinnedStrip_baked";
        const auto png = Files::ReadBytes(folder / (name + ".png"));
        ASSERT_TRUE(png) << name;
        pictures[i] = engine::ImageDecoder::Decode(*png, name);
        ASSERT_TRUE(pictures[i]) << name;
    }
    // A canvas pixel a world unit, the world origin at its centre.
    const auto at = [&](const engine::Texture& picture, float x, float y) {
        // World y points up and picture rows run down, so y is subtracted: (-20, -40) lands on
        // pixel (100, 160) and (40, 25) on (160, 95).
        return picture.GetPixel(static_cast<int>(120 + x), static_cast<int>(120 - y));
    };
    // Allows each channel to be off by less than 0.02, about five steps of 255.
    const auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f &&
               std::abs(a.a - b.a) < 0.02f;
    };
    for (const auto& picture : pictures) {
        // The first point lies on the part before the joint and the second on the part bent
        // upwards, so both bones must have been drawn in place.
        EXPECT_TRUE(near(at(*picture, -20, -40), SkinnedStrip::kRootColor)) << picture->GetName();
        EXPECT_TRUE(near(at(*picture, 40, 25), SkinnedStrip::kJointColor)) << picture->GetName();
        // Where the tip would lie unbent, nothing is drawn.
        EXPECT_EQ(at(*picture, 100, -40).a, 0) << picture->GetName();
    }
    int differing = 0;
    // No tolerance here: a single pixel that differs between the two pictures fails the test.
    for (int y = 0; y < pictures[0]->GetHeight(); ++y) {
        for (int x = 0; x < pictures[0]->GetWidth(); ++x) {
            differing += pictures[0]->GetPixel(x, y) == pictures[1]->GetPixel(x, y) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
