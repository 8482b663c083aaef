/*
 * Runs a battle side through its set-up, draws, mana, damage and hand display, with test tables
 * and a test host in place of a real battle. A side is created as a component, bound to the host
 * and a view, and then given its deck by SetInfo, which reads the stage and avatar rows; rows must
 * therefore be in place first. Cards of the starting hand arrive as the engine's clock is stepped,
 * so tests step time before they look at the hand. What the side tells its view ends up in a
 * ViewLog, and a null view makes a silent side that must follow the same rules.
 */
#include <gtest/gtest.h>

#include <optional>

#include "battle/Player.h"
#include "tests/battle/BattleTestHelpers.h"
#include "tests/battle/BattleTestTables.h"
#include "tests/battle/TestBattleSide.h"
#include "tests/support/EngineFixture.h"

using battle_test::Deck;
using Duelframe::Player;

namespace {

// The digit in each name is the card's mana cost, which lets a test read expected costs straight
// from the deck list.
constexpr std::int64_t kCost1 = 21, kCost2 = 22, kCost3 = 23;
constexpr std::int32_t kAvatar = static_cast<std::int32_t>(BattleTestTables::kAvatar);

// The stage row set here is the default for the tests: 1 mana and 3 cards for the first mover, 2
// mana and 3 cards plus one extra card for the later one. Tests that need other values change the
// row before they make a side.
class PlayerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The tables live strictly inside the engine's lifetime: built after the base set-up and
        // dropped before the base tear-down. That is why they sit in an optional and are not a
        // plain member.
        tables.emplace();
        tables->AddCard(kCost1, CardType::unit, 1, 1, 2, 1);
        tables->AddCard(kCost2, CardType::unit, 2, 1, 2, 1);
        tables->AddCard(kCost3, CardType::magic, 3, 0, 0, 0);
        StageTable& stage = tables->AddStage(host->stageIndex);
        stage.stageMode = StageModeType::PVE;
        stage.startMana = 1;
        stage.startManaLater = 2;
        stage.startingCard = 3;
        stage.startingCardLater = 3;
        stage.startExtraCard = static_cast<std::int32_t>(kCost1);
    }
    void TearDown() override {
        tables.reset();
        EngineFixture::TearDown();
    }

    // Makes a side that is ready to play, binding the host and view before SetInfo starts the
    // set-up that uses them. The default log is a new one for each call, since default arguments
    // are evaluated anew, so two sides never share a log unless a test passes the same one.
    Player& MakeSide(bool isMyteam, std::int64_t userKey, const std::vector<CardData>& deck,
                     std::shared_ptr<battle_test::ViewLog> log = std::make_shared<battle_test::ViewLog>()) {
        Player& side = engine::GameObject::Create(isMyteam ? "my" : "other").AddComponent<Player>();
        side.Bind(host, std::make_unique<battle_test::TestPlayerView>(std::move(log)));
        side.SetInfo(isMyteam, userKey, kAvatar, deck, isMyteam ? 1000 : 2000);
        return side;
    }

    static std::int32_t Count(const Player& side, CardZoneType type) {
        return static_cast<std::int32_t>(side.GetZone(type)->GetCards().size());
    }

    std::optional<BattleTestTables> tables;
    // Shared by the sides of one test, so its counters add up across them. It exists from
    // construction, which SetUp relies on when it asks for the stage index.
    std::shared_ptr<battle_test::TestBattleHost> host = std::make_shared<battle_test::TestBattleHost>();
};

