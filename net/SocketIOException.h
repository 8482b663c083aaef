#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace SocketIO {

// What the encoder, decoder and parser throw; the transport reports it as an "error" event.
class SocketIOException : public std::runtime_error {
public:
    explicit SocketIOException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), mInner(std::move(inner)) {}

    std::exception_ptr GetInner() const { return mInner; }

private:
    std::exception_ptr mInner;
};

}  // namespace SocketIO
