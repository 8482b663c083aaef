#include "services/LocailManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

void LocailManager::Initialize() {
    mCurrentLanguage = engine::SystemLanguage::Unknown;
    const engine::SystemLanguage deviceLanguage = engine::Application::GetSystemLanguage();
    engine::Debug::Log("not found prefs language type setting from native [" +
                       std::to_string(static_cast<int>(deviceLanguage)) + "].");
    SetLanguage(deviceLanguage);
}

void LocailManager::SetLanguage(engine::SystemLanguage language) {
    mCurrentLanguage = language;
    mCountryCode = language == engine::SystemLanguage::Korean ? "kr" : "en";
}
