#include <gtest/gtest.h>

#include <optional>

#include "battle/TargetSelection.h"
#include "tests/battle/BattleTestHelpers.h"
#include "tests/battle/effects/EffectTestBattle.h"

using effect_test::EffectTestBattle;

namespace {

class TargetSelectionTest : public effect_test::EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        selection.emplace(*battle);
    }

    SystemEffectData Aimed(TargetType type, std::int32_t count) {
        SystemEffectData data = Record(SystemEffectType::U_Dmg);
        data.eSkillTargetType = type;
        data.nTargetCount = count;
        return data;
    }

    std::vector<std::string> Find(const RuntimeCard& attacker, UnitBase* target, TargetType type,
                                  std::int32_t count, const std::vector<UnitBase*>* defenders = nullptr) {
        std::vector<UnitBase*> found{&battle->My()};  // emptied first
        selection->FindMagicTarget(attacker, target, Aimed(type, count), defenders, found);
        return NamesOf(found);
    }

    // A unit card with its own attack range and target choice.
    std::int64_t AttackerCard(std::int32_t attackRange, TargetAIType ai) {
        const std::int64_t index = 200 + nextCard++;
        CardWappingTable& card = battle->tables.AddCard(index, CardType::unit, 1, 1, 9, 1);
        card.table.attackRange = attackRange;
        card.eTargetAI = ai;
        return index;
    }

    std::optional<TargetSelection> selection;
    int nextCard = 0;
};

TEST_F(TargetSelectionTest, CandidatesOfEveryTargetTypeInTheirOrder) {
    BoardUnitBase& mine1 = battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 1);
    battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitC, 2);
    BoardUnitBase& theirs1 = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitB, 1);
    BoardUnitBase& theirs3 = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitC, 3);
    battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 4);
    const std::vector<UnitBase*> defenders{&theirs1};
    const RuntimeCard& attacker = *mine1.runtimeCard;
    using T = TargetType;
    struct Case {
        T type;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {T::None, {}},
        {T::Attacker, {"my/1"}},
        {T::AttackerTeam_AllUnit, {"my/1", "my/2"}},
        {T::Target, {"other/3"}},
        {T::TargetTeam_AllUnit, {"other/1", "other/3", "other/4"}},
        {T::OtherTeam_AllUnit, {"other/1", "other/3", "other/4"}},
        {T::AllUnit, {"other/1", "other/3", "other/4", "my/1", "my/2"}},
        {T::S1EffectTarget, {"other/1"}},
        {T::Target_Only_BothSides, {"other/4"}},  // no unit on slot 2
        {T::Target_and_BothSides, {"other/3", "other/4"}},
        {T::AttackerTeam_Player, {"my"}},
        {T::OtherTeam_Player, {"other"}},
        {T::AllPlayer, {"my", "other"}},
        {T::TargetTeam_Player, {"other"}},
        {T::AttackerTeam_All, {"my/1", "my/2", "my"}},
        {T::OtherTeam_All, {"other/1", "other/3", "other/4", "other"}},
        {T::TargetTeam_All, {"other/1", "other/3", "other/4", "other"}},
        {T::AllTeam_All, {"other/1", "other/3", "other/4", "other", "my/1", "my/2", "my"}},
        {T::AttackerTeam_AllUnit_OutMe, {"my/2"}},
        // The exclusion goes by instance id, and each side numbers its cards from 1: other/1 shares the
        // attacker card's id.
        {T::TargetTeam_AllUnit_OutMe, {"other/3", "other/4"}},
        {T::AllUnit_OutMe, {"other/1", "other/3", "other/4", "my/2"}},
        {T::AttackerTeam_HighBuffCount_Unit, {"my/1", "my/2"}},
        {T::OtherTeam_HighDeBuffCount_Unit, {"other/1", "other/3", "other/4"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Find(attacker, &theirs3, c.type, 9, &defenders), c.expected) << EnumName(c.type);
    }
    // Without a chosen target the rows that need one add nothing; a count below 1 finds nothing at all.
    EXPECT_TRUE(Find(attacker, nullptr, T::Target_and_BothSides, 9).empty());
    EXPECT_TRUE(Find(attacker, nullptr, T::TargetTeam_Player, 9).empty());
    EXPECT_TRUE(Find(attacker, nullptr, T::S1EffectTarget, 9).empty());
    EXPECT_TRUE(Find(attacker, &theirs3, T::AllPlayer, 0).empty());
    // A defender list that is the list being filled is emptied with it, whatever it held.
    std::vector<UnitBase*> filled{&theirs1, &theirs3};
    selection->FindMagicTarget(attacker, &theirs3, Aimed(T::S1EffectTarget, 9), &filled, filled);
    EXPECT_TRUE(filled.empty());
}

