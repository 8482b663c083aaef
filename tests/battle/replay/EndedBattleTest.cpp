#include <gtest/gtest.h>

#include "tests/battle/play/PlayTestFixture.h"

using namespace play_test;

namespace {

class EndedBattleTest : public PlayFixture {};

// A card still resolving when the battle ends hands input back at the end of its effects.
TEST_F(EndedBattleTest, TakesNoMoreMovesWhenAPlayReturnsInputAfterTheEnd) {
    EnterLocalTurn();
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);
    driver->EndGame(GameResultType::WIN);

    driver->SetGamePlayStatus(GamePlayStutas::Play, 0, true);

    EXPECT_EQ(driver->GetGamePlayStatus(), GamePlayStutas::NoTouch);
    EXPECT_FALSE(driver->UseMagicCard(Local(), bolt, nullptr));
    EXPECT_TRUE(Local().FindHandCardByInstanceId(bolt->instanceId));
}

}  // namespace
