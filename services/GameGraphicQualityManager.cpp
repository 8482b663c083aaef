#include "services/GameGraphicQualityManager.h"

#include "foundation/LocalPrefs.h"

void GameGraphicQualityManager::Initialize() {
    const int32_t stored =
        GameCore::Utils::LocalPrefs::GetIntFromKey(GameCore::Utils::PrefsKey::PREFS_SETTING_GRAPHIC_QUALITY,
                                                   static_cast<int32_t>(GameQualityOptionType::HIGH));
    mQualityOption = static_cast<GameQualityOptionType>(stored);
}
