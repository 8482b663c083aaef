/*
 * Sends an animated part the messages its animation would send and checks where the effect lands
 * and how it is turned and scaled. AniEvent receives the message on the part, and EffectManager
 * supplies the effect from table rows that name a registered template. The template and the rows
 * must therefore be in place before the first message.
 */
#include "services/AniEvent.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "services/EffectManager.h"
#include "tests/services/EffectRows.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

class AniEventTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::RegisterTemplate("fx/spark", [](GameObject& root) {
            // The scale of three and the quarter turn about z are deliberately not neutral, so a
            // reset of the scale or rotation shows in the checks.
            root.GetTransform().SetLocalScale({3, 3, 3});
            root.GetTransform().SetLocalRotation({0, 0, 0.7071068f, 0.7071068f});
        });
        // A fatal failure here makes gtest skip the test body, so the pointers set below are not
        // used while null.
        ASSERT_TRUE(services_test::UseEffectRows("71,fx/spark,0,0,0,0,0,0\n72,fx/spark,0,0,0,0,0,1\n"));
        part = &GameObject::Create("wing");
        part->GetTransform().SetPosition({4, 1, 0});
        events = &part->AddComponent<AniEvent>();
    }
    void TearDown() override {
        // The effect rows live in a singleton and would otherwise be seen by later tests.
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }

    GameObject* part = nullptr;
    AniEvent* events = nullptr;
};

// The animation's messages bring the effect out under the manager, or under the part, turned as the part
// is and, when asked, at its own scale of one; pooled copies leave their pool's holder for the part.
TEST_F(AniEventTest, MessagesShowTheEffectLooseOrAttachedToThePart) {
    struct MessageCase {
        const char* message;
        int effect;
        bool attached;
        float scale;
    };
    const MessageCase cases[] = {
        {"ShowEffect", 71, false, 3},
        {"ShowEffectAttachParent", 71, true, 3},
        {"ShowEffectAttachParentScale", 71, true, 1},
        {"ShowEffectAttachParentScale", 72, true, 1},
    };
    EffectManager& effects = *EffectManager::Instance();
    // Effect 72 gets its pool before the messages are sent, so the last case takes a pooled copy
    // while the others use effect 71.
    ASSERT_NE(effects.AddEffectPool(72), nullptr);
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.message);
        // Attached effects stay on the part from case to case, so each case compares with a fresh
        // count.
        const int before = part->GetTransform().GetChildCount();
        const int managedBefore = effects.GetGameObject().GetTransform().GetChildCount();
        part->SendMessage(c.message, c.effect, engine::SendMessageOptions::RequireReceiver);
        if (c.attached) {
            ASSERT_EQ(part->GetTransform().GetChildCount(), before + 1);
            // Children are appended, so the old count is the index of the new effect.
            const engine::Transform& effect = *part->GetTransform().GetChild(before);
            EXPECT_EQ(effect.GetLocalRotation(), engine::Quaternion::Identity());
            EXPECT_FLOAT_EQ(effect.GetLocalScale().x, c.scale);
        } else {
            EXPECT_EQ(part->GetTransform().GetChildCount(), before);
            EXPECT_EQ(effects.GetGameObject().GetTransform().GetChildCount(), managedBefore + 1);
        }
    }
    events->ShowEffectAttachParent(99);  // no row: nothing
    // Three of the four messages attach an effect, and the unknown one adds no fourth child.
    EXPECT_EQ(part->GetTransform().GetChildCount(), 3);
}

}  // namespace
