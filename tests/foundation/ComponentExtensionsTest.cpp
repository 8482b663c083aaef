/*
 * Runs the helpers for components, behaviours, animators and renderers against real engine
 * objects. Most tests pair the normal call with a null one, which must do nothing or return null
 * or false. Destruction takes effect at the end of a frame, so that test steps one before checking
 * what is left.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "foundation/AnimatorExtensions.h"
#include "foundation/BehaviourExtensions.h"
#include "foundation/ComponentExtensions.h"
#include "foundation/SpriteExtensions.h"
#include "tests/support/EngineFixture.h"

namespace {

using GameCore::Utils::AnimatorExtensions;
using GameCore::Utils::BehaviourExtensions;
using GameCore::Utils::ComponentExtensions;
using GameCore::Utils::SpriteExtensions;

// Adds nothing to Behaviour; it gives the template helpers a distinct type to search for, add and
// toggle.
class Marker : public engine::Behaviour {};

class ComponentExtensionsTest : public engine::testing::EngineFixture {};

TEST_F(ComponentExtensionsTest, DestroyIncludeChildrenSkipsInactiveBranches) {
    engine::GameObject& root = engine::GameObject::Create("root");
    engine::GameObject& active = engine::GameObject::Create("active", &root);
    engine::GameObject& grandchild = engine::GameObject::Create("grandchild", &active);
    engine::GameObject& inactive = engine::GameObject::Create("inactive", &root);
    active.AddComponent<Marker>();
    grandchild.AddComponent<Marker>();
    inactive.AddComponent<Marker>();
    inactive.SetActive(false);
    // The handles are taken before the destruction, because they can still be asked afterwards
    // whether their object is alive, which a plain reference cannot.
    const engine::Ref<engine::GameObject> rootRef(root), activeRef(active), inactiveRef(inactive);

    ComponentExtensions::DestroyIncludeChildren<Marker>(&root);
    EXPECT_TRUE(activeRef);  // deferred to the end of the frame
    StepFrames(1);
    EXPECT_TRUE(rootRef);
    // Active carried a Marker and goes, taking its grandchild along. Root has none and stays;
    // inactive has one but is passed over because it is switched off.
    EXPECT_FALSE(activeRef);
    EXPECT_TRUE(inactiveRef);
    ComponentExtensions::DestroyIncludeChildren<Marker>(nullptr);
}

TEST_F(ComponentExtensionsTest, GetOrAddComponentAddsOnlyWhenMissing) {
    engine::GameObject& go = engine::GameObject::Create("go");
    Marker* added = ComponentExtensions::GetOrAddComponent<Marker>(&go);
    ASSERT_NE(added, nullptr);
    // The same pointer coming back shows that no second Marker was added.
    EXPECT_EQ(ComponentExtensions::GetOrAddComponent<Marker>(&go), added);
    EXPECT_EQ(ComponentExtensions::GetOrAddComponent<Marker>(nullptr), nullptr);
}

TEST_F(ComponentExtensionsTest, SetActiveSelfActsOnTheCarryingObject) {
    Marker& marker = engine::GameObject::Create("go").AddComponent<Marker>();
    // The marker is only the way in: the flag that changes is the one on the object that carries
    // it.
    ComponentExtensions::SetActiveSelf(&marker, false);
    EXPECT_FALSE(marker.GetGameObject().IsActiveSelf());
    ComponentExtensions::SetActiveSelf(nullptr, true);
}

TEST_F(ComponentExtensionsTest, SetEnableSelfTogglesPresentBehavioursOnly) {
    Marker& marker = engine::GameObject::Create("go").AddComponent<Marker>();
    BehaviourExtensions::SetEnableSelf(&marker, false);
    EXPECT_FALSE(marker.IsEnabled());
    BehaviourExtensions::SetEnableSelf(&marker, true);
    EXPECT_TRUE(marker.IsEnabled());
    BehaviourExtensions::SetEnableSelf(nullptr, false);
}

TEST_F(ComponentExtensionsTest, SetBoolValueReportsWhetherTheParameterChanged) {
    engine::Animator& animator = engine::GameObject::Create("go").AddComponent<engine::Animator>();
    // The parameter was not set before, and setting it to true counts as a change. Repeating the
    // value does not, and neither does a null animator.
    EXPECT_TRUE(AnimatorExtensions::SetBoolValue(&animator, "open", true));
    EXPECT_FALSE(AnimatorExtensions::SetBoolValue(&animator, "open", true));
    EXPECT_TRUE(animator.GetBool("open"));
    EXPECT_FALSE(AnimatorExtensions::SetBoolValue(nullptr, "open", false));
    AnimatorExtensions::SetIntegerEvent(&animator, "stage", 3);
    AnimatorExtensions::SetBoolEvent(&animator, "closed", true);
    EXPECT_EQ(animator.GetInteger("stage"), 3);
    EXPECT_TRUE(animator.GetBool("closed"));
}

TEST_F(ComponentExtensionsTest, SetSortingOrderWithAShortOrdersArrayStopsAndLogs) {
    engine::GameObject& go = engine::GameObject::Create("go");
    std::vector<engine::Renderer*> renderers;
    for (int i = 0; i < 3; ++i) {
        renderers.push_back(&engine::GameObject::Create("r", &go).AddComponent<engine::Renderer>());
    }
    // The list is now renderer, null, renderer, renderer, so the helper has to cope with a gap in
    // the middle.
    renderers.insert(renderers.begin() + 1, nullptr);

    const std::array<int, 4> orders{1, 2, 3, 4};
    // The result is the base plus the order at the same index. The null entry uses up its order:
    // index 0 gets 100 + 1, index 2 gets 100 + 3 and index 3 gets 100 + 4.
    SpriteExtensions::SetSortingOrder(renderers, orders, 100);
    EXPECT_EQ(renderers[0]->GetSortingOrder(), 101);
    EXPECT_EQ(renderers[2]->GetSortingOrder(), 103);
    EXPECT_EQ(renderers[3]->GetSortingOrder(), 104);
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0u);

    const std::array<int, 1> shortOrders{5};
    // One order for four entries: the first renderer gets 0 + 5, then the helper stops with a
    // single error. The renderer at index 2 keeps its 103 from the call before.
    SpriteExtensions::SetSortingOrder(renderers, shortOrders, 0);
    EXPECT_EQ(renderers[0]->GetSortingOrder(), 5);
    EXPECT_EQ(renderers[2]->GetSortingOrder(), 103);
    EXPECT_EQ(Log().Count(engine::LogType::Error), 1u);

    // Handles are accepted as well as pointers, and surplus orders are ignored: one renderer, four
    // orders, 10 + 1 = 11.
    const std::vector<engine::Ref<engine::Renderer>> handles{renderers[0]};
    SpriteExtensions::SetSortingOrder(handles, orders, 10);
    EXPECT_EQ(renderers[0]->GetSortingOrder(), 11);
    SpriteExtensions::SetSortingOrder(std::span<engine::Renderer* const>(), orders, 10);
}

}  // namespace
