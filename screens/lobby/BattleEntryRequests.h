#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/RSCallBackData.h"
#include "net/WebManager.h"

// The server requests of the road into and through a battle, as the battle-entry windows send them. The
// network client answers them; tests put a recorder in its place.
class BattleEntryRequests {
public:
    using Callback = WebManager::ResponseCallback;

    virtual ~BattleEntryRequests() = default;

    virtual void RequestMatching(int32_t stageIndex, int32_t deckKey, const std::string& roomPassword,
                                 Callback callback);
    virtual void RequesSoloMatching(int32_t stageIndex, int32_t deckKey, Callback callback);
    virtual void RequestMatchingCancel(bool bAuto, Callback callback);
    virtual void RequestMulliganSelect(const std::vector<int64_t>& serials, Callback callback);
    virtual void RequesGameEscape(Callback callback);
    // The error popup of the code, then the full card list.
    virtual void RequestGetAllCardSync(int32_t code, Callback callback);

    // The network client's by default.
    static BattleEntryRequests& Get();
    static void Set(std::unique_ptr<BattleEntryRequests> requests);
};
