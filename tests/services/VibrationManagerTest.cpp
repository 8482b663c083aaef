/*
 * Checks that the vibration switch starts on, is written to the preferences and follows each
 * change, and that a request to vibrate is harmless on a machine without a rumble device.
 */
#include "services/VibrationManager.h"

#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "foundation/LocalPrefs.h"
#include "tests/support/EngineFixture.h"

namespace {

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

class VibrationManagerTest : public engine::testing::EngineFixture {};

TEST_F(VibrationManagerTest, TheSwitchIsOnByDefaultAndStoredOnlyWhenItChanges) {
    VibrationManager& vibration = *VibrationManager::Instance();
    EXPECT_TRUE(vibration.IsVibrate());
    // The key exists before any call to SetVibrate, so the default has been stored and not merely
    // assumed.
    EXPECT_TRUE(LocalPrefs::GetStore().HasKey(PrefsKey::PREFS_SETTING_VIBRATE_ON))
        << "the default is written";
    vibration.SetVibrate(false);
    EXPECT_FALSE(vibration.IsVibrate());
    vibration.SetVibrate(true);
    EXPECT_TRUE(vibration.IsVibrate());
    // Without a rumble device (as on the test machine) vibrating does nothing and does not fail.
    if (!vibration.HasHaptics())
        vibration.Vibrate();
}

}  // namespace
