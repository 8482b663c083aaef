/*
 * Signs the player in and then loads the data that belongs to the account. RequestLogin sends the
 * credentials, and its reply handler writes the player's state, or reports the failure in a
 * dialog, before it answers the caller. RequestLoginUserData goes through the user-key check, so
 * it belongs after a successful login. The two steps share the request helper and the state
 * writer, while mLoginType and mLoginAwaited carry facts from sending a login to handling its
 * reply.
 */
#include "net/LoginOperations.h"

#include <map>
#include <string>

#include "engine/core/Debug.h"
#include "net/RQLoginPacket.h"
#include "net/RSLoginPacketBody.h"
#include "net/UserPacketBodies.h"

namespace {

constexpr const char* kLoginPath = "api/account/login";
constexpr const char* kLoginUserDataPath = "api/account/login/userdata";

}  // namespace

LoginOperations::LoginOperations(LobbyRequests& requests, PlayerStateWriter& state, SignInHost& host)
    : mRequests(requests), mState(state), mHost(host) {}

// The same two handlers also travel with each request as its reply handler, so they can be entered
// from a socket event or from the request itself.
void LoginOperations::RegisterHandlers(SocketIO::SocketIOComponent& socket) {
    mRequests.On<RQLoginPacket, RSLoginPacketBody>(socket, this, &LoginOperations::OnResponseLoginPacket);
    mRequests.On<RQLoginUserDataPacketBody, RSLoginUserDataPacketBody>(
        socket, this, &LoginOperations::OnResponseLoginUserDataPacket);
}

void LoginOperations::RequestLogin(const AuthUserInfo& userAuth, const std::optional<AuthUserInfo>& linkAuth,
                                   int32_t requestCount, bool isRetry,
                                   LobbyRequests::ResponseCallback responseCallback) {
    // Kept for AccountLogSend, which picks the analytics parameter from it once the outcome is
    // known.
    mLoginType = userAuth.authType;
    mRequests.Guard([&] {
        RQLoginPacket body;
        body.loginType = static_cast<int16_t>(userAuth.authType);
        body.uid = userAuth.userId;
        FillDeviceFacts(body, mHost);
        body.emailid = mHost.GetInputEmailID();
        body.password = mHost.GetInputPassword();
        body.pin = userAuth.uPin;
        body.adid = mHost.GetAdvertisingID();
        // Without a link account, both link fields keep the defaults of the packet.
        if (linkAuth) {
            body.linkType = static_cast<int16_t>(linkAuth->authType);
            body.linkUid = linkAuth->userId;
        }
        body.relogin = isRetry ? 1 : 0;
        // Sent as a bare body, since no user key exists yet; requestCount replaces the default
        // limit of one network-error attempt.
        mRequests.SendBare(
            kLoginPath, body, std::move(responseCallback),
            [this](const WebRequestEvent& request, engine::codec::ByteView data) {
                OnResponseLoginPacket(request, data);
            },
            requestCount);
        // Set only after the send call returns: if encoding throws, Guard opens the dialog and
        // this line is skipped, so a login that was not sent does not count as awaited.
        mLoginAwaited = true;
    });
}

void LoginOperations::OnResponseLoginPacket(const WebRequestEvent& request, engine::codec::ByteView data) {
    // Empty data means that no answer came. It skips the check and leaves the flag alone, and goes
    // on to the failure path below so that the caller still gets an answer.
    if (!data.empty()) {
        // A reply arrived. Only one answering a login sent since the last applied may switch the user.
        if (!mLoginAwaited) {
            engine::Debug::LogWarning("RSLoginPacketBody : a login reply that no request asked for, dropped");
            return;
        }
        // Cleared before parsing, whatever the reply's code, so a second copy of the same reply is
        // dropped above and neither rewrites the player's state nor answers a caller.
        mLoginAwaited = false;
    }
    // Stays true unless a body was read and found lacking, because the lambda runs only for code 0
    // with a body. That lets ReportFailedLogin tell a missing body from one without a key or
    // session.
    bool opensSession = true;
    RSCallBackData result = mRequests.Parse<RSLoginPacketBody>(data, [&](const RSLoginPacketBody& body) {
        opensSession = OpensSession(body);
        if (!opensSession) {
            return;
        }
        mState.SetUserkey(body.userKey);
        mState.SetUserLoginID(body.pid);
        mState.SetUserName(body.name);
        mState.SetUserNameCount(body.nameCnt);
        mState.SetGold(body.gold);
        mState.SetPVEStageIndex(body.pveStageClearIndex);
        mState.SetTutorialStageIndex(body.tutorialStageClearIndex);
        mState.SetTutorialCompleteData(body.tutorials);
        mState.SetUpgradeCardProbabilityData(body.upgradeCardProbabilityDatas);
        mState.SetShopBuyPurchaseData(body.purchaseApiDatas);
        mState.SetTotalWorldPotAmount(body.totalPotAmount, false);
        mState.SetMadeWallet(body.madeWallet);
        mState.SetPVPModeEntryTimeLimit(body.pvpModeEntryTimeLimit, body.todaySyncErrorCount);
        mState.SetBannerData(body.banners);
        mState.SetLoginUserCardCollectionData(body.collections, body.collCompletes);
    });
    // Code 0 alone is not a success here: the body must be present and must open a session.
    if (result.code != 0 || !result.body || !opensSession) {
        ReportFailedLogin(result, !data.empty(), opensSession);
        // A code of 0 would read as success, so a refused success is stored as -1, while a server
        // code such as 1234 is stored unchanged.
        mLastFailureCode = result.code == 0 ? -1 : result.code;
        // The caller gets the default result, {false, -1}, whatever the cause; the code itself
        // remains only in mLastFailureCode.
        result = RSCallBackData();
    }
    AccountLogSend(result.success);
    LobbyRequests::Answer(request, result);
}

