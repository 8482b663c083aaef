#include "fuzz/FuzzInput.h"
#include "net/ServiceAddress.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// A game-server address from the server information: a bare host, host:port, or ws/wss with a port.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<ServiceAddress> address = ServiceAddress::Parse(fuzz::AsText(data, size));
    if (!address)
        return 0;
    fuzz::Require(!address->host.empty(), "an address that parses has a host");
    (void)address->GetSocketConnectURL();
    return 0;
}
