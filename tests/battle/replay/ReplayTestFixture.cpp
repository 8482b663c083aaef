/*
 * Supplies the two halves of the replay tests: recording a seeded battle and playing a record
 * back. Both enter a stage, run until an end condition holds and then settle for the same span of
 * game time, which makes their outcomes comparable. The replay log carries the end condition of a
 * replay, and the driver's game over flag that of a live battle.
 */
#include "tests/battle/replay/ReplayTestFixture.h"

#include "battle/BattleStateHash.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace replay_test {

void ReplayFixture::SetUp() {
    PlayFixture::SetUp();
    driver->SetStageView(std::make_unique<ReplayStageView>(replayLog));
    driver->SetSideFactory(std::make_unique<ComputerSidesFactory>(*driver));
    userState->lastSelectDeck = driver_test::OwnedDeck(
        {2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004, 2001, 2002, 2003, 2004, 2005, 3001, 3002, 3004});
}

void ReplayFixture::RunUntil(const std::function<bool()>& done, float timeScale) {
    constexpr int kFramesPerCheck = 15;
    // Turns game seconds into frames at 60 a second: at a scale of 2, half as many are needed. The
    // scale must be above zero. Running out of budget is not reported, so callers have to check
    // how the battle ended.
    const auto budget = static_cast<int>(kMaxBattleSeconds * 60 / timeScale);
    engine::Time::SetTimeScale(timeScale);
    for (int frames = 0; frames < budget && !done(); frames += kFramesPerCheck) {
        StepFrames(kFramesPerCheck);
    }
}

Outcome OutcomeOf(BattleStageManager& driver) {
    Outcome outcome;
    outcome.over = driver.GetGameOver();
    const Duelframe::Player* local = driver.GetPlayerByTeam(true);
    const Duelframe::Player* other = driver.GetPlayerByTeam(false);
    // The local side is looked at first, so if both have fallen the outcome is LOSE. With both
    // standing, fallen stays empty.
    if (local && local->statManager->GetHp() <= 0) {
        outcome.fallen = GameResultType::LOSE;
    } else if (other && other->statManager->GetHp() <= 0) {
        outcome.fallen = GameResultType::WIN;
    }
    outcome.stateHash = BattleStateHash::Compute(driver);
    return outcome;
}

Outcome ReplayFixture::Settle() {
    // The fast scale stays set afterwards; a caller that needs another speed has to set it again.
    engine::Time::SetTimeScale(kFastForward);
    StepFrames(static_cast<int>(kSettleSeconds * 60 / kFastForward));
    return OutcomeOf(*driver);
}

Duelframe::ReplayGameData ReplayFixture::RecordBattle(std::uint64_t seed, std::int32_t stageIndex,
                                                      StageModeType mode, float timeScale) {
    // Seeded before the stage is entered, so that draws made while entering also follow from the
    // seed. Recording is likewise switched on first.
    engine::Random::InitState(seed);
    driver->SetBattleRecording(true);
    Enter(stageIndex, mode);
    RunUntil([this] { return driver->GetGameOver(); }, timeScale);
    liveOutcome = Settle();
    const Duelframe::ReplayGameData* record = driver->GetBattleRecord();
    // Returns a copy, which a later battle on the same driver cannot change, or an empty record if
    // there is none.
    return record ? *record : Duelframe::ReplayGameData{};
}

Outcome ReplayFixture::Replay(const Duelframe::ReplayGameData& record,
                              std::optional<std::int32_t> stageIndex) {
    userState->mReplayGameData = record;
    return RunReplay(stageIndex.value_or(record.stageIndex));
}

// The log is emptied before entering, because a result or error from an earlier replay would meet
// the stop condition at once.
Outcome ReplayFixture::RunReplay(std::int32_t stageIndex, float timeScale) {
    *replayLog = {};
    Enter(stageIndex, StageModeType::REPLAY);
    RunUntil([this] { return replayLog->shownResult || !replayLog->dataErrors.empty(); }, timeScale);
    return Settle();
}

// Counts from 1 and passes over unit phase ends. For a unit end, a card and a player's pass, n = 1
// gives index 1, n = 2 gives 2, and n = 3 gives 3, the size, meaning not found.
std::size_t KeptActionIndex(const Duelframe::ReplayGameData& record, int n) {
    int kept = 0;
    for (std::size_t i = 0; i < record.actionData.size(); ++i) {
        const GamePlayActionData& action = record.actionData[i];
        if (action.mActionType == GamePlayActionType::PassTurn && !action.misPlayerPassTurn) {
            continue;
        }
        if (++kept == n) {
            return i;
        }
    }
    return record.actionData.size();
}

}  // namespace replay_test
