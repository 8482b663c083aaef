#pragma once

#include <string>

#include "engine/core/SystemLanguage.h"
#include "foundation/Singleton.h"

// The current language. It follows the device at every start.
class LocailManager : public GameCore::Pattern::Singleton<LocailManager> {
public:
    void Initialize();

    engine::SystemLanguage GetCurrentLanguage() const { return mCurrentLanguage; }
    // "kr" for Korean and "en" for every other language; the text files are named with it.
    std::string mCountryCode = "en";

private:
    void SetLanguage(engine::SystemLanguage language);

    engine::SystemLanguage mCurrentLanguage = engine::SystemLanguage::Unknown;
};
