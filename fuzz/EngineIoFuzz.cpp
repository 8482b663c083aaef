#include "engine/codec/Json.h"
#include "fuzz/FuzzInput.h"
#include "net/Decoder.h"
#include "net/Parser.h"
#include "net/SocketIOException.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// One WebSocket frame of text as the socket reads it: the packet, then the event it carries. Refusals are
// SocketIOException; any other exception escapes and counts as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SocketIO::Decoder decoder;
    const SocketIO::Parser parser;
    try {
        const SocketIO::Decoder::Result decoded = decoder.Decode(fuzz::AsText(data, size));
        const SocketIO::Packet& packet = decoded.packet;
        if (!packet.json)
            return 0;
        // Event data is relayed as JSON text again.
        fuzz::Require(engine::codec::Json::Parse(packet.json->Dump()) == packet.json, "JSON dumps to itself");
        (void)SocketIO::Parser::EventNameOf(*packet.json);
        (void)SocketIO::Parser::TypeName(*packet.json);
        if (packet.socketPacketType == SocketIO::SocketPacketType::SPT_EVENT)
            (void)parser.Parse(*packet.json);
    } catch (const SocketIO::SocketIOException&) {
    }
    return 0;
}
