/*
 * Checks which game objects are active after each call on a two-group and a three-group toggle. A
 * toggle holds lists of objects and switches their own active flags. With three groups the
 * complete flag wins over the active one; with two, Toggle alternates between the lists.
 */
#include "ui/UICustomToggleObject.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using UICustomToggleObjectTest = engine::testing::EngineFixture;

TEST_F(UICustomToggleObjectTest, ThreeGroupsShowCompleteFirstThenByTheActiveFlag) {
    engine::GameObject& root = engine::GameObject::Create("Toggle");
    auto& toggle = root.AddComponent<UICustomToggleObject3>();
    engine::GameObject& active = engine::GameObject::Create("Active", &root);
    engine::GameObject& inactive = engine::GameObject::Create("Inactive", &root);
    engine::GameObject& complete = engine::GameObject::Create("Complete", &root);
    toggle.mActivate = {&active, nullptr};  // a missing entry is skipped
    toggle.mDeactivate = {&inactive};
    toggle.mComplete = {&complete};
    struct Case {
        bool isActive, isComplete;
        bool activeShown, inactiveShown, completeShown;
    };
    // One toggle runs through all four flag pairs, so each case also has to undo what the case
    // before it showed.
    for (const Case c : {Case{true, false, true, false, false}, Case{false, false, false, true, false},
                         Case{true, true, false, false, true}, Case{false, true, false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.isActive) + std::to_string(c.isComplete));
        toggle.SetToggleComplete(c.isComplete);
        // Comes after the complete flag on purpose: in the {true, true} case this later call must
        // not bring the active group back.
        toggle.SetToggleActive(c.isActive);
        EXPECT_EQ(active.IsActiveSelf(), c.activeShown);
        EXPECT_EQ(inactive.IsActiveSelf(), c.inactiveShown);
        EXPECT_EQ(complete.IsActiveSelf(), c.completeShown);
    }
}

TEST_F(UICustomToggleObjectTest, TwoGroupsAlternateAndCanAllBeHidden) {
    engine::GameObject& root = engine::GameObject::Create("Toggle");
    auto& toggle = root.AddComponent<UICustomToggleObject>();
    engine::GameObject& on = engine::GameObject::Create("On", &root);
    engine::GameObject& off = engine::GameObject::Create("Off", &root);
    toggle.mActivate = {&on};
    toggle.mDeactivate = {&off};
    EXPECT_TRUE(off.IsActiveSelf()) << "the template's state until the first call";
    // The flag behaves as if it started on, so the first Toggle turns it off: the activate group
    // hides and the other stays shown.
    toggle.Toggle();
    EXPECT_FALSE(on.IsActiveSelf());
    EXPECT_TRUE(off.IsActiveSelf());
    toggle.Toggle();
    EXPECT_TRUE(on.IsActiveSelf());
    EXPECT_FALSE(off.IsActiveSelf());
    // After the second Toggle only the activate group is still visible, so its hiding is the one
    // that proves something.
    toggle.SetDisableAll();
    EXPECT_FALSE(on.IsActiveSelf());
}

}  // namespace
