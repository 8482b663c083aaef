#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "battle/GamePlayActionData.h"
#include "battle/GameServerLogin.h"
#include "engine/core/Application.h"
#include "net/GameResultType.h"
#include "net/RSCallBackData.h"

// What the battle driver asks of the server client: sending the result of the battle, and forgetting the
// sign-in session when the server says it has run out; in an online battle also the game server's login
// answer, the actions, their completion reports and the link checks. The server client implements it; the
// game-server requests do nothing by default.
class IBattleServer {
public:
    virtual ~IBattleServer() = default;

    // The answer comes through the callback; on success the server client opens the result window.
    virtual void RequestGameResult(GameResultType resultType,
                                   std::function<void(const RSCallBackData&)> callback) = 0;
    virtual void ResetLoginSession() {}
    // The server clock in whole seconds; 0 while signed out.
    virtual std::int64_t GetRealServerTimeLong() const { return 0; }
    // Leaves the battle stage for the lobby.
    virtual void GamePlayEnd() {}

    // --- the game server of an online battle ---
    // Null until the game server's login has been answered.
    virtual const GameServerLogin* GetGameServerLogin() const { return nullptr; }
    // The socket is connected to the game server.
    virtual bool IsPVPSocketState() const { return false; }
    // true: to the game server of the match; false: back to the web server.
    virtual void ChangeServerSocket(bool /*bGameServer*/) {}
    // The device's UTC clock in whole seconds.
    virtual std::int64_t GetCurrentServerTimeLong() const {
        const auto sinceEpoch = engine::Application::GetClock().UtcNow().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    }
    // The ping test setting: the link watch runs only while it is on.
    virtual bool GetPVPNetworkPing() const { return true; }
    virtual void RequestGameIamReady(std::function<void(const RSCallBackData&)> /*callback*/) {}
    // The action carries the sync value it was made at; the game server relays it back as a notice.
    virtual void RequestGamePlayAction(const GamePlayActionData& /*actionData*/,
                                       std::function<void(const RSCallBackData&)> /*callback*/) {}
    virtual void RequestGamePlayActionComplete(const GamePlayActionData& /*actionData*/,
                                               std::int64_t /*syncDataValue*/,
                                               std::function<void(const RSCallBackData&)> /*callback*/) {}
    virtual void RequestGameDataSyncReConfirm(std::int64_t /*syncDataValue*/,
                                              std::function<void(const RSCallBackData&)> /*callback*/) {}
    virtual void RequestGamePing(std::function<void(const RSCallBackData&)> /*callback*/) {}
};
