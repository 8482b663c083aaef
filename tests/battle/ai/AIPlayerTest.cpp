#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/AICardChoicePriority.h"
#include "battle/EffectTargetKinds.h"
#include "tests/battle/ai/AITestFixture.h"

using ai_test::TestAIDriver;

namespace {

class AIPlayerTest : public ai_test::AIFixture {
protected:
    // A unit card that scores exactly its strength s (attack s, hit points s).
    RuntimeCardPtr UnitInHand(std::int16_t cost, std::int32_t strength) {
        return InHand(NewCard(CardType::unit, cost, strength, strength));
    }
    std::string Id(const RuntimeCardPtr& card) const { return "#" + std::to_string(card->instanceId); }

    // From the turn start until well after the computer is done.
    void PlayTurn() {
        ai->StartTurn(Computer());
        StepSeconds(AIPlayer::kThinkSeconds + 1);
    }
};

TEST_F(AIPlayerTest, ChoosesTheAffordableCardWithTheHighestScoreTheEarlierOnEqualScores) {
    struct Hand {
        std::int16_t cost;
        std::int32_t score;
    };
    struct Case {
        const char* name;
        std::vector<Hand> hand;
        int expected;  // position in the hand; -1: none
    };
    const Case cases[] = {
        {"equal scores: the earlier", {{4, 5}, {2, 7}, {3, 7}}, 1},
        {"a higher score later", {{4, 5}, {2, 7}, {3, 8}}, 2},
        {"the best is too dear", {{4, 9}, {3, 1}}, 1},
        {"nothing affordable", {{4, 9}}, -1},
        {"nothing scores above 0", {{1, 0}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Computer().GetZone(CardZoneType::Hand)->GetCards().clear();
        SetMana(3);
        std::vector<RuntimeCardPtr> cards;
        for (const Hand& card : c.hand) {
            cards.push_back(UnitInHand(card.cost, card.score));
        }
        const RuntimeCardPtr chosen = ai->ChooseCard(Computer());
        const auto found = std::find(cards.begin(), cards.end(), chosen);
        EXPECT_EQ(chosen ? static_cast<int>(found - cards.begin()) : -1, c.expected);
    }
}

// Cards of one row score alike unless their aim reads the card itself; a later such card that scores more
// must still be chosen over the earlier one.
TEST_F(AIPlayerTest, CardsOfOneRowWhoseAimReadsTheCardAreEachScored) {
    ScoredEffect(SystemEffectType::U_Dmg, false, StatType::HP, 1);
    ScoredEffect(SystemEffectType::U_Hp_Heal, true, StatType::HP, 1);
    // The enemy units differ in worth to a hit of 3 (the smaller one dies); the own unit can take a heal.
    battle->PlaceUnit(battle->My(), effect_test::EffectTestBattle::kUnitA, 1);
    battle->PlaceUnit(battle->My(), effect_test::EffectTestBattle::kUnitC, 2);
    BoardUnitBase& own = battle->PlaceUnit(Computer(), effect_test::EffectTestBattle::kUnitA, 1);
    EffectTargetKinds::StatsOf(own)->GetStat(StatType::HP)->SetBaseValue(1);
    struct Case {
        const char* name;
        SystemEffectType effect;
        TargetType aim;
        bool numberedAsTheOwnUnit;  // the second card, so that it leaves that unit out
    };
    const Case cases[] = {
        {"a target drawn by the card's number", SystemEffectType::U_Dmg, TargetType::OtherTeam_RandomUnit,
         false},
        {"its own unit left out", SystemEffectType::U_Hp_Heal, TargetType::AttackerTeam_AllUnit_OutMe, true},
    };
    const AICardChoicePriority priority(*battle);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardWappingTable& row = NewCard(CardType::magic, 1);
        row.lUsedCardSystemEffectData = {Aimed(c.effect, c.aim, 3)};
        auto& hand = Computer().GetZone(CardZoneType::Hand)->GetCards();
        hand.clear();
        InHand(row);
        InHand(row);
        if (c.numberedAsTheOwnUnit) {
            hand[1]->instanceId = own.runtimeCard->instanceId;
        }
        // The better card goes second.
        if (priority.GetAICardChoicePriorityPoint(*hand[0]) >
            priority.GetAICardChoicePriorityPoint(*hand[1])) {
            std::swap(hand[0], hand[1]);
        }
        ASSERT_LT(priority.GetAICardChoicePriorityPoint(*hand[0]),
                  priority.GetAICardChoicePriorityPoint(*hand[1]));
        SetMana(3);
        EXPECT_EQ(ai->ChooseCard(Computer()).get(), hand[1].get());
    }
}

// A card of another owner in the computer's hand is scored from its owner's side: a unit card of an owner
// whose board is full scores nothing, however strong, wherever it stands in the hand.
TEST_F(AIPlayerTest, ACardOfAnotherOwnerInTheHandIsScoredFromItsOwnersSide) {
    for (std::int32_t slot = 1; slot <= battle->tables.Configuration().slotMax; ++slot) {
        battle->PlaceUnit(battle->My(), effect_test::EffectTestBattle::kUnitC, slot);
    }
    for (const bool foreignFirst : {true, false}) {
        SCOPED_TRACE(foreignFirst ? "the other owner's card first" : "the other owner's card last");
        Computer().GetZone(CardZoneType::Hand)->GetCards().clear();
        SetMana(3);
        RuntimeCardPtr foreign;
        RuntimeCardPtr own;
        if (foreignFirst) {
            foreign = UnitInHand(1, 9);
            own = UnitInHand(1, 2);
        } else {
            own = UnitInHand(1, 2);
            foreign = UnitInHand(1, 9);
        }
        foreign->ownerPlayer = battle->My().playerInfo;
        EXPECT_EQ(ai->ChooseCard(Computer()), own);
    }
}

TEST_F(AIPlayerTest, PlaysTwoSecondsAfterTheTurnStartsEachPlayOnceMovesAreAcceptedThenPasses) {
    SetMana(3);
    const RuntimeCardPtr cheap = UnitInHand(1, 3);
    const RuntimeCardPtr better = UnitInHand(2, 5);
    UnitInHand(5, 9);  // too dear
    // Each play holds the battle until the test lets it go on.
    driver->onPlay = [this] { driver->acceptsMoves = false; };
    ai->StartTurn(Computer());
    StepSeconds(AIPlayer::kThinkSeconds - 0.1f);
    EXPECT_TRUE(driver->plays.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(driver->plays, (std::vector<std::string>{Id(better)}));
    StepFrames(10);
    EXPECT_EQ(driver->plays.size(), 1u);
    driver->acceptsMoves = true;
    StepFrames(2);
    EXPECT_EQ(driver->plays, (std::vector<std::string>{Id(better), Id(cheap)}));
    EXPECT_EQ(driver->turnEnds, 0);
    driver->acceptsMoves = true;
    StepFrames(3);
    EXPECT_EQ(driver->plays.size(), 2u);
    EXPECT_EQ(driver->turnEnds, 1);
    EXPECT_EQ(EffectTargetKinds::CountCards(Computer(), CardZoneType::Board), 2);
}

TEST_F(AIPlayerTest, PassesAtOnceWhenNothingIsWorthPlaying) {
    // Each case adds to the hand and board of the one before.
    SetMana(3);
    for (const char* name : {"empty hand", "only a card too dear", "a unit card on a full board"}) {
        SCOPED_TRACE(name);
        if (std::string(name) == "only a card too dear") {
            UnitInHand(4, 9);
        } else if (std::string(name) == "a unit card on a full board") {
            UnitInHand(1, 9);
            for (std::int32_t slot = 1; slot <= battle->tables.Configuration().slotMax; ++slot) {
                battle->PlaceUnit(Computer(), effect_test::EffectTestBattle::kUnitC, slot);
            }
        }
        driver->turnEnds = 0;
        ai->StartTurn(Computer());
        StepSeconds(AIPlayer::kThinkSeconds + 0.1f);
        EXPECT_TRUE(driver->plays.empty());
        EXPECT_EQ(driver->turnEnds, 1);
    }
}

TEST_F(AIPlayerTest, MagicCardsGoToTheirBestTargetOrToNone) {
    ScoredEffect(SystemEffectType::U_Dmg, false, StatType::HP, 1);
    // Two units of equal worth (5 hit points): the earlier in board-list order is aimed at.
    battle->PlaceUnit(battle->My(), effect_test::EffectTestBattle::kUnitA, 4);
    battle->PlaceUnit(battle->My(), effect_test::EffectTestBattle::kUnitA, 2);
    CardWappingTable& aimed = NewCard(CardType::magic, 1);
    aimed.eTargetRangeType = TargetRangeType::OtherTeam_All;
    aimed.lSelectCardMagicSystemEffectData = {Aimed(SystemEffectType::U_Dmg, TargetType::Target, 5)};
    CardWappingTable& unaimed = NewCard(CardType::magic, 1);
    unaimed.lUsedCardSystemEffectData = {Aimed(SystemEffectType::U_Dmg, TargetType::OtherTeam_Player, 3)};
    const RuntimeCardPtr aimedCard = InHand(aimed);
    const RuntimeCardPtr unaimedCard = InHand(unaimed);
    SetMana(2);
    PlayTurn();
    EXPECT_EQ(driver->plays, (std::vector<std::string>{Id(aimedCard) + ">my/4", Id(unaimedCard) + ">none"}));
    EXPECT_EQ(EffectTargetKinds::CountCards(Computer(), CardZoneType::Hand), 0);
    EXPECT_EQ(driver->turnEnds, 1);
}

// A play that is taken but never happens left the card in the hand, the best choice again: the computer
// played it over and over and its turn never ended.
TEST_F(AIPlayerTest, APlayThatDoesNotHappenEndsTheTurnInsteadOfRepeating) {
    ScoredEffect(SystemEffectType::U_Dmg, false, StatType::HP, 1);
    CardWappingTable& magic = NewCard(CardType::magic, 1);
    magic.lUsedCardSystemEffectData = {Aimed(SystemEffectType::U_Dmg, TargetType::OtherTeam_Player, 3)};
    CardWappingTable& notPlayable = NewCard(CardType::player, 1);
    notPlayable.lUsedCardSystemEffectData = magic.lUsedCardSystemEffectData;
    CardWappingTable& unit = NewCard(CardType::unit, 1, 3, 3);
    struct Case {
        const char* name;
        CardWappingTable* card;
        TestAIDriver::Outcome outcome;
        std::size_t plays;
    };
    const Case cases[] = {
        {"unit card taken, not played", &unit, TestAIDriver::Outcome::TakenButNotPlayed, 1},
        {"magic card taken, not played", &magic, TestAIDriver::Outcome::TakenButNotPlayed, 1},
        {"unit card refused", &unit, TestAIDriver::Outcome::Refused, 1},
        {"a card that is neither unit nor magic", &notPlayable, TestAIDriver::Outcome::Played, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Computer().GetZone(CardZoneType::Hand)->GetCards().clear();
        InHand(*c.card);
        SetMana(10);
        driver->outcome = c.outcome;
        driver->plays.clear();
        driver->turnEnds = 0;
        PlayTurn();
        EXPECT_EQ(driver->plays.size(), c.plays);
        EXPECT_EQ(driver->turnEnds, 1);
        // The routine stopped with the turn.
        StepSeconds(5);
        EXPECT_EQ(driver->plays.size(), c.plays);
        EXPECT_EQ(driver->turnEnds, 1);
    }
}

// The driver may stop the turn (its time limit) while the computer still thinks.
TEST_F(AIPlayerTest, StopsWithTheTurnAndWithItsOwnEnd) {
    SetMana(3);
    UnitInHand(1, 3);
    ai->StartTurn(Computer());
    StepSeconds(1);
    ai->OnEndTurn(Computer());
    StepSeconds(5);
    EXPECT_TRUE(driver->plays.empty());
    EXPECT_EQ(driver->turnEnds, 0);
    // Dropped in the middle of its turn, it leaves nothing running behind.
    ai->StartTurn(Computer());
    ai.reset();
    StepSeconds(5);
    EXPECT_TRUE(driver->plays.empty());
}

}  // namespace
