/*
 * Maps a locale string to a language by its leading code, with Chinese split by region or script
 * and English as the answer for whatever has no match.
 */
#include "engine/core/SystemLanguage.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

SystemLanguage SystemLanguageFromLocale(const char* locale) {
    if (!locale || !*locale) {
        return SystemLanguage::English;
    }
    const std::string_view value(locale);
    // Cuts at the first separator: ko_KR.UTF-8 gives ko, and a value with none, such as fr, is
    // kept whole because find_first_of then returns npos.
    const std::string_view language = value.substr(0, value.find_first_of("_.@-"));
    if (language == "zh") {
        // Searches the whole value, since the region or script follows the code: zh_TW is
        // Traditional, plain zh Simplified.
        const bool traditional = value.find("TW") != std::string_view::npos ||
                                 value.find("HK") != std::string_view::npos ||
                                 value.find("Hant") != std::string_view::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 12> kLanguages{{
        {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},
        {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},
        {"tr", SystemLanguage::Turkish},
    }};
    for (const auto& [code, systemLanguage] : kLanguages) {
        if (language == code) {
            return systemLanguage;
        }
    }
    return SystemLanguage::English;
}

}  // namespace engine
