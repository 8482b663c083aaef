/*
 * Sends the account requests and turns their replies into answers for the waiting callbacks. Each
 * send runs inside the Guard of the shared LobbyRequests and passes a reply handler that parses
 * the body and hands the result to Answer; RegisterHandlers binds handlers of the same kind to the
 * socket for the same packet pairs. The find differs from the others: it goes out through
 * SendBare, and it answers by itself with a fixed code when it has nothing to send. The kick
 * notice takes another path, through the pipeline to a dialog whose callback quits.
 */
#include "net/AccountOperations.h"

#include <utility>

#include "net/ResponseErrorPopup.h"

namespace {

constexpr const char* kFindPath = "api/account/find";
constexpr const char* kLinkPath = "api/account/link";
constexpr const char* kUnlinkPath = "api/account/unlink";
constexpr const char* kAllPath = "api/account/all";

// An answer without a reply: the reply handler's result with the code and, when asked, the body.
template <class TReply>
WebRequestEvent::ReplyHandler AnswerWith(LobbyRequests& requests, bool bodyOnAnyCode = false) {
    // The handler keeps a reference to requests, so that object must outlive it; the flag is
    // copied.
    return [&requests, bodyOnAnyCode](const WebRequestEvent& request, engine::codec::ByteView data) {
        LobbyRequests::Answer(request, requests.Parse<TReply>(data, bodyOnAnyCode));
    };
}

RSCallBackData NothingToFind() {
    RSCallBackData result;
    result.code = AccountOperations::kNothingToFindCode;
    return result;
}

}  // namespace

// Both objects are kept by reference and must outlive this one.
AccountOperations::AccountOperations(LobbyRequests& requests, SignInHost& host)
    : mRequests(requests), mHost(host) {}

void AccountOperations::RegisterHandlers(SocketIO::SocketIOComponent& socket) {
    mRequests.On<RQFindLoginPacket, RSFindLoginPacketBody>(socket, this,
                                                           &AccountOperations::OnResponseAccountFind);
    mRequests.On<RQBAccountLinkPacket, RSBAccountLinkPacketBody>(
        socket, AnswerWith<RSBAccountLinkPacketBody>(mRequests));
    mRequests.On<RQBAccountUnlinkPacket, RSBAccountUnlinkPacketBody>(
        socket, AnswerWith<RSBAccountUnlinkPacketBody>(mRequests));
    // The flag matches the one in RequestAccountAll, so a reply is parsed the same way by either
    // route.
    mRequests.On<RQAccountAllPacketBody, RSAccountAllPacketBody>(
        socket, AnswerWith<RSAccountAllPacketBody>(mRequests, true));
    // A notice: nobody waits under its own name, so only its effect runs.
    mRequests.On<RSKickPacket, RSKickPacket>(
        socket, [this](const WebRequestEvent&, engine::codec::ByteView data) { OnResponseUserKick(data); });
    mRequests.Drop<RQAccountLogOutPacket, RSAccountLogOutPacket>(socket);
    mRequests.Drop<RQUserWithDrawPacket, RSUserWithDrawPacket>(socket);
}

void AccountOperations::RequestAccountFind(LobbyRequests::ResponseCallback responseCallback,
                                           std::vector<AccountFindReqData>& findReqDatas) {
    // Holds its own copy of the callback, because the same callback is also passed to SendBare
    // further down. An empty callback is skipped.
    const auto answerNothing = [responseCallback] {
        if (responseCallback) {
            responseCallback(NothingToFind());
        }
    };
    if (findReqDatas.empty()) {
        answerNothing();
        return;
    }
    // One entry without a uid cancels the whole find, even when the others are filled. Entries
    // before it stay changed: with a device entry first and an empty provider entry second, the
    // caller gets the device id in the first and the nothing-to-find answer.
    for (AccountFindReqData& entry : findReqDatas) {
        // Runs before the empty check, so a device entry may arrive without a uid; a uid the
        // caller did set is overwritten.
        if (entry.loginType == static_cast<int16_t>(LoginType::DeviceID)) {
            entry.uid = mHost.GetDeviceID();
        }
        if (entry.uid.empty()) {
            answerNothing();
            return;
        }
    }
    mRequests.Guard(
        [&] {
            RQFindLoginPacket body;
            body.udid = mHost.GetDeviceID();
            body.version = mHost.GetAppVersion();
            // Copied after the loop, so the packet carries the device ids filled in there.
            body.finds = findReqDatas;
            mRequests.SendBare(kFindPath, body, responseCallback,
                               [this](const WebRequestEvent& request, engine::codec::ByteView data) {
                                   OnResponseAccountFind(request, data);
                               });
        },
        answerNothing);
}

