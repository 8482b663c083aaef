#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct WebRequestEvent;

// Drops a web request that repeats the last one of the same path within half a second of building, as a
// double tap sends it. The building time is the envelope's `no` (device clock, milliseconds).
class RequestDuplicateGuard {
public:
    static constexpr int64_t kDuplicateWindowMs = 500;

    // True for a repeat, which is to be dropped; otherwise the request becomes the remembered one, unless
    // its path may always repeat. A request built before the remembered one (the device clock went back)
    // is new: it must not be swallowed without an answer.
    bool IsDuplicate(const WebRequestEvent& request);
    void Forget() { mPreWebRequestData.reset(); }

private:
    struct Remembered {
        std::string url;
        std::optional<int64_t> no;  // none when the packet is not an envelope
    };
    std::optional<Remembered> mPreWebRequestData;
};
