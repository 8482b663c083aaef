/*
 * Maps a device language code to a language, derives the country code from it and picks the title,
 * description and number fonts for it. Changing the language updates only the language and code;
 * fonts follow when they are loaded, which needs the font table read first. Font names from the
 * table resolve to the system font, a bundle asset or an installed font, in that order.
 */
#include "services/LocailManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "foundation/DLogger.h"
#include "foundation/LocalPrefs.h"
#include "services/AssetBundleManager.h"
#include "services/ResourcesManager.h"
#include "tables/GameTableManager.h"
#include "tables/ResourceFontTable.h"
#include "ui/UIEvent.h"

namespace {

constexpr std::string_view kNoFont = "none";

}  // namespace

void LocailManager::Initialize(std::string_view nativeLanguageCode) {
    mCurrentLanguage = engine::SystemLanguage::Unknown;
    const engine::SystemLanguage language = GetLanguage(nativeLanguageCode);
    // Every first start takes the device's language; worth a line only when diagnosing.
    GameCore::Utils::DLogger::Log("not found prefs language type setting from native [{0}].",
                                  static_cast<int>(language));
    // Passing false keeps the device's language out of the preferences, so only a change made with
    // the flag set is stored.
    ChangeLanguage(language, false);
}

engine::SystemLanguage LocailManager::GetLanguage(std::string_view deviceCode) {
    using engine::SystemLanguage;
    std::string code(deviceCode);
    // Lower-casing first lets codes such as "zh-Hans" and "KO-KR" match the lower-case forms
    // below. The unsigned char parameter matters because std::tolower is undefined for negative
    // values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto is = [&code](std::string_view bare) {
        // Matches the bare code or the code followed by a hyphen, at any place in the text:
        // "pt-br" contains "pt-". Since the place is not checked, the order of the tests decides
        // when a code could match two languages.
        return code == bare || code.find(std::string(bare) + "-") != std::string::npos;
    };
    if (code == "ko-kr" || is("ko")) {
        return SystemLanguage::Korean;
    }
    if (code == "ja-jp" || is("ja")) {
        return SystemLanguage::Japanese;
    }
    // Chinese without a simplified marker counts as traditional: "zh-TW" and plain "zh" give
    // ChineseTraditional, while "zh-Hans-SG" gives ChineseSimplified.
    if (is("zh")) {
        const bool simplified =
            code.find("zh-cn") != std::string::npos || code.find("zh-hans") != std::string::npos;
        return simplified ? SystemLanguage::ChineseSimplified : SystemLanguage::ChineseTraditional;
    }
    static constexpr std::pair<std::string_view, SystemLanguage> kOthers[] = {
        {"es", SystemLanguage::Spanish}, {"pt", SystemLanguage::Portuguese}, {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},  {"it", SystemLanguage::Italian},    {"tr", SystemLanguage::Turkish},
        {"pl", SystemLanguage::Polish},  {"nl", SystemLanguage::Dutch},      {"ru", SystemLanguage::Russian}};
    for (const auto& [bare, language] : kOthers) {
        if (is(bare)) {
            return language;
        }
    }
    return SystemLanguage::English;
}

void LocailManager::ChangeLanguage(engine::SystemLanguage type, bool isSetPrefs) {
    mCurrentLanguage = type;
    if (isSetPrefs) {
        GameCore::Utils::LocalPrefs::SetIntFromKey(GameCore::Utils::PrefsKey::PREFS_SETTING_LANGUAGE_TYPE2,
                                                   static_cast<int>(type));
    }
    mCountryCode = TargetLanguageTypeToCountryCode(type);
    // The handler is optional, and one installed after a change hears nothing until the next
    // change, so it has to be set before Initialize to receive the start language.
    if (mSetApplicationLanguage) {
        mSetApplicationLanguage(mCountryCode);
    }
}

std::string LocailManager::TargetLanguageTypeToCountryCode(engine::SystemLanguage language) {
    return language == engine::SystemLanguage::Korean ? "kr" : "en";
}

// The order matters: the bundles are opened before the table and fonts are looked up, and the
// table is read before LoadFont searches it for a row.
void LocailManager::LoadResourceFont() {
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) {
        bundles->LoadFileAssetBundle("tables");
        bundles->LoadFileAssetBundle("fonts");
    }
    GameTableManager::Instance().LoadLocalilFontTable();
    LoadFont(true);
}

void LocailManager::LoadFont(bool isFontChangeEvent) {
    // Clearing first means a language without a key or row ends with no fonts, not with those of
    // the previous language.
    mCurrentTitleFont.reset();
    mCurrentDecriptionFont.reset();
    mCurrentNumberFont.reset();
    const std::optional<int> key = GetFontTableKey(mCurrentLanguage);
    const std::optional<ResourceFontTable> row =
        key ? GameTableManager::GetNullableData<ResourceFontTable>(*key) : std::nullopt;
    if (row) {
        mCurrentTitleFont = LoadFontByName(row->font_label);
        mCurrentDecriptionFont = LoadFontByName(row->font);
        mCurrentNumberFont = LoadFontByName(row->font_num);
    }
    // The event is raised last, so listeners read the new fonts, and it is raised even when no row
    // was found.
    if (isFontChangeEvent)
        UIEvent::Invoke<EventLangueChange>();
}

std::optional<int> LocailManager::GetFontTableKey(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    // A language's position decides its table key, so an entry added or moved in the middle shifts
    // the keys after it and breaks the match with the font table's rows.
    static constexpr std::array<SystemLanguage, 14> kKeyOrder{SystemLanguage::Korean,
                                                              SystemLanguage::Japanese,
                                                              SystemLanguage::English,
                                                              SystemLanguage::ChineseSimplified,
                                                              SystemLanguage::ChineseTraditional,
                                                              SystemLanguage::Spanish,
                                                              SystemLanguage::Portuguese,
                                                              SystemLanguage::French,
                                                              SystemLanguage::German,
                                                              SystemLanguage::Italian,
                                                              SystemLanguage::Turkish,
                                                              SystemLanguage::Polish,
                                                              SystemLanguage::Dutch,
                                                              SystemLanguage::Russian};
    for (std::size_t i = 0; i < kKeyOrder.size(); ++i) {
        if (kKeyOrder[i] == language)
            return static_cast<int>(i) + 1;
    }
    // Reached for Unknown and for languages outside the list.
    return std::nullopt;
}

std::optional<LocailFont> LocailManager::LoadFontByName(const std::string& name) {
    // This is a substring test, so any name containing "none" selects the system font with its
    // fixed size.
    if (name.find(kNoFont) != std::string::npos)
        return LocailFont{std::string(kSystemFontName), kSystemFontSize, true};
    const std::string path = "fonts/" + name;
    // A bundle asset wins over an installed font of the same name, and its full path becomes the
    // font's name.
    if (ResourcesManager::Instance().HasBundleFile(path))
        return LocailFont{path, 0, false};
    // The name of an installed font; the font backend draws a name it cannot find in the default family.
    if (name.empty())
        return std::nullopt;
    return LocailFont{name, 0, true};
}
