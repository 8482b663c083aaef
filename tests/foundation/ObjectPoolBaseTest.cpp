/*
 * Checks the whole round trip of pooled copies: ObjectPoolBase makes them from a registered
 * template, hands them out, and takes them back or destroys them. Each copy carries a PooledObject
 * whose pool link decides where it returns, whichever pool or helper is asked. Copies waiting in
 * the pool are inactive children of its holder. Surplus and foreign objects are hidden at once and
 * destroyed after a short delay, so the tests hold them by Ref and step time before checking.
 * AutoKillPooled sends a copy back by itself when its life time ends.
 */
#include "foundation/ObjectPoolBase.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "foundation/AutoKillPooled.h"
#include "foundation/ObjectPoolExtension.h"
#include "foundation/PooledObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

constexpr const char* kSpark = "fx/spark";

class ObjectPoolBaseTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::RegisterTemplate(kSpark, [](GameObject& root) {
            // The template has scale 2, so a copy that comes out with scale 1 proves that the pool
            // sets the scale itself.
            root.GetTransform().SetLocalScale({2, 2, 2});
            GameObject::Create("glow", &root);
        });
    }

    // The pool is returned configured but not initialized. Tests that look at copies made in
    // advance call Initialize themselves; others go straight to GetObject.
    ObjectPoolBase& MakePool(int initialSize, std::string templatePath = kSpark, std::string name = "pool") {
        GameObject& holder = GameObject::Create(std::move(name));
        auto& pool = holder.AddComponent<ObjectPoolBase>();
        pool.SetObjectTemplate(std::move(templatePath));
        pool.SetInitialSize(initialSize);
        return pool;
    }

    // Destroyed copies are hidden at once and gone 0.1 s later.
    void ExpectDestroyedSoon(const Ref<GameObject>& copy) {
        // Checks first that the copy still exists, since the test is about hiding now and
        // destroying later.
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->IsActiveSelf());
        StepSeconds(0.2);
        EXPECT_FALSE(copy);
    }
};

TEST_F(ObjectPoolBaseTest, InitialSizeSetsTheCopiesMadeInAdvanceAndTheLimit) {
    struct Case {
        int initialSize;
        int madeInAdvance;
        int limit;
    };
    // A size of 0 or less makes nothing in advance and sets the limit to 5; a size of 3 is used
    // for both numbers.
    for (const Case& c : {Case{0, 0, 5}, Case{-1, 0, 5}, Case{3, 3, 3}}) {
        SCOPED_TRACE(c.initialSize);
        ObjectPoolBase& pool = MakePool(c.initialSize);
        ASSERT_TRUE(pool.Initialize());
        EXPECT_EQ(pool.GetAvailableCount(), c.madeInAdvance);
        EXPECT_EQ(pool.GetLimitSize(), c.limit);
        EXPECT_EQ(pool.GetTransform().GetChildCount(), c.madeInAdvance);
        for (int i = 0; i < pool.GetTransform().GetChildCount(); ++i) {
            EXPECT_FALSE(pool.GetTransform().GetChild(i)->GetGameObject().IsActiveSelf());
        }
    }
}

TEST_F(ObjectPoolBaseTest, WithoutATemplateNothingIsMade) {
    // The failed Initialize must also leave GetObject without a copy and the holder without
    // children.
    for (const char* path : {"", "fx/not-registered"}) {
        SCOPED_TRACE(path);
        ObjectPoolBase& pool = MakePool(2, path);
        EXPECT_FALSE(pool.Initialize());
        EXPECT_EQ(pool.GetObject(), nullptr);
        EXPECT_EQ(pool.GetTransform().GetChildCount(), 0);
    }
}

TEST_F(ObjectPoolBaseTest, HandsOutActiveCopiesUnderThePoolAndGrowsPastTheLimit) {
    ObjectPoolBase& pool = MakePool(2);
    ASSERT_TRUE(pool.Initialize());
    std::vector<GameObject*> out;
    // The third copy goes past the limit of 2. The limit bounds how many copies are kept for
    // reuse, not how many can be out at once.
    for (int i = 0; i < 3; ++i) {
        out.push_back(pool.GetObject());
        ASSERT_NE(out.back(), nullptr);
        EXPECT_TRUE(out.back()->IsActiveSelf());
        EXPECT_EQ(out.back()->GetParent(), &pool.GetGameObject());
        EXPECT_EQ(out.back()->GetTransform().GetLocalScale(), engine::Vector3::One());
        EXPECT_EQ(out.back()->GetComponent<PooledObject>()->pool, &pool);
    }
    EXPECT_EQ(pool.GetAvailableCount(), 0);
    EXPECT_EQ(pool.GetTransform().GetChildCount(), 3);
}

