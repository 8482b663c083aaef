/*
 * Checks the effects that add, move, copy, strengthen, drain or delete hand cards. For those that
 * move or copy cards, the first number of the record picks the receiver, 1 for the owner and 2 for
 * the opponent, and the second limits how many are picked; free room in the receiving hand or on
 * the board can lower that limit. Some changes happen inside the call and others when the clock is
 * stepped, so the checks around a step tell them apart. Several tests go on with the zones that
 * their earlier calls left behind.
 */
#include <gtest/gtest.h>

#include "tests/battle/effects/EffectTestBattle.h"

using Duelframe::Player;
using effect_test::EffectTestBattle;
using Ids = std::vector<std::int32_t>;
using Indexes = std::vector<std::int64_t>;
using Lines = std::vector<std::string>;

namespace {

// The stats expected below rest on these cards: A has 3 attack and 5 hit points, B has 2 and 4,
// and C has a single hit point, which a drain of 1 uses up.
constexpr std::int64_t A = EffectTestBattle::kUnitA;
constexpr std::int64_t B = EffectTestBattle::kUnitB;
constexpr std::int64_t M = EffectTestBattle::kMagic;
constexpr std::int64_t C = EffectTestBattle::kUnitC;

class SystemEffectHandTest : public effect_test::EffectFixture {
protected:
    // Takes the slots from 1 upwards, so a test that adds units afterwards goes on with the next
    // slot number.
    void FillBoard(Player& side, int units) {
        for (int slot = 1; slot <= units; ++slot) {
            battle->PlaceUnit(side, C, slot);
        }
    }
};

// The first value is the index of the card to add, the second how many. Nine cards leave room for
// one, and the other two become toasts 0.5 seconds apart. The wait counts the card that was added,
// not the three asked for.
TEST_F(SystemEffectHandTest, HandAddFillsTheFreeRoomAndToastsForTheRest) {
    Fill(My(), CardZoneType::Hand, Indexes(9, M));
    SystemEffect::UnitList targets{&My()};
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Hand_Add(
                        Record(SystemEffectType::P_Hand_Add, static_cast<int>(A), 3), targets),
                    0.6f);  // 0.1 x 1 + 0.5
    EXPECT_EQ(Zone(My(), CardZoneType::Hand).back(), A);
    EXPECT_EQ(TakeLines(), (Lines{"toast@my+0", "toast@my+0.5"}));

    // Into a full hand: a toast per card, and the later targets are not looked at.
    SystemEffect::UnitList both{&My(), &Other()};
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_P_Hand_Add(Record(SystemEffectType::P_Hand_Add, static_cast<int>(A), 3), both),
        0.3f);
    EXPECT_EQ(TakeLines(), (Lines{"toast@my+0", "toast@my+0.5", "toast@my+1"}));
    EXPECT_TRUE(Zone(Other(), CardZoneType::Hand).empty());
    // More than any hand holds: no toast at all.
    effects->SystemEffect_P_Hand_Add(Record(SystemEffectType::P_Hand_Add, static_cast<int>(A), 11), targets);
    EXPECT_TRUE(TakeLines().empty());
}

TEST_F(SystemEffectHandTest, NewHandCardsAreInTheZoneAtOnceAndRevealedOneAfterAnother) {
    SystemEffect::UnitList targets{&Other()};
    effects->SystemEffect_P_Hand_Add(Record(SystemEffectType::P_Hand_Add, static_cast<int>(B), 2), targets);
    // The ids are read back from the zone because the test does not choose them; the assert below
    // guards the two index accesses that follow.
    const Ids ids = battle->InstanceIds(Other(), CardZoneType::Hand);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(Other().GetZone(CardZoneType::Hand)->GetNumCards(), 2);
    const auto name = [](std::int32_t id) { return "#" + std::to_string(id) + "@other"; };
    StepSeconds(0.25);
    // Both creation lines come before the first reveal, and the reveals follow the order of the
    // hand.
    EXPECT_EQ(TakeLines(), (Lines{"CREATE_CARD" + name(ids[0]), "CREATE_CARD" + name(ids[1]),
                                  "visible" + name(ids[0]), "visible" + name(ids[1])}));
}

