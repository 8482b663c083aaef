#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ReplayGameData.h"
#include "tests/battle/ComputerSidesFactory.h"
#include "tests/battle/play/PlayTestFixture.h"

namespace replay_test {

// What the battle screen was asked to show at the end of a replay.
struct ReplayViewLog {
    std::vector<std::string> dataErrors;
    std::optional<GameResultType> shownResult;
    std::int32_t shownStage = 0;
    std::vector<std::string> toasts;
    int mulligans = 0;
};

class ReplayStageView final : public IBattleStageView {
public:
    explicit ReplayStageView(std::shared_ptr<ReplayViewLog> log) : mLog(std::move(log)) {}
    void ShowReplayDataError(const std::string& text, std::function<void()> onAnswer) override {
        mLog->dataErrors.push_back(text);
        onAnswer();
    }
    void OpenGameResult(std::int32_t stageIndex, GameResultType result) override {
        mLog->shownStage = stageIndex;
        mLog->shownResult = result;
    }
    void ShowToast(const std::string& text, float /*seconds*/) override { mLog->toasts.push_back(text); }
    void OpenMulligan(const UIMulliganPopupData& data, MulliganDone onComplete) override {
        ++mLog->mulligans;
        onComplete(data.lMulliganCardData);
    }

private:
    std::shared_ptr<ReplayViewLog> mLog;
};

// How a battle, live or replayed, came out.
struct Outcome {
    bool over = false;
    // Which side fell, as the driver computes it: LOSE when the local side is at 0 hit points.
    std::optional<GameResultType> fallen;
    std::uint64_t stateHash = 0;
};

// The battle's outcome as it stands.
Outcome OutcomeOf(BattleStageManager& driver);

// Records computer-against-computer battles and replays them, on the engine clock run fast.
class ReplayFixture : public play_test::PlayFixture {
protected:
    static constexpr float kFastForward = 8.0f;
    static constexpr int kMaxBattleSeconds = 3000;
    // Lets pending effect steps finish before the state is compared.
    static constexpr double kSettleSeconds = 10.0;

    void SetUp() override;

    // A live battle from that engine seed, recorded.
    Duelframe::ReplayGameData RecordBattle(std::uint64_t seed,
                                           std::int32_t stageIndex = driver_test::kSamplePveStage,
                                           StageModeType mode = StageModeType::PVE,
                                           float timeScale = kFastForward);
    // Replays the recording on its stage (or the one given) until it shows its end.
    Outcome Replay(const Duelframe::ReplayGameData& record,
                   std::optional<std::int32_t> stageIndex = std::nullopt);
    // Enters the replay of the player state's recording and runs it at that speed until it shows its end.
    Outcome RunReplay(std::int32_t stageIndex, float timeScale = kFastForward);
    // The position the replay had reached when it ended.
    std::int32_t ReplayPosition() const { return userState->mReplayGameData->nPlayActionNum; }

    std::shared_ptr<ReplayViewLog> replayLog = std::make_shared<ReplayViewLog>();
    Outcome liveOutcome;

    // Steps in large scaled steps until the predicate holds or the time runs out.
    void RunUntil(const std::function<bool()>& done, float timeScale = kFastForward);
    Outcome Settle();
};

// The index in the record of the n-th action a replay executes (unit phase ends skipped), 1-based.
std::size_t KeptActionIndex(const Duelframe::ReplayGameData& record, int n);

}  // namespace replay_test
