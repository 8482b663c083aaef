/*
 * Checks what entering a stage sets up, namely the first mover, decks, hands, hit points, shield
 * and loading window, and that leaving clears the battle. Enter fills both card records and the
 * first mover's key at once. On stages without a mulligan the players appear only after a second
 * of stepped time, so tests must step before they use Local or Computer. In the key checks 0
 * stands for the computer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/RuntimeCard.h"
#include "tables/GameTableManager.h"
#include "tests/battle/driver/DriverTestFixture.h"

using namespace driver_test;

namespace {

std::vector<std::int64_t> SerialsOf(const std::vector<CardData>& cards) {
    std::vector<std::int64_t> serials;
    for (const CardData& card : cards) {
        serials.push_back(card.mCardSN);
    }
    return serials;
}

std::vector<std::int64_t> SampleDeckIndexes() {
    return GameTableManager::Instance().FindNullableData<StageDeckTable>(1)->cardList;
}

class StageSetUpTest : public DriverTestFixture {};

TEST_F(StageSetUpTest, SampleStageGameSetsUpBothSidesKeepsTheMulliganAndStarts) {
    userState->lastSelectDeck = OwnedDeck(SampleDeckIndexes());
    Enter(kSamplePveStage);
    // The seed index only moves when a turn ends: this is the value the first mover was drawn from.
    const bool computerFirst = driver->GetRandomSeedValue(RandomSeedType::Basic, 0, 0) % 2 != 0;
    // An even value lets the local side begin, an odd one the computer. The seed decides which, so
    // the expectations below cover both.
    EXPECT_EQ(driver->GetFirstAttackPlayerUserKey(), computerFirst ? 0 : kUserKey);

    // The stage asks for a mulligan; the kept hand starts the battle at once.
    ASSERT_EQ(viewLog->mulligans.size(), 1u);
    const UIMulliganPopupData& mulligan = viewLog->mulligans[0];
    EXPECT_EQ(mulligan.firstAttackTeam, !computerFirst);
    // The second mover's deck has the extra card on top of its 30, so the local side is offered 31
    // cards when the computer begins.
    EXPECT_EQ(mulligan.lMulliganCardData.size(), computerFirst ? 31u : 30u);
    ASSERT_EQ(driver->GetPlayers().size(), 2u);
    EXPECT_EQ(driver->GetAttackTeamFlag(), !computerFirst);

    Duelframe::Player& local = Local();
    Duelframe::Player& computer = Computer();
    EXPECT_EQ(local.playerInfo->userKey, kUserKey);
    EXPECT_EQ(computer.playerInfo->userKey, 0);
    for (Duelframe::Player* side : {&local, &computer}) {
        EXPECT_EQ(side->statManager->GetHp(), 30);  // the tier's avatar; equal sides get no shield
        EXPECT_EQ(side->statManager->GetStatValue(StatType::Player_ShieldHP), 0);
        EXPECT_EQ(side->maxManaSlot, 1);
    }
    // The computer plays one of the stage's decks, cut to the deck size, with the extra card when second.
    EXPECT_EQ(userState->mBattleOtherUserCardData->cardlist.size(), computerFirst ? 30u : 31u);
    EXPECT_EQ(userState->mBattleOtherUserCardData->arenaPoint, 0);  // the tier's lowest point
    EXPECT_EQ(userState->mBattleMyUserCardData->usn, kUserKey);

    StepSeconds(1.5);
    Duelframe::Player& first = computerFirst ? computer : local;
    Duelframe::Player& second = computerFirst ? local : computer;
    EXPECT_EQ(Count(first, CardZoneType::Hand), 3);
    EXPECT_EQ(Count(second, CardZoneType::Hand), 5);
    EXPECT_EQ(second.GetZone(CardZoneType::Hand)->GetCards().front()->cardIndex, kExtraCard);

    // The first turn: the mover gains a slot, refills and draws.
    StepSeconds(4);
    EXPECT_EQ(driver->GetCurrentRound(), 1);
    // Both sides had 1 slot before, so the first turn makes it 2. The mover's hand goes from 3 to
    // 4, while the other side has had no turn and stays at 5.
    EXPECT_EQ(first.maxManaSlot, 2);
    EXPECT_EQ(first.statManager->GetCost(), 2);
    EXPECT_EQ(Count(first, CardZoneType::Hand), 4);
    EXPECT_EQ(Count(second, CardZoneType::Hand), 5);
}

struct FirstMoverCase {
    std::int32_t stage;
    bool computerFirst;
};

class FirstMoverTest : public DriverTestFixture, public ::testing::WithParamInterface<FirstMoverCase> {};

TEST_P(FirstMoverTest, StageFixesTheFirstMoverAndGivesTheExtraCardToTheOther) {
    const FirstMoverCase& c = GetParam();
    Enter(c.stage);
    EXPECT_EQ(driver->GetFirstAttackPlayerUserKey(), c.computerFirst ? 0 : kUserKey);

    // The stage's own local deck: the card index without a row is skipped, its serial not reused, and each
    // card carries the stage's bonus.
    const std::vector<CardData>& mine = userState->mBattleMyUserCardData->cardlist;
    const std::vector<CardData>& other = userState->mBattleOtherUserCardData->cardlist;
    // The extra card goes to the second mover, at the front of the deck. Its serial 0 keeps it
    // apart from the deck's own cards, which count from 1.
    const std::vector<CardData>& extraHolder = c.computerFirst ? mine : other;
    ASSERT_FALSE(extraHolder.empty());
    EXPECT_EQ(extraHolder.front().mIndex, kExtraCard);
    EXPECT_EQ(extraHolder.front().mCardSN, 0);
    EXPECT_EQ((c.computerFirst ? other : mine).front().mCardSN, 1);
    // Deck row 9 has the unknown index 9999 in third place, so serial 3 is missing. When the local
    // side moves second, the extra card's 0 is taken off before comparing.
    std::vector<std::int64_t> localSerials = SerialsOf(mine);
    if (c.computerFirst) {
        localSerials.erase(localSerials.begin());
    }
    EXPECT_EQ(localSerials, (std::vector<std::int64_t>{1, 2, 4, 5, 6}));
    // An extra card in front moves the deck's first card to position 1. Its 1 attack and 2 hit
    // points grow by the stage's 1 and 2, which gives 2 and 4.
    const CardData& scout = mine[c.computerFirst ? 1 : 0];
    EXPECT_EQ(scout.mAtk, 1 + 1);
    EXPECT_EQ(scout.mHP, 2 + 2);

    // No mulligan: the sides are made after a second.
    EXPECT_TRUE(viewLog->mulligans.empty());
    EXPECT_TRUE(driver->GetPlayers().empty());
    StepSeconds(1.1);
    ASSERT_EQ(driver->GetPlayers().size(), 2u);
    EXPECT_EQ(Computer().playerInfo->isFirstAttackTeam, c.computerFirst);
    EXPECT_EQ(Local().playerInfo->isFirstAttackTeam, !c.computerFirst);
}

INSTANTIATE_TEST_SUITE_P(Stages, FirstMoverTest,
                         ::testing::Values(FirstMoverCase{kComputerFirstStage, true},
                                           FirstMoverCase{kLocalFirstStage, false}));

TEST_F(StageSetUpTest, LongStageDeckIsCutAndTheSecondMoverHoldsOneMore) {
    Enter(kLongDeckStage);  // the computer moves first
    const auto maxCard = static_cast<std::size_t>(BattleTables::GetSystemConf().maxCard);
    // The row's 35 cards are cut to 30 before the extra card is added, so the local side ends with
    // 31.
    EXPECT_EQ(userState->mBattleMyUserCardData->cardlist.size(), maxCard + 1);
    EXPECT_EQ(userState->mBattleMyUserCardData->cardlist.front().mIndex, kExtraCard);
    EXPECT_EQ(userState->mBattleOtherUserCardData->cardlist.size(), maxCard);
}

TEST_F(StageSetUpTest, KeyLeftFromAnEarlierMatchDoesNotMakeTheComputerTheSecondMover) {
    // An online opponent's record stays behind after its match.
    Duelframe::GameUserInfo earlier;
    // 555 matches neither side's key. If it were taken for the computer's, the computer would not
    // match the first mover's key 0 and would be dealt 5 cards instead of 3.
    earlier.usn = 555;
    earlier.cardlist = OwnedDeck({2001, 2002});
    userState->mBattleOtherUserCardData = earlier;

    Enter(kComputerFirstStage);
    StepSeconds(2.5);
    ASSERT_EQ(driver->GetPlayers().size(), 2u);
    Duelframe::Player& computer = Computer();
    EXPECT_EQ(computer.playerInfo->userKey, 0);
    EXPECT_TRUE(computer.playerInfo->isFirstAttackTeam);
    EXPECT_EQ(Count(computer, CardZoneType::Hand), 3);  // the first mover's starting hand
    EXPECT_EQ(Count(Local(), CardZoneType::Hand), 5);
    EXPECT_FALSE(driver->GetAttackTeamFlag());
}

TEST_F(StageSetUpTest, TutorialUsesTheStageHitPointsAndNeverShields) {
    Enter(kSampleTutorialStage, StageModeType::Tutorial);
    EXPECT_EQ(driver->GetFirstAttackPlayerUserKey(), kUserKey);
    StepSeconds(2.5);
    ASSERT_EQ(driver->GetPlayers().size(), 2u);
    // The sides differ by 10 hit points, a gap that ShieldTest shows being filled in a PVE battle,
    // so the shield of 0 below is particular to the tutorial.
    EXPECT_EQ(Local().statManager->GetHp(), 15);
    EXPECT_EQ(Computer().statManager->GetHp(), 5);
    EXPECT_EQ(Computer().statManager->GetStatValue(StatType::Player_ShieldHP), 0);
    EXPECT_EQ(Count(Local(), CardZoneType::Hand), 3);
    EXPECT_EQ(Count(Computer(), CardZoneType::Hand), 4);
    EXPECT_EQ(userState->mBattleMyUserCardData->cardlist.size(), 30u);
}

// Both ways round on the stage whose row fixes the computer first, and on the one that draws the mover.
TEST_F(StageSetUpTest, AStageBattleStartsAtTheSeedIndexAndWithTheFirstMoverItWasSetTo) {
    for (const std::int32_t stage : {kComputerFirstStage, kSamplePveStage}) {
        for (const bool localFirst : {true, false}) {
            SCOPED_TRACE("stage " + std::to_string(stage) +
                         (localFirst ? ", local first" : ", computer first"));
            // Has to come before Enter, which fixes the seed index and the first mover. The
            // setting overrides a mover fixed by the stage row as well as a drawn one.
            driver->SetStageBattleStart({.randomSeedIndex = 42, .localMovesFirst = localFirst});
            Enter(stage);
            EXPECT_EQ(driver->GetUnitBaseManager()->GetCurrentRandomSeedIndex(), 42);
            EXPECT_EQ(driver->GetFirstAttackPlayerUserKey(), localFirst ? kUserKey : 0);
        }
    }
    // Unset, the stage row decides again.
    driver->SetStageBattleStart({});
    // The last pass had set the computer to move first, so this stage alone could not reveal a
    // leftover setting; the local-first stage after it does.
    Enter(kComputerFirstStage);
    EXPECT_EQ(driver->GetFirstAttackPlayerUserKey(), 0);
    Enter(kLocalFirstStage);
    EXPECT_EQ(driver->GetFirstAttackPlayerUserKey(), kUserKey);
}

TEST_F(StageSetUpTest, MissingStageLogsAndSetsNothingUp) {
    Enter(12345);
    // Longer than the second after which players would be made, so their absence is not a matter
    // of waiting.
    StepSeconds(3);
    EXPECT_TRUE(Log().Contains("OnEnterScene NotFound StageIndex :12345"));
    EXPECT_TRUE(driver->GetPlayers().empty());
    EXPECT_FALSE(userState->mBattleMyUserCardData);
}

TEST_F(StageSetUpTest, LeavingTheSceneTearsTheBattleDownAndTheNextOneSetsUpAgain) {
    Enter(kLocalFirstStage);
    StepSeconds(6);
    ASSERT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
    driver->OnExitScene();
    // Frames must pass so that objects destroyed on leaving are gone before Find looks for them.
    StepFrames(2);
    EXPECT_TRUE(driver->GetPlayers().empty());
    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::NoTouch);
    EXPECT_EQ(driver->GetUnitBaseManager(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Player"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("OtherPlayer"), nullptr);

    Enter(kComputerFirstStage);
    StepSeconds(1.1);
    ASSERT_EQ(driver->GetPlayers().size(), 2u);
    EXPECT_FALSE(driver->GetGameOver());
    EXPECT_TRUE(Computer().playerInfo->isFirstAttackTeam);
}

TEST_F(StageSetUpTest, LoadingWindowStaysForTheMinimumLoadingTime) {
    const auto minTime = static_cast<float>(GameTableManager::Instance().ContentsConf()->gameLoadingMinTime);
    // The wait below is this time less 0.6 seconds, so it must be large enough to keep that
    // positive.
    ASSERT_GT(minTime, 1);
    Enter(kLocalFirstStage);
    driver->StartCoroutine(driver->DelayCloseGamesceneLoading(minTime + 1));
    EXPECT_EQ(viewLog->loadingEnds, 1);  // loaded slowly enough: at once

    driver->StartCoroutine(driver->DelayCloseGamesceneLoading(0.5f));
    // Half a second counts as already spent. With a minimum of 2 seconds the window has 1.5 left:
    // still open after 1.4, closed after 1.6.
    StepSeconds(minTime - 0.5 - 0.1);
    EXPECT_EQ(viewLog->loadingEnds, 1);
    StepSeconds(0.2);
    EXPECT_EQ(viewLog->loadingEnds, 2);
}

// The computer's tier shows a weaker avatar than the local player's.
class ShieldTest : public DriverTestFixture {
protected:
    std::string EditTable(std::string_view path, std::string text) override {
        text = DriverTestFixture::EditTable(path, std::move(text));
        if (path == "tables/tier.csv") {
            // Has to match the start of the sample row exactly: if it is not found, replace throws
            // std::out_of_range and the set-up fails.
            const std::string bronze = "1,2,3400201,tier_bronze,2,";
            text.replace(text.find(bronze), bronze.size(), "1,2,3400201,tier_bronze,2005,");
        }
        return text;
    }
};

TEST_F(ShieldTest, WeakerSideGetsTheDifferenceAsShield) {
    userState->arenaPoint = 150;  // silver: the avatar of 30 hit points
    userState->seasonPlayCount = 5;
    Enter(kLocalFirstStage);
    StepSeconds(1.1);
    ASSERT_EQ(driver->GetPlayers().size(), 2u);
    EXPECT_EQ(Local().statManager->GetStatValue(StatType::Player_ShieldHP), 0);
    // The computer's avatar has 6 hit points against 30, so its shield is 30 - 6 = 24. The HP stat
    // leaves the shield out, while GetHp adds it and gives 30.
    EXPECT_EQ(Computer().statManager->GetStatValue(StatType::HP), 6);
    EXPECT_EQ(Computer().statManager->GetStatValue(StatType::Player_ShieldHP), 24);
    EXPECT_EQ(Computer().statManager->GetHp(), 30);
}

}  // namespace
