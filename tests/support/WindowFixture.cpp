/*
 * Brings up a virtual display, an SDL window on it and an engine that owns the window's host, then
 * takes them down in reverse. The display must run and DISPLAY must be set before the window
 * opens, and the display stops only after the engine has closed the window.
 */
#include "tests/support/WindowFixture.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/FontBackend.h"
#include "engine/core/Screen.h"
#include "engine/render/TtfFontBackend.h"
#include "tests/support/TestPictures.h"

namespace engine::testing {
namespace {

// Paired by index with kHintValues; a hint added here needs its value at the same place there.
constexpr const char* kHints[] = {SDL_HINT_VIDEODRIVER, SDL_HINT_RENDER_DRIVER,
                                  SDL_HINT_FRAMEBUFFER_ACCELERATION};
constexpr const char* kHintValues[] = {"x11", "software", "0"};

}  // namespace

void WindowFixture::SetUp() {
    std::string error;
    ASSERT_TRUE(mDisplay.Start(windowOptions.width * 2, windowOptions.height * 2, error)) << error;
    // Stays empty when DISPLAY was not set, which tells TearDown to unset it rather than restore
    // it.
    if (const char* previous = std::getenv("DISPLAY")) {
        mPreviousDisplay = previous;
    }
    setenv("DISPLAY", mDisplay.GetDisplay().c_str(), 1);
    for (std::size_t i = 0; i < std::size(kHints); ++i) {
        // Override priority wins over environment variables that set the same hints.
        SDL_SetHintWithPriority(kHints[i], kHintValues[i], SDL_HINT_OVERRIDE);
    }

    std::unique_ptr<SdlWindowHost> host = SdlWindowHost::Open(windowOptions, error);
    ASSERT_TRUE(host) << error;
    ASSERT_EQ(host->GetVideoDriver(), "x11");
    // Kept as a plain pointer because ownership moves into the engine's options below.
    mHost = host.get();

    mDataFolder.emplace();
    Debug::SetConsoleEcho(false);
    mPreviousSink = Debug::SetSink([this](const LogEntry& entry) { mLog.Add(entry); });
    EngineOptions options;
    options.headless = false;
    options.resourcesDir = resourcesDir;
    options.dataDir = mDataFolder->Path();
    options.randomSeed = 20240601;
    options.host = std::move(host);
    mEngine = std::make_unique<Engine>(std::move(options));
    Fonts::SetBackend(std::make_unique<TtfFontBackend>());
}

// GoogleTest runs this even after a failed assertion in SetUp, so the engine may not exist; the
// log sink was replaced only if it does.
void WindowFixture::TearDown() {
    Fonts::SetBackend(nullptr);
    if (mEngine) {
        mEngine.reset();  // closes the window
        Debug::SetSink(std::move(mPreviousSink));
        Debug::SetConsoleEcho(true);
    }
    mHost = nullptr;
    mDataFolder.reset();
    for (const char* hint : kHints) {
        SDL_ResetHint(hint);
    }
    if (mPreviousDisplay) {
        setenv("DISPLAY", mPreviousDisplay->c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    mDisplay.Stop();
}

std::shared_ptr<Texture> WindowFixture::ReadBack(std::string_view name) {
    return ReadWindowBack(*mHost, *mEngine, name);
}

}  // namespace engine::testing