TEST_F(TargetSelectionTest, NeighboursAtTheEdgesOfTheBoardAndTheRightOneFirst) {
    const RuntimeCardPtr magic =
        battle->AddToZone(battle->My(), CardZoneType::Hand, EffectTestBattle::kMagic);
    for (std::int32_t slot = 1; slot <= 5; ++slot) {
        battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, slot);
    }
    using T = TargetType;
    EXPECT_EQ(Find(*magic, battle->UnitOnSlot(false, 1), T::Target_and_BothSides, 1),
              (std::vector<std::string>{"other/1", "other/2"}));
    EXPECT_EQ(Find(*magic, battle->UnitOnSlot(false, 5), T::Target_and_BothSides, 1),
              (std::vector<std::string>{"other/5", "other/4"}));
    EXPECT_EQ(Find(*magic, battle->UnitOnSlot(false, 3), T::Target_Only_BothSides, 1),
              (std::vector<std::string>{"other/4", "other/2"}));
    // A side has no neighbours.
    EXPECT_EQ(Find(*magic, &battle->Other(), T::Target_and_BothSides, 1),
              (std::vector<std::string>{"other"}));
}

TEST_F(TargetSelectionTest, OutMeExcludesOnlyTheAttackersOwnUnit) {
    BoardUnitBase& mine = battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 2);
    battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 3);
    // The other side numbers its cards on its own: give its unit the attacker card's instance id.
    BoardUnitBase& theirs = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 1);
    theirs.runtimeCard->instanceId = mine.runtimeCard->instanceId;
    EXPECT_EQ(Find(*mine.runtimeCard, nullptr, TargetType::AllUnit_OutMe, 1),
              (std::vector<std::string>{"other/1", "my/3"}));
}

TEST_F(TargetSelectionTest, RandomTargetsDrawFromTheRandomSyncTableOnePickAtATime) {
    BoardUnitBase& mine = battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 1);
    for (std::int32_t slot = 1; slot <= 3; ++slot) {
        battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, slot);
    }
    const std::int32_t id = mine.runtimeCard->instanceId;
    // A pick reads the row of (picks still to make + the attacker card's instance id + seed index).
    const auto row = [id](std::int32_t picksLeft) {
        return picksLeft + id + EffectTestBattle::kSeedIndex + 1;
    };
    battle->rules.SetRandomRate(row(2), 4);  // 4 mod 3 = 1: other/2
    battle->rules.SetRandomRate(row(1), 3);  // 3 mod 2 = 1 of {other/1, other/3}
    EXPECT_EQ(Find(*mine.runtimeCard, nullptr, TargetType::OtherTeam_RandomUnit, 2),
              (std::vector<std::string>{"other/2", "other/3"}));

    battle->rules.SetRandomRate(row(3), 2);  // 2 mod 4 = 2 of {other/1, other/2, other/3, my/1}
    EXPECT_EQ(Find(*mine.runtimeCard, nullptr, TargetType::AllRandomUnit, 3),
              (std::vector<std::string>{"other/3", "other/2", "my/1"}));

    // Two picks from a board of one: that unit, and the picks stop.
    EXPECT_EQ(Find(*mine.runtimeCard, nullptr, TargetType::AttackerTeam_RandomUnit, 2),
              (std::vector<std::string>{"my/1"}));
}

