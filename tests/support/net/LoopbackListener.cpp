/*
 * Holds a bound and listening loopback socket whose connections nobody takes, so connect tests
 * meet an open port, a hanging one or a refused one. The constructor binds and listens, and in the
 * unresponsive mode then fills the queue with its own client sockets. Those stay open in mFillers
 * until the destructor closes them along with the listener.
 */
#include "tests/support/net/LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine::testing {
namespace {

sockaddr_in LoopbackAddress(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// Binds a socket to a free loopback port and returns it with the port.
int BindFreePort(std::uint16_t& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        Fail("socket");
    }
    // Port 0 lets the kernel choose a free port; getsockname below reads back which one it chose.
    sockaddr_in address = LoopbackAddress(0);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        Fail("bind");
    }
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

LoopbackListener::LoopbackListener(Mode mode) {
    mSocket = BindFreePort(mPort);
    // The smallest backlog leaves FillQueue few connects to make; 16 gives ordinary tests room.
    if (listen(mSocket, mode == Mode::Unresponsive ? 0 : 16) != 0) {
        close(mSocket);
        Fail("listen");
    }
    if (mode == Mode::Unresponsive) {
        FillQueue();
    }
}

LoopbackListener::~LoopbackListener() {
    for (int filler : mFillers) {
        close(filler);
    }
    close(mSocket);
}

// Connects until one connect is left hanging: from then on the kernel drops new handshakes.
void LoopbackListener::FillQueue() {
    for (int attempt = 0; attempt < 16; ++attempt) {
        // Non-blocking, so a connect that gets no answer returns EINPROGRESS instead of holding up
        // the test here.
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            Fail("socket");
        }
        mFillers.push_back(fd);
        const sockaddr_in address = LoopbackAddress(mPort);
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            continue;
        }
        if (errno != EINPROGRESS) {
            Fail("connect");
        }
        pollfd watch{fd, POLLOUT, 0};
        // No event within 200 ms means the handshake is unanswered and the queue is full; an event
        // means this connect was settled and another is needed.
        if (poll(&watch, 1, 200) == 0) {
            return;
        }
    }
    throw std::runtime_error("the listen queue did not fill up");
}

std::uint16_t LoopbackListener::ClosedPort() {
    std::uint16_t port = 0;
    close(BindFreePort(port));
    return port;
}

}  // namespace engine::testing
