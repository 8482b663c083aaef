/*
 * Wraps engine::TcpConnector::Connect and returns its result unchanged, logging an error only when
 * the connect failed for a reason other than the time-out, which the caller can tell by the
 * timedOut flag.
 */
#include "net/TimeOutTcpClient.h"

#include <string>

#include "engine/core/Debug.h"

namespace SocketIO {

engine::TcpConnectResult TimeOutTcpClient::Connect(std::string_view host, uint16_t port,
                                                   std::chrono::milliseconds timeout) {
    engine::TcpConnectResult result = engine::TcpConnector::Connect(host, port, timeout);
    if (!result.connected && !result.timedOut) {
        engine::Debug::LogError("============== TcpClient.CallBackMethod.Exception Message:(" + result.error +
                                ") Source:(TimeOutTcpClient)");
    }
    return result;
}

}  // namespace SocketIO
