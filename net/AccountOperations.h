#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/AccountPacketBodies.h"
#include "net/LobbyRequests.h"
#include "net/LoginType.h"
#include "net/SignInHost.h"

// The account itself: account find by sign-in identity, provider links, the device's accounts, and the
// server's kick notice.
class AccountOperations {
public:
    // The answer of a find that had nothing to send.
    static constexpr int32_t kNothingToFindCode = -100000116;
    static constexpr int32_t kKickOverlapLogin = 99;
    static constexpr int32_t kKickByServer = 88;

    AccountOperations(LobbyRequests& requests, SignInHost& host);

    void RegisterHandlers(SocketIO::SocketIOComponent& socket);

    // Device entries (login type 1) get the device id as their uid; the caller's entries are changed.
    void RequestAccountFind(LobbyRequests::ResponseCallback responseCallback,
                            std::vector<AccountFindReqData>& findReqDatas);
    void RequestAccountLink(const std::string& userId, LoginType linkType,
                            LobbyRequests::ResponseCallback responseCallback);
    void RequestAccountLink(LoginType loginType, const std::string& uid, const std::string& token,
                            LobbyRequests::ResponseCallback responseCallback);
    void RequestAccountUnlink(LobbyRequests::ResponseCallback responseCallback);
    void RequestAccountAll(LobbyRequests::ResponseCallback responseCallback);

private:
    void SendAccountLink(RQBAccountLinkPacket body, LobbyRequests::ResponseCallback responseCallback);
    void OnResponseAccountFind(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseUserKick(engine::codec::ByteView data);

    LobbyRequests& mRequests;
    SignInHost& mHost;
};
