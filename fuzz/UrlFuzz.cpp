#include "engine/net/Url.h"
#include "fuzz/FuzzInput.h"

using engine::Url;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Url> url = Url::Parse(fuzz::AsText(data, size));
    if (!url)
        return 0;
    // An address is handed on as text (Host headers, redirects, logs): that text must mean the same address.
    fuzz::Require(Url::Parse(url->ToString()) == url, "an accepted address prints to itself");
    fuzz::Require(!url->host.empty() && url->port != 0 && url->target.starts_with('/'),
                  "an accepted address has a host, a port and a target");
    // The resolver reads the host up to its first NUL.
    fuzz::Require(url->host.find('\0') == std::string::npos, "a host holds no NUL");
    return 0;
}
