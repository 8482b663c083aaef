/*
 * Checks that passing over idle frames changes nothing a battle shows, by fighting the same battle
 * twice, once stepped frame by frame and once skipping. Timed wrappers around the computer player
 * and the feedback write turns and floating texts into one shared timeline, stamped with frame and
 * game time. Fight gathers that timeline, the recorded actions, the log, the final state and the
 * clocks into a trace. The engine must be set up anew between two fights, because the clocks are
 * compared as absolute values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/AIPlayer.h"
#include "engine/core/Time.h"
#include "tests/battle/RecordingFeedback.h"
#include "tests/battle/corpus/CorpusCase.h"
#include "tests/battle/replay/ReplayTestFixture.h"

namespace corpus_test {
namespace {

constexpr int kSeeds = 200;

// Seventeen significant digits tell any two different doubles apart, so even the smallest drift in
// game time shows up as a different timeline string.
std::string Clock() {
    std::ostringstream text;
    text.precision(17);
    text << "frame " << engine::Time::FrameCount() << " at " << engine::Time::GameTime();
    return text.str();
}

// The computer's turns, each written down with the frame and game time it began and ended at.
class TimedComputer final : public ISideTurnHooks {
public:
    TimedComputer(BattleStageManager& driver, std::vector<std::string>& timeline)
        : mComputer(driver), mTimeline(timeline) {}
    void OnStartTurn(BattleStageManager& driver, Duelframe::Player& side) override {
        // Written before the computer is called, so the turn's entry stands ahead of whatever its
        // start sets off at once.
        mTimeline.push_back("turn " + std::to_string(side.playerInfo->userKey) + " starts, " + Clock());
        mComputer.OnStartTurn(driver, side);
    }
    void OnEndTurn(Duelframe::Player& side) override {
        mTimeline.push_back("turn " + std::to_string(side.playerInfo->userKey) + " ends, " + Clock());
        mComputer.OnEndTurn(side);
    }

private:
    AIPlayer mComputer;
    std::vector<std::string>& mTimeline;
};

class TimedSideFactory final : public BattleSideFactory {
public:
    TimedSideFactory(BattleStageManager& driver, std::vector<std::string>& timeline)
        : mDriver(driver), mTimeline(timeline) {}
    // The hooks are replaced whatever bComputer says, so both sides are moved by a timed computer
    // and the battle needs no input.
    Side CreateSide(bool bIsMyteam, bool bComputer) override {
        Side side = BattleSideFactory::CreateSide(bIsMyteam, bComputer);
        side.hooks = std::make_unique<TimedComputer>(mDriver, mTimeline);
        return side;
    }

private:
    BattleStageManager& mDriver;
    std::vector<std::string>& mTimeline;
};

// Floating texts stand for the effects' moments: each is written down with its frame and game time.
class TimedFeedback final : public IBattleFeedback {
public:
    // Installs itself and keeps what was installed before, which the destructor puts back. Copying
    // is deleted because a second copy would put it back twice.
    explicit TimedFeedback(std::vector<std::string>& timeline)
        : mTimeline(timeline), mPrevious(Install(this)) {}
    ~TimedFeedback() override { Install(mPrevious); }
    TimedFeedback(const TimedFeedback&) = delete;
    TimedFeedback& operator=(const TimedFeedback&) = delete;
    void ShowStageTextEffect(UIFXAnimationType type, const std::string& text, const RuntimeCard&) override {
        mTimeline.push_back("text " + std::to_string(static_cast<int>(type)) + " " + text + ", " + Clock());
    }

private:
    std::vector<std::string>& mTimeline;
    IBattleFeedback* mPrevious;
};

// Puts the fields that identify a move into one string, so that a mismatch between two runs is
// readable in the test output.
std::string Describe(const GamePlayActionData& action) {
    std::ostringstream text;
    text << action.mActionNum << " type " << static_cast<int>(action.mActionType) << " by "
         << action.mPlayerUserKey << " card " << action.mCardInstantID << "/" << action.mCardIndex << " on "
         << static_cast<int>(action.mTouchPointAreaType) << ":" << action.mTouchPointUnitSlot << ":"
         << action.mTouchPointUserKey;
    return text.str();
}

// Everything a battle showed of itself.
struct BattleTrace {
    std::vector<std::string> timeline;
    std::vector<std::string> actions;
    std::vector<std::string> logLines;
    std::uint64_t stateHash = 0;
    GameResultType result = GameResultType::DRAW;
    bool over = false;
    std::int64_t endFrame = 0;
    // The clock's sums, compared bit for bit: skipped frames must add their steps as stepped ones do.
    double endGameTime = 0;
    double endRealTime = 0;
};

// Adds to the replay fixture a fight that returns its whole trace, and a restart within one test
// body.
class IdleFrameSkippingBattleTest : public replay_test::ReplayFixture {
protected:
    // One computer battle from a fresh engine, every frame stepped or idle ones passed over.
    BattleTrace Fight(const CorpusStage& stage, std::optional<bool> localMovesFirst, std::uint64_t seed,
                      bool skipping) {
        BattleTrace trace;
        TimedFeedback feedback(trace.timeline);
        // The skipping mode is the only thing that differs between the two fights of a pair; the
        // rest follows from the stage, the first mover and the seed.
        SetSkippingIdleFrames(skipping);
        driver->SetSideFactory(std::make_unique<TimedSideFactory>(*driver, trace.timeline));
        // Seed 13, for example, gives random seed index 5 and, being odd, the fast-forward speed.
        driver->SetStageBattleStart(
            {.randomSeedIndex = static_cast<std::int32_t>(seed % 8), .localMovesFirst = localMovesFirst});
        // At the normal speed as well as fast: a faster clock can hide a window between two waits.
        const float timeScale = seed % 2 == 0 ? 1.0f : kFastForward;
        const Duelframe::ReplayGameData record = RecordBattle(seed, stage.index, stage.mode, timeScale);
        for (const GamePlayActionData& action : record.actionData) {
            trace.actions.push_back(Describe(action));
        }
        for (const engine::LogEntry& entry : Log().Entries()) {
            trace.logLines.push_back(entry.message);
        }
        trace.stateHash = liveOutcome.stateHash;
        trace.result = record.mResultType;
        trace.over = liveOutcome.over;
        // The clocks are read once the battle has been recorded, at the same point in both runs.
        trace.endFrame = engine::Time::FrameCount();
        trace.endGameTime = engine::Time::GameTime();
        trace.endRealTime = engine::Time::RealtimeSinceStartup();
        return trace;
    }
    // A fresh engine and battle set-up, so that both runs start on the same clock.
    void Restart() {
        // GoogleTest calls these two only once around a test, so a further battle in the same test
        // has to call them by hand. Afterwards the driver is a new one, and settings made on the
        // old one must be made again, as Fight does.
        TearDown();
        SetUp();
    }
};

TEST_F(IdleFrameSkippingBattleTest, BattlesPassingOverIdleFramesMatchThoseSteppedFrameByFrame) {
    // Only the stage list is used and no battle is drawn, so the drawer's seed of 1 has no effect
    // here.
    const std::vector<CorpusStage> stages = CorpusCaseDrawer::FromTables(1, false).GetStages();
    ASSERT_FALSE(stages.empty());
    int firstMoverDraws = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // The remainder walks through the stages and the quotient below flips the first mover
        // after each full pass. With 5 stages, seed 7 takes stage entry 2, and 7 / 5 = 1 is odd,
        // so the other side starts.
        const CorpusStage& stage = stages[static_cast<std::size_t>(seed) % stages.size()];
        std::optional<bool> localMovesFirst;
        if (stage.drawsFirstMover) {
            localMovesFirst = (seed / static_cast<int>(stages.size())) % 2 == 0;
            ++firstMoverDraws;
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + ", stage " + std::to_string(stage.index));
        // GoogleTest has already set up the engine for the first seed.
        if (seed > 1) {
            Restart();
        }
        const BattleTrace stepped = Fight(stage, localMovesFirst, static_cast<std::uint64_t>(seed), false);
        Restart();
        const BattleTrace skipping = Fight(stage, localMovesFirst, static_cast<std::uint64_t>(seed), true);
        // Two battles that never finished or never saw a move could match without proving
        // anything, so the stepped one must be over and hold actions.
        ASSERT_TRUE(stepped.over);
        ASSERT_FALSE(stepped.actions.empty());
        EXPECT_EQ(skipping.actions, stepped.actions);
        EXPECT_EQ(skipping.timeline, stepped.timeline);
        EXPECT_EQ(skipping.logLines, stepped.logLines);
        EXPECT_EQ(skipping.stateHash, stepped.stateHash);
        EXPECT_EQ(skipping.result, stepped.result);
        EXPECT_EQ(skipping.over, stepped.over);
        EXPECT_EQ(skipping.endFrame, stepped.endFrame);
        // Exact equality is meant here, not a tolerance: the skipped steps must add up to the very
        // same double.
        EXPECT_EQ(skipping.endGameTime, stepped.endGameTime);
        EXPECT_EQ(skipping.endRealTime, stepped.endRealTime);
        // Stops at the first seed that differs, so its output isn't buried under later ones.
        if (HasFailure()) {
            return;
        }
    }
    // Fails when no stage left its first mover open, as the choice of starting side would then
    // have gone untested.
    EXPECT_GT(firstMoverDraws, 0);
}

}  // namespace
}  // namespace corpus_test
