#pragma once

#include <cstdint>
#include <functional>

#include "net/GameResultType.h"
#include "net/RSCallBackData.h"

// What the battle driver asks of the server client: sending the result of the battle, and forgetting the
// sign-in session when the server says it has run out. The server client implements it.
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
};
