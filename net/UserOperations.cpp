/*
 * Builds the player's own requests and the system ones, and handles their replies. Each Request
 * method fills a body and gives it to LobbyRequests with a path, the caller's callback and a reply
 * handler; the handler parses the bytes, applies what the reply changes and answers the request.
 * RegisterHandlers binds the same handling to the socket, so a reply is treated alike whichever
 * way it arrives. Of all the replies, only the name change writes to the player state.
 */
#include "net/UserOperations.h"

#include <utility>

#include "foundation/Text.h"
#include "net/SystemPacketBodies.h"
#include "net/UserPacketBodies.h"

namespace {

// The paths carry no host and no leading slash, and are passed to LobbyRequests as they stand.
constexpr const char* kNameChangePath = "api/user/name/change";
constexpr const char* kTutorialPath = "api/user/tutorial";
constexpr const char* kPushAgreePath = "api/user/push/agree";
constexpr const char* kReloadPath = "api/reload/servercsv";
constexpr const char* kCustomerPath = "api/user/cs/request";
constexpr const char* kCustomerGuestPath = "api/user/cs/request/guest";

// Makes the handler for replies that change nothing on the client: parse as TReply, then answer
// with the result. The handler holds requests by reference and runs after this function has
// returned, so the LobbyRequests must outlive it.
template <class TReply>
WebRequestEvent::ReplyHandler AnswerWith(LobbyRequests& requests) {
    return [&requests](const WebRequestEvent& request, engine::codec::ByteView data) {
        LobbyRequests::Answer(request, requests.Parse<TReply>(data));
    };
}

// The result with its success and code, the body left out.
RSCallBackData WithoutBody(RSCallBackData result) {
    // The parameter is taken by value, so the caller's own result keeps its body.
    result.body = nullptr;
    return result;
}

// The n0 format groups the digits by thousands and shows no decimals: 16384 becomes 16,384.
std::string CountComma(int64_t value) {
    return GameCore::Utils::Text::Format("{0:n0}", value);
}

}  // namespace

UserOperations::UserOperations(LobbyRequests& requests, PlayerStateWriter& state, SignInHost& host)
    : mRequests(requests), mState(state), mHost(host) {}

void UserOperations::RegisterHandlers(SocketIO::SocketIOComponent& socket) {
    // These three have side effects or trim the result, so they go to member functions. They are
    // bound to this object, which must stay alive while the socket can still call them.
    mRequests.On<RQBUserNameChangePacketBody, RSUserNameChangePacketBody>(
        socket, this, &UserOperations::OnResponseUserNameChange);
    mRequests.On<RQTutorialCompletePacketBody, RSTutorialCompletePacketBody>(
        socket, this, &UserOperations::OnResponseTutorialComplete);
    mRequests.On<RQReloadServerCSV, RSReloadServerCSV>(socket, this,
                                                       &UserOperations::OnResponseReloadServerCSV);
    mRequests.On<RQBPushAgree, RSBPushAgree>(socket, AnswerWith<RSBPushAgree>(mRequests));
    mRequests.On<RQCustomerSatisfactionBody, RSCustomerSatisfactionBody>(
        socket, AnswerWith<RSCustomerSatisfactionBody>(mRequests));
    mRequests.On<RQCustomerSatisfactionGuestBody, RSCustomerSatisfactionGuestBody>(
        socket, AnswerWith<RSCustomerSatisfactionGuestBody>(mRequests));
    // This class has no Request method for these three pairs, and their replies are registered to
    // be dropped.
    mRequests.Drop<RQCouponUsePacketBody, RSCouponUsePacketBody>(socket);
    mRequests.Drop<RQUserFindPacketBody, RSUserFindPacketBody>(socket);
    mRequests.Drop<RQUserTimeZonePacketBody, RSUserTimeZonePacketBody>(socket);
}

void UserOperations::RequestUserNameChange(const std::string& nickName,
                                           LobbyRequests::ResponseCallback callback) {
    // The lambda captures by reference and moves the callback out, so it relies on Guard running
    // it before this method returns, and at most once. The same goes for the other Guard calls
    // below.
    mRequests.Guard([&] {
        RQBUserNameChangePacketBody body;
        body.name = nickName;
        mRequests.Send(kNameChangePath, std::move(body), std::move(callback),
                       [this](const WebRequestEvent& request, engine::codec::ByteView data) {
                           OnResponseUserNameChange(request, data);
                       });
    });
}

// The state update is passed to Parse as a lambda, and the answer goes out only after Parse has
// returned. The caller's callback therefore finds whatever the reply changed already in place.
void UserOperations::OnResponseUserNameChange(const WebRequestEvent& request, engine::codec::ByteView data) {
    const RSCallBackData result =
        mRequests.Parse<RSUserNameChangePacketBody>(data, [this](const RSUserNameChangePacketBody& body) {
            mState.SetUserName(body.name);
            // Asked before the new count is stored: the change just made was free or paid by the old count.
            if (!mState.IsNickNameChangeFree()) {
                // The amount comes from the reply and is not worked out here from a price. A paid
                // change whose reply has no gold data leaves the amount alone but still raises the
                // goods change.
                if (body.userGoldData) {
                    mState.SetGold(body.userGoldData->mCount);
                }
                mState.RaiseGoodsChange();
            }
            mState.SetUserNameCount(body.nameCnt);
        });
    LobbyRequests::Answer(request, result);
}

