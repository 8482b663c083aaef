/*
 * Answers the locale queries from the test setting and DeviceLocale, and keeps the application
 * language in one string for the process.
 */
#include "shell/LocalNotification.h"

#include "engine/core/Debug.h"
#include "services/TestSettingManager.h"
#include "shell/DeviceLocale.h"

std::string LocalNotification::GetNativeLanaguage() {
    const std::string code = TestSettingManager::GetKoreaLanguage() ? "ko" : "en";
    engine::Debug::Log("lanaguage type is [" + code + "] from native.");
    return code;
}

std::string LocalNotification::GetNativeCountry() {
    return DeviceLocale::GetNativeCountry();
}

std::string LocalNotification::GetNativeTimeZone() {
    return DeviceLocale::GetNativeTimeZone();
}

namespace {

std::string& ApplicationLanguage() {
    // Being local to the function, the string is built on the first call, whether the setter or
    // the getter comes first; until a language is set it reads empty.
    static std::string language;
    return language;
}

}  // namespace

void LocalNotification::SetApplicationLanguage(const std::string& language) {
    ApplicationLanguage() = language;
}

const std::string& LocalNotification::GetApplicationLanguage() {
    return ApplicationLanguage();
}
