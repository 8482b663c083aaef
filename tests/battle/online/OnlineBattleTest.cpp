/*
 * Plays each battle three times and requires the same ending each time. The first run lets the
 * computer play both sides online and keeps the notices the client took. The second feeds the
 * moves in those notices back as scripts through the same online path, and the third replays the
 * whole list in replay mode. Results and state hashes must agree across all three, and the sync
 * values link the runs action by action. The fixture's driver and game server serve the runs in
 * turn, so each battle is left before the next is entered.
 */
#include <gtest/gtest.h>

#include <deque>
#include <ostream>

#include "battle/BattleStateHash.h"
#include "battle/Player.h"
#include "tests/battle/online/OnlineTestFixture.h"

using namespace online_test;

namespace {

// Bounds the stepping, so a battle that stalls fails its test instead of running on.
constexpr double kMaxBattleSeconds = 3000;

// How a battle ended, and what the game server saw of it.
struct BattleOutcome {
    // A draw also stands for a missing or repeated result, which is why the test insists on a win
    // or a loss before it compares anything.
    GameResultType result = GameResultType::DRAW;
    std::uint64_t stateHash = 0;
    std::vector<GamePlayActionData> notices;
    std::vector<CompletionReport> completions;
};

struct BattleCase {
    std::int64_t randomIndex;
    bool localFirst;
};

void PrintTo(const BattleCase& c, std::ostream* os) {
    *os << "random index " << c.randomIndex << (c.localFirst ? ", local side first" : ", opponent first");
}

class OnlineBattleTest : public OnlineFixture, public ::testing::WithParamInterface<BattleCase> {
protected:
    // Set before the battle is entered. The replay record later takes its index from the same
    // field, so both start from the same random sequence.
    OnlineBattleTest() { randomIndex = GetParam().randomIndex; }

    // Runs the entered battle to its end and takes its outcome at the moment it ends.
    BattleOutcome RunToTheEnd(const std::function<std::optional<GameResultType>()>& result) {
        EXPECT_TRUE(StepFramesUntil([this] { return driver->GetGameOver(); }, kMaxBattleSeconds));
        BattleOutcome outcome;
        // The hash is taken before any further frame runs, since the extra second below could
        // still alter the state. That second lets the result arrive where the callback looks for
        // it.
        outcome.stateHash = BattleStateHash::Compute(*driver);
        StepSeconds(1);
        outcome.result = result().value_or(GameResultType::DRAW);
        outcome.notices = gameServer->takenNotices;
        outcome.completions = gameServer->completions;
        return outcome;
    }

    BattleOutcome PlayOnline(OnlineSideFactory::HooksMaker hooks) {
        EnterOnline(std::move(hooks), GetParam().localFirst);
        return RunToTheEnd([this]() -> std::optional<GameResultType> {
            // Two results are as wrong as none, so both give no value here.
            if (gameServer->results.size() != 1) {
                return std::nullopt;
            }
            return gameServer->results[0];
        });
    }

    // Each side's own moves of a battle, in order, as a script: its card plays and its passes.
    OnlineSideFactory::HooksMaker ScriptOf(const std::vector<GamePlayActionData>& notices) {
        std::deque<GamePlayActionData> local;
        std::deque<GamePlayActionData> peer;
        // The passes that end a unit phase are left out, because no side decides them. The
        // scripted battle has to produce them again by itself, or its count of notices would fall
        // short of the first run's.
        for (const GamePlayActionData& notice : notices) {
            if (notice.mActionType == GamePlayActionType::PassTurn && !notice.misPlayerPassTurn) {
                continue;
            }
            (notice.mPlayerUserKey == driver_test::kUserKey ? local : peer).push_back(notice);
        }
        // The scripts are captured by value: the maker outlives this function, and each hooks
        // object starts from its own full copy. The local side acts through the player, the other
        // through the game server, as the peer's client would.
        return [this, local, peer](bool bIsMyteam) -> std::unique_ptr<ISideTurnHooks> {
            if (bIsMyteam) {
                return std::make_unique<ScriptedTurnHooks>(local, LocalPlayerSink());
            }
            return std::make_unique<ScriptedTurnHooks>(peer, PeerSink(gameServer));
        };
    }

