#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "engine/render/SdlWindowHost.h"
#include "tests/support/XvfbDisplay.h"

namespace engine {
namespace {

// The client's window on a portrait screen of the phone frame's own size: portrait, and wholly on it.
TEST(WindowFitXvfbTest, TheGamesWindowIsPortraitAndWhollyOnAPortraitScreen) {
    testing::XvfbDisplay display;
    std::string error;
    ASSERT_TRUE(display.Start(1080, 1920, error)) << error;
    const char* previous = std::getenv("DISPLAY");
    const std::string saved = previous ? previous : "";
    setenv("DISPLAY", display.GetDisplay().c_str(), 1);
    // Software drawing on plain X11: Xvfb's GL driver leaks on unload (see WindowFixture).
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    {
        WindowOptions options{"fit test", 1080, 1920};
        options.fitToDisplay = true;
        std::unique_ptr<SdlWindowHost> host = SdlWindowHost::Open(options, error);
        ASSERT_NE(host, nullptr) << error;
        const DesktopRect rect = host->GetWindowRect();
        EXPECT_GT(rect.height, rect.width);
        EXPECT_NEAR(static_cast<double>(rect.width) / rect.height, 1080.0 / 1920.0, 0.01);
        EXPECT_GE(rect.x, 0);
        EXPECT_GE(rect.y, 0);
        EXPECT_LE(rect.x + rect.width, 1080);
        EXPECT_LE(rect.y + rect.height, 1920);
        EXPECT_GE(rect.height, 1920 * 0.85) << "the window uses most of the screen's height";
    }
    for (const char* hint :
         {SDL_HINT_VIDEODRIVER, SDL_HINT_RENDER_DRIVER, SDL_HINT_FRAMEBUFFER_ACCELERATION}) {
        SDL_ResetHint(hint);
    }
    if (previous) {
        setenv("DISPLAY", saved.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

}  // namespace
}  // namespace engine
