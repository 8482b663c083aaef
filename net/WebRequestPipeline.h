#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/codec/Bytes.h"
#include "foundation/TypeName.h"
#include "net/AuthErrorCode.h"
#include "net/NetworkPresenter.h"
#include "net/PacketContext.h"
#include "net/RQPacket.h"
#include "net/RSPacket.h"
#include "net/RequestDuplicateGuard.h"
#include "net/ResponseErrorPopup.h"
#include "net/ResponseHandlerRegistry.h"
#include "net/ServerConnection.h"
#include "net/SocketIOEvent.h"
#include "net/WebExtensions.h"
#include "net/WebRequestEvent.h"

// Carries every request from its builder to the server and the reply back to its caller: one request on
// the wire at a time, from the web queue or (in game mode) the game queue, with the duplicate check, a
// time-out under the busy indicator, re-sends for game requests and the network error popup. Main
// thread only; Update runs once per frame before the transport delivers its events.
class WebRequestPipeline {
public:
    // The configured web request time-out in seconds.
    using TimeOutSource = std::function<int32_t()>;
    // Opens the store page for an outdated client.
    using StoreOpener = std::function<void()>;

    static constexpr double kAbortGraceSeconds = 0.5;
    static constexpr double kConnectWaitSeconds = 4.0;
    static constexpr int32_t kNetworkErrorTitleId = 100000099;
    static constexpr int32_t kNetworkErrorDescriptionId = 100000094;
    static constexpr int32_t kNetworkErrorButtonId = 100000079;
    static constexpr const char* kGamePingName = "GQGamePingPacket";
    static constexpr int32_t kDefaultTimeOutSeconds = 5;

    WebRequestPipeline(ServerConnection& connection, NetworkPresenter& presenter, TimeOutSource timeOut);

    void SetPacketContext(const PacketContext* context) { mContext = context; }
    const PacketContext* GetPacketContext() const { return mContext; }
    void SetStoreOpener(StoreOpener opener) { mStoreOpener = std::move(opener); }
    // Forgets the remembered request of the duplicate check.
    void Initialize() { mDuplicateGuard.Forget(); }

    // Builds, stamps and sends an enveloped request. Nothing is sent when nobody is signed in and
    // isCheckUserKey is set, or when the envelope does not encode; the caller then hears of a failure.
    template <class T>
    void SendPacket(std::string url, T body, WebRequestEvent::ResponseCallBack responseCallBack,
                    WebRequestEvent::ReplyHandler callback, int32_t networkErrorMaxCount, bool isCheckUserKey,
                    bool failWhenDropped = false);
    // The entry for a ready request record.
    void ConnectServer(WebRequestEvent request);

    // The reply routing: decodes the event's data and hands back the caller waiting under reqname (removed
    // from the waiting list) in a record of its own, with the bytes.
    std::pair<WebRequestEvent, engine::codec::Bytes> RecvPacketParse(const SocketIO::SocketIOEvent& sioe,
                                                                     const std::string& reqname);
    // Decodes a reply envelope; with showPopup the result-code dialog runs for its code first.
    template <class T>
    std::optional<RSPacket<T>> OnResponsePacket(engine::codec::ByteView data, bool showPopup);
    void ShowErrorPopup(int32_t code);

    // Per frame: lets the next queued request go, then follows the one on the wire.
    void Update();

    // The time-out of a request that names none: the configured one, or the default.
    int32_t DefaultRequestTimeOut() const;

    bool IsExistReqQueue() const { return !mWebReqQueue.empty(); }
    bool IsExistReqPVPQueue() const { return !mPVPWebReqQueue.empty(); }
    // The game queue, oldest first.
    const std::deque<WebRequestEvent>& GetPVPQueue() const { return mPVPWebReqQueue; }
    bool IsRequestConnected() const { return mSending.has_value(); }
    // Fails every request of the web queue in order, then empties it.
    void ClearWebRequest();
    // Empties the game queue without failing anything.
    void ClearPVPWebRequestQuest() { mPVPWebReqQueue.clear(); }
    // Hands over the game queue, leaving it empty: for a server in the same process, which takes what a
    // client without a transport would have sent.
    std::deque<WebRequestEvent> TakePVPQueue() { return std::exchange(mPVPWebReqQueue, {}); }
    // Such a server is the link itself: a ping waits in the game queue for it, where one sent while the
    // link is down would be dropped.
    void SetGameServerInProcess(bool inProcess) { mGameServerInProcess = inProcess; }

    ResponseHandlerRegistry& GetResponseHandlers() { return mResponseHandlers; }

private:
    struct Sending {
        WebRequestEvent request;
        double startRealTime = 0.0;
        double abortLimit = 0.0;
    };

    void SendConnected(WebRequestEvent request, bool connected);
    // The queue of the current mode; a game-server ping that would have to wait is dropped instead.
    void AddWebRequestQueue(WebRequestEvent request);
    void DequeueWebRequest();
    void SendWebRequest(WebRequestEvent request);
    void FollowSending();
    void FinishSending(AuthErrorCode result);
    void RequestCallBack(WebRequestEvent& request);
    void CallBackFailure(WebRequestEvent& request);
    // A request that never left: logged, and its caller told of the failure so that no sign-in waits on it.
    void DropUnsent(WebRequestEvent& request, std::string_view why);
    void ShowNetworErrorPopup(const std::string& url);
    void HideIndicatorUnlessQueued();
    void ClearWebRequestWithoutCallBacks() { mWebReqQueue.clear(); }
    int32_t RequestTimeOut(const WebRequestEvent& request) const;

    ServerConnection& mConnection;
    NetworkPresenter& mPresenter;
    TimeOutSource mTimeOut;
    StoreOpener mStoreOpener;
    const PacketContext* mContext = nullptr;

    RequestDuplicateGuard mDuplicateGuard;
    ResponseHandlerRegistry mResponseHandlers;
    std::deque<WebRequestEvent> mWebReqQueue;
    std::deque<WebRequestEvent> mPVPWebReqQueue;
    bool mGameServerInProcess = false;
    std::optional<Sending> mSending;
};

template <class T>
void WebRequestPipeline::SendPacket(std::string url, T body,
                                    WebRequestEvent::ResponseCallBack responseCallBack,
                                    WebRequestEvent::ReplyHandler callback, int32_t networkErrorMaxCount,
                                    bool isCheckUserKey, bool failWhenDropped) {
    WebRequestEvent request;
    request.url = std::move(url);
    request.callback = std::move(callback);
    request.responseCallBack = std::move(responseCallBack);
    request.errorMaxCount = networkErrorMaxCount;
    request.failWhenDropped = failWhenDropped;
    request.packetType = GameCore::Utils::SimpleTypeName<T>();
    if (mContext == nullptr) {
        DropUnsent(request, "no packet context");
        return;
    }
    RQPacket<T> packet;
    WebExtensions::SetRQPacketData(packet, std::move(body), isCheckUserKey, *mContext);
    if (!packet.body) {
        DropUnsent(request, "nobody is signed in");
        return;
    }
    try {
        request.packet = WebExtensions::ToSerialize(packet);
    } catch (const std::exception&) {
        DropUnsent(request, "the envelope does not encode");
        return;
    }
    ConnectServer(std::move(request));
}

template <class T>
std::optional<RSPacket<T>> WebRequestPipeline::OnResponsePacket(engine::codec::ByteView data,
                                                                bool showPopup) {
    std::optional<RSPacket<T>> packet = WebExtensions::OnResponsePacket<T>(data);
    if (packet && showPopup) {
        ShowErrorPopup(packet->code);
    }
    return packet;
}
