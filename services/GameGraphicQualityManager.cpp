/*
 * Keeps one quality option in memory and in the preferences, and pushes it to the engine as a
 * frame rate and a quality level. Both the start-up read and later changes go through the same
 * setter, which ignores undefined or unchanged values.
 */
#include "services/GameGraphicQualityManager.h"

#include "engine/core/Application.h"
#include "engine/core/QualitySettings.h"
#include "foundation/LocalPrefs.h"

namespace {

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

constexpr int32_t kBaseFrameRate = 30;
constexpr int32_t kFrameRateStep = 15;

bool IsDefined(int32_t option) {
    return option >= static_cast<int32_t>(GameQualityOptionType::LOW) &&
           option <= static_cast<int32_t>(GameQualityOptionType::HIGH);
}

}  // namespace

void GameGraphicQualityManager::Initialize() {
    const int32_t stored = LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_GRAPHIC_QUALITY,
                                                     static_cast<int32_t>(GameQualityOptionType::HIGH));
    // A stored number outside 0 to 2 becomes HIGH in memory only; the setter below rejects it, so
    // the preference keeps its old number.
    mQualityOption =
        IsDefined(stored) ? static_cast<GameQualityOptionType>(stored) : GameQualityOptionType::HIGH;
    SetGraphicQuaility(stored);
}

void GameGraphicQualityManager::SetGraphicQuaility(int32_t option) {
    if (!IsDefined(option) || option == static_cast<int32_t>(mQualityOption)) {
        return;
    }
    mQualityOption = static_cast<GameQualityOptionType>(option);
    LocalPrefs::SetIntFromKey(PrefsKey::PREFS_SETTING_GRAPHIC_QUALITY, option);
    LocalPrefs::SetIntFromKey(PrefsKey::PREFS_SETTING_FRAMERATE, option);
    // Must follow the preference writes, because the frame rate is read back from the stored value
    // and not from the member.
    ApplyFrameRate();
    ApplyQuality();
}

void GameGraphicQualityManager::ApplyFrameRate() {
    const int32_t option = LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_FRAMERATE, 2);
    if (IsDefined(option)) {
        // Option 0 gives 30, option 1 gives 45 and option 2 gives 30 + 15 * 2 = 60.
        engine::Application::SetTargetFrameRate(kBaseFrameRate + kFrameRateStep * option);
    }
}

void GameGraphicQualityManager::ApplyQuality() const {
    const int level = static_cast<int>(mQualityOption);
    // A level the engine has no name for is skipped, so with two levels HIGH (2) leaves the
    // engine's level as it is.
    if (engine::QualitySettings::GetQualityLevel() != level &&
        level < static_cast<int>(engine::QualitySettings::Names().size())) {
        engine::QualitySettings::SetQualityLevel(level, true);
    }
}
