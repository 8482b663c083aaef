#pragma once

namespace engine {

// The platform's system-language numbering (the values are compared by game code).
enum class SystemLanguage {
    Dutch = 9,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Polish = 27,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// From a locale value such as "ko_KR.UTF-8" or "zh_TW"; English when empty or unrecognised.
SystemLanguage SystemLanguageFromLocale(const char* locale);

}  // namespace engine