TEST_F(PlayerTest, StageGivesEachMoverItsSlotsManaAndStartingHand) {
    const auto deck = Deck({kCost1, kCost2, kCost1, kCost2, kCost1, kCost2});
    Player& first = MakeSide(true, 1, deck);
    Player& second = MakeSide(false, 2, deck);

    EXPECT_EQ(first.maxManaSlot, 1);
    EXPECT_EQ(first.statManager->GetCost(), 1);
    EXPECT_EQ(second.maxManaSlot, 2);
    EXPECT_EQ(second.statManager->GetCost(), 2);
    EXPECT_EQ(first.statManager->GetHp(), 30);  // outside the tutorial: the avatar's hit points
    EXPECT_EQ(first.GetTurnSpeed(), 3);

    // The starting hand waits 0.3 s, then arrives one card every 0.2 s.
    StepSeconds(0.25);
    EXPECT_EQ(Count(first, CardZoneType::Hand), 0);
    // The clock now stands at 0.35 s, just past the first card's 0.3 s. The next steps reach 0.55
    // s, past the second card at 0.5 s, and 1.05 s, past the third at 0.7 s.
    StepSeconds(0.1);
    EXPECT_EQ(Count(first, CardZoneType::Hand), 1);
    StepSeconds(0.2);
    EXPECT_EQ(Count(first, CardZoneType::Hand), 2);
    StepSeconds(0.5);
    EXPECT_EQ(Count(first, CardZoneType::Hand), 3);
    // The later mover holds its 3 starting cards and the stage's extra card, 3 + 1 = 4. The first
    // mover took 3 of its 6 cards, which leaves 3 in the deck.
    EXPECT_EQ(Count(second, CardZoneType::Hand), 4);
    EXPECT_EQ(Count(first, CardZoneType::Deck), 3);
    EXPECT_EQ(first.GetZone(CardZoneType::Hand)->GetCards()[0]->respawnPositionType,
              CardZoneType::HandZone_Ani_Postion);

    // Each side's first turn raises its slots by one and refills.
    first.IncrementMaxManaSlot();
    // Raising the slots alone adds no mana; this call fills it up to the new count, from 1 slot to
    // 2.
    first.InitManaAndHP();
    EXPECT_EQ(first.statManager->GetCost(), 2);
}

TEST_F(PlayerTest, HitPointsComeFromTheStageOnlyInTheTutorial) {
    struct Case {
        StageModeType mode;
        bool isMyteam;
        std::int32_t baseHpUser, baseHpAi;
        std::int32_t expected;
    };
    // The tutorial takes the user's value for the local side and the AI's for the other, where a 0
    // is lifted to 1 so that the side does not start dead. The last case fills both columns with
    // values other than 30, so a stage value leaking into PVE would show.
    const Case cases[] = {
        {StageModeType::Tutorial, false, 12, 0, 1},
        {StageModeType::Tutorial, true, 12, 0, 12},
        {StageModeType::PVE, false, 12, 7, 30},
    };
    for (const Case& c : cases) {
        StageTable& stage = tables->AddStage(host->stageIndex);
        stage.stageMode = c.mode;
        stage.baseHpUser = c.baseHpUser;
        stage.baseHpAi = c.baseHpAi;
        Player& side = MakeSide(c.isMyteam, 1, {});
        EXPECT_EQ(side.statManager->GetHp(), c.expected);
        // A heal at full hit points changes nothing: the start is the maximum.
        EXPECT_EQ(side.statManager->AddHP(nullptr, 5, SystemEffectType::none), 0);
        EXPECT_EQ(side.statManager->GetHp(), c.expected);
    }
}

TEST_F(PlayerTest, WithoutStageRowEverythingStartsAtOne) {
    // No stage row has this index, so slots, hit points and the starting hand each fall back to 1.
    // The deck holds 2 cards, which shows that the hand of 1 is not merely an emptied deck.
    host->stageIndex = 99;
    Player& side = MakeSide(true, 1, Deck({kCost1, kCost2}));
    StepSeconds(1);
    EXPECT_EQ(side.maxManaSlot, 1);
    EXPECT_EQ(side.statManager->GetHp(), 1);
    EXPECT_EQ(Count(side, CardZoneType::Hand), 1);
}

