/*
 * Drives the component through the calls an animation would make and looks at what appears under
 * the EffectManager. The fixture supplies one effect row and its template, so index 51 can be
 * shown and 99 cannot. Both must be in place before CreateEffect runs.
 */
#include "services/EffectAniEvent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "services/EffectManager.h"
#include "tests/services/EffectRows.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class EffectAniEventTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::RegisterTemplate("fx/trail", [](GameObject& root) { root.SetName("trail"); });
        // Lifetime and pool count are 0 in this row. A failed assertion here also keeps the test
        // body from running.
        ASSERT_TRUE(services_test::UseEffectRows("51,fx/trail,0,0,0,0,0,0\n"));
    }
    void TearDown() override {
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(EffectAniEventTest, CreateEffectShowsTheEffectAtTheAnimatedObject) {
    GameObject& animated = GameObject::Create("animated");
    animated.GetTransform().SetPosition({2, -1, 0});
    auto& events = animated.AddComponent<EffectAniEvent>();
    events.CreateEffect(51);
    events.CreateEffect(99);    // no row: nothing
    events.PlaySound(99);       // no row: nothing
    events.PlayCameraShake(1);  // no battle camera: nothing

    // One child in total shows that index 99 added nothing, and its position must match the
    // animated object's (2, -1).
    const GameObject& manager = EffectManager::Instance()->GetGameObject();
    ASSERT_EQ(manager.GetChildCount(), 1);
    const engine::Vector3 position = manager.GetChild(0)->GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(position.x, 2);
    EXPECT_FLOAT_EQ(position.y, -1);
}

}  // namespace
