/*
 * Derives country, language and time zone from environment variables and, for the zone, from
 * system files. Country and language are cut from the same locale value, so they cannot come from
 * different variables.
 */
#include "shell/DeviceLocale.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// The locale that decides messages, as the C library would pick it.
std::string MessagesLocale() {
    // Order is precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. A variable set to
    // empty counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            return value;
        }
    }
    return {};
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string DeviceLocale::LanguageOfLocale(const std::string& locale) {
    // Cuts at the first separator: "C.UTF-8" becomes "C", which names no language and so gives the
    // empty text.
    const std::string language = locale.substr(0, locale.find_first_of("_.@"));
    return language.empty() || language == "C" || language == "POSIX" ? std::string() : language;
}

std::string DeviceLocale::CountryOfLocale(const std::string& locale) {
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string::npos) {
        return {};
    }
    // In "ko_KR.UTF-8" the underscore is at 2 and the dot at 5, so two characters are taken from
    // 3: "KR".
    const std::size_t end = locale.find_first_of(".@", underscore);
    return locale.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
}

std::string DeviceLocale::GetNativeCountry() {
    return CountryOfLocale(MessagesLocale());
}

std::string DeviceLocale::GetNativeLanaguage() {
    const std::string language = LanguageOfLocale(MessagesLocale());
    return language.empty() ? "en" : language;
}

std::string DeviceLocale::GetNativeTimeZone() {
    if (const char* zone = std::getenv("TZ"); zone && *zone) {
        // POSIX allows a leading colon in TZ; it is not part of the zone's name.
        return *zone == ':' ? std::string(zone + 1) : std::string(zone);
    }
    std::ifstream named("/etc/timezone");
    std::string line;
    if (named && std::getline(named, line) && !Trimmed(line).empty()) {
        return Trimmed(line);
    }
    // /etc/localtime links into the zone database: its path below "zoneinfo/" is the zone's name.
    std::error_code error;
    // With the error code a missing or ordinary file does not throw. A link to
    // "/usr/share/zoneinfo/Asia/Seoul" gives "Asia/Seoul".
    const std::string target = std::filesystem::read_symlink("/etc/localtime", error).string();
    const std::size_t at = target.find("zoneinfo/");
    if (!error && at != std::string::npos) {
        return target.substr(at + std::string_view("zoneinfo/").size());
    }
    return "UTC";
}
