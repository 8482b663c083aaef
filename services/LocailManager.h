#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/SystemLanguage.h"
#include "foundation/Singleton.h"

// A font a label can take: an asset of the content bundles, or an installed system font (of a size, for the
// operating system's own).
struct LocailFont {
    std::string name;
    int size = 0;  // 0 for a font that keeps the label's sizes
    bool isSystemFont = false;
};

// The current language and its three fonts. The language follows the device at every start.
class LocailManager : public GameCore::Pattern::Singleton<LocailManager> {
public:
    static constexpr std::string_view kSystemFontName = "Roboto";
    static constexpr int kSystemFontSize = 30;

    // The start language is the native language code's (the one code sign-in and translation send too).
    void Initialize(std::string_view nativeLanguageCode = "en");
    // The language number of a device language code, by its first matching form; English for the rest.
    static engine::SystemLanguage GetLanguage(std::string_view deviceCode);
    // Takes the language and its country code and hands the code to the platform; with isSetPrefs the
    // choice is stored. Texts and fonts are read again by their loads, not here.
    void ChangeLanguage(engine::SystemLanguage type, bool isSetPrefs);
    static std::string TargetLanguageTypeToCountryCode(engine::SystemLanguage language);
    // Where the country code goes on each change (the platform's application language).
    void SetApplicationLanguageHandler(std::function<void(const std::string&)> handler) {
        mSetApplicationLanguage = std::move(handler);
    }

    // Opens the device's "tables" and "fonts" bundles, reads the font table, then LoadFont(true).
    void LoadResourceFont();
    // Loads the current language's fonts; with isFontChangeEvent raises the language-change UI event.
    void LoadFont(bool isFontChangeEvent);

    engine::SystemLanguage GetCurrentLanguage() const { return mCurrentLanguage; }
    // The font-table key of a language; none for a language without fonts of its own.
    static std::optional<int> GetFontTableKey(engine::SystemLanguage language);

    const std::optional<LocailFont>& GetTitleFont() const { return mCurrentTitleFont; }
    const std::optional<LocailFont>& GetDecriptionFont() const { return mCurrentDecriptionFont; }
    const std::optional<LocailFont>& GetNumberFont() const { return mCurrentNumberFont; }

    // "kr" for Korean and "en" for every other language; the text files are named with it.
    std::string mCountryCode = "en";

private:
    static std::optional<LocailFont> LoadFontByName(const std::string& name);

    engine::SystemLanguage mCurrentLanguage = engine::SystemLanguage::Unknown;
    std::optional<LocailFont> mCurrentTitleFont;
    std::optional<LocailFont> mCurrentDecriptionFont;
    std::optional<LocailFont> mCurrentNumberFont;
    std::function<void(const std::string&)> mSetApplicationLanguage;
};
