#include "tests/battle/online/GameServerStandIn.h"

#include <cmath>

#include "battle/BattleStageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace online_test {

namespace {

RSCallBackData Answer(bool success, std::int32_t code) {
    RSCallBackData answer;
    answer.success = success;
    answer.code = code;
    return answer;
}

BattleStageManager& Driver() {
    return *BattleStageManager::Instance();
}

}  // namespace

GameServerStandIn::GameServerStandIn(std::int64_t ownUserKey) : mOwnUserKey(ownUserKey) {}

GameServerStandIn::~GameServerStandIn() {
    if (GameServerRelay* relay = mRelay.Get()) {
        engine::Destroy(&relay->GetGameObject());
    }
}

GameServerRelay& GameServerStandIn::Relay() {
    if (!mRelay) {
        GameServerRelay& relay =
            engine::GameObject::Create("GameServerRelay").AddComponent<GameServerRelay>();
        relay.SetOwnUserKey(mOwnUserKey);
        mRelay = &relay;
    }
    return *mRelay;
}

std::int64_t GameServerStandIn::Now() const {
    return kClockBase + clockOffset +
           static_cast<std::int64_t>(std::floor(engine::Time::RealtimeSinceStartup()));
}

void GameServerStandIn::NoticeAllReady(std::int64_t secondsToChoose) {
    login.mulliganSelectTime = static_cast<std::int32_t>(Now() + secondsToChoose);
    BattleStageManager& driver = Driver();
    driver.OpenMulligan();
    driver.StartCoroutine(driver.DelayCloseGamesceneLoading(0));
}

void GameServerStandIn::NoticeGameStart() {
    if (!startPlayers.empty()) {
        login.userlist = startPlayers;
    }
    BattleStageManager& driver = Driver();
    driver.SetRemainPlayTime(Now() + playTimeSeconds);
    driver.StartGame();
}

void GameServerStandIn::NoticeAction(const GamePlayActionData& action) {
    if (Relay().OnActionNotice(action)) {
        takenNotices.push_back(action);
    }
}

void GameServerStandIn::SendPeerAction(GamePlayActionData action) {
    BattleStageManager& driver = Driver();
    action.mActionNum = driver.GetLastCompleteActionNumber() + 1;
    action.syncDataValue =
        driver.GetUnitBaseManager() ? driver.GetUnitBaseManager()->GetAllUnitSyncData() : 0;
    Relay().Deliver([this, action] { NoticeAction(action); });
}

void GameServerStandIn::CompleteOnPeer(std::int32_t actionNum) {
    auto found = mCompletions.find(actionNum);
    if (found == mCompletions.end()) {
        mCompletions[actionNum].peer = true;
        return;
    }
    MarkComplete(found->second.action, false);
}

void GameServerStandIn::NoticeNetworkError(std::int64_t errorUserKey, std::int64_t reConnectVaildTime) {
    BattleStageManager& driver = Driver();
    if (driver.GetGameOver()) {
        driver.SetNetworkErrorState(false);
        return;
    }
    if (errorUserKey == mOwnUserKey) {
        driver.SetReconnectVaildTime(reConnectVaildTime);
    }
    driver.SetNetworkErrorState(true);
}

void GameServerStandIn::NoticeNetworkErrorResolved(std::int64_t errorUserKey, std::int64_t reConnectVaildTime,
                                                   std::int64_t remainPlayTime) {
    BattleStageManager& driver = Driver();
    if (errorUserKey == mOwnUserKey) {
        driver.SetReconnectVaildTime(reConnectVaildTime);
        if (reConnectVaildTime <= 0) {
            driver.MyDisconnectEndGame();
            return;
        }
    }
    driver.SetRemainPlayTime(remainPlayTime);
    driver.SetNetworkErrorState(false);
}

void GameServerStandIn::RequestGameResult(GameResultType resultType,
                                          std::function<void(const RSCallBackData&)> callback) {
    results.push_back(resultType);
    Relay().Deliver([callback, code = resultCode] { callback(Answer(code == 0, code)); });
}

void GameServerStandIn::ChangeServerSocket(bool bGameServer) {
    socketSwitches.push_back(bGameServer);
    onGameServer = bGameServer;
}

void GameServerStandIn::RequestGameIamReady(std::function<void(const RSCallBackData&)> callback) {
    ++readyRequests;
    Relay().Deliver([callback] { callback(Answer(true, 0)); });
}

void GameServerStandIn::RequestGamePlayAction(const GamePlayActionData& actionData,
                                              std::function<void(const RSCallBackData&)> callback) {
    sentActions.push_back(actionData);
    Relay().SendWhenPreviousComplete(actionData, [this, callback](const GamePlayActionData& sent) {
        Relay().Deliver([this, callback, sent] {
            callback(Answer(true, 0));
            NoticeAction(sent);
        });
    });
}

void GameServerStandIn::RequestGamePlayActionComplete(const GamePlayActionData& actionData,
                                                      std::int64_t syncDataValue,
                                                      std::function<void(const RSCallBackData&)> callback) {
    completions.push_back({actionData.mActionNum, actionData.mActionType, syncDataValue});
    Relay().Deliver([this, actionData, callback] {
        // The server client notes when the report was answered: the link watch times the peer from there.
        Driver().SetLastCompleteActionTime(Now());
        callback(Answer(true, 0));
        MarkComplete(actionData, true);
        if (peerCompletes) {
            MarkComplete(actionData, false);
        }
    });
}

void GameServerStandIn::RequestGameDataSyncReConfirm(std::int64_t syncDataValue,
                                                     std::function<void(const RSCallBackData&)> callback) {
    syncReconfirms.push_back(syncDataValue);
    Relay().Deliver([callback] { callback(Answer(true, 0)); });
}

void GameServerStandIn::RequestGamePing(std::function<void(const RSCallBackData&)> callback) {
    ++pings;
    if (!answerPings) {
        return;
    }
    Relay().Deliver([this, callback] {
        lastPingAnswer = Now();
        callback(Answer(true, 0));
    });
}

void GameServerStandIn::MarkComplete(const GamePlayActionData& action, bool local) {
    Completion& entry = mCompletions[action.mActionNum];
    if (local) {
        entry.action = action;
        entry.local = true;
    } else {
        entry.peer = true;
    }
    if (entry.local && entry.peer) {
        const GamePlayActionData done = entry.action;
        mCompletions.erase(action.mActionNum);
        Relay().Deliver([this, done] { NoticeAllComplete(done); });
    }
}

void GameServerStandIn::NoticeAllComplete(const GamePlayActionData& action) {
    BattleStageManager& driver = Driver();
    if (action.mActionNum <= driver.GetLastCompleteActionNoticeNumber()) {
        return;
    }
    driver.SetLastCompleteActionNoticeNumber(action.mActionNum);
    if (action.mActionType == GamePlayActionType::PassTurn) {
        driver.EndTurn();
        driver.SetRemainPlayTime(Now() + playTimeSeconds);
    }
    driver.SetLastCompleteActionTime(0);
}

}  // namespace online_test
