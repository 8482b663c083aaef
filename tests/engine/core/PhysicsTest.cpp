/*
 * Lines up boxes along the z axis and casts rays at them, comparing the names and distances of the
 * hits in order. The fixture builds the same row for each test, with a switched-off box and an
 * inactive one standing in the ray's path so that a wrong hit shows up as an extra entry. Expected
 * distances follow from the boxes' half sizes, so moving or resizing a box in the setup changes
 * the tables below.
 */
#include "engine/core/Physics.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

struct ExpectedHit {
    std::string name;
    float distance;
};

// Boxes along the z axis: a plain one, a rotated one, a stretched one, one on layer 8, a switched-off one
// and one on a hidden object.
class PhysicsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Box("plain", {0, 0, 5});
        // Turned by 45 degrees, the box meets the ray with an edge. Half its diagonal is the
        // square root of 2, so it spans about 8.59 to 11.41 on z.
        Box("turned", {0, 0, 10}).GetTransform().SetRotation(Quaternion::Euler({0, 45, 0}));
        // The collider follows the object's scale: a half depth of 1 * 4 makes it span 16 to 24.
        Box("stretched", {0, 0, 20}).GetTransform().SetLocalScale({1, 1, 4});
        Box("layered", {0, 0, 30}).SetLayer(8);
        Box("off", {0, 0, 12}).GetComponent<BoxCollider>()->SetEnabled(false);
        Box("hidden", {0, 0, 14}).SetActive(false);
    }

    GameObject& Box(const std::string& name, Vector3 position) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<BoxCollider>().SetSize({2, 2, 2});
        return object;
    }

    static void ExpectHits(const std::vector<RaycastHit>& hits, const std::vector<ExpectedHit>& expected) {
        // Stops this helper on a size mismatch, which keeps the indexing below within both
        // vectors. The calling test still goes on to its next case.
        ASSERT_EQ(hits.size(), expected.size());
        for (std::size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].collider->GetGameObject().GetName(), expected[i].name);
            EXPECT_NEAR(hits[i].distance, expected[i].distance, 1e-4f);
        }
    }
};

TEST_F(PhysicsTest, RaycastAllAnswersEveryBoxMetNearestFirst) {
    const float turnedFront = 10 - std::sqrt(2.0f);
    struct Case {
        const char* name;
        Ray ray;
        float maxDistance;
        std::uint32_t mask;
        std::vector<ExpectedHit> hits;
    };
    // Distances run from the ray's origin to the face where it enters. Going back from z = 40 that
    // is the far face: 40 - 31 = 9 for layered and 40 - 24 = 16 for stretched. A ray starting
    // inside a box reports it at distance 0. The direction (3, 0, 0) is normalised first, so the
    // way from x = -10 to the face at x = -1 counts as 9, not 3.
    const Case cases[] = {
        {"down the row",
         Ray({0, 0, 0}, {0, 0, 1}),
         Physics::kInfinity,
         Physics::kAllLayers,
         {{"plain", 4}, {"turned", turnedFront}, {"stretched", 16}, {"layered", 29}}},
        {"back up the row",
         Ray({0, 0, 40}, {0, 0, -1}),
         Physics::kInfinity,
         Physics::kAllLayers,
         {{"layered", 9}, {"stretched", 16}, {"turned", 40 - 10 - std::sqrt(2.0f)}, {"plain", 34}}},
        {"cut short",
         Ray({0, 0, 0}, {0, 0, 1}),
         10,
         Physics::kAllLayers,
         {{"plain", 4}, {"turned", turnedFront}}},
        {"layer 8 masked out",
         Ray({0, 0, 0}, {0, 0, 1}),
         Physics::kInfinity,
         ~(1u << 8),
         {{"plain", 4}, {"turned", turnedFront}, {"stretched", 16}}},
        {"from inside a box",
         Ray({0, 0, 21}, {0, 0, 1}),
         Physics::kInfinity,
         Physics::kAllLayers,
         {{"stretched", 0}, {"layered", 8}}},
        {"beside the row", Ray({5, 0, 0}, {0, 0, 1}), Physics::kInfinity, Physics::kAllLayers, {}},
        {"pointing away", Ray({0, 0, 0}, {0, 0, -1}), Physics::kInfinity, Physics::kAllLayers, {}},
        {"unnormalised across",
         Ray({-10, 0.5f, 5}, {3, 0, 0}),
         Physics::kInfinity,
         Physics::kAllLayers,
         {{"plain", 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectHits(Physics::RaycastAll(c.ray, c.maxDistance, c.mask), c.hits);
    }
    const auto nearest = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
    // The result may hold no hit, so it is asserted before it is dereferenced.
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->collider->GetGameObject().GetName(), "plain");
    EXPECT_NEAR(nearest->point.z, 4, 1e-5f);
}

TEST_F(PhysicsTest, DestroyedBoxesLeaveTheCast) {
    Destroy(GameObject::Find("plain"));
    // The destroy takes effect at the end of a frame, so one has to run before the cast.
    StepFrames(1);
    // A reach of 11 ends short of stretched at 16, so turned is the only hit left.
    ExpectHits(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 11), {{"turned", 10 - std::sqrt(2.0f)}});
}

}  // namespace
}  // namespace engine
