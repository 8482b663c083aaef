#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/BattleBoardLayout.h"
#include "battle/BattleTables.h"
#include "battle/Player.h"
#include "battle_view/BattleTouchInput.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/CardShapes.h"
#include "battle_view/CardTemplates.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/TouchSurfaceView.h"
#include "battle_view/UICardInfoSecondaryTooltip.h"
#include "battle_view/UICardInfoTooltip.h"
#include "battle_view/UICardInfoTooltipManager.h"
#include "battle_view/UICardItem3D.h"
#include "engine/core/Camera.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "tests/battle_view/BattlePictureFixture.h"

using namespace play_test;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

bool Near(engine::Color actual, engine::Color expected) {
    constexpr float kTolerance = 3.0f / 255;
    return std::fabs(actual.r - expected.r) <= kTolerance && std::fabs(actual.g - expected.g) <= kTolerance &&
           std::fabs(actual.b - expected.b) <= kTolerance;
}

class BattleScreenPictureTest : public battle_view_test::BattlePictureFixture {
protected:
    BattleScreenPictureTest() : BattlePictureFixture(kWidth, kHeight) {}

    engine::Color PixelAt(const engine::Texture& picture, engine::Vector3 world) const {
        const engine::Vector2 point = screen->GetCamera().WorldToDrawPoint(world);
        return picture.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }
};

// The local turn with units on both sides and a fire bolt aimed at the enemy unit: the board, the chips in
// their team colours, the lit target surface and the lifted card are where the board layout puts them.
TEST_F(BattleScreenPictureTest, AnAimedMagicCardOverTheBoard) {
    EnterLocalTurnOnScreen();
    PlaceUnit(Local(), kScout, 2);
    PlaceUnit(Computer(), kShieldBearer, 4);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);
    StepSeconds(1);
    HandCardView& card = *screen->HandView(true)->Find(*bolt);
    DragUp(card, 20);
    const BattleBoardLayout layout(BattleTables::GetSystemConf().slotMax);
    const engine::Vector3 enemySlot = layout.UnitSlotPosition(false, 4);
    MoveTo(enemySlot);
    StepSeconds(0.5);

    const auto picture = Render("battle-aimed-bolt");
    ASSERT_TRUE(picture);
    using namespace BattleViewColors;
    EXPECT_TRUE(Near(PixelAt(*picture, {-900, 0, 0}), kBoard));
    // The chips' rims in their team's colour (dimmed while they sleep), their art inside their window.
    const engine::Color local =
        PixelAt(*picture, layout.UnitSlotPosition(true, 2) + engine::Vector3{-86, 0, 0});
    EXPECT_GT(local.b, local.r + 0.1f);
    const engine::Color enemy = PixelAt(*picture, enemySlot + engine::Vector3{-86, 0, 0});
    EXPECT_GT(enemy.r, enemy.b + 0.1f);
    EXPECT_TRUE(Near(PixelAt(*picture, layout.UnitSlotPosition(true, 2) + engine::Vector3{-60, 10, 0}),
                     CardShapes::ColorOfName("unit_field_scout")));
    // An empty slot shows the slot colour.
    EXPECT_TRUE(Near(PixelAt(*picture, layout.UnitSlotPosition(true, 4)), kSlot));
    // The rim of the lit target surface shows around the chip.
    const engine::Color rim = PixelAt(*picture, enemySlot + engine::Vector3{0, 105, 0});
    EXPECT_FALSE(Near(rim, kBoard));
    // The lifted card stands straight above the hand, its magic background below its art.
    EXPECT_TRUE(card.IsLifted());
    EXPECT_TRUE(Near(PixelAt(*picture, card.GetTransform().GetPosition() + engine::Vector3{0, -40, 0}),
                     CardTemplates::BackgroundColor("bg_magic")));
}

