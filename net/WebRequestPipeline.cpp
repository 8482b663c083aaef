/*
 * Moves a request from ConnectServer through the connect wait to the socket, or into a queue while
 * another one is out, and ends a send as success, network error or time-out. mSending holds the
 * request on the wire; while it is set, Update takes nothing from the queues. A reply passes
 * through RecvPacketParse, which takes the waiting handler, and FollowSending later reads that
 * absence as success. The connection's current mode selects the queue and the failure path: game
 * requests are re-sent up to their limit, web requests fail at once, with a popup unless their url
 * is exempt.
 */
#include "net/WebRequestPipeline.h"

#include <chrono>
#include <memory>

#include "engine/codec/Base64.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "foundation/DLogger.h"
#include "net/WebRequestPaths.h"

WebRequestPipeline::WebRequestPipeline(ServerConnection& connection, NetworkPresenter& presenter,
                                       TimeOutSource timeOut)
    : mConnection(connection), mPresenter(presenter), mTimeOut(std::move(timeOut)) {}

// The duplicate check runs outside game mode only, and a request dropped by it gets no call-back.
// The lambda captures this, so the pipeline must outlive the connect wait.
void WebRequestPipeline::ConnectServer(WebRequestEvent request) {
    if (!mConnection.IsGameMode() && mDuplicateGuard.IsDuplicate(request)) {
        DLOGGER_TLOG_NETWORK("[ConnectServer] duplicate dropped {0}", request.url);
        return;
    }
    // The request rides in a shared cell: the connect wait may answer now or frames later.
    auto pending = std::make_shared<WebRequestEvent>(std::move(request));
    mConnection.RequestConnect(kConnectWaitSeconds, false, [this, pending](bool connected) {
        SendConnected(std::move(*pending), connected);
    });
}

void WebRequestPipeline::SendConnected(WebRequestEvent request, bool connected) {
    if (connected) {
        if (IsRequestConnected()) {
            DLOGGER_TLOG_NETWORK("[ConnectServer] IsRequestConnected {0}", request.packetType);
            AddWebRequestQueue(std::move(request));
        } else {
            if (!mConnection.IsGameMode()) {
                DLOGGER_TLOG_NETWORK("[ConnectServer] SendWebRequest {0}", request.packetType);
            }
            SendWebRequest(std::move(request));
        }
        return;
    }
    if (mConnection.IsGameMode()) {
        DLOGGER_TLOG_NETWORK("[ConnectServer] AddWebRequestQueue {0}", request.packetType);
        AddWebRequestQueue(std::move(request));
        return;
    }
    // Requests queued earlier hear of the failure before this one does. RequestCallBack opens no
    // popup itself, so the whole batch shows at most one.
    ClearWebRequest();
    ShowNetworErrorPopup(request.url);
    RequestCallBack(request);
}

// The mode is read at the moment of queueing. In game mode a ping is kept only when the server
// runs in this process; other game requests always wait.
void WebRequestPipeline::AddWebRequestQueue(WebRequestEvent request) {
    if (!mConnection.IsGameMode()) {
        mWebReqQueue.push_back(std::move(request));
    } else if (request.packetType != kGamePingName || mGameServerInProcess) {
        mPVPWebReqQueue.emplace_back(std::move(request));
    }
}

// A request dequeued here is already followed in the same frame. When one finishes, the next
// queued request leaves on a later Update at the earliest.
void WebRequestPipeline::Update() {
    DequeueWebRequest();
    FollowSending();
}

void WebRequestPipeline::DequeueWebRequest() {
    if (IsRequestConnected()) {
        return;
    }
    std::deque<WebRequestEvent>& queue = mConnection.IsGameMode() ? mPVPWebReqQueue : mWebReqQueue;
    if (queue.empty()) {
        return;
    }
    WebRequestEvent request = std::move(queue.front());
    queue.pop_front();
    DLOGGER_TLOG_NETWORK("[DequeueWebRequest] {0}", request.packetType);
    SendWebRequest(std::move(request));
}

// A missing source and a configured value of zero or less both give kDefaultTimeOutSeconds.
int32_t WebRequestPipeline::DefaultRequestTimeOut() const {
    const int32_t configured = mTimeOut ? mTimeOut() : 0;
    return configured > 0 ? configured : kDefaultTimeOutSeconds;
}

