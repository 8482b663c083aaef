/*
 * Runs the effects that draw, search, add, move, delete or copy deck cards, calling each handler
 * directly with whole sides as targets. A handler changes some zones at once and leaves the rest
 * to the effect clock, so the tests look at zones right after the call and again after stepping
 * time. The returned wait is checked separately, as it need not equal the moment the cards move.
 * Decks start empty, which makes the listed cards the entire deck, top card first.
 */
#include <gtest/gtest.h>

#include "tests/battle/effects/EffectTestBattle.h"

using Duelframe::Player;
using effect_test::EffectTestBattle;
using Ids = std::vector<std::int32_t>;
using Indexes = std::vector<std::int64_t>;

namespace {

// Costs are 2, 4, 3 and 1 in this order; M is the only magic card, which is what the type filters
// below tell apart.
constexpr std::int64_t A = EffectTestBattle::kUnitA;
constexpr std::int64_t B = EffectTestBattle::kUnitB;
constexpr std::int64_t M = EffectTestBattle::kMagic;
constexpr std::int64_t C = EffectTestBattle::kUnitC;

class SystemEffectDeckTest : public effect_test::EffectFixture {
protected:
    // Cards go in one by one and the first index ends up on top, so a list reads in the order the
    // cards will be drawn.
    void FillDeck(Player& side, const Indexes& indexes) {
        for (const std::int64_t index : indexes) {
            battle->AddToZone(side, CardZoneType::Deck, index);
        }
    }
    void FillHand(Player& side, int count) {
        for (int i = 0; i < count; ++i) {
            battle->AddToZone(side, CardZoneType::Hand, M);
        }
    }
    // A player is itself a UnitBase, so a side can stand in a target list just as a board unit
    // does.
    SystemEffect::UnitList Sides(std::initializer_list<UnitBase*> sides) {
        return SystemEffect::UnitList(sides);
    }
};

TEST_F(SystemEffectDeckTest, DrawCutsTheCostOfTheCardsAboutToBeDrawnAndDrawsAfterTheStartDelay) {
    FillDeck(My(), {A});
    auto targets = Sides({&My()});
    // Start delay 0.2 + 0.3; wait 0.5 + 0.1 x 3 + 0.4.
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Draw(Record(SystemEffectType::P_Draw, 1, 3), targets), 1.2f);
    // The cut is made during the call, while the card is still in the deck: cost 2 - 1 = 1.
    EXPECT_EQ(My().GetZone(CardZoneType::Deck)->GetCards()[0]->GetStatManager().GetCost(), 1);
    // Stops just short of the 0.5 start delay, to show that the draw has not happened yet.
    StepSeconds(0.45);
    EXPECT_EQ(Zone(My(), CardZoneType::Hand).size(), 0u);
    StepSeconds(0.5);
    EXPECT_EQ(Zone(My(), CardZoneType::Hand), (Indexes{A}));
    // The two missing cards cost 2 and then 4 hit points.
    EXPECT_EQ(My().statManager->GetHp(), 24);
}

TEST_F(SystemEffectDeckTest, DrawWaitsAtLeastAShortWhile) {
    // With this setting and the record's delay both 0, only 0.1 x 1 for the single card would
    // remain, so the expected 0.3 is the lower bound on the wait.
    battle->tables.Configuration().systemEffectStartEndDeley = 0;
    FillDeck(My(), {A});
    auto targets = Sides({&My()});
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Draw(Record(SystemEffectType::P_Draw, 0, 1, 0), targets), 0.3f);
    // A first value of 0 leaves the cost as it was.
    EXPECT_EQ(My().GetZone(CardZoneType::Deck)->GetCards()[0]->GetStatManager().GetCost(), 2);
}

