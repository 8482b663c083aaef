/*
 * Checks where the tutorial pointer is placed, first as arithmetic on a viewport point, an offset
 * and a UI root, then on a built battle screen. The screen test finds a card, projects it to the
 * viewport with the screen's camera and expects the panel to land where that same arithmetic puts
 * it.
 */
#include "battle_view/TutorialPointer.h"

#include <gtest/gtest.h>

#include "battle/Player.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tables/TableEnums.h"
#include "tables/TutorialBETable.h"
#include "tests/battle_view/BattleViewFixture.h"

using namespace play_test;

namespace {

using T = InGameTutorialTransformPointType;

TEST(TutorialPointerTest, ThePointAndItsOffsetLandOnTheUiRoot) {
    struct Case {
        T type;
        TutorialPointer::UiRoot root;
        // May hold fewer than two entries: a missing x or y counts as 0, as in the last two cases.
        std::vector<std::int32_t> offset;
        engine::Vector3 expected;
    };
    // Measured from the centre, this point lies a quarter of the screen right and down. The first
    // case gives 0.25 * 1920 + 100 = 580 and -0.25 * 1080 + 50 = -220. The second root spans 960 *
    // 2 = 1920 by 2160 units, so the y offset doubles: -540 + 100 = -440.
    const engine::Vector2 viewport{0.75f, 0.25f};
    const Case cases[] = {
        {T::MY_PLAYER_HAND_AREA, {1, 1920, 1080}, {100, 50}, {580, -220, 0}},
        // Two UI units per pixel on a screen half as wide: the design offset keeps its share of the screen.
        {T::FIND_MY_HAND, {2, 960, 2160}, {100, 50}, {580, -440, 0}},
        {T::PASS_TURN, {1, 1920, 1080}, {}, {480, -270, 0}},
        {T::CURRENT_TURN_CARD, {1, 1920, 1080}, {-100}, {380, -270, 0}},
    };
    for (const Case& c : cases) {
        const auto local =
            TutorialPointer::LocalPosition(static_cast<std::int32_t>(c.type), viewport, c.offset, c.root);
        ASSERT_TRUE(local) << static_cast<int>(c.type);
        EXPECT_NEAR(local->x, c.expected.x, 1e-3f) << static_cast<int>(c.type);
        EXPECT_NEAR(local->y, c.expected.y, 1e-3f) << static_cast<int>(c.type);
    }
    // These type numbers yield no position, so a caller has to test the result before using it.
    for (const std::int32_t type : {0, 6, 10, 15, 24}) {
        EXPECT_FALSE(TutorialPointer::LocalPosition(type, viewport, {100, 50}, {1, 1920, 1080})) << type;
    }
}

class TutorialPointerScreenTest : public battle_view_test::BattleViewFixture {};

// The pointer finds the step's hand card; a unit that is not on the board points at the viewport's corner.
TEST_F(TutorialPointerScreenTest, StepsPointAtTheirCardsOnTheBoard) {
    EnterLocalTurnOnScreen();
    AddToHand(Local(), kScout);
    StepSeconds(1);
    // The first card of that index in the hand.
    const RuntimeCardPtr card = Local().FindHandCardByIndex(kScout);
    engine::GameObject& parent = engine::GameObject::Create("TutorialWindow");
    // The parent stands off the origin, so a world position written to the panel would not pass
    // for a local one. The panel's own start of 11, 22 exposes a call that moves nothing.
    parent.GetTransform().SetPosition({300, 200, 0});
    engine::GameObject& panel = engine::GameObject::Create("rootPanel", &parent);
    panel.GetTransform().SetLocalPosition({11, 22, 0});

    TutorialBETable step;
    step.ballon = static_cast<std::int32_t>(T::FIND_MY_HAND);
    step.ballonTarget = static_cast<std::int32_t>(kScout);
    step.ballonOffset = {40, -30};
    screen->UpdateTutorialTransformPoint(step, nullptr, nullptr, panel.GetTransform());
    const engine::Vector3 seen = screen->GetCamera().WorldToViewportPoint(
        screen->HandView(true)->Find(*card)->GetTransform().GetPosition());
    const auto expected = TutorialPointer::LocalPosition(step.ballon, {seen.x, seen.y}, step.ballonOffset,
                                                         TutorialPointer::CurrentRoot());
    ASSERT_TRUE(expected);
    EXPECT_EQ(panel.GetTransform().GetLocalPosition(), *expected);

    step.ballon = static_cast<std::int32_t>(T::FIND_UNIT_CHIP);
    screen->UpdateTutorialTransformPoint(step, nullptr, nullptr, panel.GetTransform());
    EXPECT_EQ(panel.GetTransform().GetLocalPosition(),
              *TutorialPointer::LocalPosition(step.ballon, {0, 0}, step.ballonOffset,
                                              TutorialPointer::CurrentRoot()));

    // This type puts the panel at its parent's origin; the step's offset of 40, -30 is still set
    // but not applied.
    step.ballon = static_cast<std::int32_t>(T::NONE);
    screen->UpdateTutorialTransformPoint(step, nullptr, nullptr, panel.GetTransform());
    EXPECT_EQ(panel.GetTransform().GetLocalPosition(), engine::Vector3{});
}

}  // namespace
