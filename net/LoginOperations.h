#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/AuthUserInfo.h"
#include "net/LobbyRequests.h"
#include "net/LoginType.h"
#include "net/PlayerStateWriter.h"
#include "net/RSLoginPacketBody.h"
#include "net/SignInHost.h"

// Sign-in: the login and the login user data, whose replies fill the player's state, and the sign-in
// analytics event.
class LoginOperations {
public:
    // What the user reads when a login fails on our side of the server's answer: none came, one came and
    // was refused, or one came that cannot be read.
    static constexpr int32_t kNoReplyTextId = 100001106;
    static constexpr int32_t kRefusedReplyTextId = 100001107;
    static constexpr int32_t kBrokenReplyTextId = 100001108;

    LoginOperations(LobbyRequests& requests, PlayerStateWriter& state, SignInHost& host);

    // Registers the reply handlers on the transport.
    void RegisterHandlers(SocketIO::SocketIOComponent& socket);

    // requestCount is the login's network-error maximum; isRetry marks a login the sign-in layer repeats.
    void RequestLogin(const AuthUserInfo& userAuth, const std::optional<AuthUserInfo>& linkAuth,
                      int32_t requestCount, bool isRetry, LobbyRequests::ResponseCallback responseCallback);
    void RequestLoginUserData(LobbyRequests::ResponseCallback responseCallback);

    void AccountLogSend(bool succes);
    LoginType GetLoginType() const { return mLoginType; }
    // The result code of the last login that failed (-1: no reply came; 0: none failed yet). Callers are
    // answered -1 whatever the cause; this tells a user why.
    int32_t GetLastFailureCode() const { return mLastFailureCode; }
    // The text that tells the user why the last user data did not load.
    int32_t GetUserDataFailureTextId() const { return mUserDataFailureTextId; }

private:
    void OnResponseLoginPacket(const WebRequestEvent& request, engine::codec::ByteView data);
    void OnResponseLoginUserDataPacket(const WebRequestEvent& request, engine::codec::ByteView data);
    // A code-0 login reply signs in only with the fields every later request needs.
    static bool OpensSession(const RSLoginPacketBody& body);
    struct ReplyFailure {
        std::string cause;  // in words, for the log
        int32_t textId = kNoReplyTextId;
    };
    // Why a reply that did not succeed failed: none came, it cannot be read, or the server refused.
    static ReplyFailure DescribeFailure(const RSCallBackData& result, bool replyArrived);
    // Logs why a login reply signed nobody in and tells the user; the code as the text id for a refusal of
    // the server's own.
    void ReportFailedLogin(const RSCallBackData& result, bool replyArrived, bool opensSession);

    LobbyRequests& mRequests;
    PlayerStateWriter& mState;
    SignInHost& mHost;
    LoginType mLoginType = LoginType::ID;
    bool mLoginAwaited = false;  // a login was sent and no reply to it has been applied yet
    int32_t mLastFailureCode = 0;
    int32_t mUserDataFailureTextId = kNoReplyTextId;
};
