#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/FontBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/render/SdlWindowHost.h"
#include "engine/render/TtfFontBackend.h"
#include "tests/support/QuadDrawSource.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestPictures.h"
#include "tests/support/XvfbDisplay.h"

namespace engine {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr Color kBackground{0.05f, 0.05f, 0.1f, 1};

// The real X11 window on an Xvfb display of the test's own. It draws with SDL's software renderer: Xvfb's GL
// is Mesa's, whose driver leaks on unload from a library gone by the time the leak is reported.
class SdlWindowXvfbTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(display.Start(640, 480, error)) << error;
        const char* previous = std::getenv("DISPLAY");
        if (previous) {
            previousDisplay = previous;
        }
        setenv("DISPLAY", display.GetDisplay().c_str(), 1);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    void TearDown() override {
        for (const char* hint :
             {SDL_HINT_VIDEODRIVER, SDL_HINT_RENDER_DRIVER, SDL_HINT_FRAMEBUFFER_ACCELERATION}) {
            SDL_ResetHint(hint);
        }
        if (previousDisplay) {
            setenv("DISPLAY", previousDisplay->c_str(), 1);
        } else {
            unsetenv("DISPLAY");
        }
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }

    testing::XvfbDisplay display;
    std::optional<std::string> previousDisplay;
};

class ClickRecorder : public Behaviour {
public:
    void Update() override {
        if (Input::GetMouseButtonDown(0)) {
            presses.push_back(Input::MousePosition());
        }
        if (Input::GetMouseButtonUp(0)) {
            releases.push_back(Input::MousePosition());
        }
    }
    std::vector<Vector2> presses;
    std::vector<Vector2> releases;
};

void PushLeftButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

TEST_F(SdlWindowXvfbTest, PacedFramesTakeAClickAndShowTheTextDrawn) {
    std::string error;
    std::unique_ptr<SdlWindowHost> opened =
        SdlWindowHost::Open(WindowOptions{"window test", kWidth, kHeight}, error);
    ASSERT_TRUE(opened) << error;
    ASSERT_EQ(opened->GetVideoDriver(), "x11");
    SdlWindowHost& host = *opened;

    testing::TemporaryFolder dataFolder;
    EngineOptions options;
    options.headless = false;
    options.dataDir = dataFolder.Path();
    options.host = std::move(opened);
    Engine engine(std::move(options));
    Fonts::SetBackend(std::make_unique<TtfFontBackend>());

    auto& camera = GameObject::Create("camera").AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(kBackground);
    auto& clicks = GameObject::Create("clicks").AddComponent<ClickRecorder>();
    testing::QuadDrawSource source;
    const ScreenRect text = source.AddText("Roboto", 48, {40, 40}, "Click", Color::White(), DrawSortKey{});

    engine.RunFrames(5, Pacing::WallClock);
    PushLeftButton(SDL_MOUSEBUTTONDOWN, 100, 60);
    engine.RunFrames(2, Pacing::WallClock);
    PushLeftButton(SDL_MOUSEBUTTONUP, 100, 60);
    engine.RunFrames(2, Pacing::WallClock);

    const Vector2 clicked{100, kHeight - 60};  // the engine counts from the bottom-left
    EXPECT_EQ(clicks.presses, std::vector<Vector2>{clicked});
    EXPECT_EQ(clicks.releases, std::vector<Vector2>{clicked});
    EXPECT_GT(host.GetPresentedFrames(), 0);

    const auto picture = testing::ReadWindowBack(host, engine, "window");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->GetWidth(), kWidth);
    int textPixels = 0;
    int strayPixels = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool bright = picture->GetPixel(x, y).g > 0.5f;
            const bool inside = text.Contains({static_cast<float>(x), static_cast<float>(y)});
            textPixels += bright && inside ? 1 : 0;
            strayPixels += bright && !inside ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 300);
    EXPECT_EQ(strayPixels, 0);
    Fonts::SetBackend(nullptr);
}

}  // namespace
}  // namespace engine