// Resting on a hand card shows its information beside the hand: the full card over the board, drawn with
// the same card views as the hand.
TEST_F(BattleScreenPictureTest, RestingOnAHandCardShowsItsTooltip) {
    EnterLocalTurnOnScreen();
    const RuntimeCardPtr scout = AddToHand(Local(), kScout);
    StepSeconds(1);
    HandCardView& card = *screen->HandView(true)->Find(*scout);
    Press(card.GetTransform().GetPosition());
    MoveTo(card.GetTransform().GetPosition());
    StepFrames(3);

    const auto picture = Render("battle-hand-tooltip");
    ASSERT_TRUE(picture);
    UICardInfoTooltipManager* tooltips = screen->GetTouchInput().GetScene().tooltips.Get();
    ASSERT_TRUE(tooltips);
    UICardInfoTooltip& detail = *tooltips->detailCardInfo;
    ASSERT_TRUE(detail.GetGameObject().IsActiveInHierarchy());
    UICardItem3D& full = *detail.mMain.card;
    EXPECT_TRUE(full.GetGameObject().IsActiveInHierarchy());
    // The full card's background shows below its art.
    const engine::Vector3 below = full.GetTransform().TransformPoint({0, -58, 0});
    EXPECT_TRUE(Near(PixelAt(*picture, below), CardTemplates::BackgroundColor("bg_unit")));
}

}  // namespace

namespace {

// The client's portrait window.
class NarrowBattleScreenPictureTest : public battle_view_test::BattlePictureFixture {
protected:
    NarrowBattleScreenPictureTest() : BattlePictureFixture(540, 960) {}
};

// A board unit's tooltip, on either side and at any slot, stays inside the window: the card, its name and
// every entry row.
TEST_F(NarrowBattleScreenPictureTest, ABoardUnitsTooltipStaysInsideThePortraitWindow) {
    EnterLocalTurnOnScreen();
    for (std::int32_t slot = 1; slot <= 5; ++slot) {
        PlaceUnit(Local(), kScout, slot);
        PlaceUnit(Computer(), kShieldBearer, slot);
    }
    StepFrames(2);
    UICardInfoTooltipManager& tooltips = *screen->GetTouchInput().GetScene().tooltips;
    for (const bool own : {true, false}) {
        for (const auto& held : own ? Local().playerBoardCards : Computer().playerBoardCards) {
            const auto* unit = dynamic_cast<const BoardUnit*>(held.Get());
            ASSERT_TRUE(unit);
            tooltips.ShowCardInfo(InGameCardInfoTooltipType::BoardUnit, nullptr, unit->runtimeCard);
            StepFrames(3);
            const std::string name = std::string("board-tooltip-") + (own ? "own-" : "enemy-") +
                                     std::to_string(unit->fieldSlotIndex);
            ASSERT_TRUE(Render(name));
            const UICardInfoTooltip& tooltip = *tooltips.chipInfo;
            const engine::Camera& camera = screen->GetCamera();
            const float cardX = camera.WorldToDrawPoint(tooltip.mMain.card->GetTransform().GetPosition()).x;
            int rows = 0;
            for (const auto& entry : tooltip.mUICardInfoSecondaryTooltipList) {
                if (!entry->GetGameObject().IsActiveInHierarchy()) {
                    continue;
                }
                ++rows;
                const engine::SpriteRenderer& panel = *entry->GetGameObject()
                                                           .GetTransform()
                                                           .Find("Panel")
                                                           ->GetComponent<engine::SpriteRenderer>();
                const float half = panel.GetSize().x / 2;
                const float left =
                    camera.WorldToDrawPoint(panel.GetTransform().TransformPoint({-half, 0, 0})).x;
                const float right =
                    camera.WorldToDrawPoint(panel.GetTransform().TransformPoint({half, 0, 0})).x;
                EXPECT_GE(left, 0) << name;
                EXPECT_LE(right, 540) << name;
                // Still on the side the slot opens to.
                EXPECT_EQ((left + right) / 2 > cardX, unit->fieldSlotIndex <= 3) << name;
            }
            EXPECT_GT(rows, 0) << name;
        }
    }
}

}  // namespace
