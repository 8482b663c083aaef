#pragma once

#include <cstdint>
#include <map>
#include <string>

// What the account, session and system requests need of the application around the network client: the
// device and application facts they send, the id and password typed in the login window, the analytics
// event and the quit. The application shell answers for it.
class SignInHost {
public:
    // The memory and disk figures of the customer-service text, in MB.
    struct DeviceFigures {
        int64_t systemMemory = 0;
        int64_t graphicsMemory = 0;
        int64_t freeReservedMemory = 0;
        int64_t totalReservedMemory = 0;
        int64_t freeSpace = 0;
        int64_t totalSpace = 0;
        std::string graphicsDevice;
    };

    virtual ~SignInHost() = default;

    virtual std::string GetDeviceID() const = 0;
    virtual std::string GetAdvertisingID() const = 0;
    virtual std::string GetOperatingSystem() const = 0;
    virtual std::string GetDeviceModel() const = 0;
    virtual std::string GetCountry() const = 0;
    virtual std::string GetLanguage() const = 0;
    virtual std::string GetTimeZone() const = 0;
    virtual std::string GetAppVersion() const = 0;
    virtual DeviceFigures GetDeviceFigures() const = 0;

    // The id and password typed in the login window; "" until one is typed.
    virtual std::string GetInputEmailID() const = 0;
    virtual std::string GetInputPassword() const = 0;

    virtual void SendAnalytics(const std::string& eventName,
                               const std::map<std::string, std::string>& values) = 0;
    // Quits the application as the player's own choice (no crash report).
    virtual void QuitByUser() = 0;
};

// The device facts that every request naming the device carries: identifier, system, model, country, language,
// time zone and application version.
template <class Body>
void FillDeviceFacts(Body& body, const SignInHost& host) {
    body.udid = host.GetDeviceID();
    body.os = host.GetOperatingSystem();
    body.device = host.GetDeviceModel();
    body.country = host.GetCountry();
    body.language = host.GetLanguage();
    body.timeZone = host.GetTimeZone();
    body.version = host.GetAppVersion();
}