// Cards stay in the hand until they arrive, and a position is worked out against the deck's size
// at that moment: C goes into a deck of two, M into a deck of three. Were M to arrive first, the
// deck would end as C, A, M, B instead of M, A, C, B.
TEST_F(SystemEffectHandTest, HandToDeckMovesTheRightmostLocalCardFirstAndPlacesEachOnArrival) {
    Fill(My(), CardZoneType::Deck, {A, B});
    const auto hand = Fill(My(), CardZoneType::Hand, {M, C});
    SystemEffect::UnitList targets{&My()};
    // 0.5 + 0.12 x 2 + 0.2.
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_P_Hand_To_Deck(Record(SystemEffectType::P_Hand_To_Deck, 1, 2), targets), 0.94f);
    EXPECT_EQ(Zone(My(), CardZoneType::Hand).size(), 2u);  // nothing moves before the cards arrive
    StepSeconds(0.65);
    // C arrived first, at row 11 (offset 0): 11 mod 2 = 1.
    EXPECT_EQ(Zone(My(), CardZoneType::Deck), (Indexes{A, C, B}));
    EXPECT_EQ(Zone(My(), CardZoneType::Hand), (Indexes{M}));
    StepSeconds(0.15);
    // M at row 12 (offset 1): 12 mod 3 = 0.
    EXPECT_EQ(Zone(My(), CardZoneType::Deck), (Indexes{M, A, C, B}));
    EXPECT_TRUE(Zone(My(), CardZoneType::Hand).empty());
    // The deck holds copies under new instance ids.
    EXPECT_NE(My().GetZone(CardZoneType::Deck)->GetCards()[0], hand[0]);

    // The other side's leftmost card goes first; nothing picked waits the short time.
    Fill(Other(), CardZoneType::Hand, {A, B});
    SystemEffect::UnitList other{&Other()};
    // Value 2 sends the cards to the opponent's deck, here that of My, which grows from 4 to 5
    // when A arrives. B is still on its way then.
    effects->SystemEffect_P_Hand_To_Deck(Record(SystemEffectType::P_Hand_To_Deck, 2, 2), other);
    StepSeconds(0.65);
    EXPECT_EQ(Zone(My(), CardZoneType::Deck).size(), 5u);
    EXPECT_EQ(Zone(Other(), CardZoneType::Hand), (Indexes{B}));
    // Lets B arrive as well, so that the last call finds an empty hand.
    StepSeconds(0.2);
    SystemEffect::UnitList empty{&Other()};
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_P_Hand_To_Deck(Record(SystemEffectType::P_Hand_To_Deck, 1, 2), empty), 0.3f);
}

// One of five slots is free, so of the three cards asked for A alone is taken. It leaves the hand
// during the call, unlike in the move to the deck, and its unit is on the board after the step.
TEST_F(SystemEffectHandTest, HandToFieldIsBoundByTheReceiversBoard) {
    Fill(My(), CardZoneType::Hand, {A, B, C});
    FillBoard(My(), 4);
    SystemEffect::UnitList targets{&My()};
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_P_Hand_To_Field(Record(SystemEffectType::P_Hand_To_Field, 1, 3), targets),
        0.9f);
    EXPECT_EQ(Zone(My(), CardZoneType::Hand), (Indexes{B, C}));
    StepSeconds(0.7);  // 0.25 + 0.15 + 0.2
    EXPECT_EQ(Zone(My(), CardZoneType::Board).size(), 5u);
    // A full board takes none, and the wait stays.
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_P_Hand_To_Field(Record(SystemEffectType::P_Hand_To_Field, 1, 3), targets),
        0.9f);
    EXPECT_EQ(Zone(My(), CardZoneType::Hand), (Indexes{B, C}));
}

// The first value is the count here. Three cards are asked for, but 5 - 3 = 2 slots are free, so A
// and B go, starting from the left, and C stays. Once the board is full the bound is 0: nothing is
// deleted and the short wait comes back.
TEST_F(SystemEffectHandTest, HandDeleteIsBoundByTheSidesFreeBoardSlots) {
    const auto hand = Fill(Other(), CardZoneType::Hand, {A, B, C});
    FillBoard(Other(), 3);
    SystemEffect::UnitList targets{&Other()};
    // Drops whatever has been logged so far, so that the comparison below sees the lines of the
    // deletion alone.
    TakeLines();
    // Two free slots: two cards go, to no zone.
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Hand_Delete(Record(SystemEffectType::P_Hand_Delete, 3), targets),
                    0.5f);
    EXPECT_EQ(Zone(Other(), CardZoneType::Hand), (Indexes{C}));
    const auto name = [](const RuntimeCardPtr& card) {
        return "#" + std::to_string(card->instanceId) + "@other";
    };
    // A card's destroyed line comes before its removal, and the first card is finished before the
    // second begins.
    EXPECT_EQ(TakeLines(), (Lines{"destroyed" + name(hand[0]), "REMOVE_CARD" + name(hand[0]),
                                  "destroyed" + name(hand[1]), "REMOVE_CARD" + name(hand[1])}));
    EXPECT_TRUE(Zone(Other(), CardZoneType::Dead).empty());
    battle->PlaceUnit(Other(), C, 4);
    battle->PlaceUnit(Other(), C, 5);
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Hand_Delete(Record(SystemEffectType::P_Hand_Delete, 3), targets),
                    0.3f);
    EXPECT_EQ(Zone(Other(), CardZoneType::Hand), (Indexes{C}));
}

