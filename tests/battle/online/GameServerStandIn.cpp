#include "tests/battle/online/GameServerStandIn.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "battle/BattleStageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "net/GameNoticeRouter.h"
#include "net/GamePacketBodies.h"
#include "net/GameServerOperations.h"
#include "net/WebExtensions.h"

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

// A server message as the socket hands it to the client: the envelope with its code and body.
template <class T>
engine::codec::Bytes Message(const T& body, std::int32_t code = 0) {
    RSPacket<T> packet;
    packet.code = code;
    packet.body = body;
    return WebExtensions::ToSerialize(packet);
}

template <class T>
std::optional<T> BodyOf(const WebRequestEvent& request) {
    const auto packet = WebExtensions::OnRequestPacket<T>(request.packet);
    if (!packet || !packet->body) {
        return std::nullopt;
    }
    return *packet->body;
}

}  // namespace

GameServerStandIn::GameServerStandIn(std::int64_t ownUserKey)
    : mOwnUserKey(ownUserKey), mClient(ownUserKey, [this] { return Now(); }) {
    Wire();
}

GameServerStandIn::~GameServerStandIn() {
    if (GameServerWire* wire = mWire.Get()) {
        // Its routines point at this server; the object itself goes at the end of the frame.
        wire->StopAllCoroutines();
        engine::Destroy(&wire->GetGameObject());
    }
}

GameServerWire& GameServerStandIn::Wire() {
    if (!mWire) {
        GameServerWire& wire = engine::GameObject::Create("GameServerWire").AddComponent<GameServerWire>();
        engine::DontDestroyOnLoad(&wire.GetGameObject());
        wire.ServeEachFrame([this] { Serve(); });
        mWire = &wire;
    }
    return *mWire;
}

void GameServerStandIn::Serve() {
    for (WebRequestEvent& request : mClient.TakeQueued()) {
        if (request.packetType == GameCore::Utils::SimpleTypeName<GQGamePlayActionPacket>()) {
            ServeAction(request);
        } else if (request.packetType == GameCore::Utils::SimpleTypeName<GQGamePlayActionCompletePacket>()) {
            ServeCompletion(request);
        } else if (request.callback) {
            // The notice logs: taken, nothing to answer but the receipt.
            request.callback(request, Message(GSGamePlayActionNoticeLogPacket{}));
        }
    }
}

void GameServerStandIn::ServeAction(WebRequestEvent& request) {
    const auto body = BodyOf<GQGamePlayActionPacket>(request);
    if (!body || body->gamePlayActionData.mActionNum <= mLastRelayed) {
        GSGamePlayActionPacket refused;
        refused.result = 1;
        request.callback(request, Message(refused));
        return;
    }
    request.callback(request, Message(GSGamePlayActionPacket{}));
    NoticeAction(body->gamePlayActionData);
}

void GameServerStandIn::ServeCompletion(WebRequestEvent& request) {
    const auto body = BodyOf<GQGamePlayActionCompletePacket>(request);
    GSGamePlayActionCompletePacket answer;
    answer.serverActionNum = mLastRelayed;
    request.callback(request, Message(answer));
    if (!body) {
        return;
    }
    GamePlayActionData done;
    done.mActionNum = body->gamePlayActionCompleteData.mActionNum;
    done.mActionType = body->gamePlayActionCompleteData.mActionType;
    MarkComplete(done, true);
    if (peerCompletes) {
        MarkComplete(done, false);
    }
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
    mLastRelayed = std::max(mLastRelayed, action.mActionNum);
    const std::int32_t before = Driver().GetLastCompleteActionNumber();
    GSGamePlayActionNoticePacket notice;
    notice.gamePlayActionData = action;
    mClient.Notices().OnResponseGamePlayActionNotice({}, Message(notice));
    if (Driver().GetLastCompleteActionNumber() != before) {
        takenNotices.push_back(action);
    }
}

void GameServerStandIn::SendPeerAction(GamePlayActionData action) {
    BattleStageManager& driver = Driver();
    action.mActionNum = driver.GetLastCompleteActionNumber() + 1;
    action.syncDataValue =
        driver.GetUnitBaseManager() ? driver.GetUnitBaseManager()->GetAllUnitSyncData() : 0;
    Wire().Deliver([this, action] { NoticeAction(action); });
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
    GSNetworkErrorNoticePacket notice;
    notice.errorUserKey = errorUserKey;
    notice.reConnectVaildTime = reConnectVaildTime;
    mClient.Notices().OnResponseGameNetworkErrorNotice({}, Message(notice));
}

void GameServerStandIn::NoticeNetworkErrorResolved(std::int64_t errorUserKey, std::int64_t reConnectVaildTime,
                                                   std::int64_t remainPlayTime) {
    GSNetworkErrorResolvedNoticePacket notice;
    notice.errorUserKey = errorUserKey;
    notice.reConnectVaildTime = reConnectVaildTime;
    notice.remainPlayTime = remainPlayTime;
    notice.serverActionNum = mLastRelayed;
    mClient.Notices().OnResponseGameNetworkErrorResolvedNotice({}, Message(notice));
}

void GameServerStandIn::RequestGameResult(GameResultType resultType,
                                          std::function<void(const RSCallBackData&)> callback) {
    results.push_back(resultType);
    Wire().Deliver([callback, code = resultCode] { callback(Answer(code == 0, code)); });
}

void GameServerStandIn::ChangeServerSocket(bool bGameServer) {
    socketSwitches.push_back(bGameServer);
    onGameServer = bGameServer;
}

void GameServerStandIn::RequestGameIamReady(std::function<void(const RSCallBackData&)> callback) {
    ++readyRequests;
    Wire().Deliver([callback] { callback(Answer(true, 0)); });
}

void GameServerStandIn::RequestGamePlayAction(const GamePlayActionData& actionData,
                                              std::function<void(const RSCallBackData&)> callback) {
    sentActions.push_back(actionData);
    mClient.Operations().RequestGamePlayAction(actionData, std::move(callback));
}

void GameServerStandIn::RequestGamePlayActionComplete(const GamePlayActionData& actionData,
                                                      std::int64_t syncDataValue,
                                                      std::function<void(const RSCallBackData&)> callback) {
    completions.push_back({actionData.mActionNum, actionData.mActionType, syncDataValue});
    mClient.Operations().RequestGamePlayActionComplete(actionData, std::move(callback));
}

void GameServerStandIn::RequestGameDataSyncReConfirm(std::int64_t syncDataValue,
                                                     std::function<void(const RSCallBackData&)> callback) {
    syncReconfirms.push_back(syncDataValue);
    Wire().Deliver([callback] { callback(Answer(true, 0)); });
}

void GameServerStandIn::RequestGamePing(std::function<void(const RSCallBackData&)> callback) {
    ++pings;
    if (!answerPings) {
        return;
    }
    Wire().Deliver([this, callback] {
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
        Wire().Deliver([this, done] { NoticeAllComplete(done); });
    }
}

void GameServerStandIn::NoticeAllComplete(const GamePlayActionData& action) {
    GSGamePlayActionAllPlayerCompleteNoticePacket notice;
    notice.gamePlayActionCompleteData = {action.mActionNum, action.mActionType, Now() + playTimeSeconds};
    mClient.Notices().OnResponseGamePlayActionCompleteNotice({}, Message(notice));
}

}  // namespace online_test