TEST_F(PlayerTest, EmptyDeckDealsGrowingFatigueDamage) {
    tables->AddStage(host->stageIndex).startingCard = 0;
    auto log = std::make_shared<battle_test::ViewLog>();
    Player& side = MakeSide(false, 1, {}, log);
    std::int32_t burnt = 0;
    // Each draw from the empty deck hurts by 2 more than the one before: 30 - 2 = 28, 28 - 4 = 24,
    // 24 - 6 = 18. The growth comes from the side's own count of such draws, checked below.
    for (const std::int32_t expectedHp : {28, 24, 18}) {
        side.StartingCardOnHandZone(1, CardZoneType::GetCard_Ani_Postion, true, burnt);
        EXPECT_EQ(side.statManager->GetHp(), expectedHp);
    }
    EXPECT_EQ(side.shortageDeckCard_CallCount, 3);
    EXPECT_EQ(log->toasts, (std::vector<std::int32_t>(3, Player::kEmptyDeckOtherText)));
}

TEST_F(PlayerTest, LethalDamageThroughTheShieldReportsTheSideToTheDriver) {
    Player& side = MakeSide(true, 1, {});
    side.statManager->AddPlayerShiledHP(5);
    // The shield takes 5 of the 20 and the hit points the other 15, so 30 falls to 15 and nothing
    // is reported. The second blow finds no shield and would reach -5, but the value stops at 0.
    side.statManager->AddHP(nullptr, -20, SystemEffectType::none);
    EXPECT_EQ(host->deadReports, 0);
    EXPECT_EQ(side.statManager->GetHp(), 15);
    side.statManager->AddHP(nullptr, -20, SystemEffectType::none);
    EXPECT_EQ(side.statManager->GetHp(), 0);
    // The blow is reported for the base and again for the effective value; the driver ends the battle once.
    EXPECT_GE(host->deadReports, 1);
}

TEST_F(PlayerTest, DrawIntoAFullHandBurnsTheTopCard) {
    // Set before the side is made, so the starting hand of 3 already fills the hand.
    tables->Configuration().maxCardOnHand = 3;
    auto log = std::make_shared<battle_test::ViewLog>();
    Player& side = MakeSide(true, 1, Deck({kCost1, kCost1, kCost1, kCost2, kCost2, kCost1}), log);
    StepSeconds(1);
    ASSERT_EQ(Count(side, CardZoneType::Hand), 3);

    // Both draws meet a full hand, so two of the 3 cards left in the deck are burnt and 1 remains.
    // The second burn is shown 0.5 s after the first, and neither card gets a hand view: the count
    // stays at the 3 of the starting hand.
    side.CallStartingCardOnHandZone(2, true, Player::kTurnDraw.startDelay, Player::kTurnDraw.interval,
                                    CardZoneType::GetCard_Ani_Postion);
    StepSeconds(0.5);
    EXPECT_EQ(Count(side, CardZoneType::Hand), 3);
    EXPECT_EQ(Count(side, CardZoneType::Deck), 1);
    EXPECT_EQ(log->burnDelays, (std::vector<float>{0.0f, 0.5f}));
    EXPECT_EQ(log->toasts, (std::vector<std::int32_t>(2, Player::kHandFullLocalText)));
    EXPECT_EQ(log->handViews, 3);
}

TEST_F(PlayerTest, ManaSlotsRefillWithTheCellBuffsAndStayWithinTheMaximum) {
    Player& side = MakeSide(true, 1, {});
    side.maxManaSlot = 3;
    auto& stats = *side.statManager;
    stats.AddBuff(StatType::ManaCellAdd, battle_test::MakeModifier(2, 1), nullptr, true);
    // The refill sets mana to the slots plus the cell buffs: 3 + 2 = 5. With the second buff it is
    // 3 + 2 - 5 = 0. The slot count itself stays at 3 throughout.
    side.InitManaAndHP();
    EXPECT_EQ(stats.GetCost(), 5);
    stats.AddBuff(StatType::ManaCellSub, battle_test::MakeModifier(5, 1), nullptr, true);
    side.InitManaAndHP();
    EXPECT_EQ(stats.GetCost(), 0);

    side.maxManaSlot = 9;
    // The first raise goes from 9 to 10 and the second is held at 10, the maximum, as is the
    // addition of 4 after it.
    side.IncrementMaxManaSlot();
    side.IncrementMaxManaSlot();
    EXPECT_EQ(side.maxManaSlot, 10);
    side.AddMaxManaSlot(4, false);
    EXPECT_EQ(side.maxManaSlot, 10);
    side.AddMaxManaSlot(-12, true);
    EXPECT_EQ(side.maxManaSlot, 10);  // the buff flag only changes the display
}