// A, B and C are picked, but the receiving hand has room for 10 - 8 = 2. The surplus is dropped
// from the front, so B and C are copied and A is not. The source hand keeps its three cards.
TEST_F(SystemEffectHandTest, HandCopyKeepsTheLastPickedCardsThatFit) {
    Fill(My(), CardZoneType::Hand, {A, B, C});
    Fill(Other(), CardZoneType::Hand, Indexes(8, M));
    SystemEffect::UnitList targets{&My()};
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Hand_Copy(Record(SystemEffectType::P_Hand_Copy, 2, 3), targets),
                    1.0f);
    const Indexes otherHand = Zone(Other(), CardZoneType::Hand);
    EXPECT_EQ(Indexes(otherHand.end() - 2, otherHand.end()), (Indexes{B, C}));
    EXPECT_EQ(Zone(My(), CardZoneType::Hand), (Indexes{A, B, C}));
    // The receiver's hand is full now; an empty hand ends the effect at once.
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Hand_Copy(Record(SystemEffectType::P_Hand_Copy, 2, 3), targets),
                    0.3f);
    SystemEffect::UnitList empty{&Other()};
    // Empties the card list directly. With value 1 the side is its own receiver, so the short wait
    // below comes from an empty source and not from a full hand.
    Other().GetZone(CardZoneType::Hand)->GetCards().clear();
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Hand_Copy(Record(SystemEffectType::P_Hand_Copy, 1, 3), empty),
                    0.3f);
}

// The first value is the amount, the second how many cards are taken from the left. With an amount
// of 0 the effect still returns its full wait of 0.5, but the cards gain neither stats nor Quick.
TEST_F(SystemEffectHandTest, StrengtheningChangesPickedCardsOnlyWithAValue) {
    const auto hand = Fill(My(), CardZoneType::Hand, {A, B});
    const RuntimeCardPtr user = battle->MakeCard(My(), M);
    SystemEffect::UnitList targets{&My()};
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_P_Hand_Quick(Record(SystemEffectType::P_Hand_Quick, 0, 2), user, targets),
        0.5f);
    EXPECT_EQ(hand[0]->GetStatManager().GetAtk(), 3);
    EXPECT_EQ(hand[0]->GetStatManager().GetStatValue(StatType::Quick), 0);

    EXPECT_FLOAT_EQ(
        effects->SystemEffect_P_Hand_Quick(Record(SystemEffectType::P_Hand_Quick, 2, 1), user, targets),
        0.5f);
    // A rises from 3 attack and 5 hit points to 5 and 7 and gains Quick. B lies outside the count
    // of 1 and keeps its attack of 2.
    EXPECT_EQ(hand[0]->GetStatManager().GetAtk(), 5);
    EXPECT_EQ(hand[0]->GetStatManager().GetHp(), 7);
    EXPECT_EQ(hand[0]->GetStatManager().GetStatValue(StatType::Quick), 1);
    EXPECT_EQ(hand[1]->GetStatManager().GetAtk(), 2);
    // Enhance raises stats without giving Quick. That is checked on B, which goes from 2 to 3
    // attack, because A already has Quick from the call before.
    effects->SystemEffect_P_Hand_Enhance(Record(SystemEffectType::P_Hand_Enhance, 1, 2), targets);
    EXPECT_EQ(hand[1]->GetStatManager().GetAtk(), 3);
    EXPECT_EQ(hand[1]->GetStatManager().GetStatValue(StatType::Quick), 0);
    // No count takes no card.
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_P_Hand_Enhance(Record(SystemEffectType::P_Hand_Enhance, 1, 0), targets), 0.3f);
}

// Drained hit points go to the unit that uses the effect. With a magic card as the user there is
// no unit to feed, so the picked C is left as it is and the short wait comes back.
TEST_F(SystemEffectHandTest, HandDrainFeedsTheUsersUnitAndRemovesCardsLeftWithoutHitPoints) {
    const auto hand = Fill(Other(), CardZoneType::Hand, {C, A});
    const RuntimeCardPtr magic = battle->MakeCard(My(), M);
    SystemEffect::UnitList targets{&Other()};
    // Played by a magic card: nothing drained; the picked unit card keeps its hit point.
    EXPECT_FLOAT_EQ(
        effects->SystemEffect_P_Hand_Drain(Record(SystemEffectType::P_Hand_Drain, 1, 1), magic, targets),
        0.3f);
    EXPECT_EQ(Zone(Other(), CardZoneType::Hand), (Indexes{C, A}));

    BoardUnitBase& user = battle->PlaceUnit(My(), B, 1);  // 2 atk, 4 hp
    // C loses its one hit point and is removed, and the user goes from 4 hit points to 5.
    EXPECT_FLOAT_EQ(effects->SystemEffect_P_Hand_Drain(Record(SystemEffectType::P_Hand_Drain, 1, 1),
                                                       user.runtimeCard, targets),
                    0.5f);
    EXPECT_EQ(Zone(Other(), CardZoneType::Hand), (Indexes{A}));
    EXPECT_EQ(user.runtimeCard->GetStatManager().GetHp(), 5);

    // A magic card has no hit points: picked, it leaves the hand.
    Fill(Other(), CardZoneType::Hand, {M});
    // This is A, left over from the first fill. Without it the magic card is alone in the hand, so
    // the pick has to fall on it.
    Other().GetZone(CardZoneType::Hand)->RemoveCard(hand[1], false);
    // A count of 0 still picks the card here, whereas the Enhance effect above takes none with it.
    effects->SystemEffect_P_Hand_Drain(Record(SystemEffectType::P_Hand_Drain, 1, 0), magic, targets);
    EXPECT_TRUE(Zone(Other(), CardZoneType::Hand).empty());
}

}  // namespace
