#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/codec/Bytes.h"
#include "foundation/TypeName.h"
#include "net/NetworkPresenter.h"
#include "net/RSCallBackData.h"
#include "net/SocketIOComponent.h"
#include "net/WebExtensions.h"
#include "net/WebRequestEvent.h"
#include "net/WebRequestPipeline.h"

// The shape every lobby operation shares: a builder that sends through the pipeline under a guard, an event
// handler that hands the reply to the caller waiting under the request's name, and a reply handler that
// parses the envelope, writes the player's state on code 0 and then answers the caller.
class LobbyRequests {
public:
    using ResponseCallback = WebRequestEvent::ResponseCallBack;
    using ReplyHandler = WebRequestEvent::ReplyHandler;

    static constexpr int32_t kNetworkErrorMaxCount = 1;

    LobbyRequests(WebRequestPipeline& pipeline, NetworkPresenter& presenter)
        : mPipeline(pipeline), mPresenter(presenter) {}

    // Runs the building of a request; an error raised there opens the exception dialog, whose button runs
    // onFailure, and nothing is sent.
    void Guard(const std::function<void()>& build, std::function<void()> onFailure = nullptr);

    // An enveloped request with the user-key check; by default one network-error attempt. With
    // failWhenDropped its caller also hears when the pipeline drops it.
    template <class TRequest>
    void Send(std::string url, TRequest body, ResponseCallback responseCallback, ReplyHandler onReply,
              int32_t errorMaxCount = kNetworkErrorMaxCount, bool failWhenDropped = false) {
        mPipeline.SendPacket<TRequest>(std::move(url), std::move(body), std::move(responseCallback),
                                       std::move(onReply), errorMaxCount, true, failWhenDropped);
    }

    // The same under the guard, with the reply handled by a member of the operations object that sends it.
    template <class TRequest, class Owner>
    void GuardedSend(std::string url, TRequest body, ResponseCallback responseCallback, Owner* owner,
                     void (Owner::*onReply)(const WebRequestEvent&, engine::codec::ByteView),
                     int32_t errorMaxCount = kNetworkErrorMaxCount, bool failWhenDropped = false) {
        Guard([&] {
            Send(
                std::move(url), std::move(body), std::move(responseCallback),
                [owner, onReply](const WebRequestEvent& request, engine::codec::ByteView data) {
                    (owner->*onReply)(request, data);
                },
                errorMaxCount, failWhenDropped);
        });
    }

    // A request sent as its bare body, before any sign-in; it may throw while encoding.
    template <class TRequest>
    void SendBare(std::string url, const TRequest& body, ResponseCallback responseCallback,
                  ReplyHandler onReply, int32_t errorMaxCount = kNetworkErrorMaxCount) {
        WebRequestEvent request;
        request.packet = WebExtensions::ToSerialize(body);
        request.url = std::move(url);
        request.callback = std::move(onReply);
        request.responseCallBack = std::move(responseCallback);
        request.errorMaxCount = errorMaxCount;
        request.packetType = GameCore::Utils::SimpleTypeName<TRequest>();
        mPipeline.ConnectServer(std::move(request));
    }

    // The event handler of TReply: the caller waiting under TRequest's name, with the reply's bytes, goes to
    // onReply. A reply that nobody waits for still reaches onReply, with no caller in the record.
    template <class TRequest, class TReply>
    void On(SocketIO::SocketIOComponent& socket, ReplyHandler onReply) {
        socket.RegisterOn<TReply>([this, onReply = std::move(onReply)](const SocketIO::SocketIOEvent& event) {
            auto [request, bytes] =
                mPipeline.RecvPacketParse(event, GameCore::Utils::SimpleTypeName<TRequest>());
            onReply(request, bytes);
        });
    }

    // The same, handing the reply to a member of the operations object that registers it.
    template <class TRequest, class TReply, class Owner>
    void On(SocketIO::SocketIOComponent& socket, Owner* owner,
            void (Owner::*onReply)(const WebRequestEvent&, engine::codec::ByteView)) {
        On<TRequest, TReply>(socket,
                             [owner, onReply](const WebRequestEvent& request, engine::codec::ByteView data) {
                                 (owner->*onReply)(request, data);
                             });
    }

    // A reply that is accepted and dropped: the caller waiting under TRequest's name is removed uncalled.
    template <class TRequest, class TReply>
    void Drop(SocketIO::SocketIOComponent& socket) {
        On<TRequest, TReply>(socket, [](const WebRequestEvent&, engine::codec::ByteView) {});
    }

    // The result of a reply: {false, -1} without one; its code; on code 0 success and the body, after which
    // apply(body) writes the player's state. With bodyOnAnyCode the body is handed over whatever the code.
    template <class TReply, class Apply>
    RSCallBackData Parse(engine::codec::ByteView data, Apply&& apply, bool bodyOnAnyCode = false) {
        RSCallBackData result;
        const std::optional<RSPacket<TReply>> reply = mPipeline.OnResponsePacket<TReply>(data, true);
        if (!reply) {
            return result;
        }
        result.code = reply->code;
        if (reply->code == 0) {
            result.OnResponse(*reply);
            if (reply->body) {
                apply(*reply->body);
            }
        } else if (bodyOnAnyCode && reply->body) {
            result.body = std::make_shared<const TReply>(*reply->body);
        }
        return result;
    }

    template <class TReply>
    RSCallBackData Parse(engine::codec::ByteView data, bool bodyOnAnyCode = false) {
        return Parse<TReply>(
            data, [](const TReply&) {}, bodyOnAnyCode);
    }

    // The record when the reply carried it; a missing one is warned about, naming the reply and the field,
    // so that the caller writes nothing for it.
    template <class T>
    static const T* Required(const std::optional<T>& record, const char* reply, const char* field) {
        if (!record) {
            WarnMissing(reply, field);
            return nullptr;
        }
        return &*record;
    }
    static void WarnMissing(const char* reply, const char* field);

    static void Answer(const WebRequestEvent& request, const RSCallBackData& result) {
        if (request.responseCallBack) {
            request.responseCallBack(result);
        }
    }

    // The common dialog with a message and one button.
    void RequestException(const std::string& message, std::function<void()> callback);
    // The same with the text of a text id.
    void RequestException(int32_t errorCode, std::function<void()> callback);
    // The text of a text id or server result code. Result texts come with the content tables, which load
    // after sign-in; a refused sign-in reads them early so that its dialog is not blank.
    static std::string ResultText(int32_t code);

    NetworkPresenter& GetPresenter() { return mPresenter; }
    WebRequestPipeline& GetPipeline() { return mPipeline; }
    // The signed-in player's key, 0 before any sign-in.
    std::int64_t OwnUserKey() const {
        const PacketContext* context = mPipeline.GetPacketContext();
        return context ? context->GetUserKey() : 0;
    }

private:
    WebRequestPipeline& mPipeline;
    NetworkPresenter& mPresenter;
};
