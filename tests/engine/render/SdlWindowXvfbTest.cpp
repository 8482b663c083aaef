/*
 * Mouse clicks are pushed into a window's event queue, and the tests check both what the engine
 * made of them and the pixels read back from the window. Each test builds a camera and something
 * with text on it, runs paced frames around a press and a release, then counts bright pixels
 * inside and outside the text's rectangle. The first test reads Input directly, the second goes
 * through a UI button's click handler. Clicks are pushed in pixels from the top-left corner, while
 * the engine reports them from the bottom-left.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Texture.h"
#include "engine/render/SdlWindowHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureSprite.h"
#include "engine/ui/UICamera.h"
#include "tests/support/QuadDrawSource.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/WindowFixture.h"

namespace engine {
namespace {

constexpr Color kBackground{0.05f, 0.05f, 0.1f, 1};

// Keeps the mouse position of each frame that sees a press or a release. A press reported twice
// therefore adds a second entry and fails the comparison with a single position.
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

using SdlWindowXvfbTest = testing::WindowFixture;

TEST_F(SdlWindowXvfbTest, PacedFramesTakeAClickAndShowTheTextDrawn) {
    auto& camera = GameObject::Create("camera").AddComponent<Camera>();
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(kBackground);
    auto& clicks = GameObject::Create("clicks").AddComponent<ClickRecorder>();
    testing::QuadDrawSource source;
    const ScreenRect text = source.AddText("Roboto", 48, {40, 40}, "Click", Color::White(), DrawSortKey{});

    RunPacedFrames(5);
    // Press and release are pushed with frames run in between, so they are seen in different
    // frames as with a real click.
    testing::PushMouseButton(SDL_MOUSEBUTTONDOWN, {100, 60});
    RunPacedFrames(2);
    testing::PushMouseButton(SDL_MOUSEBUTTONUP, {100, 60});
    RunPacedFrames(2);

    const Vector2 clicked{100,
                          static_cast<float>(windowOptions.height - 60)};  // counted from the bottom-left
    EXPECT_EQ(clicks.presses, std::vector<Vector2>{clicked});
    EXPECT_EQ(clicks.releases, std::vector<Vector2>{clicked});
    EXPECT_GT(Host().GetPresentedFrames(), 0);
    EXPECT_EQ(Host().GetGraphicsDeviceName(), "software") << "the renderer support requests name";

    const auto picture = ReadBack("window");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->GetWidth(), windowOptions.width);
    int textPixels = 0;
    int strayPixels = 0;
    for (int y = 0; y < picture->GetHeight(); ++y) {
        for (int x = 0; x < picture->GetWidth(); ++x) {
            // Green is 0.05 in the background and 1 in the text, so a blended edge pixel counts as
            // bright only when the letter covers about half of it.
            const bool bright = picture->GetPixel(x, y).g > 0.5f;
            const bool inside = text.Contains({static_cast<float>(x), static_cast<float>(y)});
            textPixels += bright && inside ? 1 : 0;
            strayPixels += bright && !inside ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 300);
    EXPECT_EQ(strayPixels, 0);
}

// A button drawn by the UI on a tinted white sprite, with its caption in an installed font: one world unit
// is one window pixel, the world origin at the window's centre.
class ButtonWindowTest : public testing::WindowFixture {
protected:
    static constexpr Color kButtonColor{0.2f, 0.3f, 0.6f, 1};
    static constexpr Vector2 kButtonSize{200, 80};

    void BuildButton() {
        GameObject& cameraObject = GameObject::Create("UI Camera");
        Camera& camera = cameraObject.AddComponent<Camera>();
        // The orthographic size is half the height of the view, so half the window's height makes
        // a world unit one pixel.
        camera.SetOrthographicSize(static_cast<float>(windowOptions.height) / 2);
        camera.SetClearFlags(CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(kBackground);
        cameraObject.AddComponent<ui::UICamera>();

        GameObject& buttonObject = GameObject::Create("button");
        buttonObject.AddComponent<ui::Panel>();
        ui::TextureSprite& background = buttonObject.AddComponent<ui::TextureSprite>();
        background.SetTexture(Texture::White());
        background.SetColor(kButtonColor);
        background.SetSize(kButtonSize);
        // The collider has the size of the sprite, so the area it covers is the area that is
        // painted.
        buttonObject.AddComponent<BoxCollider2D>().SetSize(kButtonSize);
        ui::Button& button = buttonObject.AddComponent<ui::Button>();
        // The handler counts into a member of the fixture, so the count can be read after the
        // frames have run.
        button.GetOnClick().push_back([this] { ++clicks; });

        label = &GameObject::Create("caption", &buttonObject).AddComponent<ui::Label>();
        label->SetFont("Roboto");
        label->SetFontSize(40);
        label->SetOverflow(ui::Label::Overflow::ResizeFreely);
        label->SetText("Play");
        // Puts the caption over the button's sprite, whose depth is left at its default.
        label->SetDepth(1);
    }

    // The label's rectangle in window pixels (top-left origin).
    ScreenRect LabelRect() const {
        // The code takes corner 0 as bottom-left, 1 as top-left and 2 as top-right. World y grows
        // upwards from the window's centre, so the top edge is subtracted: in a window 600 high, a
        // top at y 20 lies at pixel row 300 - 20 = 280.
        const auto corners = label->GetWorldCorners();
        const float halfWidth = static_cast<float>(windowOptions.width) / 2;
        const float halfHeight = static_cast<float>(windowOptions.height) / 2;
        return {corners[1].x + halfWidth, halfHeight - corners[1].y, corners[2].x - corners[1].x,
                corners[1].y - corners[0].y};
    }

    int clicks = 0;
    // Not owned, and null until BuildButton has run, so LabelRect may be called only after it.
    ui::Label* label = nullptr;
};

TEST_F(ButtonWindowTest, APushedClickAfterPacedFramesRunsTheButtonAndItsCaptionIsDrawn) {
    BuildButton();
    RunPacedFrames(5);
    const int centreX = windowOptions.width / 2;
    // The button reaches 40 pixels below the centre, so 30 is still on it. The same point is read
    // back later for the button's colour, which is why no letter may lie there.
    const int centreY = windowOptions.height / 2 + 30;  // below the caption, still on the button
    testing::PushMouseButton(SDL_MOUSEBUTTONDOWN, {centreX, centreY});
    RunPacedFrames(2);
    testing::PushMouseButton(SDL_MOUSEBUTTONUP, {centreX, centreY});
    RunPacedFrames(2);
    EXPECT_EQ(clicks, 1);

    const auto picture = ReadBack("button");
    ASSERT_TRUE(picture);
    const ScreenRect caption = LabelRect();
    // An empty rectangle would hold no text pixels at all, so the counts below need a caption of
    // real width.
    ASSERT_GT(caption.width, 40);
    int textPixels = 0;
    int strayPixels = 0;
    for (int y = 0; y < picture->GetHeight(); ++y) {
        for (int x = 0; x < picture->GetWidth(); ++x) {
            const Color pixel = picture->GetPixel(x, y);
            // Blue is left out on purpose of this test: the button's own blue is 0.6 and would
            // pass the threshold.
            const bool bright = pixel.r > 0.5f && pixel.g > 0.5f;  // neither the button nor the background
            // The half moves the test from the pixel's corner to its centre.
            const bool inside =
                caption.Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            textPixels += bright && inside ? 1 : 0;
            strayPixels += bright && !inside ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 150);
    EXPECT_EQ(strayPixels, 0);
    const Color button = picture->GetPixel(centreX, centreY);
    EXPECT_NEAR(button.b, kButtonColor.b, 0.02f);
    EXPECT_NEAR(button.r, kButtonColor.r, 0.02f);
}

}  // namespace
}  // namespace engine
