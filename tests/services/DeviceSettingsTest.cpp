/*
 * Checks the two managers that hold a device's graphics and window settings, reached through their
 * Instance() accessors. Calls go in through a manager's setter, and the results are read from the
 * engine's global state and from LocalPrefs. Because the screen size is engine-wide, the fixture
 * puts it back after a test.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "foundation/LocalPrefs.h"
#include "services/GameGraphicQualityManager.h"
#include "services/GameScreenOptionManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

class DeviceSettingsTest : public engine::testing::EngineFixture {
protected:
    // The size is restored before the base teardown, so the 1280 x 720 set below does not reach a
    // later test.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        EngineFixture::TearDown();
    }
};

// Each option runs at 30 + 15 x option frames per second on its quality level and is stored twice; an
// undefined or unchanged option changes nothing.
TEST_F(DeviceSettingsTest, TheGraphicOptionSetsFrameRateAndQuality) {
    GameGraphicQualityManager& quality = *GameGraphicQualityManager::Instance();
    quality.Initialize();
    EXPECT_EQ(quality.GetGameGraphicQuality(), GameQualityOptionType::HIGH);
    const struct {
        int option;
        int frameRate;
    } cases[] = {{0, 30}, {1, 45}, {2, 60}};
    // The start value is HIGH, which is option 2, so beginning with 0 makes every step a real
    // change. Started at 2, the first call would be ignored as unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        quality.SetGraphicQuaility(c.option);
        EXPECT_EQ(engine::Application::GetTargetFrameRate(), c.frameRate);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.option);
        // The fallback of -1 is no valid option, so a key that was never written fails the check.
        EXPECT_EQ(LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_GRAPHIC_QUALITY, -1), c.option);
        EXPECT_EQ(LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_FRAMERATE, -1), c.option);
    }
    // No option yields 50 (they give 30, 45 and 60), so it works as a marker: any of the next
    // three calls that applied a rate would overwrite it.
    engine::Application::SetTargetFrameRate(50);
    quality.SetGraphicQuaility(2);
    quality.SetGraphicQuaility(3);
    quality.SetGraphicQuaility(-1);
    EXPECT_EQ(engine::Application::GetTargetFrameRate(), 50);
    EXPECT_EQ(quality.GetGameGraphicQuality(), GameQualityOptionType::HIGH);
}

// A resolution not chosen yet is the screen's own, stored; a chosen one is asked of the window in the
// stored mode and read back.
TEST_F(DeviceSettingsTest, TheScreenOptionsStoreAndApplyTheResolution) {
    GameScreenOptionManager& screen = *GameScreenOptionManager::Instance();
    EXPECT_EQ(screen.GetGameScreenMode(), engine::FullScreenMode::MaximizedWindow);
    // The size must be set before the first resolution query, since that query stores what it
    // finds.
    engine::Screen::SetSize(1280, 720);
    const GameScreenOptionManager::Resolution first = screen.GetGameResolution();
    EXPECT_EQ(first.width, 1280);
    EXPECT_EQ(LocalPrefs::GetIntFromKey(PrefsKey::PREFS_SETTING_SCREEN_RESOLUTION_WIDTH, 0), 1280);

    LocalPrefs::SetIntFromKey(PrefsKey::PREFS_SETTING_SCREEN_MODE, 3);
    int askedWidth = 0;
    // Starts as a mode other than the expected one, so Windowed can come from the handler alone.
    engine::FullScreenMode askedMode = engine::FullScreenMode::ExclusiveFullScreen;
    engine::ScreenMode::SetHandler([&](int width, int, engine::FullScreenMode mode) {
        askedWidth = width;
        askedMode = mode;
    });
    screen.SetScreenSize(1600, 900);
    // The handler captures locals by reference, so it is removed before they go out of scope.
    engine::ScreenMode::SetHandler(nullptr);
    EXPECT_EQ(askedWidth, 1600);
    EXPECT_EQ(askedMode, engine::FullScreenMode::Windowed);
    EXPECT_EQ(screen.GetGameResolution().height, 900);
}

}  // namespace
