#include "fuzz/FuzzInput.h"
#include "net/ServerInfoRequest.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// The server-information document (MessagePack) as a completed answer, judged at a fixed device time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::HttpResponse response;
    response.outcome = engine::HttpOutcome::Completed;
    response.statusCode = 200;
    response.body.assign(fuzz::AsText(data, size));
    constexpr std::int64_t kDeviceUnixSeconds = 1798675200;  // 2027-01-01
    constexpr std::int64_t kSeoulOffsetSeconds = 9 * 3600;
    (void)ServerInfoRequest::Judge(response, kDeviceUnixSeconds, kSeoulOffsetSeconds);
    return 0;
}
