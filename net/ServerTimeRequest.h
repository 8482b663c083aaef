#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class WebYieldInstruction;

// The server clock, read from the web host's "/time" path: a body holding the Unix seconds as a decimal
// number. Failed attempts are retried three times.
class ServerTimeRequest {
public:
    // The clock the answer goes to (the game's time manager).
    class Clock {
    public:
        virtual ~Clock() = default;
        // 0 while no server time is known.
        virtual int64_t GetRealServerTimeLong() const = 0;
        virtual void SetRealServerTime(int64_t seconds) = 0;
    };

    static constexpr int32_t kMaxRetries = 3;
    static constexpr int32_t kTimeoutSeconds = 3;

    ServerTimeRequest(WebYieldInstruction& web, Clock& clock);

    // Answers true at once when the clock is known; else asks timeUrl and answers whether it was set.
    // A later call replaces the waiting callback.
    void RequestServerTime(std::string timeUrl, std::function<void(bool)> callBack);

    // The body as Unix seconds; none when it is not a decimal number.
    static std::optional<int64_t> ParseSeconds(std::string_view body);

private:
    void Send();
    void ReSendCheck();
    void Finish(bool success);

    WebYieldInstruction& mWeb;
    Clock& mClock;
    std::string mUrl;
    std::function<void(bool)> serverTimeCallback;
    int32_t mErrorCount = 0;
    uint64_t mGeneration = 0;
};
