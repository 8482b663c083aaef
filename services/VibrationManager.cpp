/*
 * Gates vibration on a stored preference that counts as on until it is set. The haptics device is
 * held from enabling to disabling.
 */
#include "services/VibrationManager.h"

#include "foundation/LocalPrefs.h"

namespace {

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

}  // namespace

bool VibrationManager::IsVibrate() const {
    return LocalPrefs::GetBoolFromKey(PrefsKey::PREFS_SETTING_VIBRATE_ON, true);
}

void VibrationManager::SetVibrate(bool isVibrate) {
    if (isVibrate != IsVibrate())
        LocalPrefs::SetBoolFromKey(PrefsKey::PREFS_SETTING_VIBRATE_ON, isVibrate);
}

void VibrationManager::Vibrate() {
    if (!IsVibrate())
        return;
    // A rumble that was set wins over the opened device; with neither, the call does nothing.
    if (mRumble)
        mRumble();
    else if (mHaptics)
        mHaptics->Vibrate();
}

void VibrationManager::OnEnable() {
    mHaptics = engine::Haptics::Open();
}

void VibrationManager::OnDisable() {
    mHaptics.reset();
}
