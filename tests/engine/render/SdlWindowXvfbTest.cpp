#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Texture.h"
#include "engine/render/SdlWindowHost.h"
#include "tests/support/QuadDrawSource.h"
#include "tests/support/WindowFixture.h"

namespace engine {
namespace {

constexpr Color kBackground{0.05f, 0.05f, 0.1f, 1};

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

using SdlWindowXvfbTest = testing::WindowFixture;

TEST_F(SdlWindowXvfbTest, PacedFramesTakeAClickAndShowTheTextDrawn) {
    auto& camera = GameObject::Create("camera").AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(kBackground);
    auto& clicks = GameObject::Create("clicks").AddComponent<ClickRecorder>();
    testing::QuadDrawSource source;
    const ScreenRect text = source.AddText("Roboto", 48, {40, 40}, "Click", Color::White(), DrawSortKey{});

    RunPacedFrames(5);
    PushLeftButton(SDL_MOUSEBUTTONDOWN, 100, 60);
    RunPacedFrames(2);
    PushLeftButton(SDL_MOUSEBUTTONUP, 100, 60);
    RunPacedFrames(2);

    const Vector2 clicked{100,
                          static_cast<float>(windowOptions.height - 60)};  // counted from the bottom-left
    EXPECT_EQ(clicks.presses, std::vector<Vector2>{clicked});
    EXPECT_EQ(clicks.releases, std::vector<Vector2>{clicked});
    EXPECT_GT(Host().GetPresentedFrames(), 0);

    const auto picture = ReadBack("window");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->GetWidth(), windowOptions.width);
    int textPixels = 0;
    int strayPixels = 0;
    for (int y = 0; y < picture->GetHeight(); ++y) {
        for (int x = 0; x < picture->GetWidth(); ++x) {
            const bool bright = picture->GetPixel(x, y).g > 0.5f;
            const bool inside = text.Contains({static_cast<float>(x), static_cast<float>(y)});
            textPixels += bright && inside ? 1 : 0;
            strayPixels += bright && !inside ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 300);
    EXPECT_EQ(strayPixels, 0);
}

}  // namespace
}  // namespace engine
