/*
 * Reads and writes the window mode and size held in the preferences. A size is applied in the
 * stored mode, and the first query with nothing stored goes through the setter, so a read can also
 * resize and write.
 */
#include "services/GameScreenOptionManager.h"

#include "engine/core/Screen.h"
#include "foundation/LocalPrefs.h"

namespace {

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

constexpr int kDefaultMode = static_cast<int>(engine::FullScreenMode::MaximizedWindow);

}  // namespace

engine::FullScreenMode GameScreenOptionManager::GetGameScreenMode() const {
    const int stored = LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_SCREEN_MODE, kDefaultMode);
    // The range check relies on ExclusiveFullScreen and Windowed being the lowest and highest mode
    // values; a number outside them reads as the maximized window.
    const bool known = stored >= static_cast<int>(engine::FullScreenMode::ExclusiveFullScreen) &&
                       stored <= static_cast<int>(engine::FullScreenMode::Windowed);
    return static_cast<engine::FullScreenMode>(known ? stored : kDefaultMode);
}

GameScreenOptionManager::Resolution GameScreenOptionManager::GetGameResolution() {
    const int width = LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_SCREEN_RESOLUTION_WIDTH, 0);
    const int height = LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_SCREEN_RESOLUTION_HEIGHT, 0);
    // Zero is the default for a missing preference. Both must be zero to count as unset, so a pair
    // such as 1280 and 0 is returned as stored.
    if (width == 0 && height == 0) {
        SetScreenSize(engine::Screen::Width(), engine::Screen::Height());
        return GameResolution;
    }
    GameResolution.width = width;
    GameResolution.height = height;
    return GameResolution;
}

void GameScreenOptionManager::SetScreenSize(int width, int height) {
    GameResolution.width = width;
    GameResolution.height = height;
    engine::ScreenMode::SetResolution(width, height, GetGameScreenMode());
    LocalPrefs::SetIntFromKey(PrefsKey::PREFS_SETTING_SCREEN_RESOLUTION_WIDTH, width);
    LocalPrefs::SetIntFromKey(PrefsKey::PREFS_SETTING_SCREEN_RESOLUTION_HEIGHT, height);
}