// The found card goes on top and is then taken out of its old place by position. Going through the zone,
// the insert ignores a card already held and the removal by value then takes the found card out of the deck.
TEST_F(SystemEffectDeckTest, DrawSearchMovesFoundCardsToTheTopWithoutLosingAnyCard) {
    // The search takes the first two units from the top, A and then B, and puts each on top in
    // turn: A M B C A, then B A M C A. The second A stays at the bottom because the count of 2 is
    // already used up.
    FillDeck(My(), {M, A, B, C, A});
    CardFilterTable& units = battle->rules.AddFilter(3);
    units.type = CardType::unit;
    SystemEffectData data = Record(SystemEffectType::P_Draw_Search, 1, 2);
    data.nFilterIndex = 3;
    const Ids before = battle->InstanceIds(My(), CardZoneType::Deck);
    auto targets = Sides({&My()});
    // The larger of the start delay 0.5 and 0.5 + 0.1 x 2 + 0.4.
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Draw_Search(data, targets), 1.1f);

    EXPECT_EQ(Zone(My(), CardZoneType::Deck), (Indexes{B, A, M, C, A}));
    // Two cards share the index A, so only instance ids can show which of them moved.
    EXPECT_EQ(battle->InstanceIds(My(), CardZoneType::Deck),
              (Ids{before[2], before[1], before[0], before[3], before[4]}));
    EXPECT_EQ(My().GetZone(CardZoneType::Deck)->GetNumCards(), 5);
    EXPECT_EQ(My().GetZone(CardZoneType::Deck)->GetCards()[0]->GetStatManager().GetCost(), 3);  // 4 - 1
    StepSeconds(1.0);
    EXPECT_EQ(Zone(My(), CardZoneType::Hand), (Indexes{B, A}));
    EXPECT_EQ(Zone(My(), CardZoneType::Deck), (Indexes{M, C, A}));
}

TEST_F(SystemEffectDeckTest, DrawSearchWithoutARowTakesTheTopCardsAndWithoutAMatchTakesNone) {
    FillDeck(My(), {A, B, C});
    auto targets = Sides({&My()});
    // Moving the top three cards up one after another reverses them: A, then B A, then C B A.
    effects->SystemEffect_P_Draw_Search(Record(SystemEffectType::P_Draw_Search, 0, 3), targets);
    EXPECT_EQ(Zone(My(), CardZoneType::Deck), (Indexes{C, B, A}));

    CardFilterTable& magic = battle->rules.AddFilter(4);
    magic.type = CardType::magic;
    // Runs before the clock is stepped, so the deck still holds three units and no magic card. The
    // hand checked below comes from the first search alone.
    SystemEffectData none = Record(SystemEffectType::P_Draw_Search, 0, 2);
    none.nFilterIndex = 4;
    effects->SystemEffect_P_Draw_Search(none, targets);
    StepSeconds(1.5);
    EXPECT_EQ(Zone(My(), CardZoneType::Hand), (Indexes{C, B, A}));
    EXPECT_TRUE(Zone(My(), CardZoneType::Deck).empty());
}

TEST_F(SystemEffectDeckTest, DrawEqualDrawsWhatTheSideLacksAgainstTheOpponent) {
    FillDeck(My(), {A, B, C});
    FillHand(Other(), 2);
    // The wait is the longest over all the targets, so the order of the sides does not matter.
    auto targets = Sides({&Other(), &My()});
    // The first side lacks nothing, the second two cards: the larger of 0.5 and 0.5 + 0.2 + 0.4.
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Draw_Equal(Record(SystemEffectType::P_Draw_Equal), targets),
                    1.1f);
    // Other holds two cards against none, since no time has passed and My has not drawn yet. It
    // lacks nothing, so only the record's delay of 0.5 is left.
    auto balanced = Sides({&Other()});
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Draw_Equal(Record(SystemEffectType::P_Draw_Equal), balanced),
                    0.5f);
    StepSeconds(1.0);
    EXPECT_EQ(Zone(My(), CardZoneType::Hand), (Indexes{A, B}));
    EXPECT_EQ(Zone(Other(), CardZoneType::Hand).size(), 2u);
}