TEST_F(TargetSelectionTest, BuffCountTypesTakeTheFewestBuffsFirst) {
    const RuntimeCardPtr magic =
        battle->AddToZone(battle->My(), CardZoneType::Hand, EffectTestBattle::kMagic);
    BoardUnitBase& twoGood = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 1);
    BoardUnitBase& oneGood = battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitB, 2);
    battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitC, 3);
    const auto buff = [](BoardUnitBase& unit, StatType stat, bool good) {
        unit.runtimeCard->statManager->GetStat(stat)->AddModifier(battle_test::MakeModifier(0, 2, good),
                                                                  true);
    };
    buff(twoGood, StatType::ATK, true);
    buff(twoGood, StatType::HP, true);
    buff(oneGood, StatType::ATK, true);
    buff(oneGood, StatType::HP, false);
    EXPECT_EQ(Find(*magic, nullptr, TargetType::OtherTeam_HighBuffCount_Unit, 2),
              (std::vector<std::string>{"other/3", "other/2"}));
    // Debuffs: 0, 1, 0; equal counts keep the board order.
    EXPECT_EQ(Find(*magic, nullptr, TargetType::OtherTeam_HighDeBuffCount_Unit, 3),
              (std::vector<std::string>{"other/1", "other/3", "other/2"}));
}

TEST_F(TargetSelectionTest, ClickRangesAndTheComputersBestScoredChoice) {
    const RuntimeCardPtr magic =
        battle->AddToZone(battle->My(), CardZoneType::Hand, EffectTestBattle::kMagic);
    battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 2);
    battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitB, 4);
    using R = TargetRangeType;
    struct Case {
        R range;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {R::None, {}},
        {R::MyTeam_SpawnPoint, {}},
        {R::All_Board_Field, {}},
        {R::All_Field, {}},
        {R::MyTeam_Unit, {"my/2"}},
        {R::OtherTeam_Unit, {"other/4"}},
        {R::AllTeam_Unit, {"my/2", "other/4"}},
        {R::MyTeam_Player, {"my"}},
        {R::OtherTeam_Player, {"other"}},
        {R::All_Player, {"my", "other"}},
        {R::MyTeam_All, {"my/2", "my"}},
        {R::OtherTeam_All, {"other/4", "other"}},
        {R::AllTeam_All, {"my/2", "my", "other/4", "other"}},
    };
    for (const Case& c : cases) {
        std::vector<UnitBase*> range{&battle->Other()};
        selection->FindMagicTargetClickRange(c.range, *magic, range);
        EXPECT_EQ(NamesOf(range), c.expected) << EnumName(c.range);
    }

    // The computer scores every object of the range, takes the best ones and appends them.
    const auto score = [this](const SystemEffectData&, const UnitBase& candidate) {
        return NameOf(candidate) == "other" ? 5.0f : NameOf(candidate) == "other/4" ? 5.0f : 1.0f;
    };
    std::vector<UnitBase*> chosen{&battle->My()};
    selection->AutoFindMagicTargetClickRange(R::AllTeam_All, *magic, Aimed(TargetType::Target, 2), chosen,
                                             score);
    EXPECT_EQ(NamesOf(chosen), (std::vector<std::string>{"my", "other/4", "other"}));
    selection->AutoFindMagicTargetClickRange(R::AllTeam_All, *magic, Aimed(TargetType::AllUnit, 2), chosen,
                                             score);
    selection->AutoFindMagicTargetClickRange(R::AllTeam_All, *magic, Aimed(TargetType::Target, 0), chosen,
                                             score);
    EXPECT_EQ(chosen.size(), 3u);
}

// The sides found once for a card must be those that the owner and opponent look-ups give: a card of the
// other side sees the sides turned round, and a card without an owner, with one that is gone or with one of
// no side has no side of its own and the first side as its opponent.
TEST_F(TargetSelectionTest, SidesAreSeenFromTheCardsOwner) {
    const RuntimeCardPtr mine = battle->MakeCard(battle->My(), EffectTestBattle::kMagic);
    const RuntimeCardPtr theirs = battle->MakeCard(battle->Other(), EffectTestBattle::kMagic);
    const RuntimeCardPtr ownerless = RuntimeCard::Create();
    const RuntimeCardPtr ofAGoneOwner = RuntimeCard::Create();
    ofAGoneOwner->ownerPlayer = std::make_shared<Duelframe::PlayerInfo>();
    const RuntimeCardPtr ofNoSide = RuntimeCard::Create();
    const auto noSidesInfo = std::make_shared<Duelframe::PlayerInfo>();
    ofNoSide->ownerPlayer = noSidesInfo;
    for (const RuntimeCardPtr& card : {mine, theirs, ownerless, ofAGoneOwner, ofNoSide}) {
        const auto owner = card->GetOwnerPlayer();
        const TargetSelection::Sides sides = selection->SidesOf(*card);
        EXPECT_EQ(sides.own, battle->GetPlayer(owner.get()));
        EXPECT_EQ(sides.other, battle->GetOponentPlayer(owner.get()));
    }
    EXPECT_EQ(selection->SidesOf(*mine).own, &battle->My());
    EXPECT_EQ(selection->SidesOf(*ofNoSide).own, nullptr);
    EXPECT_EQ(selection->SidesOf(*ofAGoneOwner).other, &battle->My());
    EXPECT_EQ(selection->SidesOf(*theirs).own, &battle->Other());
    EXPECT_EQ(selection->SidesOf(*ownerless).own, nullptr);
    EXPECT_EQ(selection->SidesOf(*ownerless).other, &battle->My());
}