int32_t WebRequestPipeline::RequestTimeOut(const WebRequestEvent& request) const {
    return request.timeOut > 0 ? request.timeOut : DefaultRequestTimeOut();
}

void WebRequestPipeline::SendWebRequest(WebRequestEvent request) {
    // With the link down, a game request goes back to its queue without raising errorCount, so
    // waiting for the link uses up none of its re-sends.
    if (!mConnection.IsConnectServer()) {
        mSending.reset();
        if (mConnection.IsGameMode()) {
            DLOGGER_TLOG_NETWORK("[SendWebRequest] no IsConnectServer {0}", request.packetType);
            AddWebRequestQueue(std::move(request));
        } else {
            ShowNetworErrorPopup(request.url);
            RequestCallBack(request);
        }
        return;
    }
    // Must come before the emit: FollowSending takes a name with no waiting handler for an
    // answered request.
    mResponseHandlers.RegisterResponse(request.packetType, request.responseCallBack);
    const int32_t timeOut = RequestTimeOut(request);
    SocketIO::SocketIOComponent& socket = *mConnection.GetSocket();
    socket.SetSendTimeout(std::chrono::milliseconds(static_cast<int64_t>(timeOut) * 1000));
    // The abort limit outlasts the socket's own send time-out by the grace: a time-out of 5 gives
    // the socket 5000 ms and the request 5.5 seconds.
    const double abortLimit = timeOut + kAbortGraceSeconds;
    mPresenter.StartIndicator(false, abortLimit, NetworkPresenter::kIndicatorTextId);

    // Name and encoded data are taken out first, because the request is moved into mSending before
    // the emit.
    const std::string name = request.packetType;
    const std::string data = engine::codec::Base64::Encode(request.packet);
    // Set before the emit so that FinishSending finds a request to finish when the emit fails.
    mSending = Sending{std::move(request), engine::Time::RealtimeSinceStartup(), abortLimit};
    if (!socket.EmitEncodedData(name, data)) {
        FinishSending(AuthErrorCode::NETWORK_ERROR);
    }
}

void WebRequestPipeline::FollowSending() {
    if (!mSending) {
        return;
    }
    // The reply is checked first: one taken before this call counts as success even if the link
    // has closed or the limit has passed since.
    if (!mResponseHandlers.IsWaiting(mSending->request.packetType)) {
        FinishSending(AuthErrorCode::SUCCESS);
    } else if (!mConnection.IsConnectServer()) {
        FinishSending(AuthErrorCode::NETWORK_ERROR);
    } else if (engine::Time::RealtimeSinceStartup() - mSending->startRealTime >= mSending->abortLimit) {
        FinishSending(AuthErrorCode::TIME_OUT);
    }
}

void WebRequestPipeline::FinishSending(AuthErrorCode result) {
    // The wire is freed before any caller is told, so a handler that sends a new request finds
    // IsRequestConnected false and its request is not wiped by a later reset.
    WebRequestEvent request = std::move(mSending->request);
    mSending.reset();
    HideIndicatorUnlessQueued();
    if (result == AuthErrorCode::SUCCESS) {
        if (!mConnection.IsGameMode()) {
            DLOGGER_TLOG_NETWORK("[SendWebRequest] SUCCESS {0}", request.packetType);
        }
        return;
    }
    if (mConnection.IsGameMode()) {
        DLOGGER_TLOG_NETWORK("[SendWebRequest] AddWebRequestQueue {0}", request.packetType);
        // With errorMaxCount 2 the request goes out three times at most: failures one and two
        // raise errorCount to 1 and 2 and requeue it at the back, the third drops it.
        if (request.errorCount < request.errorMaxCount) {
            ++request.errorCount;
            AddWebRequestQueue(std::move(request));
        } else if (request.failWhenDropped) {
            mResponseHandlers.Remove(request.packetType);
            CallBackFailure(request);
        } else {
            // Dropped without a call-back; a late reply still finds the caller until a new request of the
            // same name takes its place.
            mResponseHandlers.MarkAbandoned(request.packetType);
        }
        return;
    }
    engine::Debug::LogWarning("[SendWebRequest] " + request.packetType + " failed: " +
                              (result == AuthErrorCode::TIME_OUT ? "no answer within its time-out"
                                                                 : "the link closed before the answer"));
    // Removed before the call-back: a caller that sends the same name again from its handler would
    // otherwise lose its new registration.
    mResponseHandlers.Remove(request.packetType);
    ShowNetworErrorPopup(request.url);
    RequestCallBack(request);
}