// The order of the tests matters: Parse gives -1 both for no answer and for an unreadable one, so
// replyArrived has to be tested first to tell them apart. For other codes the server's code
// doubles as the text id.
LoginOperations::ReplyFailure LoginOperations::DescribeFailure(const RSCallBackData& result,
                                                               bool replyArrived) {
    if (!replyArrived)
        return {"no answer came (timed out, or the link closed first)", kNoReplyTextId};
    if (result.code == -1)
        return {"the answer cannot be read (not MessagePack, or fields of the wrong type)",
                kBrokenReplyTextId};
    return {"the server refused it with code " + std::to_string(result.code), result.code};
}

void LoginOperations::ReportFailedLogin(const RSCallBackData& result, bool replyArrived, bool opensSession) {
    ReplyFailure failure = DescribeFailure(result, replyArrived);
    // DescribeFailure would call this a refusal with code 0 and use 0 as the text id, so both its
    // cause and its text are replaced.
    if (replyArrived && result.code == 0) {
        failure = {opensSession ? "a success without its body, refused"
                                : "a success without a user key or session, refused",
                   kRefusedReplyTextId};
    }
    engine::Debug::LogWarning("RSLoginPacketBody : sign-in failed: " + failure.cause);
    mRequests.RequestException(failure.textId, nullptr);
}

// Both parts are needed: a key of 0 is what OwnUserKey gives before any sign-in, and an empty
// session id fails even with a valid key.
bool LoginOperations::OpensSession(const RSLoginPacketBody& body) {
    return body.userKey != 0 && !body.sessionId.empty();
}

void LoginOperations::RequestLoginUserData(LobbyRequests::ResponseCallback responseCallback) {
    mRequests.Guard([&] {
        mRequests.Send(kLoginUserDataPath, RQLoginUserDataPacketBody{}, std::move(responseCallback),
                       [this](const WebRequestEvent& request, engine::codec::ByteView data) {
                           OnResponseLoginUserDataPacket(request, data);
                       });
    });
}

void LoginOperations::OnResponseLoginUserDataPacket(const WebRequestEvent& request,
                                                    engine::codec::ByteView data) {
    RSCallBackData result =
        mRequests.Parse<RSLoginUserDataPacketBody>(data, [this](const RSLoginUserDataPacketBody& body) {
            mState.SetAchievementQuestData(body.achievementQuestDatas);
            mState.SetDailyQuestData(body.mDailyDataExpireTime, body.dailyBestTierPoint,
                                     body.dailyMyTotalPower, body.dailyQuestDatas);
            // The optional records are passed as pointers, null when the reply lacks them;
            // SetIndicateBadge, for one, accepts null.
            mState.SetIndicateBadgeData(true, body.indicateBadgeData ? &*body.indicateBadgeData : nullptr);
            mState.SetArenaData(body.arenaData ? &*body.arenaData : nullptr);
        });
    if (result.code != 0) {
        const ReplyFailure failure = DescribeFailure(result, !data.empty());
        engine::Debug::LogWarning("RSLoginUserDataPacketBody : the user data did not load: " + failure.cause);
        // A refusal of the server's own has shown its popup already: the user reads that no data came.
        mUserDataFailureTextId = failure.textId == kBrokenReplyTextId ? kBrokenReplyTextId : kNoReplyTextId;
        // The caller sees only {false, -1}; the reason to show the user is held in
        // mUserDataFailureTextId.
        result = RSCallBackData();
    }
    LobbyRequests::Answer(request, result);
}

// Sends one analytics event per handled login reply, or none for a login type without a parameter
// name. ID and DeviceID share one name, so the event does not tell them apart.
void LoginOperations::AccountLogSend(bool succes) {
    const char* parameter = nullptr;
    switch (mLoginType) {
        case LoginType::ID:
        case LoginType::DeviceID:
            parameter = "PalomiIdLogin";
            break;
        case LoginType::Facebook:
            parameter = "FacebookLogin";
            break;
        case LoginType::GooglePlay:
            parameter = "GoogleLogin";
            break;
        case LoginType::AppleLogin:
            parameter = "IosLogin";
            break;
        default:
            break;  // the other types have no event
    }
    if (parameter == nullptr) {
        return;
    }
    mHost.SendAnalytics("Account", {{parameter, succes ? "Success" : "False"}});
}
