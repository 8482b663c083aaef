/*
 * Fights one corpus battle live with the movers the case names, then replays the record of that
 * fight and compares the two runs. The side factory gives each side its move logic for the live
 * run. The driver must have the factory and the start settings before recording begins, and the
 * record goes into the shared user state before the replay runs.
 */
#include "tests/battle/corpus/StageCorpusFixture.h"

#include "battle/AIPlayer.h"
#include "tests/battle/corpus/RandomPlayer.h"

namespace corpus_test {

namespace {

// Each side moved as the battle says.
class CorpusSideFactory final : public BattleSideFactory {
public:
    CorpusSideFactory(BattleStageManager& driver, const CorpusCase& battle)
        : mDriver(driver), mBattle(battle) {}
    Side CreateSide(bool bIsMyteam, bool bComputer) override {
        Side side = BattleSideFactory::CreateSide(bIsMyteam, bComputer);
        if ((bIsMyteam ? mBattle.local : mBattle.other) == Mover::Computer) {
            side.hooks = std::make_unique<AIPlayer>(mDriver);
        } else {
            // The offsets give the sides different seeds: with a moveSeed of 7 the local side gets
            // 8 and the other side 9.
            side.hooks = std::make_unique<RandomPlayer>(mDriver, mBattle.moveSeed + (bIsMyteam ? 1 : 2),
                                                        SideMoves::Offline(mDriver, bIsMyteam));
        }
        return side;
    }

private:
    BattleStageManager& mDriver;
    CorpusCase mBattle;
};

}  // namespace

CorpusOutcome StageCorpusFixture::FightAndReplay(const CorpusCase& battle) {
    driver->SetSideFactory(std::make_unique<CorpusSideFactory>(*driver, battle));
    driver->SetStageBattleStart(
        {.randomSeedIndex = battle.randomSeedIndex, .localMovesFirst = battle.localMovesFirst});
    if (!battle.deck.empty()) {
        userState->lastSelectDeck = driver_test::OwnedDeck(battle.deck);
    }
    // Emptied so that the single result expected below is this battle's own.
    server->results.clear();
    const Duelframe::ReplayGameData record =
        RecordBattle(battle.moveSeed, battle.stage, battle.mode, battle.liveTimeScale);
    CorpusOutcome live{record.mResultType, record.actionData.size(), liveOutcome.stateHash};
    EXPECT_TRUE(liveOutcome.over);
    EXPECT_EQ(server->results.size(), 1u);
    EXPECT_EQ(liveOutcome.fallen, record.mResultType);
    // HasFailure also counts failures from earlier in the same test; after any of them the live
    // outcome is returned and no replay runs.
    if (::testing::Test::HasFailure()) {
        return live;
    }

    userState->mReplayGameData = record;
    const replay_test::Outcome replayed = RunReplay(battle.stage, battle.replayTimeScale);
    EXPECT_TRUE(replayLog->dataErrors.empty())
        << "stopped at action " << ReplayPosition() << " of " << record.actionData.size();
    EXPECT_EQ(ReplayPosition(), static_cast<std::int32_t>(record.actionData.size()));
    EXPECT_EQ(replayLog->shownResult, record.mResultType);
    EXPECT_EQ(replayed.fallen, liveOutcome.fallen);
    EXPECT_EQ(replayed.stateHash, liveOutcome.stateHash);
    return live;
}

}  // namespace corpus_test