// The indicator is stopped before the handler runs, so one started by a new request inside the
// handler stays up.
void WebRequestPipeline::RequestCallBack(WebRequestEvent& request) {
    if (mPresenter.IsResendPopupOpen() || !IsExistReqQueue()) {
        mPresenter.StopIndicator();
    }
    CallBackFailure(request);
}

void WebRequestPipeline::CallBackFailure(WebRequestEvent& request) {
    // Moving the handler out and nulling the field means a request record reports its failure once
    // at most, and the handler receives a request that no longer holds it.
    WebRequestEvent::ReplyHandler callback = std::move(request.callback);
    request.callback = nullptr;
    if (callback) {
        callback(request, {});
    }
}

void WebRequestPipeline::DropUnsent(WebRequestEvent& request, std::string_view why) {
    engine::Debug::LogWarning("[SendPacket] " + request.packetType + " not sent: " + std::string(why));
    CallBackFailure(request);  // the indicator belongs to whatever is on the wire
}

void WebRequestPipeline::ClearWebRequest() {
    // The queue is emptied before the handlers run. A request queued by one of them lands in
    // mWebReqQueue and is neither failed here nor able to disturb the loop.
    std::deque<WebRequestEvent> failing = std::move(mWebReqQueue);
    mWebReqQueue.clear();
    for (WebRequestEvent& request : failing) {
        RequestCallBack(request);
    }
}

void WebRequestPipeline::ShowNetworErrorPopup(const std::string& url) {
    if (WebRequestPaths::IsNetworkErrorPopupExempt(url)) {
        return;
    }
    mPresenter.OpenNetworkErrorPopup(kNetworkErrorTitleId, kNetworkErrorDescriptionId, kNetworkErrorButtonId);
}

// Only the web queue is looked at; waiting game requests do not keep the indicator up.
void WebRequestPipeline::HideIndicatorUnlessQueued() {
    if (!IsExistReqQueue()) {
        mPresenter.StopIndicator();
    }
}

std::pair<WebRequestEvent, engine::codec::Bytes> WebRequestPipeline::RecvPacketParse(
    const SocketIO::SocketIOEvent& sioe, const std::string& reqname) {
    // Data that is missing, not a string or not valid Base64 leaves the bytes empty, yet the
    // handler is still taken, so the request on the wire counts as answered.
    engine::codec::Bytes bytes;
    if (sioe.data && sioe.data->IsString()) {
        bytes = engine::codec::Base64::Decode(sioe.data->AsString()).value_or(engine::codec::Bytes{});
    }
    // Only responseCallBack is ever filled in; url, packetType and callback keep their defaults.
    WebRequestEvent request;
    if (std::optional<ResponseHandlerRegistry::Handler> handler = mResponseHandlers.Take(reqname)) {
        request.responseCallBack = std::move(*handler);
    }
    return {std::move(request), std::move(bytes)};
}

// A code without an entry shows nothing. The button action is copied into the lambda because entry
// is gone by the time the player presses, and mStoreOpener is read only then.
void WebRequestPipeline::ShowErrorPopup(int32_t code) {
    const std::optional<ResponseErrorPopup::Entry> entry = ResponseErrorPopup::Find(code);
    if (!entry) {
        return;
    }
    const ResponseErrorPopup::AfterButton after = entry->afterButton;
    mPresenter.SystemMessageOpen(
        entry->buttons, ResponseErrorPopup::Describe(code, entry->textId),
        [this, after] {
            if (after == ResponseErrorPopup::AfterButton::ClearWebQueue) {
                ClearWebRequestWithoutCallBacks();
            } else if (after == ResponseErrorPopup::AfterButton::OpenStore && mStoreOpener) {
                mStoreOpener();
            }
        },
        entry->stayOpen);
}
