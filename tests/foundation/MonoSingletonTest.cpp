/*
 * Checks the life of a MonoSingleton: the first Instance call finds a placed component or creates
 * a holder object, and later calls return it until it is destroyed. Scene loads, destruction and
 * delays take effect as the fixture steps frames or seconds, so the tests must step before they
 * look. Each manager class has its own static state, which can outlast a single test. The delayed
 * actions belong to the manager and are dropped with it.
 */
#include "foundation/MonoSingleton.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

class ProbeManager : public GameCore::Pattern::MonoSingleton<ProbeManager> {};
class PlacedManager : public GameCore::Pattern::MonoSingleton<PlacedManager> {};
// IsInstance stays true after the holder is gone, so the test of its first change needs a class
// that the other tests do not look up.
class UntouchedManager : public GameCore::Pattern::MonoSingleton<UntouchedManager> {};

class MonoSingletonTest : public engine::testing::EngineFixture {
protected:
    // Find answers only the first match, so matches are renamed while they are counted.
    int CountObjectsNamed(std::string_view name) {
        int count = 0;
        while (engine::GameObject* found = engine::GameObject::Find(name)) {
            ++count;
            // Without the rename Find would return the same object forever. For the same reason
            // this helper must not be asked to count the name "counted".
            found->SetName("counted");
            mRenamed.emplace_back(found);
        }
        // The old names are put back so that counting leaves the scene as it was.
        for (const engine::Ref<engine::GameObject>& object : mRenamed) {
            object->SetName(std::string(name));
        }
        mRenamed.clear();
        return count;
    }
    void LoadScene(const std::string& name) {
        engine::SceneManager::RegisterScene(name, [] {});
        engine::SceneManager::LoadSceneAsync(name);
        // The load is asynchronous; the frames give it time to finish before the caller checks
        // anything.
        StepFrames(3);
    }

    std::vector<engine::Ref<engine::GameObject>> mRenamed;
};

TEST_F(MonoSingletonTest, CreatesOneHolderNamedAfterTheClassAndKeepsIt) {
    ProbeManager* first = ProbeManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().GetName(), "_ProbeManager");
    EXPECT_TRUE(first->GetGameObject().IsDontDestroyOnLoad());
    EXPECT_TRUE(ProbeManager::IsInstance());

    // While the holder lives no search happens: a second ProbeManager does not take over.
    engine::GameObject::Create("other").AddComponent<ProbeManager>();
    EXPECT_EQ(ProbeManager::Instance(), first);
    EXPECT_EQ(CountObjectsNamed("_ProbeManager"), 1);

    LoadScene("next");
    EXPECT_EQ(ProbeManager::Instance(), first);
}

TEST_F(MonoSingletonTest, IsInstanceTurnsTrueWithTheFirstLookup) {
    EXPECT_FALSE(UntouchedManager::IsInstance());
    UntouchedManager::Instance();
    EXPECT_TRUE(UntouchedManager::IsInstance());
}

TEST_F(MonoSingletonTest, SearchesAgainAfterTheHolderIsDestroyed) {
    // A Ref turns false when its object is destroyed, which a raw pointer cannot show.
    engine::Ref<ProbeManager> first(ProbeManager::Instance());
    engine::Destroy(&first->GetGameObject());
    StepFrames(1);
    ASSERT_FALSE(first);
    // True here means that a lookup has happened, not that a holder is alive.
    EXPECT_TRUE(ProbeManager::IsInstance());

    ProbeManager* second = ProbeManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject().GetName(), "_ProbeManager");
}

TEST_F(MonoSingletonTest, APlacedInstanceTakesItsWholeTreeAcrossSceneLoads) {
    engine::GameObject& root = engine::GameObject::Create("Tree");
    engine::GameObject& child = engine::GameObject::Create("Child", &root);
    PlacedManager& placed = child.AddComponent<PlacedManager>();
    // The bystander is the control: its loss proves that the scene load really destroys ordinary
    // objects.
    engine::Ref<engine::GameObject> bystander(engine::GameObject::Create("Bystander"));
    engine::Ref<engine::GameObject> rootRef(root);
    StepFrames(1);

    // This lookup must come before the load, since it is what makes the tree survive. The
    // component sits on a child, so the root has to be kept too.
    EXPECT_EQ(PlacedManager::Instance(), &placed);
    LoadScene("next");
    EXPECT_TRUE(rootRef);
    EXPECT_FALSE(bystander);
    EXPECT_EQ(PlacedManager::Instance(), &placed);
}

TEST_F(MonoSingletonTest, DelayActionRunsAtOnceOnlyForApproximatelyZero) {
    ProbeManager& manager = *ProbeManager::Instance();
    int calls = 0;
    // The actions add 1, 10 and 100, so the sum tells which of them ran.
    manager.DelayAction(0, [&] { ++calls; });
    manager.DelayAction(std::numeric_limits<float>::denorm_min(), [&] { ++calls; });
    EXPECT_EQ(calls, 2);

    manager.DelayAction(0.1f, [&] { calls += 10; });
    // A negative delay is not run at once: calls stays 2 and becomes 102 after the first step. The
    // 0.1 s action follows once 0.15 s have passed, giving 112.
    manager.DelayAction(-1, [&] { calls += 100; });
    // An empty action is accepted with or without a delay.
    manager.DelayAction(0, nullptr);
    manager.DelayAction(0.1f, nullptr);
    EXPECT_EQ(calls, 2);
    StepSeconds(0.05);
    EXPECT_EQ(calls, 102);
    StepSeconds(0.1);
    EXPECT_EQ(calls, 112);
}

TEST_F(MonoSingletonTest, RealTimeDelayIgnoresTheTimeScale) {
    ProbeManager& manager = *ProbeManager::Instance();
    bool scaled = false;
    bool real = false;
    // Scale 0 stops scaled time, so the first action stays pending however long the test steps.
    engine::Time::SetTimeScale(0);
    manager.DelayAction(0.1f, [&] { scaled = true; });
    manager.RealTimeDelayAction(0.1f, [&] { real = true; });
    StepSeconds(0.5);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
}

TEST_F(MonoSingletonTest, PendingDelaysEndWithTheSingleton) {
    ProbeManager& manager = *ProbeManager::Instance();
    bool called = false;
    manager.DelayAction(0.1f, [&] { called = true; });
    engine::Destroy(&manager.GetGameObject());
    // Steps well past the 0.1 s delay, so an action that outlived its manager would have run.
    StepSeconds(0.5);
    EXPECT_FALSE(called);
}

}  // namespace
