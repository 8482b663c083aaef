#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "net/DomainInfo.h"
#include "net/ResponseError.h"

class WebYieldInstruction;

// The server-information document, fetched before every connection: it decides whether the service may
// be entered (closing time, maintenance window, version) and hands the rest to the configuration.
class ServerInfoRequest {
public:
    // The maintenance window as the message shows it, in local time.
    struct MaintenanceWindow {
        int32_t beginMonth = 0;
        int32_t beginDay = 0;
        std::string beginTime;  // "HH:mm"
        int32_t endMonth = 0;
        int32_t endDay = 0;
        std::string endTime;
    };

    // What the request needs of the application around it.
    class Host {
    public:
        virtual ~Host() = default;
        virtual int64_t GetDeviceUnixSeconds() const = 0;
        virtual int64_t GetLocalUtcOffsetSeconds() const = 0;
        // Message 100001112; its button quits the application as the player's own choice.
        virtual void ShowServerClosed() = 0;
        // Message 100000111 with the window; its button runs onButton.
        virtual void ShowMaintenance(const MaintenanceWindow& window, std::function<void()> onButton) = 0;
        // The configuration takes the time-out and the information; false when no version entry matches,
        // after the dialog of the wrong version has been shown.
        virtual bool ApplyServerInfo(const DomainInfo& info) = 0;
    };

    using Completion = std::function<void(ResponseError)>;

    static constexpr int32_t kTimeoutSeconds = 3;

    ServerInfoRequest(WebYieldInstruction& web, Host& host);

    // Fetches the document; the completion is replaced by a later call. A closed service never completes:
    // the application quits from the closing message.
    void SendServerInfoRequest(std::string url, int32_t timeOut, Completion completion);
    bool IsRunning() const { return mRunning; }

    // The verdict on a response, without the messages.
    struct Verdict {
        enum class Kind { Complete, Closed, Maintenance, Apply } kind = Kind::Complete;
        ResponseError code = ResponseError::NONE;  // for Complete
        std::optional<DomainInfo> info;            // for Apply
        MaintenanceWindow window;                  // for Maintenance
    };
    static Verdict Judge(const engine::HttpResponse& response, int64_t deviceUnixSeconds,
                         int64_t localOffsetSeconds);

private:
    void OnResponse(const engine::HttpResponse& response);
    void Complete(ResponseError code);

    WebYieldInstruction& mWeb;
    Host& mHost;
    Completion serverInfoCallback;
    bool mRunning = false;
    uint64_t mGeneration = 0;
};
