#pragma once

#include <map>
#include <string>

#include "net/SignInHost.h"

// The application's answers to the server client's sign-in requests: the device facts, the id and
// password typed in the login window (held by the account manager), analytics and the quit.
class ShellSignInHost final : public SignInHost {
public:
    std::string GetDeviceID() const override;
    std::string GetAdvertisingID() const override;
    std::string GetOperatingSystem() const override;
    std::string GetDeviceModel() const override;
    std::string GetCountry() const override;
    std::string GetLanguage() const override;
    std::string GetTimeZone() const override;
    std::string GetAppVersion() const override;
    DeviceFigures GetDeviceFigures() const override;

    // "" while no account manager is running.
    std::string GetInputEmailID() const override;
    std::string GetInputPassword() const override;

    void SendAnalytics(const std::string& eventName,
                       const std::map<std::string, std::string>& values) override;
    void QuitByUser() override;
};