TEST_F(ObjectPoolBaseTest, ReturnedCopyIsResetHiddenAndHandedOutFirst) {
    ObjectPoolBase& pool = MakePool(0);
    ASSERT_TRUE(pool.Initialize());
    GameObject* first = pool.GetObject();
    GameObject* second = pool.GetObject();
    GameObject& elsewhere = GameObject::Create("elsewhere");
    // Parent, position and scale are all changed so that each part of the reset can be seen after
    // the return.
    first->GetTransform().SetParent(&elsewhere.GetTransform());
    first->GetTransform().SetLocalPosition({3, 4, 5});
    first->GetTransform().SetLocalScale({2, 2, 2});

    pool.ReturnObject(second);
    pool.ReturnObject(first);
    // The second return of the same copy is ignored; otherwise the count would be 3 and one object
    // could be handed to two users.
    pool.ReturnObject(first);

    EXPECT_EQ(pool.GetAvailableCount(), 2);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(first->GetParent(), &pool.GetGameObject());
    EXPECT_EQ(first->GetTransform().GetLocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(first->GetTransform().GetLocalScale(), engine::Vector3::One());
    // The last copy returned comes out first: second went in before first, so they leave in the
    // opposite order.
    EXPECT_EQ(pool.GetObject(), first);
    EXPECT_EQ(pool.GetObject(), second);
}

TEST_F(ObjectPoolBaseTest, ACopyBeyondTheLimitIsLetGoAndDestroyed) {
    ObjectPoolBase& pool = MakePool(1);
    ASSERT_TRUE(pool.Initialize());
    GameObject* kept = pool.GetObject();
    Ref<GameObject> extra = pool.GetObject();
    // The order matters: kept fills the only place, so extra finds the pool full.
    pool.ReturnObject(kept);
    pool.ReturnObject(extra.Get());

    EXPECT_EQ(pool.GetAvailableCount(), 1);
    // The link is cut before the delayed destruction, so the pool no longer counts this copy as
    // its own.
    EXPECT_FALSE(extra->GetComponent<PooledObject>()->pool);
    ExpectDestroyedSoon(extra);
    EXPECT_EQ(pool.GetObject(), kept);
}

TEST_F(ObjectPoolBaseTest, ACopyGoesBackToThePoolThatMadeIt) {
    ObjectPoolBase& a = MakePool(0, kSpark, "a");
    ObjectPoolBase& b = MakePool(0, kSpark, "b");
    GameObject* copy = a.GetObject();
    // Handed to b, the copy still goes to a, because its own link names the pool that made it.
    b.ReturnObject(copy);
    EXPECT_EQ(a.GetAvailableCount(), 1);
    EXPECT_EQ(b.GetAvailableCount(), 0);
    EXPECT_EQ(copy->GetParent(), &a.GetGameObject());
}

TEST_F(ObjectPoolBaseTest, WhatIsNoPoolCopyIsDestroyedByReturnAndByReturnOrDestroy) {
    ObjectPoolBase& pool = MakePool(0);
    // The two kinds are an object without a PooledObject and one whose PooledObject names no pool.
    // Both are treated as foreign.
    enum class Kind { Plain, PoolCleared };
    for (Kind kind : {Kind::Plain, Kind::PoolCleared}) {
        for (bool throughExtension : {false, true}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(kind) << " " << throughExtension);
            Ref<GameObject> obj = &GameObject::Create("loose");
            if (kind == Kind::PoolCleared) {
                obj->AddComponent<PooledObject>();
            }
            throughExtension ? ObjectPoolExtension::ReturnOrDestroy(obj.Get()) : pool.ReturnObject(obj.Get());
            EXPECT_EQ(pool.GetAvailableCount(), 0);
            ExpectDestroyedSoon(obj);
        }
    }
    // Null is accepted and does nothing.
    ObjectPoolExtension::ReturnOrDestroy(nullptr);
}

TEST_F(ObjectPoolBaseTest, ReturnOrDestroyGivesAPoolCopyBack) {
    ObjectPoolBase& pool = MakePool(0);
    // GetObject works here without an earlier Initialize call.
    GameObject* copy = pool.GetObject();
    ObjectPoolExtension::ReturnOrDestroy(copy);
    // Waits longer than the 0.1 s destruction delay, so a copy destroyed by mistake would be gone
    // by now.
    StepSeconds(0.2);
    EXPECT_TRUE(engine::IsAlive(copy));
    EXPECT_EQ(pool.GetAvailableCount(), 1);
}