TEST_F(TargetSelectionTest, AttackTargetsOfConfusedUnitsRangesAndKeys) {
    // Confused and alone: its own side; with a neighbour: that unit, whatever the range.
    BoardUnitBase& confused = battle->PlaceUnit(battle->My(), AttackerCard(0, TargetAIType::HP_Low), 1);
    confused.runtimeCard->statManager->AddBuff(StatType::Confuse, battle_test::MakeModifier(1, 2, false),
                                               nullptr, true);
    battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 1);
    EXPECT_EQ(selection->FindUnitAttackTarget(confused), &battle->My());
    battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitC, 5);
    EXPECT_EQ(NameOf(*selection->FindUnitAttackTarget(confused)), "my/5");
    // Among its own units the nearest column wins over lower hit points further away.
    battle->PlaceUnit(battle->My(), EffectTestBattle::kUnitA, 2);
    EXPECT_EQ(NameOf(*selection->FindUnitAttackTarget(confused)), "my/2");

    // Range 99 goes for the side itself, unless it may only attack units.
    BoardUnitBase& direct = battle->PlaceUnit(battle->My(), AttackerCard(99, TargetAIType::ShortDistance), 3);
    direct.SetOnlyAttackUnit(true);
    EXPECT_EQ(selection->FindUnitAttackTarget(direct), nullptr);
    direct.SetOnlyAttackUnit(false);
    EXPECT_EQ(selection->FindUnitAttackTarget(direct), &battle->Other());
}

TEST_F(TargetSelectionTest, AttackKeysChooseAsTheTableSaysAndFallBackToTheNearestColumn) {
    battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitC, 2);  // 1 hp
    battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitB, 3);  // 4 hp
    battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 4);  // 5 hp
    battle->PlaceUnit(battle->Other(), EffectTestBattle::kUnitA, 5);  // out of range 1 from slot 3
    struct Case {
        TargetAIType ai;
        std::string expected;
    };
    const Case cases[] = {
        {TargetAIType::HP_High, "other/2"},  // the smallest value
        {TargetAIType::HP_Low, "other/4"},   // the largest value
        {TargetAIType::ATk_High, "other/2"},
        {TargetAIType::ATK_Low, "other/4"},
        {TargetAIType::BuffCount_High, "other/3"},  // no buffs anywhere: the nearest column
        {TargetAIType::ShortDistance, "other/3"},
        {TargetAIType::Random, "other/4"},  // row 11 reads 11: 11 mod 3 = 2
    };
    for (const Case& c : cases) {
        BoardUnitBase& unit = battle->PlaceUnit(battle->My(), AttackerCard(1, c.ai), 3);
        UnitBase* chosen = selection->FindUnitAttackTarget(unit);
        ASSERT_NE(chosen, nullptr) << EnumName(c.ai);
        EXPECT_EQ(NameOf(*chosen), c.expected) << EnumName(c.ai);
        battle->mSlots.RemoveUnitBaseOnSpawnPoint(unit);
    }
    // From slot 1 with range 2 the nearest column wins over lower hit points further away.
    BoardUnitBase& edge = battle->PlaceUnit(battle->My(), AttackerCard(2, TargetAIType::ShortDistance), 1);
    EXPECT_EQ(NameOf(*selection->FindUnitAttackTarget(edge)), "other/2");
}

}  // namespace
