/*
 * Drives unit chips through the engine and checks what they show: buff icons, looping effects, the
 * lunge, and the stats of a unit without art. The first fixture builds bare chips from a
 * registered template and feeds them hand-made stats, while MissingArtTest edits the card table
 * and has the battle rules place the unit. Checks made right after a call see its immediate
 * effect; those after StepFrames or StepSeconds see what the updates and animations made of it.
 * The lunge geometry is tested apart, on plain numbers without a board.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BoardUnit.h"
#include "battle/Modifier.h"
#include "battle/Player.h"
#include "battle/StatManager.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardUnitChip.h"
#include "battle_view/CombatAnimation.h"
#include "battle_view/UIBuffIconManager.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "tests/battle_view/BattleViewFixture.h"
#include "tests/battle_view/CardViewFixture.h"

namespace {

constexpr std::int64_t kScout = 2001;

using Duelframe::Modifier;

class BoardUnitChipTest : public battle_view_test::CardViewFixture {
protected:
    // The template has to be registered before Place, which returns null for an unknown path, and
    // the result is dereferenced at once.
    BoardUnitChip& MakeChip(bool myTeam, std::int32_t slot) {
        BoardUnitChip::RegisterTemplate("chip_field_scout");
        engine::GameObject* object = Place("VK_Prefabs/Chip/chip_field_scout", {});
        BoardUnit& unit = *object->GetComponent<BoardUnit>();
        unit.isMyteam = myTeam;
        unit.fieldSlotIndex = slot;
        return *object->GetComponent<BoardUnitChip>();
    }

    // A buff of that effect on a stat of its own (a stat holds one buff).
    static void AddBuff(StatManager& stats, std::size_t k, SystemEffectType type) {
        auto stat = std::make_shared<Duelframe::Stat>(static_cast<std::int32_t>(k) + 1, 1, 0, 100);
        stats.AddStat(stat);
        Modifier buff;
        buff.eSystemEffectType = type;
        buff.duration = 2;
        // A failed ASSERT leaves only this helper, not the test that called it, so the test counts
        // the buffs again before drawing.
        ASSERT_TRUE(stat->AddModifier(buff, true));
    }
};

// Five buffs, two without a picture: three icons and a frame sized for five. Poison and Stun share one
// looping effect: it shows once, stays while either buff does, and goes with the last.
TEST_F(BoardUnitChipTest, BuffIconsAndSharedLoopEffects) {
    BoardUnitChip& chip = MakeChip(true, 1);
    StatManager stats;
    AddBuff(stats, 0, SystemEffectType::U_Atk_Add);
    AddBuff(stats, 1, SystemEffectType::U_Hp_Heal);
    AddBuff(stats, 2, SystemEffectType::U_Poison);
    AddBuff(stats, 3, SystemEffectType::U_Dmg);
    AddBuff(stats, 4, SystemEffectType::U_Stun);
    ASSERT_EQ(stats.GetAllBuff().size(), 5u);
    chip.DrawBuffs(stats);

    UIBuffIconManager& icons = chip.GetBuffIcons();
    int shown = 0;
    for (const auto& icon : icons.lBuffPosList) {
        shown += icon->GetGameObject().IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(icons.BuffListPanel->IsActiveSelf());
    // The width counts all five buffs, so the spacing is added 5 - 1 = 4 times although only three
    // icons are active.
    EXPECT_FLOAT_EQ(icons.BuffFrame->GetSize().x, icons.MinFrameSize + icons.SpacingFrame * 4);
    EXPECT_EQ(icons.lBuffPosList[1]->remainTurnText->GetText(), "2");
    ASSERT_EQ(icons.LoopEffects().size(), 1u);
    const engine::GameObject* shared = icons.LoopEffects().begin()->second.Get();
    ASSERT_TRUE(shared);

    // Index 2 is the Poison stat and index 4 further down the Stun stat, following the order of
    // the AddBuff calls.
    stats.GetStats()[2]->RemoveModifierAll();
    chip.DrawBuffs(stats);
    ASSERT_EQ(icons.LoopEffects().size(), 1u);
    EXPECT_EQ(icons.LoopEffects().begin()->second.Get(), shared);

    stats.GetStats()[4]->RemoveModifierAll();
    chip.DrawBuffs(stats);
    EXPECT_TRUE(icons.LoopEffects().empty());
    // The effect has left the map but is still read through the earlier pointer, so DrawBuffs must
    // switch the object off and not free it on the spot.
    EXPECT_FALSE(shared->IsActiveSelf());

    // Stats 2 and 4 are already empty here, so clearing a stat without modifiers has to be
    // harmless.
    for (std::size_t k = 0; k < 5; ++k) {
        stats.GetStats()[k]->RemoveModifierAll();
    }
    chip.DrawBuffs(stats);
    EXPECT_FALSE(icons.BuffListPanel->IsActiveSelf());
}

// The lunge waits its wind-up, reaches the lunge point in the move time, tints the struck chip red at the
// hit, and is back on its slot after the return time.
TEST_F(BoardUnitChipTest, ALungeStrikesAtItsPointAndReturns) {
    BoardUnitChip& attacker = MakeChip(true, 3);
    BoardUnitChip& target = MakeChip(false, 3);
    // Both chips are built at the origin. This frame lets them take the places of their slots
    // before the resting positions are read.
    StepFrames(1);
    const engine::Vector3 home = attacker.GetTransform().GetPosition();
    const engine::Vector3 targetHome = target.GetTransform().GetPosition();
    const engine::Color targetColor = target.GetBodyColor();
    attacker.PlayLunge(*target.GetGameObject().GetComponent<BoardUnit>(), "_attack2", 100102);

    StepSeconds(0.15);
    EXPECT_EQ(attacker.GetTransform().GetPosition(), home);
    // Steps 0.35 s, which makes 0.5 s since the start: 0.2 of wind-up, 0.25 of movement and 0.05
    // past the hit, early enough to catch the tint and the attacker still away from its slot.
    StepSeconds(0.2 + 0.25 - 0.15 + 0.05);
    EXPECT_TRUE(attacker.IsLunging());
    const engine::Color struck = target.GetBodyColor();
    EXPECT_LT(struck.g, targetColor.g - 0.05f);
    EXPECT_LT(attacker.GetTransform().GetPosition().y, targetHome.y);
    EXPECT_GT(attacker.GetTransform().GetPosition().y, home.y);
    StepSeconds(0.4);
    EXPECT_FALSE(attacker.IsLunging());
    // Exact equality: the return has to end on the stored position itself, since a small remainder
    // would add up over many attacks.
    EXPECT_EQ(attacker.GetTransform().GetPosition(), home);
    EXPECT_EQ(target.GetBodyColor(), targetColor);
}

// The expected point is the target's position plus an offset of about two cells toward the
// attacker's side. In these cases the sign of x follows attacker slot minus target slot: 5 against
// 1 gives +2, 1 against 3 gives the diagonal -1.42 on both axes, which keeps the length near 2.
TEST(CombatAnimationTest, TheLungePointFollowsTheSlotDifference) {
    struct Case {
        bool attackerMyTeam;
        std::int32_t attackerSlot;
        bool targetMyTeam;
        std::int32_t targetSlot;
        engine::Vector3 offsetInCells;
    };
    const Case cases[] = {
        {true, 3, false, 3, {0, -2, 0}},          {true, 5, false, 1, {2, 0, 0}},
        {true, 1, false, 3, {-1.42f, -1.42f, 0}}, {false, 2, true, 2, {0, 2, 0}},
        {true, 2, true, 4, {-2, 0, 0}},           {true, 4, true, 2, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        const engine::Vector3 point = CombatAnimation::LungePoint(c.attackerMyTeam, c.attackerSlot,
                                                                  c.targetMyTeam, c.targetSlot, {10, 20, 0});
        const engine::Vector3 expected =
            engine::Vector3{10, 20, 0} + c.offsetInCells * CombatAnimation::kCellWorldUnits;
        EXPECT_NEAR(point.x, expected.x, 1e-3) << c.attackerSlot << " at " << c.targetSlot;
        EXPECT_NEAR(point.y, expected.y, 1e-3) << c.attackerSlot << " at " << c.targetSlot;
    }
    // Without a target slot there is no difference to work from, so the given position comes back
    // unchanged.
    EXPECT_EQ(CombatAnimation::LungePoint(true, 2, false, std::nullopt, {5, 6, 0}),
              (engine::Vector3{5, 6, 0}));
    EXPECT_FLOAT_EQ(CombatAnimation::StartDelay("_attack1"), 0);
    EXPECT_FLOAT_EQ(CombatAnimation::StartDelay("_attack3"), 0.4f);
}

// A unit card whose row names no art and no chip background: the chip draws without them and logs nothing,
// and the unit's rules still redraw its badges and let it die by HP.
class MissingArtTest : public battle_view_test::BattleViewFixture {
protected:
    // The base class edits the text first, then the two names are cut. The comma between them
    // stays, so both cells become empty and the later columns keep their places. If the names are
    // not found the text passes unchanged, and the art checks in the test fail.
    std::string EditTable(std::string_view path, std::string text) override {
        text = BattleViewFixture::EditTable(path, std::move(text));
        if (path == "tables/card.csv") {
            const std::string art = "unit_field_scout,chipbg_unit";
            if (const auto at = text.find(art); at != std::string::npos) {
                text.replace(at, art.size(), ",");
            }
        }
        return text;
    }
};

TEST_F(MissingArtTest, AUnitWithoutItsArtStillShowsItsStatsAndDies) {
    EnterLocalTurnOnScreen();
    BoardUnit& unit = PlaceUnit(Local(), kScout, 2);
    StepFrames(2);
    BoardUnitChip* chip = unit.GetGameObject().GetComponent<BoardUnitChip>();
    ASSERT_TRUE(chip);
    EXPECT_FALSE(chip->GetArt());
    EXPECT_FALSE(chip->GetChipBackground());
    unit.statManager->GetStat(StatType::HP)->SetBaseValue(1);
    // No frame is stepped after the HP change, so the text must be redrawn by the change itself
    // and not by a later update.
    EXPECT_EQ(chip->GetStatsText(), "1/1");
    unit.statManager->GetStat(StatType::HP)->SetBaseValue(0);
    StepSeconds(1);
    EXPECT_TRUE(unit.bDead);
    // Counting at the end covers placing, drawing and dying alike.
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0u);
    EXPECT_EQ(Log().Count(engine::LogType::Warning), 0u);
}

}  // namespace