TEST_F(ObjectPoolBaseTest, ResetTakesBackOnlyTheCopiesStillUnderThePool) {
    ObjectPoolBase& pool = MakePool(0);
    GameObject* underPool = pool.GetObject();
    GameObject* moved = pool.GetObject();
    // Without a parent the copy is no longer among the pool's children, so Reset leaves it active
    // and the count reaches 1, not 2.
    moved->GetTransform().SetParent(nullptr);

    pool.Reset();

    EXPECT_FALSE(underPool->IsActiveSelf());
    EXPECT_TRUE(moved->IsActiveSelf());
    EXPECT_EQ(pool.GetAvailableCount(), 1);
}

TEST_F(ObjectPoolBaseTest, ClearDestroysEveryCopyAndForgettingTheTemplateStopsNewOnes) {
    ObjectPoolBase& pool = MakePool(3);
    ASSERT_TRUE(pool.Initialize());
    Ref<GameObject> available = &pool.GetTransform().GetChild(0)->GetGameObject();
    Ref<GameObject> handedOut = pool.GetObject();
    Ref<GameObject> outside = pool.GetObject();
    outside->GetTransform().SetParent(nullptr);

    // With true the pool also forgets its template, which is why GetObject gives null below
    // although no limit is reached.
    pool.Clear(true);
    // Let go before they go: a copy given back in the same frame does not re-enter the pool.
    pool.ReturnObject(handedOut.Get());
    EXPECT_EQ(pool.GetAvailableCount(), 0);
    // One frame is enough here; Clear does not use the 0.1 s delay of a returned surplus copy.
    StepFrames(1);

    EXPECT_FALSE(handedOut);
    EXPECT_FALSE(available);
    EXPECT_EQ(pool.GetObject(), nullptr);
    // A copy its user moved away is not the pool's to destroy.
    EXPECT_TRUE(outside);
}

TEST_F(ObjectPoolBaseTest, ACopyDestroyedWhileAvailableIsSkipped) {
    ObjectPoolBase& pool = MakePool(2);
    ASSERT_TRUE(pool.Initialize());
    // Destroys one of the two waiting copies behind the pool's back. The count drops to 1, and the
    // second GetObject below succeeds by making a new copy.
    engine::Destroy(&pool.GetTransform().GetChild(1)->GetGameObject());
    StepFrames(1);
    EXPECT_EQ(pool.GetAvailableCount(), 1);
    EXPECT_NE(pool.GetObject(), nullptr);
    EXPECT_NE(pool.GetObject(), nullptr);
}

TEST_F(ObjectPoolBaseTest, AutoKillPooledGivesTheCopyBackAfterItsLifeTimeEachTimeItIsShown) {
    ObjectPoolBase& pool = MakePool(0);
    GameObject* copy = pool.GetObject();
    auto& autoKill = copy->AddComponent<AutoKillPooled>();
    autoKill.time = 2;

    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        // Stops just short of the 2 s life time; the next step brings the total to 2.1 s and the
        // copy goes back.
        StepSeconds(1.9);
        EXPECT_TRUE(copy->IsActiveSelf());
        StepSeconds(0.2);
        EXPECT_FALSE(copy->IsActiveSelf());
        EXPECT_EQ(pool.GetAvailableCount(), 1);
        // Taking the copy out shows it again and restarts its time, so the second round needs the
        // full 2 s as well.
        ASSERT_EQ(pool.GetObject(), copy);
    }
}

TEST_F(ObjectPoolBaseTest, AutoKillPooledWaitsWhileItsUpdateIsOff) {
    Ref<GameObject> loose = &GameObject::Create("loose");
    auto& autoKill = loose->AddComponent<AutoKillPooled>();
    autoKill.onUpdate = false;
    // Time spent with onUpdate off is not counted, or the copy would be gone as soon as it is
    // switched on.
    StepSeconds(3);
    EXPECT_TRUE(loose->IsActiveSelf());
    autoKill.onUpdate = true;
    // The life time keeps its default here. The step must end less than 0.1 s after it runs out,
    // because ExpectDestroyedSoon needs the copy hidden but not yet gone. Having no pool, the
    // object is destroyed.
    StepSeconds(2.05);
    ExpectDestroyedSoon(loose);
}

}  // namespace
