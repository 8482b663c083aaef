#include "services/GameGraphicQualityManager.h"

#include "engine/core/Application.h"
#include "foundation/LocalPrefs.h"

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

void GameGraphicQualityManager::Initialize() {
    const int32_t stored =
        GameCore::Utils::LocalPrefs::GetIntFromKey(GameCore::Utils::PrefsKey::PREFS_SETTING_GRAPHIC_QUALITY,
                                                   static_cast<int32_t>(GameQualityOptionType::HIGH));
    mQualityOption = static_cast<GameQualityOptionType>(stored);
}

GameQualityOptionType GameGraphicQualityManager::GetGameGraphicQuality() const {
    return static_cast<GameQualityOptionType>(LocalPrefs::GetIntFromKey(
        PrefsKey::PREFS_SETTING_GRAPHIC_QUALITY, static_cast<int32_t>(GameQualityOptionType::HIGH)));
}

void GameGraphicQualityManager::SetGraphicQuaility(int32_t quality) {
    if (quality < static_cast<int32_t>(GameQualityOptionType::LOW) ||
        quality > static_cast<int32_t>(GameQualityOptionType::HIGH)) {
        return;
    }
    if (quality != static_cast<int32_t>(GetGameGraphicQuality())) {
        LocalPrefs::SetIntFromKey(PrefsKey::PREFS_SETTING_GRAPHIC_QUALITY, quality);
        LocalPrefs::SetIntFromKey(PrefsKey::PREFS_SETTING_FRAMERATE, quality);
    }
    mQualityOption = static_cast<GameQualityOptionType>(quality);
    engine::Application::SetTargetFrameRate(kBaseFrameRate + kFrameRateStep * quality);
}