void AccountOperations::OnResponseAccountFind(const WebRequestEvent& request, engine::codec::ByteView data) {
    // The flag asks for the body whatever the code is, as for the account list.
    LobbyRequests::Answer(request, mRequests.Parse<RSFindLoginPacketBody>(data, true));
}

void AccountOperations::RequestAccountLink(const std::string& userId, LoginType linkType,
                                           LobbyRequests::ResponseCallback responseCallback) {
    // The token stays empty in this overload.
    RQBAccountLinkPacket body;
    body.link = static_cast<int16_t>(linkType);
    body.uid = userId;
    SendAccountLink(std::move(body), std::move(responseCallback));
}

void AccountOperations::RequestAccountLink(LoginType loginType, const std::string& uid,
                                           const std::string& token,
                                           LobbyRequests::ResponseCallback responseCallback) {
    RQBAccountLinkPacket body;
    body.link = static_cast<int16_t>(loginType);
    body.uid = uid;
    body.token = token;
    SendAccountLink(std::move(body), std::move(responseCallback));
}

void AccountOperations::SendAccountLink(RQBAccountLinkPacket body,
                                        LobbyRequests::ResponseCallback responseCallback) {
    mRequests.Guard([&] {
        // Set here for both overloads, and before the next statement moves the body away.
        body.udid = mHost.GetDeviceID();
        mRequests.Send(kLinkPath, std::move(body), std::move(responseCallback),
                       AnswerWith<RSBAccountLinkPacketBody>(mRequests));
    });
}

void AccountOperations::RequestAccountUnlink(LobbyRequests::ResponseCallback responseCallback) {
    mRequests.Guard([&] {
        mRequests.Send(kUnlinkPath, RQBAccountUnlinkPacket{}, std::move(responseCallback),
                       AnswerWith<RSBAccountUnlinkPacketBody>(mRequests));
    });
}

void AccountOperations::RequestAccountAll(LobbyRequests::ResponseCallback responseCallback) {
    mRequests.Guard([&] {
        mRequests.Send(kAllPath, RQAccountAllPacketBody{}, std::move(responseCallback),
                       AnswerWith<RSAccountAllPacketBody>(mRequests, true));
    });
}

void AccountOperations::OnResponseUserKick(engine::codec::ByteView data) {
    const std::optional<RSPacket<RSKickPacket>> reply =
        mRequests.GetPipeline().OnResponsePacket<RSKickPacket>(data, true);
    // A notice that gave no packet or no body opens no dialog, and so does not quit.
    if (!reply || !reply->body) {
        return;
    }
    // The text for any reason not matched below: reason 99 picks 100001100, 88 picks 100001113,
    // and 0 keeps 100001114.
    int32_t textId = 100001114;
    if (reply->body->reason == kKickOverlapLogin) {
        textId = 100001100;
    } else if (reply->body->reason == kKickByServer) {
        textId = 100001113;
    }
    // Quitting waits for the dialog's callback, which captures this, so the object must still
    // exist when the dialog is answered.
    mRequests.GetPresenter().SystemMessageOpen(NetworkDialogButtons::EdgeAndButtonOne,
                                               ResponseErrorPopup::Describe(textId, textId),
                                               [this] { mHost.QuitByUser(); });
}
