/*
 * Forwards a battle's server calls to the running singletons: requests and socket queries go
 * through Web() to the network client, the clock to TimeManager, and session reset and battle end
 * to the account and scene managers. Each call looks its target up afresh and keeps nothing, so
 * the object holds no state and can be used before those singletons exist. An absent target turns
 * a command into no action and a query into null, false or 0.
 */
#include "shell/WebBattleServer.h"

#include <utility>

#include "net/WebManager.h"
#include "services/TimeManager.h"
#include "shell/GameAccountManager.h"
#include "shell/GameSceneManager.h"

namespace {

// The network client once its operations are installed; null before.
WebManager* Web() {
    // IsInstance() is asked first, so Instance() is reached only when a client already exists.
    WebManager* web = WebManager::IsInstance() ? WebManager::Instance() : nullptr;
    return web && web->GetGameServerOperations() ? web : nullptr;
}

}  // namespace

void WebBattleServer::RequestGameResult(GameResultType resultType,
                                        std::function<void(const RSCallBackData&)> callback) {
    if (WebManager* web = Web()) {
        web->RequestGameResult(resultType, std::move(callback));
    } else if (callback) {
        // Runs before this method returns, so the caller must be ready for the answer at once. The
        // callback is still intact, as it is moved only in the other branch.
        callback(RSCallBackData{});
    }
}

void WebBattleServer::ResetLoginSession() {
    if (GameAccountManager* account = GameAccountManager::Existing()) {
        account->ResetLoginSession();
    }
}

std::int64_t WebBattleServer::GetRealServerTimeLong() const {
    // 0 means that there is no clock yet; it is not a time to calculate with.
    return TimeManager::IsInstance() ? TimeManager::Instance()->GetRealServerTimeLong() : 0;
}

void WebBattleServer::GamePlayEnd() {
    if (GameSceneManager* root = GameSceneManager::FindRoot()) {
        root->GamePlayEnd();
    }
}

const GameServerLogin* WebBattleServer::GetGameServerLogin() const {
    const WebManager* web = Web();
    return web ? web->GetGSLogin() : nullptr;
}

bool WebBattleServer::IsPVPSocketState() const {
    const WebManager* web = Web();
    // False covers both a missing client and a client that reports false.
    return web && web->mIsPVPSocketState();
}

void WebBattleServer::ChangeServerSocket(bool bGameServer) {
    if (WebManager* web = Web()) {
        web->ChangeServerSocket(bGameServer);
    }
}

void WebBattleServer::RequestGameIamReady(std::function<void(const RSCallBackData&)> callback) {
    if (WebManager* web = Web()) {
        web->RequestGameIamReady(std::move(callback));
    }
}

void WebBattleServer::RequestGamePlayAction(const GamePlayActionData& actionData,
                                            std::function<void(const RSCallBackData&)> callback) {
    if (WebManager* web = Web()) {
        web->RequestGamePlayAction(actionData, std::move(callback));
    }
}

void WebBattleServer::RequestGamePlayActionComplete(const GamePlayActionData& actionData,
                                                    std::int64_t /*syncDataValue*/,
                                                    std::function<void(const RSCallBackData&)> callback) {
    if (WebManager* web = Web()) {
        web->RequestGamePlayActionComplete(actionData, std::move(callback));
    }
}

void WebBattleServer::RequestGameDataSyncReConfirm(std::int64_t /*syncDataValue*/,
                                                   std::function<void(const RSCallBackData&)> callback) {
    if (WebManager* web = Web()) {
        // Only the callback is passed on; the caller's sync value is not.
        web->RequestGameDataSyncReConfirm(std::move(callback));
    }
}

void WebBattleServer::RequestGamePing(std::function<void(const RSCallBackData&)> callback) {
    if (WebManager* web = Web()) {
        web->RequestGamePing(std::move(callback));
    }
}
