#pragma once

#include <string>

// The device-locale queries the sign-in request, the terms and the clock read. The language is the build's
// choice (Korean or English); country and zone are the device's own.
class LocalNotification {
public:
    // "ko" when the build's Korean switch is on, else "en".
    static std::string GetNativeLanaguage();
    static std::string GetNativeCountry();
    static std::string GetNativeTimeZone();
    // The language the client runs in, handed to the platform; a desktop keeps it for the process.
    static void SetApplicationLanguage(const std::string& language);
    static const std::string& GetApplicationLanguage();
};
