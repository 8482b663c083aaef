/*
 * Exercises two ways of pooling effect copies: EffectPool, filled at once by Initialize, and
 * EffectObjectPool, which sits on a template's root and creates copies when asked. Both find their
 * template through an effect index, so the fixture loads the rows and registers fx/hit first.
 */
#include "services/EffectPool.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "foundation/PooledObject.h"
#include "services/EffectManager.h"
#include "services/EffectObjectPool.h"
#include "tables/GameTableManager.h"
#include "tests/services/EffectRows.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

constexpr int kPooledEffect = 31;
constexpr int kUnknownEffect = 99;

// Its row asks for 3 copies, but fx/missing is not registered.
constexpr int kUnloadableEffect = 32;

// Effect rows from an in-memory effect table; only "fx/hit" is a registered
// template.
class EffectPoolTest : public engine::testing::EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Resources::RegisterTemplate("fx/hit", [](GameObject &) {});
    ASSERT_TRUE(services_test::UseEffectRows("31,fx/hit,0,0,0,0,0,3\n"
                                             "32,fx/missing,0,0,0,0,0,3\n"));
  }
  void TearDown() override {
    GameTableManager::DestroyInstanceForTests();
    EngineFixture::TearDown();
  }
};

TEST_F(EffectPoolTest, InitialisesWithTheTemplateOfItsEffect) {
  auto &pool = GameObject::Create("31").AddComponent<EffectPool>();
  ASSERT_TRUE(pool.Initialize(3, kPooledEffect));
  EXPECT_EQ(pool.EffectIndex(), kPooledEffect);
  EXPECT_EQ(pool.GetAvailableCount(), 3);
  EXPECT_EQ(pool.GetLimitSize(), 3);
  EXPECT_NE(pool.GetObject(), nullptr);
}

TEST_F(EffectPoolTest, AnEffectWithoutATemplateMakesAnEmptyPool) {
  // Indexes 0 and 99 have no row, while 32 has a row without a loadable template; the outcome must
  // be the same.
  for (int effect : {0, kUnknownEffect, kUnloadableEffect}) {
    SCOPED_TRACE(effect);
    auto &pool =
        GameObject::Create(std::to_string(effect)).AddComponent<EffectPool>();
    EXPECT_FALSE(pool.Initialize(3, effect));
    // The index is kept even though Initialize failed, so a failed pool can still be identified.
    EXPECT_EQ(pool.EffectIndex(), effect);
    EXPECT_EQ(pool.GetAvailableCount(), 0);
    EXPECT_EQ(pool.GetObject(), nullptr);
  }
}

TEST_F(EffectPoolTest, ATemplatesOwnPoolMakesItsCopiesOnDemand) {
  engine::Resources::RegisterTemplate("fx/burst", [](GameObject &root) {
    // The index is set while the template is built, so an instantiated copy already knows its
    // effect.
    root.AddComponent<EffectObjectPool>().SetIndex(kPooledEffect);
  });
  GameObject *burst = engine::Instantiate("fx/burst");
  auto *pool = burst->GetComponent<EffectObjectPool>();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->GetIndex(), kPooledEffect);
  // No children yet; the first GetObject adds one, which carries a link back to its pool.
  EXPECT_EQ(burst->GetTransform().GetChildCount(), 0);
  GameObject *copy = pool->GetObject();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<PooledObject>()->pool, pool);
  EXPECT_EQ(burst->GetTransform().GetChildCount(), 1);

  auto &unknown =
      GameObject::Create("none").AddComponent<EffectObjectPool>(kUnknownEffect);
  // Without a row there is nothing to copy, so the request yields null.
  EXPECT_EQ(unknown.GetObject(), nullptr);
}

} // namespace
