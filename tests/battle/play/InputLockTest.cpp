#include <gtest/gtest.h>

#include "battle/BattleTables.h"
#include "battle/LegalPlays.h"
#include "battle/Player.h"
#include "engine/core/Time.h"
#include "tests/battle/play/PlayTestFixture.h"

using namespace play_test;

namespace {

constexpr std::int64_t kRecall = 3005;  // a unit back to its owner's hand, then a hand card to the deck
constexpr double kFrame = 1.0 / 60.0;

class InputLockTest : public PlayFixture {};

// The card's last move lands well after its chain's own wait; input must wait for it, then the usual delay.
TEST_F(InputLockTest, InputReturnsOnlyAfterTheLastDeferredStepOfTheCard) {
    EnterLocalTurn();
    Duelframe::Player& local = Local();
    PlaceUnit(Computer(), kShieldBearer, 2);
    AddToHand(local, kScout);
    const RuntimeCardPtr recall = AddToHand(local, kRecall);
    local.ManaStat->SetBaseValue(5);

    auto zones = [this] {
        return std::vector<std::int32_t>{
            Count(Local(), CardZoneType::Hand), Count(Local(), CardZoneType::Deck),
            Count(Computer(), CardZoneType::Hand), Count(Computer(), CardZoneType::Deck)};
    };
    const double playedAt = engine::Time::GameTime();
    Play(local, recall, Slot(InGameTouchPointAreaType::Unit_Slot, false, 2));
    std::vector<std::int32_t> last = zones();
    double lastMove = playedAt;
    while (driver->GetGamePlayStatus() != GamePlayStutas::Play && engine::Time::GameTime() < playedAt + 10) {
        EXPECT_TRUE(LegalPlays(*driver).Of(local).empty());
        StepFrames(1);
        if (zones() != last) {
            last = zones();
            lastMove = engine::Time::GameTime();
        }
    }

    ASSERT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::Play);
    // The deck move comes a second after the card leaves the hand, past the chain's own wait.
    EXPECT_GT(lastMove - playedAt, 1.0);
    EXPECT_NEAR(engine::Time::GameTime() - lastMove, BattleTables::GetSystemConf().userCardDelay,
                1.5 * kFrame);
    EXPECT_EQ(driver->GetLastCompleteActionNumber(), 1);
    EXPECT_FALSE(LegalPlays(*driver).Of(local).empty());
    // Nothing of the card was still to come.
    StepSeconds(3);
    EXPECT_EQ(zones(), last);
}

}  // namespace
