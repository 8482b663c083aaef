#pragma once

#include <string>
#include <string_view>

#include "net/Packet.h"

namespace SocketIO {

// Reads the text of one WebSocket frame as a packet.
class Decoder {
public:
    struct Result {
        Packet packet;
        // Set when the frame's JSON part did not parse; the packet then carries no JSON.
        std::string jsonError;
    };

    // Throws SocketIOException ("Packet decoding failed: ...") for a frame that is not a packet. Messages
    // name the frame's length, never its text, which may carry a whole request.
    Result Decode(std::string_view text) const;
};

}  // namespace SocketIO
