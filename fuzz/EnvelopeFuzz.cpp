#include "fuzz/FuzzInput.h"
#include "net/AccountPacketBodies.h"
#include "net/CardPacketBodies.h"
#include "net/RSLoginPacketBody.h"
#include "net/WebExtensions.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// Reply and request envelopes through their field tables, with bodies of every field kind the server fills.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::codec::ByteView bytes = fuzz::AsByteView(data, size);
    (void)WebExtensions::OnResponsePacket<PacketBody>(bytes);
    (void)WebExtensions::OnResponsePacket<RSLoginPacketBody>(bytes);
    (void)WebExtensions::OnResponsePacket<RSGetAllCardListPacketBody>(bytes);
    (void)WebExtensions::OnResponsePacket<RSAccountAllPacketBody>(bytes);
    (void)WebExtensions::OnRequestPacket<PacketBody>(bytes);
    if (const auto reply = WebExtensions::OnResponsePacket<RSLoginPacketBody>(bytes)) {
        // A decoded envelope writes to bytes that decode to an envelope again.
        fuzz::Require(
            WebExtensions::OnResponsePacket<RSLoginPacketBody>(engine::codec::Pack(*reply)).has_value(),
            "a decoded envelope packs to an envelope");
    }
    return 0;
}
