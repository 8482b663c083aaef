/*
 * Fights one drawn battle online, then plays the local client's record back and compares the two.
 * SidesOf gives each side a computer or a random player whose moves leave through the local or the
 * peer's path. After the live battle has ended and settled, the record is copied, the battle is
 * left and the copy is handed to the user state for the replay. Result, action count, fallen side
 * and state hash must then agree.
 */
#include "tests/battle/corpus/OnlineCorpusFixture.h"

#include <memory>

#include "battle/Player.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/battle/corpus/RandomPlayer.h"

namespace corpus_test {

namespace {

constexpr double kMaxBattleSeconds = 3000;
constexpr float kSettleTimeScale = 8.0f;
constexpr double kSettleSeconds = 10.0;

Duelframe::GameUserInfo Participant(std::int64_t userKey, const std::vector<std::int64_t>& deck) {
    Duelframe::GameUserInfo user;
    user.usn = userKey;
    user.cardlist = driver_test::OwnedDeck(deck);
    return user;
}

// An online side's moves: the local side's touches go out through the driver's request path, the peer's
// straight to the game server; either moves again once its last move is completed on every peer.
SideMoves OnlineMoves(BattleStageManager& driver, bool bIsMyteam, online_test::ActionSink sink) {
    // The three functions below share one gate, so a play or a pass made through one of them is
    // seen by canMove. Shared ownership keeps it alive for as long as any of them exists.
    auto gate = std::make_shared<online_test::NextMoveGate>();
    SideMoves moves;
    moves.canMove = [&driver, gate] { return gate->IsOpen(driver); };
    moves.play = [&driver, gate, sink, bIsMyteam](Duelframe::Player& side, const RuntimeCardPtr& card,
                                                  BoardSlot& point) {
        gate->Moved(driver);
        if (bIsMyteam) {
            side.SelectCard(card);
            driver.onClickTouchPoint(point, point.currentOnUnitBaseObject.Get());
        } else {
            sink(driver, side, driver.MakePlayCardAction(side, *card, point));
        }
    };
    moves.pass = [&driver, gate, sink](Duelframe::Player& side) {
        gate->Moved(driver);
        sink(driver, side, online_test::MakePassAction(side));
    };
    return moves;
}

}  // namespace

online_test::OnlineSideFactory::HooksMaker OnlineCorpusFixture::SidesOf(const CorpusCase& battle) {
    // The case is captured by value, so the maker doesn't depend on the caller's copy; the fixture
    // itself must still exist when the maker is called.
    return [this, battle](bool bIsMyteam) -> std::unique_ptr<ISideTurnHooks> {
        online_test::ActionSink sink =
            bIsMyteam ? online_test::LocalPlayerSink() : online_test::PeerSink(gameServer);
        if ((bIsMyteam ? battle.local : battle.other) == Mover::Computer) {
            return online_test::MakeNetworkedComputer(*driver, std::move(sink));
        }
        // Separate seeds keep the two random players from drawing the same sequence: move seed 100
        // gives 101 to the local side and 102 to the peer.
        return std::make_unique<RandomPlayer>(*driver, battle.moveSeed + (bIsMyteam ? 1 : 2),
                                              OnlineMoves(*driver, bIsMyteam, std::move(sink)));
    };
}

bool OnlineCorpusFixture::RunUntil(const std::function<bool()>& done, float timeScale) {
    engine::Time::SetTimeScale(timeScale);
    // The limit is in battle time, so a faster clock gets fewer seconds: at x8 it is 3000 / 8 =
    // 375.
    return StepFramesUntil(done, kMaxBattleSeconds / timeScale);
}

// Lets 10 battle seconds pass before the state is read, which at x8 means stepping 1.25 seconds.
// The live battle and the replay settle alike, so their hashes are taken under the same
// conditions.
replay_test::Outcome OnlineCorpusFixture::Settle() {
    engine::Time::SetTimeScale(kSettleTimeScale);
    StepSeconds(kSettleSeconds / kSettleTimeScale);
    return replay_test::OutcomeOf(*driver);
}

CorpusOutcome OnlineCorpusFixture::FightAndReplay(const CorpusCase& battle) {
    // The engine random is seeded before the battle is entered, so that the battle's draws follow
    // from the case.
    engine::Random::InitState(battle.moveSeed);
    randomIndex = battle.randomSeedIndex;
    loginPlayers = {Participant(online_test::kPeerKey, battle.otherDeck),
                    Participant(driver_test::kUserKey, battle.deck)};
    driver->SetBattleRecording(true);
    EnterOnline(SidesOf(battle), battle.localMovesFirst.value_or(true), battle.mode);
    EXPECT_TRUE(RunUntil([this] { return driver->GetGameOver(); }, battle.liveTimeScale));
    const replay_test::Outcome live = Settle();
    const Duelframe::ReplayGameData* recorded = driver->GetBattleRecord();
    EXPECT_NE(recorded, nullptr);
    EXPECT_EQ(gameServer->results.size(), 1u);
    // Without a usable record there is nothing to replay. The default outcome means nothing here;
    // the failure already noted makes the caller stop.
    if (!recorded || ::testing::Test::HasFailure()) {
        return {};
    }
    // A copy, because the pointer leads to the driver's record and that battle is left before the
    // replay begins.
    const Duelframe::ReplayGameData record = *recorded;
    EXPECT_EQ(record.mResultType, gameServer->results.front());
    EXPECT_EQ(live.fallen, record.mResultType);
    const CorpusOutcome outcome{record.mResultType, record.actionData.size(), live.stateHash};

    driver->SetBattleRecording(false);
    LeaveForNextBattle();
    userState->mReplayGameData = record;
    Enter(battle.stage, StageModeType::REPLAY);
    // The return value isn't needed: if time runs out, no result window is open and the checks
    // below fail.
    RunUntil([this] { return !onlineView->resultWindows.empty() || onlineView->replayDataErrors > 0; },
             battle.replayTimeScale);
    const replay_test::Outcome replayed = Settle();
    const std::int32_t position = userState->mReplayGameData->nPlayActionNum;
    EXPECT_EQ(onlineView->replayDataErrors, 0)
        << "stopped at action " << position << " of " << record.actionData.size();
    // The replay must have gone through the whole record; a matching result alone could hide
    // actions left unplayed.
    EXPECT_EQ(position, static_cast<std::int32_t>(record.actionData.size()));
    EXPECT_EQ(onlineView->resultWindows.size(), 1u);
    if (!onlineView->resultWindows.empty()) {
        EXPECT_EQ(onlineView->resultWindows.back().result, record.mResultType);
    }
    EXPECT_EQ(replayed.fallen, live.fallen);
    EXPECT_EQ(replayed.stateHash, live.stateHash);
    LeaveForNextBattle();
    return outcome;
}

}  // namespace corpus_test
