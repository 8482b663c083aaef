#pragma once

#include <string>

// The device's country, language and time zone as the system's locale and zone settings give them.
class DeviceLocale {
public:
    // The country part of the locale ("KR" of "ko_KR.UTF-8"); empty when the locale names none.
    static std::string GetNativeCountry();
    // The language part of the locale ("ko" of "ko_KR.UTF-8"); "en" when the locale names none.
    static std::string GetNativeLanaguage();
    // The zone name, such as "Asia/Seoul"; "UTC" when the system names none.
    static std::string GetNativeTimeZone();

    // The country and language parts of one locale value.
    static std::string CountryOfLocale(const std::string& locale);
    static std::string LanguageOfLocale(const std::string& locale);
};