TEST_F(SystemEffectDeckTest, DeckAddShufflesNewCardsInByTheirPlaceInTheBatch) {
    // With the seed index 10, offset 1 reads row (1 + 10) % 200 + 1 = 12, and offset 2 reads row
    // 13.
    battle->rules.SetRandomRate(12, 5);  // offset 1: 5 mod 1 = 0
    battle->rules.SetRandomRate(13, 3);  // offset 2: 3 mod 2 = 1
    auto targets = Sides({&My()});
    // Read before the call, because the new cards take this id and the two after it.
    const std::int32_t firstId = My().playerInfo->currentCardInstanceId;
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Deck_Add(
                        Record(SystemEffectType::P_Deck_Add, static_cast<int>(B), 3), targets),
                    0.5f);
    // The second card goes in at place 0, ahead of the first; the third goes in at place 1,
    // between them. The ids have to be compared, as the three cards have the same index.
    EXPECT_EQ(battle->InstanceIds(My(), CardZoneType::Deck), (Ids{firstId + 1, firstId + 2, firstId}));
    EXPECT_EQ(Zone(My(), CardZoneType::Deck), (Indexes{B, B, B}));
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(SystemEffectDeckTest, DeckToFieldMovesNoMoreThanTheReceiversRoomAndSummonsLater) {
    // Three of the five slots are taken, so only A and B of the three cards asked for may leave
    // the deck. The wait is 0.5 + 0.25 x 2.
    FillDeck(My(), {A, B, C});
    for (std::int32_t slot = 1; slot <= 3; ++slot) {
        battle->PlaceUnit(Other(), C, slot);
    }
    auto targets = Sides({&My()});
    // Value 2: the opposite side receives, and has room for two.
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_P_Deck_To_Field(Record(SystemEffectType::P_Deck_To_Field, 2, 3), targets),
        1.0f);
    EXPECT_EQ(Zone(My(), CardZoneType::Deck), (Indexes{C}));
    EXPECT_EQ(TakeLines(),
              (std::vector<std::string>{"deck:USE_DECK_CARD@my+0", "deck:USE_DECK_CARD@my+0.25"}));
    // The cards have left the deck but reach the board only between 0.6 and 0.7 seconds, so for a
    // while they are in neither zone.
    StepSeconds(0.6);
    EXPECT_EQ(Zone(Other(), CardZoneType::Board).size(), 3u);
    StepSeconds(0.1);
    EXPECT_EQ(Zone(Other(), CardZoneType::Board), (Indexes{C, C, C, A, B}));

    // The receiver's board is full now: nothing moves.
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_P_Deck_To_Field(Record(SystemEffectType::P_Deck_To_Field, 2, 3), targets),
        0.3f);
    EXPECT_EQ(Zone(My(), CardZoneType::Deck), (Indexes{C}));
}

TEST_F(SystemEffectDeckTest, DeckDeleteWithoutACountRemovesTheWholeDeck) {
    FillDeck(Other(), {A, B, C});
    auto targets = Sides({&Other()});
    // Three cards give 0.5 + 0.25 x 3 = 1.25. They leave the deck within the call and are not put
    // in the Dead zone.
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Deck_Delete(Record(SystemEffectType::P_Deck_Delete, 0), targets),
                    1.25f);
    EXPECT_TRUE(Zone(Other(), CardZoneType::Deck).empty());
    EXPECT_TRUE(Zone(Other(), CardZoneType::Dead).empty());
    EXPECT_EQ(TakeLines(),
              (std::vector<std::string>{"deck:REMOVE_DECK_CARD@other+0", "deck:REMOVE_DECK_CARD@other+0.25",
                                        "deck:REMOVE_DECK_CARD@other+0.5"}));
}

TEST_F(SystemEffectDeckTest, DeckCopyToHandCopiesIntoTheFreeRoomAndRevealsLater) {
    FillDeck(My(), {A, B, C});
    // Nine of ten places are filled, so one copy is made although two are asked for.
    FillHand(Other(), 9);
    auto targets = Sides({&My()});
    // One place free in the receiver's hand; the wait is 0.5 + 0.25 x 1.
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Deck_Copy_To_Hand(
                        Record(SystemEffectType::P_Deck_Copy_To_Hand, 2, 2), targets),
                    0.75f);
    EXPECT_EQ(Zone(My(), CardZoneType::Deck), (Indexes{A, B, C}));
    ASSERT_EQ(Zone(Other(), CardZoneType::Hand).size(), 10u);
    // The copy is the last card in the hand. It belongs to the receiving side, not to the owner of
    // the deck it was copied from.
    const RuntimeCardPtr copy = Other().GetZone(CardZoneType::Hand)->GetCards().back();
    EXPECT_EQ(copy->cardIndex, A);
    EXPECT_EQ(copy->GetOwnerPlayer(), Other().playerInfo);
    const std::string name = "#" + std::to_string(copy->instanceId) + "@other";
    // Discards what was shown up to now, so the next check sees only the delayed reveal.
    TakeLines();
    StepSeconds(0.55);  // revealed after 0.15 + 0.25 x 1, made visible 0.1 s later
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"CREATE_CARD" + name, "visible" + name}));

    // A full hand takes nothing and waits the short time.
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Deck_Copy_To_Hand(
                        Record(SystemEffectType::P_Deck_Copy_To_Hand, 2, 2), targets),
                    0.3f);
    EXPECT_EQ(Zone(Other(), CardZoneType::Hand).size(), 10u);
}

}  // namespace