TEST_F(PlayerTest, SyncValueAddsHitPointsAgilityAndPositionedCosts) {
    // Replaces the usual avatar numbers with 20 hit points and 5 agility. It has to come before
    // the side is made, since the side takes its stats from this row during set-up.
    tables->AddCard(BattleTestTables::kAvatar, CardType::player, 0, 0, 20, 5);
    tables->AddStage(host->stageIndex).startingCard = 1;
    // The top card goes to the hand: deck costs [1, 2], hand costs [3].
    Player& side = MakeSide(true, 1, Deck({kCost3, kCost1, kCost2}));
    StepSeconds(1);
    // The sum is 20 + 5 + 5 + 3 = 33. Deck costs are multiplied by their place from the top, so
    // the order matters: with the two deck cards swapped their share would be 2 + 1 * 2 = 4 and
    // not 5.
    EXPECT_EQ(side.GetSyncData(), 20 + 5 + (1 + 2 * 2) + 3);
}

TEST_F(PlayerTest, CardsAreNumberedPerSideInDeckOrder) {
    std::vector<std::int64_t> indexes(30, kCost1);
    Player& side = MakeSide(true, 1, Deck(indexes));
    // No time has been stepped, so the whole deck is still in place. Numbers start at 1 with the
    // top card, and the next number handed out carries on at 31.
    EXPECT_EQ(side.GetZone(CardZoneType::Deck)->GetCards().front()->instanceId, 1);
    EXPECT_EQ(side.GetZone(CardZoneType::Deck)->GetCards().back()->instanceId, 30);
    EXPECT_EQ(side.playerInfo->TakeCardInstanceId(), 31);
}

TEST_F(PlayerTest, HandCardWithoutAViewIsFoundAndPlayableByTheRules) {
    // The silent view makes no hand card views at all, as when a template is missing.
    Player& side = engine::GameObject::Create("viewless").AddComponent<Player>();
    side.Bind(host, nullptr);
    side.SetInfo(true, 1, kAvatar, Deck({kCost2, kCost1, kCost1}), 1000);
    StepSeconds(1);
    side.SetActivePlayer(true);
    side.maxManaSlot = 2;
    side.InitManaAndHP();

    // Number 1 is the top card of the deck, the one that costs 2, and it has reached the hand by
    // now. It is playable with exactly 2 mana and no longer with 1.
    const RuntimeCardPtr card = side.FindHandCardByInstanceId(1);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->cardIndex, kCost2);
    EXPECT_TRUE(side.CanPlayCard(*card));
    side.statManager->AddStatValue(StatType::MANA_COST, -1);
    EXPECT_FALSE(side.CanPlayCard(*card));
    EXPECT_EQ(side.FindHandCardByInstanceId(9), nullptr);
}

TEST_F(PlayerTest, ASilentSideKeepsTheRulesThatItsViewHandlersSitBeside) {
    for (const bool viewed : {true, false}) {
        SCOPED_TRACE(viewed ? "viewed" : "silent");
        // The host outlives both passes of the loop, so without this reset the first side's death
        // would satisfy the check for the second.
        host->deadReports = 0;
        Player& side = engine::GameObject::Create("side").AddComponent<Player>();
        side.Bind(host, viewed ? std::make_unique<battle_test::TestPlayerView>(
                                     std::make_shared<battle_test::ViewLog>())
                               : nullptr);
        side.SetInfo(true, 1, kAvatar, Deck({kCost2, kCost1, kCost1, kCost3}), 1000);
        StepSeconds(1);
        EXPECT_EQ(Count(side, CardZoneType::Hand), 3);
        EXPECT_EQ(Count(side, CardZoneType::Deck), 1);

        // A buffed card that enters the grave starts again from its record.
        const RuntimeCardPtr card = side.GetZone(CardZoneType::Hand)->GetCards().front();
        card->GetStatManager().AddStatValue(StatType::MANA_COST, 3);
        side.GetZone(CardZoneType::Hand)->RemoveCard(card, false);
        // Entering this zone is what resets the card: its cost was 2 + 3 = 5 and is 2 again
        // afterwards, with or without a view.
        side.GetZone(CardZoneType::Dead)->AddCard(card, false);
        EXPECT_EQ(card->GetStatManager().GetCost(), 2);

        side.statManager->AddHP(nullptr, -100, SystemEffectType::none);
        EXPECT_GE(host->deadReports, 1);
    }
}

