#pragma once

#include <string>

#include "net/Packet.h"

namespace SocketIO {

// Writes a packet as the text of one WebSocket frame.
class Encoder {
public:
    // Throws SocketIOException ("Packet encoding failed: ...") for a packet without a valid type.
    std::string Encode(const Packet& packet) const;
};

}  // namespace SocketIO
