#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/codec/Bytes.h"
#include "net/RSCallBackData.h"

// One request on its way through the pipeline; copied into the queues and the sender.
struct WebRequestEvent {
    // The reply handler of the request's kind; empty bytes report that no reply came.
    using ReplyHandler = std::function<void(const WebRequestEvent& request, engine::codec::ByteView reply)>;
    using ResponseCallBack = std::function<void(const RSCallBackData&)>;

    engine::codec::Bytes packet;  // the MessagePack encoding of the envelope, or of a bare body
    std::string url;              // not sent: the duplicate check and the popup lists read it
    ReplyHandler callback;
    ResponseCallBack responseCallBack;
    int32_t errorCount = 0;
    int32_t errorMaxCount = 0;  // re-sends a game-server request gets
    // A game-server request dropped after its re-sends tells its caller of the failure instead of
    // vanishing: a caller that cannot go on without an answer.
    bool failWhenDropped = false;
    int32_t timeOut = 0;        // seconds; 0 = the configured default
    std::string packetType;     // the request name: the body's class name, also the event name
};