TEST_F(PlayerTest, ATurnDrawArrivesBeforeTheCallReturnsForAShownAndASilentSideButNotOnAnInactiveOne) {
    tables->AddStage(host->stageIndex).startingCard = 0;
    for (const bool viewed : {true, false}) {
        for (const bool active : {true, false}) {
            SCOPED_TRACE(std::string(viewed ? "viewed" : "silent") + (active ? ", active" : ", inactive"));
            Player& side = engine::GameObject::Create("side").AddComponent<Player>();
            side.Bind(host, viewed ? std::make_unique<battle_test::TestPlayerView>(
                                         std::make_shared<battle_test::ViewLog>())
                                   : nullptr);
            side.SetInfo(true, 1, kAvatar, Deck({kCost2}), 1000);
            side.GetGameObject().SetActive(active);
            const std::int32_t hitPoints = side.statManager->GetHp();

            side.CallStartingCardOnHandZone(1, true, Player::kTurnDraw.startDelay, Player::kTurnDraw.interval,
                                            CardZoneType::GetCard_Ani_Postion);
            // Read with no time stepped since the call, so a draw put off until the next frame
            // would fail here. On an inactive object the card stays in the deck.
            EXPECT_EQ(Count(side, CardZoneType::Hand), active ? 1 : 0);
            EXPECT_EQ(Count(side, CardZoneType::Deck), active ? 0 : 1);
            // From the empty deck the next draw's fatigue lands at once too.
            side.CallStartingCardOnHandZone(1, true, Player::kTurnDraw.startDelay, Player::kTurnDraw.interval,
                                            CardZoneType::GetCard_Ani_Postion);
            EXPECT_EQ(side.statManager->GetHp(), active ? hitPoints - 2 : hitPoints);
            // Time passing must not bring in a draw that an inactive side missed: the hand stays
            // empty, so the draw was dropped and not merely delayed.
            StepSeconds(0.5);
            EXPECT_EQ(Count(side, CardZoneType::Hand), active ? 1 : 0);
        }
    }
}

TEST_F(PlayerTest, AShownSideHearsItsTurnClockHitPointsAndTheHandLayoutWhileCardsFlyIn) {
    // What a silent side leaves out; a side with a view must still be told all of it.
    auto log = std::make_shared<battle_test::ViewLog>();
    Player& side = MakeSide(true, 1, Deck({kCost1, kCost2, kCost1, kCost2, kCost1}), log);
    StepSeconds(1);
    // The starting hand of 3 is laid out for 3 from the start.
    EXPECT_EQ(log->handLayouts, (std::vector<std::int32_t>{3, 3, 3, 3}));

    log->handLayouts.clear();
    side.CallStartingCardOnHandZone(1, true, Player::kTurnDraw.startDelay, Player::kTurnDraw.interval,
                                    CardZoneType::GetCard_Ani_Postion);
    StepSeconds(0.5);
    Duelframe::RuntimeZone& hand = *side.GetZone(CardZoneType::Hand);
    hand.RemoveCard(hand.GetCards().front(), true);
    // Laid out for the card on its way, then for the hand as it is once a card has left it.
    EXPECT_EQ(log->handLayouts, (std::vector<std::int32_t>{4, 4, 3}));

    host->turnSeconds = 25;
    side.OnStartTurn();
    EXPECT_EQ(log->turnCountdowns, (std::vector<std::int32_t>{25}));

    // The shield goes on before the log is cleared, so the one entry expected below can come from
    // the refill alone. The -1 is a value that no slot count gives, which proves that 2 was really
    // reported.
    side.statManager->AddPlayerShiledHP(4);
    log->shownHp.clear();
    log->roundMaxMana = -1;
    side.maxManaSlot = 2;
    side.InitManaAndHP();
    EXPECT_EQ(log->shownHp, (std::vector<std::int32_t>{side.statManager->GetHp()}));
    EXPECT_EQ(log->roundMaxMana, 2);
}