    // A pass without the player flag ends a unit phase; with the flag it is the side's own pass.
    static bool IsUnitPass(const GamePlayActionData& action, std::int64_t userKey) {
        return action.mActionType == GamePlayActionType::PassTurn && !action.misPlayerPassTurn &&
               action.mPlayerUserKey == userKey;
    }
};

TEST_P(OnlineBattleTest, ABattleOfNoticesEndsAsItsActionsPlayedAgainAndReplayed) {
    // Switched on before the battle is entered, so that the record starts with the first action.
    driver->SetBattleRecording(true);
    const BattleOutcome online = PlayOnline(ComputerOnBothSides());
    ASSERT_TRUE(online.result == GameResultType::WIN || online.result == GameResultType::LOSE);
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0);
    EXPECT_FALSE(Log().Contains("[PlayCardAction]"));
    // Every action was taken once, in number order, and reported complete.
    ASSERT_GT(online.notices.size(), 10u);
    // The notice at index 0 carries number 1, so a lost, repeated or swapped notice shows up as a
    // shifted number.
    for (std::size_t i = 0; i < online.notices.size(); ++i) {
        EXPECT_EQ(online.notices[i].mActionNum, static_cast<std::int32_t>(i) + 1);
    }
    // Only an action still running when the battle ended may go unreported.
    EXPECT_GE(online.completions.size() + 1, online.notices.size());
    const auto count = [&online](auto predicate) {
        return std::count_if(online.notices.begin(), online.notices.end(), predicate);
    };
    EXPECT_GT(count([](const GamePlayActionData& a) { return a.mActionType == GamePlayActionType::UseCard; }),
              0);
    EXPECT_GT(count([](const GamePlayActionData& a) { return IsUnitPass(a, driver_test::kUserKey); }), 0);
    EXPECT_GT(count([](const GamePlayActionData& a) { return IsUnitPass(a, kPeerKey); }), 0);
    // Only the last unit turn of a team's round travels: at most one per round, of which each side passes
    // one.
    for (const std::int64_t key : {driver_test::kUserKey, kPeerKey}) {
        const auto unitPasses = count([key](const GamePlayActionData& a) { return IsUnitPass(a, key); });
        const auto sidePasses = count([key](const GamePlayActionData& a) {
            return a.mActionType == GamePlayActionType::PassTurn && a.misPlayerPassTurn &&
                   a.mPlayerUserKey == key;
        });
        // The extra one allows for a last round that the battle's end cuts off after the unit pass
        // and before the side's own pass: with 7 side passes, 8 unit passes are still right.
        EXPECT_LE(unitPasses, sidePasses + 1) << "user " << key;
    }

    // The driver's own record holds every action but the ends of unit phases, with the same sync values.
    const Duelframe::ReplayGameData* own = driver->GetBattleRecord();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->mResultType, online.result);
    std::vector<GamePlayActionData> played;
    std::copy_if(online.notices.begin(), online.notices.end(), std::back_inserter(played),
                 [](const GamePlayActionData& a) {
                     return a.mActionType == GamePlayActionType::UseCard || a.misPlayerPassTurn;
                 });
    // The loop indexes both lists by position, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(own->actionData.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(own->actionData[i].mActionType, played[i].mActionType) << "action " << i;
        EXPECT_EQ(own->actionData[i].mPlayerUserKey, played[i].mPlayerUserKey) << "action " << i;
        EXPECT_EQ(own->actionData[i].mCardInstantID, played[i].mCardInstantID) << "action " << i;
        EXPECT_EQ(own->actionData[i].syncDataValue, played[i].syncDataValue) << "action " << i;
    }
    // The record belongs to the driver, so it is compared in full before recording stops and the
    // battle is left.
    driver->SetBattleRecording(false);

    // The same moves, scripted, through the same online paths.
    LeaveForNextBattle();
    // Equal sync values at each action show that the runs agreed all the way, where the hash
    // compares just the end.
    const BattleOutcome again = PlayOnline(ScriptOf(online.notices));
    EXPECT_EQ(again.result, online.result);
    EXPECT_EQ(again.stateHash, online.stateHash);
    ASSERT_EQ(again.notices.size(), online.notices.size());
    for (std::size_t i = 0; i < online.notices.size(); ++i) {
        EXPECT_EQ(again.notices[i].syncDataValue, online.notices[i].syncDataValue) << "action " << i + 1;
    }
    ASSERT_EQ(again.completions.size(), online.completions.size());
    for (std::size_t i = 0; i < online.completions.size(); ++i) {
        EXPECT_EQ(again.completions[i].syncDataValue, online.completions[i].syncDataValue) << "report " << i;
    }

    // The game server's record of the match, replayed: every action's sync value checks out.
    LeaveForNextBattle();
    Duelframe::ReplayGameData record;
    record.usn = driver_test::kUserKey;
    record.mResultType = online.result;
    record.randomIndex = static_cast<std::int32_t>(randomIndex);
    record.firstAttackUserKey = GetParam().localFirst ? driver_test::kUserKey : kPeerKey;
    record.userlist = Players();
    // The replay takes the full list, unit passes included, unlike the scripts above.
    record.actionData = online.notices;
    // The replay stage finds its battle in the user state, so the record has to be there before
    // the stage is entered.
    userState->mReplayGameData = record;
    Enter(kPvpStage, StageModeType::REPLAY);
    // A replay has no game server to report to, so the result is read from the one window it
    // opens.
    const BattleOutcome replayed = RunToTheEnd([this]() -> std::optional<GameResultType> {
        if (onlineView->resultWindows.size() != 1) {
            return std::nullopt;
        }
        return onlineView->resultWindows[0].result;
    });
    EXPECT_EQ(onlineView->replayDataErrors, 0);
    EXPECT_EQ(replayed.result, online.result);
    EXPECT_EQ(replayed.stateHash, online.stateHash);
}

// Each side opens two of the four battles, so both values of the first attacker also pass through
// the replay record.
INSTANTIATE_TEST_SUITE_P(Seeds, OnlineBattleTest,
                         ::testing::Values(BattleCase{17, true}, BattleCase{90, false}, BattleCase{199, true},
                                           BattleCase{3, false}));

}  // namespace