void UserOperations::RequestTutorialComplete(const std::vector<int32_t>& tutorials,
                                             LobbyRequests::ResponseCallback responseCallback) {
    mRequests.Guard([&] {
        RQTutorialCompletePacketBody body;
        body.tutorials = tutorials;
        mRequests.Send(kTutorialPath, std::move(body), std::move(responseCallback),
                       [this](const WebRequestEvent& request, engine::codec::ByteView data) {
                           OnResponseTutorialComplete(request, data);
                       });
    });
}

void UserOperations::OnResponseTutorialComplete(const WebRequestEvent& request,
                                                engine::codec::ByteView data) {
    // The caller learns only the success and code; the tutorial list in the reply is parsed but
    // not passed on.
    LobbyRequests::Answer(request, WithoutBody(mRequests.Parse<RSTutorialCompletePacketBody>(data)));
}

void UserOperations::RequestPushAgree(int16_t push, int16_t night,
                                      LobbyRequests::ResponseCallback responseCallback) {
    mRequests.Guard([&] {
        RQBPushAgree body;
        body.push = push;
        body.night = night;
        mRequests.Send(kPushAgreePath, body, std::move(responseCallback),
                       AnswerWith<RSBPushAgree>(mRequests));
    });
}

void UserOperations::RequestReloadServerCSV(LobbyRequests::ResponseCallback responseCallback) {
    mRequests.Guard([&] {
        mRequests.Send(kReloadPath, RQReloadServerCSV{}, std::move(responseCallback),
                       [this](const WebRequestEvent& request, engine::codec::ByteView data) {
                           OnResponseReloadServerCSV(request, data);
                       });
    });
}

void UserOperations::OnResponseReloadServerCSV(const WebRequestEvent& request, engine::codec::ByteView data) {
    // The toast is opened from within the parse, so it comes before the caller's answer. The reply
    // type has no fields, and its body is cleared from the result as well.
    const RSCallBackData result =
        WithoutBody(mRequests.Parse<RSReloadServerCSV>(data, [this](const RSReloadServerCSV&) {
            mRequests.GetPresenter().OpenToast("Reload ServerCSV", kReloadToastSeconds);
        }));
    LobbyRequests::Answer(request, result);
}

// The figures are printed with MB just as the host gives them, with no conversion, so
// GetDeviceFigures has to supply megabytes. For the content Help and a systemMemory of 4096, the
// text is Help, an empty line, then "SystemMemory : 4,096MB" and the rest.
std::string UserOperations::CustomerSatisfactionText(const std::string& content) const {
    const SignInHost::DeviceFigures figures = mHost.GetDeviceFigures();
    std::string text = content + "\n\n";
    text += "SystemMemory : " + CountComma(figures.systemMemory) + "MB\n";
    text += "GraphicsMemory : " + CountComma(figures.graphicsMemory) + "MB\n";
    // Free comes before total, as in the disk line: 120 free of 512 reads "120MB / 512MB".
    text += "ReservedMemory : " + CountComma(figures.freeReservedMemory) + "MB / " +
            CountComma(figures.totalReservedMemory) + "MB\n";
    text += "Disk : " + CountComma(figures.freeSpace) + "MB / " + CountComma(figures.totalSpace) + "MB\n";
    text += "GraphicsDevice : " + figures.graphicsDevice + "\n";
    return text;
}

void UserOperations::RequestCustomerSatisfactionSend(int16_t type, const std::string& content,
                                                     const std::string& email,
                                                     LobbyRequests::ResponseCallback responseCallback) {
    mRequests.Guard([&] {
        RQCustomerSatisfactionBody body;
        body.type = type;
        // The figures go into the text itself because the body has no fields for them.
        body.request = CustomerSatisfactionText(content);
        body.email = email;
        mRequests.Send(kCustomerPath, std::move(body), std::move(responseCallback),
                       AnswerWith<RSCustomerSatisfactionBody>(mRequests));
    });
}

void UserOperations::RequestCustomerSatisfactionGuestSend(int16_t type, const std::string& content,
                                                          const std::string& email,
                                                          LobbyRequests::ResponseCallback responseCallback) {
    mRequests.Guard([&] {
        RQCustomerSatisfactionGuestBody body;
        body.type = type;
        body.request = CustomerSatisfactionText(content);
        body.email = email;
        // Takes the body by its guest type, the one with the added device members; the signed-in
        // request has none and skips this step.
        FillDeviceFacts(body, mHost);
        // The only request of this class that uses SendBare instead of Send, as it has to work for
        // someone who has not signed in.
        mRequests.SendBare(kCustomerGuestPath, body, std::move(responseCallback),
                           AnswerWith<RSCustomerSatisfactionGuestBody>(mRequests));
    });
}