TEST_F(PlayerTest, EachZoneTypeFindsItsOwnZoneAndNoOtherNumberFindsOne) {
    Player& side = MakeSide(true, 1, Deck({kCost1}));
    for (const CardZoneType type : kAllCardZoneTypes) {
        const Duelframe::RuntimeZone* zone = side.GetZone(type);
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->zoneId, static_cast<std::int32_t>(type));
    }
    // A number outside the enum must come back as null and must not be used as a place in the
    // side's zones.
    for (const std::int32_t outside : {-1, 8, 1 << 20}) {
        EXPECT_EQ(side.GetZone(static_cast<CardZoneType>(outside)), nullptr) << outside;
    }
}

TEST_F(PlayerTest, OnlyTheActiveLocalSideLightsItsHandAndOnlyAffordableCardsWhilePlaying) {
    struct Case {
        bool local;
        bool active;
        bool playing;
        bool lit;
        bool affordableLightsUp;
    };
    // Lighting the hand takes a local side that is active; marking a card playable takes a running
    // battle as well, hence the second case, lit but with nothing playable. Either missing
    // condition alone keeps the hand dark.
    for (const Case c : {Case{true, true, true, true, true}, Case{true, true, false, true, false},
                         Case{true, false, true, false, false}, Case{false, true, true, false, false}}) {
        auto log = std::make_shared<battle_test::ViewLog>();
        // Hand costs 2, 1 and 3 against 2 mana.
        Player& side = MakeSide(c.local, c.local ? 1 : 2, Deck({kCost2, kCost1, kCost3, kCost1}), log);
        StepSeconds(1);
        side.maxManaSlot = 2;
        side.InitManaAndHP();
        side.SetActivePlayer(c.active);
        host->playStatus = c.playing;
        log->handHighlights.clear();
        side.UpdateHandCardsHighlight();

        const auto& hand = side.GetZone(CardZoneType::Hand)->GetCards();
        // Cards that stay dark are reported too. The view hears about each hand card on each
        // update, so old highlights get switched off.
        ASSERT_EQ(log->handHighlights.size(), hand.size());
        for (const RuntimeCardPtr& card : hand) {
            const auto [lit, playable] = log->handHighlights.at(card->instanceId);
            EXPECT_EQ(lit, c.lit);
            EXPECT_EQ(playable, c.affordableLightsUp && card->GetStatManager().GetCost() <= 2)
                << "cost " << card->GetStatManager().GetCost();
        }
    }
}

TEST_F(PlayerTest, SetUpStopsEarlyWithoutAvatarRowOrArrow) {
    Player& rowless = engine::GameObject::Create("rowless").AddComponent<Player>();
    rowless.Bind(host, nullptr);
    // The avatar number has no row, so set-up stops before any zone or stat is made. The zones are
    // therefore null here, not just empty.
    rowless.SetInfo(true, 1, 4242, Deck({kCost1}), 1000);
    for (const CardZoneType type : kAllCardZoneTypes) {
        EXPECT_EQ(rowless.playerInfo->GetZone(type), nullptr);
    }
    EXPECT_TRUE(rowless.playerInfo->statManager.GetStats().empty());

    auto log = std::make_shared<battle_test::ViewLog>();
    // Must be set before the side is made, as the arrow is loaded during set-up. Here the zones do
    // exist, but the one card of the deck never reaches them and the failure is logged.
    log->arrowLoads = false;
    Player& armless = MakeSide(true, 1, Deck({kCost1}), log);
    StepSeconds(1);
    EXPECT_EQ(Count(armless, CardZoneType::Deck), 0);
    EXPECT_EQ(Count(armless, CardZoneType::Hand), 0);
    EXPECT_TRUE(Log().Contains("targeting arrow"));
}

}  // namespace
