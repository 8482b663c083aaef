#include "engine/core/Transform.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

// Two roots, a middle object below the first and a leaf below the middle, each turned and scaled off the
// round numbers so that every product rounds.
struct Hierarchy {
    Transform* first = nullptr;
    Transform* second = nullptr;
    Transform* middle = nullptr;
    Transform* leaf = nullptr;

    Hierarchy() {
        first = &GameObject::Create("first").GetTransform();
        second = &GameObject::Create("second").GetTransform();
        middle = &GameObject::Create("middle", &first->GetGameObject()).GetTransform();
        leaf = &GameObject::Create("leaf", &middle->GetGameObject()).GetTransform();
        Place(*first, {1.3f, -2.7f, 0.4f}, {10, 20, 30}, {0.7f, 1.1f, 0.9f});
        Place(*second, {-4.1f, 0.6f, 2.2f}, {-35, 5, 12}, {1.3f, 0.8f, 1.05f});
        Place(*middle, {0.37f, 5.1f, -1.9f}, {3, -47, 61}, {1.7f, 0.6f, 0.3f});
        Place(*leaf, {-2.3f, 0.11f, 7.7f}, {80, 15, -22}, {0.45f, 1.9f, 1.2f});
    }

    static void Place(Transform& transform, Vector3 position, Vector3 degrees, Vector3 scale) {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(Quaternion::Euler(degrees));
        transform.SetLocalScale(scale);
    }
};

// A fresh copy of a transform's chain to the root, with the same local placements, never read before.
Transform& FreshCopyOf(const Transform& original) {
    Transform* copiedParent = original.GetParent() ? &FreshCopyOf(*original.GetParent()) : nullptr;
    GameObject& copy = GameObject::Create("copy of " + original.GetName(),
                                          copiedParent ? &copiedParent->GetGameObject() : nullptr);
    copy.GetTransform().SetLocalPosition(original.GetLocalPosition());
    copy.GetTransform().SetLocalRotation(original.GetLocalRotation());
    copy.GetTransform().SetLocalScale(original.GetLocalScale());
    return copy.GetTransform();
}

class TransformTest : public testing::EngineFixture {};

// World placements are kept between reads: after any change on the way to the root, a transform read before
// it answers bit for bit what a copy never read before answers.
TEST_F(TransformTest, AKeptWorldPlacementFollowsEveryChangeAboveIt) {
    const struct {
        std::string change;
        std::function<void(Hierarchy&)> apply;
    } cases[] = {
        {"root moved",
         [](Hierarchy& h) {
             h.first->SetLocalPosition({0.9f, 3.3f, -0.1f});
         }},
        {"root turned",
         [](Hierarchy& h) {
             h.first->SetLocalRotation(Quaternion::Euler({-12, 33, 7}));
         }},
        {"root scaled",
         [](Hierarchy& h) {
             h.first->SetLocalScale({1.4f, 0.3f, 2.1f});
         }},
        {"middle placed in the world",
         [](Hierarchy& h) {
             h.middle->SetPosition({6.1f, -0.2f, 1.7f});
         }},
        {"middle turned in the world",
         [](Hierarchy& h) {
             h.middle->SetRotation(Quaternion::Euler({44, -9, 18}));
         }},
        {"middle moved to the other root", [](Hierarchy& h) { h.middle->SetParent(h.second); }},
        {"middle moved keeping its locals", [](Hierarchy& h) { h.middle->SetParent(h.second, false); }},
        {"middle made a root", [](Hierarchy& h) { h.middle->SetParent(nullptr, false); }},
        {"first root hung below the second", [](Hierarchy& h) { h.first->SetParent(h.second, false); }},
        {"leaf itself moved",
         [](Hierarchy& h) {
             h.leaf->SetLocalPosition({0.2f, -0.3f, 0.5f});
         }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.change);
        Hierarchy hierarchy;
        // Read everything once so that the placements are kept.
        const Vector3 before = hierarchy.leaf->GetPosition();
        hierarchy.leaf->GetRotation();
        hierarchy.leaf->GetLossyScale();
        hierarchy.leaf->GetLocalToWorldMatrix();
        hierarchy.middle->GetPosition();

        testCase.apply(hierarchy);
        const Transform& fresh = FreshCopyOf(*hierarchy.leaf);
        EXPECT_EQ(hierarchy.leaf->GetPosition(), fresh.GetPosition());
        EXPECT_EQ(hierarchy.leaf->GetRotation(), fresh.GetRotation());
        EXPECT_EQ(hierarchy.leaf->GetLossyScale(), fresh.GetLossyScale());
        EXPECT_EQ(hierarchy.leaf->TransformPoint({1, 2, 3}), fresh.TransformPoint({1, 2, 3}));
        EXPECT_EQ(hierarchy.leaf->GetLocalToWorldMatrix(), fresh.GetLocalToWorldMatrix());
        // Every change moves the leaf (skewed by the turned, unevenly scaled middle even when the middle
        // keeps its own world placement), so an answer kept from before would show.
        EXPECT_GT((hierarchy.leaf->GetPosition() - before).Magnitude(), 1e-3f);
    }
}

}  // namespace
}  // namespace engine
