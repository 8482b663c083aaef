/*
 * Drives a bar of ten mana crystals through changes of mana, slots and card cost, and checks what
 * each crystal shows by index from 0. Mana changes run as a table: one call sets up the starting
 * state, a second makes the change, and the triggers read afterwards belong to the second call
 * alone. Slots and cost highlights are tested on bars of their own.
 */
#include "battle_view/ManaCrystalBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ManaCase {
    const char* name;
    int startMana;
    int startMax;
    int mana;
    int max;
    // Separates a gain by an effect, which fires _manaAddOn, from an ordinary one, which fires
    // _manaOn.
    bool magic;
    // One entry per crystal: the trigger it fires ("" unchanged).
    std::vector<std::string> triggers;
    std::string countText;
};

class ManaCrystalBarTest : public ::testing::TestWithParam<ManaCase> {};

TEST_P(ManaCrystalBarTest, FiresTheTriggerOfEachChangedCrystal) {
    const ManaCase& c = GetParam();
    ManaCrystalBar bar(10, 10);
    bar.SetMana(c.startMana, c.startMax, false);
    // This call has to replace the triggers left by the one before it. In Spend3Of7 the first call
    // lights crystals 0 to 6, yet 0 to 3 are expected to hold no trigger afterwards.
    bar.SetMana(c.mana, c.max, c.magic);
    for (int k = 0; k < bar.CrystalCount(); ++k) {
        EXPECT_EQ(bar.LastTrigger(k), c.triggers[static_cast<std::size_t>(k)]) << "crystal " << k;
        EXPECT_EQ(bar.IsLit(k), k < std::min(c.mana, 10)) << "crystal " << k;
    }
    EXPECT_EQ(bar.CountText(), c.countText);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ManaCrystalBarTest,
    ::testing::Values(
        ManaCase{"Spend3Of7",
                 7,
                 7,
                 4,
                 7,
                 false,
                 {"", "", "", "", "_manaOff", "_manaOff", "_manaOff", "", "", ""},
                 "4/7"},
        ManaCase{"GainByAnEffect",
                 2,
                 7,
                 4,
                 7,
                 true,
                 {"", "", "_manaAddOn", "_manaAddOn", "", "", "", "", "", ""},
                 "4/7"},
        ManaCase{"GainAtTurnStart",
                 0,
                 3,
                 3,
                 3,
                 false,
                 {"_manaOn", "_manaOn", "_manaOn", "", "", "", "", "", "", ""},
                 "3/3"},
        // Mana above the round's maximum: the crystals beyond it go out as crystals, not as spent mana.
        ManaCase{"SpentAboveTheMaximum",
                 6,
                 4,
                 2,
                 4,
                 false,
                 {"", "", "_manaOff", "_manaOff", "_mana_crystal_Off", "_mana_crystal_Off", "", "", "", ""},
                 "2/4"},
        // Above the battle's maximum the crystals stop at ten; the text shows the true values.
        ManaCase{"AboveTheBattleMaximum",
                 9,
                 10,
                 12,
                 12,
                 true,
                 {"", "", "", "", "", "", "", "", "", "_manaAddOn"},
                 "12/12"},
        ManaCase{"Unchanged", 5, 5, 5, 5, false, {"", "", "", "", "", "", "", "", "", ""}, "5/5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManaCrystalBarSlotsTest, AddsAndDestroysCrystalsWithinTheBattleMaximum) {
    ManaCrystalBar bar(10, 10);
    // The argument is the wanted number of slots, not an amount to add: 3 opens crystals 0 to 2,
    // and 1 afterwards takes away 1 and 2 while leaving 0.
    bar.AddManaSlotAnimation(3);
    EXPECT_EQ(bar.LastTrigger(2), "_crystalOn");
    EXPECT_EQ(bar.LastTrigger(3), "");
    bar.AddManaSlotAnimation(1);
    EXPECT_EQ(bar.LastTrigger(0), "");
    EXPECT_EQ(bar.LastTrigger(1), "_crystalDestroy");
    EXPECT_EQ(bar.LastTrigger(2), "_crystalDestroy");
    // Fifteen is cut to the bar's ten, so the last index, 9, opens.
    bar.AddManaSlotAnimation(15);
    EXPECT_EQ(bar.LastTrigger(9), "_crystalOn");
    EXPECT_TRUE(bar.IsSlot(9));
}

TEST(ManaCrystalBarCostTest, HighlightsTheCrystalsACardWouldSpend) {
    ManaCrystalBar bar(10, 10);
    bar.SetMana(7, 7, false);
    bar.SetEnableManaEffect(true, 3);
    for (int k = 0; k < 10; ++k) {
        // The cost is taken from the top of the lit crystals: 7 mana less a cost of 3 leaves 4, so
        // indices 4 to 6 light up.
        EXPECT_EQ(bar.IsCostHighlighted(k), k >= 4 && k < 7) << k;
    }
    // A cost above the mana, or none, lights nothing.
    for (const int cost : {8, 0}) {
        bar.SetEnableManaEffect(true, cost);
        for (int k = 0; k < 10; ++k) {
            EXPECT_FALSE(bar.IsCostHighlighted(k)) << cost << " " << k;
        }
    }
}

}  // namespace
