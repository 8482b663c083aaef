#pragma once

#include <cstdint>
#include <functional>

#include "battle/IBattleServer.h"

// The battle driver's server client in the running game: every call goes to the network client's battle
// and game-server requests, the server clock, the sign-in session and the scene manager. Without a
// network client (or before its operations are installed) a result fails at once, so that a battle is never
// left waiting for it.
class WebBattleServer final : public IBattleServer {
public:
    void RequestGameResult(GameResultType resultType,
                           std::function<void(const RSCallBackData&)> callback) override;
    void ResetLoginSession() override;
    std::int64_t GetRealServerTimeLong() const override;
    void GamePlayEnd() override;

    const GameServerLogin* GetGameServerLogin() const override;
    bool IsPVPSocketState() const override;
    void ChangeServerSocket(bool bGameServer) override;
    void RequestGameIamReady(std::function<void(const RSCallBackData&)> callback) override;
    void RequestGamePlayAction(const GamePlayActionData& actionData,
                               std::function<void(const RSCallBackData&)> callback) override;
    // The network client takes the sync value itself when the report leaves.
    void RequestGamePlayActionComplete(const GamePlayActionData& actionData, std::int64_t syncDataValue,
                                       std::function<void(const RSCallBackData&)> callback) override;
    void RequestGameDataSyncReConfirm(std::int64_t syncDataValue,
                                      std::function<void(const RSCallBackData&)> callback) override;
    void RequestGamePing(std::function<void(const RSCallBackData&)> callback) override;
};
