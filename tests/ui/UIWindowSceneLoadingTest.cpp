/*
 * Tests the scene-change overlay: its waiting text, its timed exit and its place in the object
 * tree. Static calls show and end one window, which is hidden afterwards and not destroyed. The
 * timing test steps the clock around the exit's 0.87 seconds, and the other builds a scaled
 * persistent root first to see where the overlay is attached.
 */
#include "ui/UIWindowSceneLoading.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/UIFixture.h"
#include "ui/UIRootDontDestory.h"

namespace {

using UIWindowSceneLoadingTest = engine::testing::UIFixture;

TEST_F(UIWindowSceneLoadingTest, ASecondEndStartsTheExitOverAndRunsItsOwnCallback) {
    UIWindowSceneLoading::End([] {});  // nothing to end yet
    UIWindowSceneLoading::Show();
    UIWindowSceneLoading* window = UIWindowSceneLoading::Find();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetWaitingText(), GameTableManager::GetText(UIWindowSceneLoading::kWaitingText));
    UIWindowSceneLoading::SetWaitingText("matching");
    EXPECT_EQ(window->GetWaitingText(), "matching");

    std::vector<int> ended;
    UIWindowSceneLoading::End([&ended] { ended.push_back(1); });
    StepSeconds(0.5);
    UIWindowSceneLoading::End([&ended] { ended.push_back(2); });
    // By now 1.3 s have passed since the first End but 0.8 s since the second. A window still
    // active proves that the second call restarted the exit.
    StepSeconds(0.8);
    EXPECT_TRUE(window->GetGameObject().IsActiveSelf()) << "0.87 s after the second End, not the first";
    StepSeconds(0.1);
    EXPECT_FALSE(window->GetGameObject().IsActiveSelf());
    // The first callback is dropped, not postponed: restarting the exit replaces it.
    EXPECT_EQ(ended, std::vector<int>{2});
    EXPECT_EQ(UIWindowSceneLoading::Find(), window) << "it lives on, hidden";
}

TEST_F(UIWindowSceneLoadingTest, TheOverlayHangsUnderThePersistentUIRootAtUnitScale) {
    engine::GameObject& rootObject = engine::GameObject::Create("UI Root");
    // A root at half scale makes the last check meaningful, since the overlay's local scale must
    // still be one.
    rootObject.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    auto& root = rootObject.AddComponent<UIRootDontDestory>();
    // The root has to exist before the manager is initialised, so that it can be found as the
    // parent.
    UIManager::Instance().Initialize();
    UIWindowSceneLoading::Show();
    UIWindowSceneLoading* window = UIWindowSceneLoading::Find();
    ASSERT_NE(window, nullptr);
    bool underRoot = false;
    // Walks up through all ancestors, because the overlay may hang several levels below the root.
    for (const engine::Transform* parent = window->GetTransform().GetParent(); parent;
         parent = parent->GetParent())
        underRoot = underRoot || parent == &root.GetTransform();
    EXPECT_TRUE(underRoot);
    EXPECT_EQ(window->GetTransform().GetLocalScale(), engine::Vector3::One());
}

}  // namespace
