/*
 * Passes battle requests on to the network client through one replaceable shared object. Each
 * method first asks Web for the client; with one, the callback moves into the client's call, and
 * without one it has already been answered.
 */
#include "screens/lobby/BattleEntryRequests.h"

#include <utility>

#include "net/GSEncryptionLoginPacket.h"
#include "shell/CardResync.h"

namespace {

// Built at first use, so it does not depend on the order of static initialisation. The reference
// to the pointer lets Set replace the object.
std::unique_ptr<BattleEntryRequests>& Current() {
    static std::unique_ptr<BattleEntryRequests> requests = std::make_unique<BattleEntryRequests>();
    return requests;
}

// A request without a network client is answered as no reply.
WebManager* Web(BattleEntryRequests::Callback& callback) {
    if (WebManager::IsInstance()) {
        return WebManager::Instance();
    }
    if (callback) {
        // Runs before the request method returns, so callers must be ready for an answer inside
        // their own call.
        callback(RSCallBackData{});
    }
    return nullptr;
}

}  // namespace

BattleEntryRequests& BattleEntryRequests::Get() {
    return *Current();
}

// Null restores the default. The previous object is destroyed, so a reference kept from Get must
// not be used afterwards.
void BattleEntryRequests::Set(std::unique_ptr<BattleEntryRequests> requests) {
    Current() = requests ? std::move(requests) : std::make_unique<BattleEntryRequests>();
}

void BattleEntryRequests::RequestMatching(int32_t stageIndex, int32_t deckKey,
                                          const std::string& roomPassword, Callback callback) {
    if (WebManager* web = Web(callback)) {
        // The cast keeps 16 bits, so deck keys must lie within 0 to 65535.
        web->RequestMatching(stageIndex, static_cast<uint16_t>(deckKey), roomPassword, std::move(callback));
    }
}

void BattleEntryRequests::RequesSoloMatching(int32_t stageIndex, int32_t deckKey, Callback callback) {
    if (WebManager* web = Web(callback)) {
        web->RequesSoloMatching(stageIndex, static_cast<uint16_t>(deckKey), std::move(callback));
    }
}

void BattleEntryRequests::RequestMatchingCancel(bool bAuto, Callback callback) {
    if (WebManager* web = Web(callback)) {
        web->RequestMatchingCancel(bAuto, std::move(callback));
    }
}

void BattleEntryRequests::RequestMulliganSelect(const std::vector<int64_t>& serials, Callback callback) {
    if (WebManager* web = Web(callback)) {
        const GSEncryptionLoginPacket* login = web->GetGSLogin();
        // Without a login packet the room id is sent as 0.
        web->RequestMulliganSelect(login ? login->roomid : 0, serials, std::move(callback));
    }
}

void BattleEntryRequests::RequesGameEscape(Callback callback) {
    if (WebManager* web = Web(callback)) {
        web->RequesGameEscape(false, std::move(callback));
    }
}

void BattleEntryRequests::RequestGetAllCardSync(int32_t code, Callback callback) {
    if (WebManager* web = Web(callback)) {
        CardResync::Request(*web, code, std::move(callback));
    }
}
