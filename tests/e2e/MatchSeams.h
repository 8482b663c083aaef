#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "net/GameNetworkView.h"
#include "net/GamePlayState.h"
#include "net/NetworkBattleDriver.h"
#include "net/WebManager.h"

namespace e2e {

// A battle driver with no battle behind it: it executes every action it is handed by reporting it complete
// with its own sync value, re-confirms when asked, and writes down every step the network client took.
class ScriptedMatchDriver final : public NetworkBattleDriver {
public:
    explicit ScriptedMatchDriver(WebManager& web) : mWeb(web) {}

    bool Exists() const override { return exists; }
    bool GetGameOver() const override { return gameOver; }
    GamePlayStutas GetGamePlayStatus() const override { return status; }
    void SetNoTouch() override { status = GamePlayStutas::NoTouch; }
    std::int64_t GetAllUnitSyncData() const override { return syncValue; }
    std::int32_t GetLastCompleteActionNumber() const override { return lastExecuted; }
    void SetLastCompleteActionNumber(std::int32_t number) override { lastExecuted = number; }
    std::int32_t GetLastCompleteActionNoticeNumber() const override { return lastSettled; }
    void SetLastCompleteActionNoticeNumber(std::int32_t number) override { lastSettled = number; }
    void SetNoticeGamePlayActionData(const GamePlayActionData& action) override { notice = action; }
    void PlayCardAction(const GamePlayActionData& action) override { Execute(action); }
    void PassTurnAction(const GamePlayActionData& action) override { Execute(action); }
    void EndTurn() override { ++turnsEnded; }
    void OpenMulligan() override { ++mulligansOpened; }
    void StartGame() override {
        ++starts;
        status = GamePlayStutas::Play;
    }
    void SetNetworkErrorState(bool state) override { networkError = state; }
    void sendGameDataSyncReconfirm() override;
    void EndGame(GameResultType result, bool isEscape) override;
    void MyDisconnectEndGame() override;

    // The next own action, numbered as the driver numbers it.
    GamePlayActionData NextOwnPass(std::int64_t userKey) const;

    bool exists = true;
    bool gameOver = false;
    GamePlayStutas status = GamePlayStutas::NoTouch;
    std::int64_t syncValue = 40;
    std::int32_t lastExecuted = 0;
    std::int32_t lastSettled = 0;
    GamePlayActionData notice;
    std::vector<std::int32_t> executed;
    std::vector<GameResultType> ends;
    int turnsEnded = 0;
    int mulligansOpened = 0;
    int starts = 0;
    int reconfirms = 0;
    int ownDisconnectEnds = 0;
    bool networkError = false;

private:
    void Execute(const GamePlayActionData& action);

    WebManager& mWeb;
};

// The windows of a match as the screens would answer them: the matching window is open from the request
// until it enters the game or closes; everything else is written down.
class RecordingGameView final : public GameNetworkView {
public:
    bool IsMatchingWindowOpen() const override { return matchingOpen; }
    void EnterGame() override {
        matchingOpen = false;
        ++entered;
    }
    void CloseMatchingWindow() override {
        matchingOpen = false;
        ++matchingClosed;
    }
    void CancelMatching(bool) override { ++cancelled; }
    void OpenGameResult(const UIGameReultData& data) override { results.push_back(data); }
    void ErrPopup(std::int32_t code, std::function<void()> onClose) override {
        errorCodes.push_back(code);
        if (onClose) {
            onClose();
        }
    }

    bool matchingOpen = false;
    int entered = 0;
    int matchingClosed = 0;
    int cancelled = 0;
    std::vector<UIGameReultData> results;
    std::vector<std::int32_t> errorCodes;
};

// The play mode and stage the ready screen chose.
class MatchPlayState final : public GamePlayState {
public:
    StageModeType GetPlayMode() const override { return mode; }
    std::int32_t GetCurrentPlayStageIndex() const override { return stageIndex; }
    std::optional<StageModeType> GetSelectStageMode() const override { return mode; }
    void SetReplayGameData(const ReplayGameData& data) override { replay = data; }
    std::int64_t GetRealServerTimeLong() const override;
    bool IsBattleStageScene() const override { return true; }
    void GamePlayEnd() override { ++battlesLeft; }

    StageModeType mode = StageModeType::PVP;
    std::int32_t stageIndex = 201;
    std::optional<ReplayGameData> replay;
    int battlesLeft = 0;
};

}  // namespace e2e
