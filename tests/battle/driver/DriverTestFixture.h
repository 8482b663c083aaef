#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleSideFactory.h"
#include "battle/BattleStageManager.h"
#include "battle/BattleTables.h"
#include "battle/BattleUserState.h"
#include "battle/IBattleServer.h"
#include "battle/IBattleStageView.h"
#include "battle/Player.h"
#include "tests/support/EngineFixture.h"

namespace driver_test {

// Stages added to the sample data for these tests: the first mover fixed, a small local deck (row 9) whose
// third card index has no card row, and a time limit on or off.
constexpr std::int32_t kComputerFirstStage = 901;
constexpr std::int32_t kLocalFirstStage = 902;
constexpr std::int32_t kNoTimeLimitStage = 903;
constexpr std::int32_t kLongDeckStage = 904;  // the local deck row holds maxCard + 5 cards
constexpr std::int32_t kSamplePveStage = 101;
constexpr std::int32_t kSampleTutorialStage = 1;
constexpr std::int64_t kExtraCard = 3004;
constexpr std::int64_t kUserKey = 77;

// What the battle screen was asked to show.
struct StageViewLog {
    std::vector<UIMulliganPopupData> mulligans;
    int endGameShakes = 0;
    std::vector<InGameCameraShakeType> shakes;
    std::vector<std::pair<const UnitBase*, std::int32_t>> unitEffects;
    std::vector<std::int32_t> errorPopups;
    int retryQuestions = 0;
    int loadingEnds = 0;
    bool retryAnswer = false;
    std::vector<std::string> toasts;
    bool screenShown = false;
    int settingsOpened = 0;
};

class RecordingStageView final : public IBattleStageView {
public:
    explicit RecordingStageView(std::shared_ptr<StageViewLog> log) : mLog(std::move(log)) {}
    void OpenMulligan(const UIMulliganPopupData& data, MulliganDone onComplete) override {
        mLog->mulligans.push_back(data);
        onComplete(data.lMulliganCardData);
    }
    void PlayCameraShake(InGameCameraShakeType type) override {
        mLog->shakes.push_back(type);
        if (type == InGameCameraShakeType::EndGame) {
            ++mLog->endGameShakes;
        }
    }
    void ShowUnitEffect(const UnitBase& unit, std::int32_t effectId) override {
        mLog->unitEffects.emplace_back(&unit, effectId);
    }
    bool IsScreenShown() const override { return mLog->screenShown; }
    void OnClickSetting() override { ++mLog->settingsOpened; }
    void EndSceneLoading() override { ++mLog->loadingEnds; }
    void ShowToast(const std::string& text, float /*seconds*/) override { mLog->toasts.push_back(text); }
    void ShowResultErrorPopup(std::int32_t code, std::function<void()> onClose) override {
        mLog->errorPopups.push_back(code);
        onClose();
    }
    void AskResultRetry(std::function<void(bool)> onAnswer) override {
        ++mLog->retryQuestions;
        const bool retry = mLog->retryAnswer;
        mLog->retryAnswer = false;
        onAnswer(retry);
    }

private:
    std::shared_ptr<StageViewLog> mLog;
};

// Answers each result request with the next queued answer (success once the queue is empty).
class RecordingServer final : public IBattleServer {
public:
    void RequestGameResult(GameResultType resultType,
                           std::function<void(const RSCallBackData&)> callback) override {
        results.push_back(resultType);
        RSCallBackData answer;
        answer.success = true;
        answer.code = 0;
        if (!answers.empty()) {
            answer = answers.front();
            answers.erase(answers.begin());
        }
        callback(answer);
    }
    void ResetLoginSession() override { ++sessionResets; }
    void GamePlayEnd() override { ++battlesLeft; }

    static RSCallBackData Failure(std::int32_t code) {
        RSCallBackData answer;
        answer.success = false;
        answer.code = code;
        return answer;
    }

    std::vector<GameResultType> results;
    std::vector<RSCallBackData> answers;
    int sessionResets = 0;
    int battlesLeft = 0;
};

// The turns the sides were given, in order: true for the local side.
struct TurnLog {
    std::vector<bool> starts;
    std::vector<std::int32_t> rounds;  // the round counter at each start
    std::vector<bool> ends;
    bool computerPasses = true;
};

// Bare sides whose turn logic records its turns; the computer passes at once unless told otherwise.
class RecordingSideFactory final : public BattleSideFactory {
public:
    explicit RecordingSideFactory(std::shared_ptr<TurnLog> log) : mLog(std::move(log)) {}
    Side CreateSide(bool bIsMyteam, bool bComputer) override;

private:
    std::shared_ptr<TurnLog> mLog;
};

// The sample tables with the test stages, a driver bound to recording seams, and the player's state.
class DriverTestFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The sample text of a table file, as these tests change it; the path is "tables/<file>".
    virtual std::string EditTable(std::string_view path, std::string text);

    // Sets the driver up for that stage and mode and enters the scene.
    BattleStageManager& Enter(std::int32_t stageIndex, StageModeType mode = StageModeType::PVE);
    Duelframe::Player& Local() { return *driver->GetPlayerByTeam(true); }
    Duelframe::Player& Computer() { return *driver->GetPlayerByTeam(false); }
    static std::int32_t Count(const Duelframe::Player& side, CardZoneType type) {
        return side.GetZone(type)->GetNumCards();
    }

    std::shared_ptr<BattleUserState> userState = std::make_shared<BattleUserState>();
    std::shared_ptr<StageViewLog> viewLog = std::make_shared<StageViewLog>();
    std::shared_ptr<RecordingServer> server = std::make_shared<RecordingServer>();
    std::shared_ptr<TurnLog> turns = std::make_shared<TurnLog>();
    BattleStageManager* driver = nullptr;
};

// A deck of the given card indexes with serials from 1, as the player's saved deck.
std::vector<CardData> OwnedDeck(const std::vector<std::int64_t>& cardIndexes);

}  // namespace driver_test
