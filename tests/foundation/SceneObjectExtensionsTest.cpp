/*
 * Exercises the scene helpers on a live object tree: child lookup, reparenting, activation and
 * message broadcast. The engine fixture supplies frame stepping and a log, so a test can let a
 * destruction take effect and then require that no error was written. Receiver is the counting
 * component through which the broadcast test sees which objects were reached.
 */
#include "foundation/SceneObjectExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using GameCore::Utils::SceneObjectExtensions;

class SceneObjectExtensionsTest : public engine::testing::EngineFixture {};

TEST_F(SceneObjectExtensionsTest, FindChildObjectTriesEachNodesChildrenBeforeGoingDeeper) {
    engine::GameObject& root = engine::GameObject::Create("root");
    engine::GameObject& a = engine::GameObject::Create("A", &root);
    engine::GameObject& b = engine::GameObject::Create("B", &root);
    engine::GameObject& c = engine::GameObject::Create("C", &a);
    engine::GameObject& deepN = engine::GameObject::Create("N", &c);
    engine::GameObject::Create("N", &b);

    // Two objects are named N, and the deeper one wins. A and B do not match, so the search enters
    // A, finds C there, enters C and meets N before it looks below B. A breadth-first search would
    // return the N under B instead.
    EXPECT_EQ(SceneObjectExtensions::FindChildObject(&root, "N", true), &deepN);
    EXPECT_EQ(SceneObjectExtensions::FindChildObject(&root, "N", false), nullptr);
    // Without the recursive flag a slash still walks down the tree, so A/C reaches a grandchild
    // that a bare name could not.
    EXPECT_EQ(SceneObjectExtensions::FindChildObject(&root, "A/C", false), &c);
    EXPECT_EQ(SceneObjectExtensions::FindChildObject(&root, "B", false), &b);
    EXPECT_EQ(SceneObjectExtensions::FindChildObject(&root, "missing", true), nullptr);
    EXPECT_EQ(SceneObjectExtensions::FindChildObject(nullptr, "A", true), nullptr);
}

TEST_F(SceneObjectExtensionsTest, SetParentResetsTheLocalPlacement) {
    engine::GameObject& parent = engine::GameObject::Create("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    engine::GameObject& go = engine::GameObject::Create("go");
    go.GetTransform().SetLocalPosition({1, 2, 3});
    go.GetTransform().SetLocalRotation(engine::Quaternion::Euler({0, 90, 0}));
    go.GetTransform().SetLocalScale({2, 2, 2});

    // The last argument decides what happens to the scale: false keeps the 2, 2, 2 set above,
    // while true in the second call resets it to one. The local position is zeroed in both calls,
    // so here the object lands on its parent at x = 10.
    SceneObjectExtensions::SetParent(&go, &parent.GetTransform(), false);
    EXPECT_EQ(go.GetParent(), &parent);
    EXPECT_EQ(go.GetTransform().GetLocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(go.GetTransform().GetLocalRotation(), engine::Quaternion::Identity());
    EXPECT_EQ(go.GetTransform().GetLocalScale(), (engine::Vector3{2, 2, 2}));

    SceneObjectExtensions::SetParent(&go, nullptr, true);
    EXPECT_EQ(go.GetParent(), nullptr);
    EXPECT_EQ(go.GetTransform().GetLocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(go.GetTransform().GetLocalScale(), engine::Vector3::One());
}

TEST_F(SceneObjectExtensionsTest, SetActiveSelfIgnoresMissingObjects) {
    engine::GameObject& go = engine::GameObject::Create("go");
    SceneObjectExtensions::SetActiveSelf(&go, false);
    EXPECT_FALSE(go.IsActiveSelf());
    SceneObjectExtensions::SetActiveSelf(&go, true);
    EXPECT_TRUE(go.IsActiveSelf());

    // The reference is taken before the destroy and read after a frame step, so the helper
    // receives what a holder of a dead object would pass.
    const engine::Ref<engine::GameObject> destroyed(go);
    engine::Destroy(&go);
    StepFrames(1);
    SceneObjectExtensions::SetActiveSelf(destroyed.Get(), false);
    SceneObjectExtensions::SetActiveSelf(nullptr, false);
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0u);
}

class Receiver : public engine::Behaviour {
public:
    void Awake() override {
        // The handler captures this, so it must not run after the component is gone.
        RegisterMessage("Ping", [this] { ++mPings; });
    }
    int mPings = 0;
};

TEST_F(SceneObjectExtensionsTest, BroadcastReachesTheTreeOnlyWhenTheObjectIsActive) {
    engine::GameObject& root = engine::GameObject::Create("root");
    Receiver& own = root.AddComponent<Receiver>();
    Receiver& child = engine::GameObject::Create("child", &root).AddComponent<Receiver>();
    // A child with no receiver must not stop the broadcast or cause an error.
    engine::GameObject::Create("silent", &root);

    SceneObjectExtensions::BroadcastDontReceiverMessage(&root, "Ping");
    SceneObjectExtensions::BroadcastDontReceiverMessage(&root, "NobodyListens");
    EXPECT_EQ(own.mPings, 1);
    EXPECT_EQ(child.mPings, 1);

    root.SetActive(false);
    SceneObjectExtensions::BroadcastDontReceiverMessage(&root, "Ping");
    EXPECT_EQ(own.mPings, 1);
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0u);
}

}  // namespace
