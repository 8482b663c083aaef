/*
 * Draws real windows with the software renderer and checks the resulting pixels, so stacking,
 * fading, sliced frames, text and button tints are tested as they appear on screen. SetUp
 * registers plain coloured squares in place of four windows' templates and adds a camera with one
 * unit to a pixel. Tests then open windows, call Render and sample colours around the centre with
 * At, comparing them through NearColor. Two derived fixtures reuse this: one builds single
 * template parts on a bare panel, the other shrinks the screen and lets the camera fit the design
 * width.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/render/TtfFontBackend.h"
#include "engine/ui/CameraFit.h"
#include "engine/ui/Root.h"
#include "engine/ui/TextureSprite.h"
#include "engine/ui/UICamera.h"
#include "tests/support/TestPictures.h"
#include "tests/support/UIFixture.h"
#include "ui/UIFade.h"
#include "ui/UIResource.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowTemplate.h"

namespace {

using engine::Color;

// A window that is a plain square of its colour, at its place on the screen (pixels from the centre).
template <const char* Name>
class SquareWindow : public UIBaseWindow {
public:
    // The name is the key under which RegisterSquare looks up the prefab row, so it has to match
    // an existing row.
    static constexpr const char* kWindowName = Name;
};

// These are named arrays because a string literal cannot be a template argument; an array with
// static storage can.
constexpr char kDeck[] = "UIWindowDeck";
constexpr char kPurchase[] = "UIWindowPurchase";
constexpr char kGacha[] = "UIWindowGacha";
constexpr char kRank[] = "UIWindowRank";
using RedWindow = SquareWindow<kDeck>;
using GreenWindow = SquareWindow<kPurchase>;
using BlueWindow = SquareWindow<kGacha>;
using YellowWindow = SquareWindow<kRank>;

constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};
constexpr Color kGreen{0.1f, 0.8f, 0.2f, 1};
constexpr Color kBlue{0.1f, 0.2f, 0.9f, 1};
constexpr Color kYellow{0.9f, 0.9f, 0.1f, 1};
// Each square reaches 250 pixels from its centre. Red at (-200, 200) spans x -450 to 50 and y -50
// to 450, blue mirrors it, and so both still cover the origin.
constexpr float kSquareSide = 500;
// The templates' text colour.
constexpr Color kTextColor{0.1f, 0.1f, 0.15f, 1};

template <class Window>
void RegisterSquare(Color color, engine::Vector2 centre) {
    const auto row = UIResource::GetPrefabData(Window::kWindowName);
    // A failed assertion here returns from this function alone; SetUp carries on with the next
    // square.
    ASSERT_NE(row, nullptr) << Window::kWindowName;
    // The builder runs later, when the window is opened, so colour and centre are captured by
    // value.
    engine::Resources::RegisterTemplate(row->GetPath(), [color, centre](engine::GameObject& root) {
        UIWindowTemplate::AddWindow<Window>(root, SortingLayerType::Default);
        engine::GameObject& square = UIWindowTemplate::AddChild(root, "Square", centre);
        auto& sprite = square.AddComponent<engine::ui::TextureSprite>();
        // A single white texel stretched to the square's size leaves the sprite's colour as the
        // colour on screen.
        auto white = engine::Texture::Create("white", 1, 1);
        white->Fill(Color::White());
        sprite.SetTexture(white);
        sprite.SetSize({kSquareSide, kSquareSide});
        sprite.SetColor(color);
    });
}

::testing::AssertionResult NearColor(Color actual, Color expected) {
    // Three steps of an 8-bit channel, about 0.012, absorb rounding. The test colours lie much
    // further apart than that, and alpha is not compared.
    constexpr float kTolerance = 3.0f / 255;
    if (std::fabs(actual.r - expected.r) <= kTolerance && std::fabs(actual.g - expected.g) <= kTolerance &&
        std::fabs(actual.b - expected.b) <= kTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") is not (" << expected.r << ", "
           << expected.g << ", " << expected.b << ")";
}

// The framework's windows drawn by the software renderer on the full portrait screen, under a camera that
// maps a world unit to a pixel with the world origin at the screen's centre and clears to grey.
class UIWindowPictureTest : public engine::testing::UIFixture {
protected:
    static constexpr Color kBackground{0.3f, 0.3f, 0.3f, 1};
    // These come from the default size, so At is right for pictures of that size. The
    // narrow-screen test reads its pixels directly instead.
    static constexpr int kCentreX = engine::Screen::kDefaultWidth / 2;
    static constexpr int kCentreY = engine::Screen::kDefaultHeight / 2;

    void SetUp() override {
        UIFixture::SetUp();
        // Real glyphs are needed here, since several tests look for text pixels in the picture.
        engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
        auto& camera = engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
        // The orthographic size is half the visible height, so half the screen's height makes one
        // world unit one pixel.
        camera.SetOrthographicSize(static_cast<float>(engine::Screen::Height()) / 2);
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(kBackground);
        // Overlapping squares: each pair overlaps, and all three cover the screen's centre.
        RegisterSquare<RedWindow>(kRed, {-200, 200});
        RegisterSquare<GreenWindow>(kGreen, {0, 0});
        RegisterSquare<BlueWindow>(kBlue, {200, -200});
        // Yellow lies exactly over green, so a sample at the centre tells which of the two is in
        // front.
        RegisterSquare<YellowWindow>(kYellow, {0, 0});
    }

    void TearDown() override {
        // The fixture goes first, so the font backend is still in place while the windows are torn
        // down.
        UIFixture::TearDown();
        engine::Fonts::SetBackend(nullptr);
    }

    std::shared_ptr<engine::Texture> Render(const char* picture) {
        // One frame lets freshly opened windows and changed states take effect before the picture
        // is taken.
        StepFrames(1);
        return engine::testing::RenderSoftwarePicture(engine::Screen::Width(), engine::Screen::Height(),
                                                      picture);
    }

    // Screen pixel of a point given from the centre, y up.
    static Color At(const engine::Texture& picture, int x, int y) {
        // Picture rows count downwards while y points up, hence the minus: y = 100 reads the row
        // 100 above the centre.
        return picture.GetPixel(kCentreX + x, kCentreY - y);
    }
};

TEST_F(UIWindowPictureTest, AReopenedWindowDrawsOverTheOthersOfItsBand) {
    UIManager& ui = UIManager::Instance();
    ui.OpenModalWindow<RedWindow>();
    ui.OpenModalWindow<GreenWindow>();
    ui.OpenModalWindow<BlueWindow>();
    const auto before = Render("band-opened");
    ASSERT_TRUE(before);
    ui.OpenModalWindow<RedWindow>();
    const auto after = Render("band-red-reopened");
    ASSERT_TRUE(after);

    struct Point {
        const char* what;
        int x;
        int y;
        Color before;
        Color after;
    };
    // Each point lies in a different set of squares. At (-100, 100) red and green overlap, so
    // green shows until red is reopened. At (100, -100) red is absent, and blue must stay over
    // green both times.
    const Point points[] = {
        {"red alone", -400, 400, kRed, kRed},    {"red over green", -100, 100, kGreen, kRed},
        {"all three", 0, 0, kBlue, kRed},        {"green over blue, red not there", 100, -100, kBlue, kBlue},
        {"blue alone", 400, -400, kBlue, kBlue}, {"nobody", 400, 400, kBackground, kBackground},
    };
    for (const Point& point : points) {
        EXPECT_TRUE(NearColor(At(*before, point.x, point.y), point.before)) << "before: " << point.what;
        EXPECT_TRUE(NearColor(At(*after, point.x, point.y), point.after)) << "after: " << point.what;
    }
}

TEST_F(UIWindowPictureTest, AFinishedFadeOutLeavesEveryPixelBlack) {
    UIManager& ui = UIManager::Instance();
    ui.OpenModalWindow<RedWindow>();
    ui.OpenModalWindow<BlueWindow>();
    UIFade::FadeOut(nullptr, 0.5f, 0);
    // A full second is twice the 0.5 given to the fade, so it has finished by the time of the
    // picture.
    StepSeconds(1);
    const auto picture = Render("faded-out");
    ASSERT_TRUE(picture);
    // Counting the lit pixels gives one failure with a number, where an expectation per pixel
    // could print a message for each.
    int lit = 0;
    for (int y = 0; y < picture->GetHeight(); ++y)
        for (int x = 0; x < picture->GetWidth(); ++x)
            lit += NearColor(picture->GetPixel(x, y), Color::Black()) ? 0 : 1;
    EXPECT_EQ(lit, 0);
}

TEST_F(UIWindowPictureTest, ATopLayerWindowCoversADefaultOneOpenedAfterIt) {
    UIManager& ui = UIManager::Instance();
    // The layer argument overrides the Default layer that the square's template sets. Green opens
    // later in its own layer, so this separates layer order from opening order.
    ui.OpenModalWindow<YellowWindow>(nullptr, static_cast<int>(SortingLayerType::Top));
    ui.OpenModalWindow<GreenWindow>();
    const auto picture = Render("top-over-default");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(NearColor(At(*picture, 0, 0), kYellow));
}

TEST_F(UIWindowPictureTest, ADialogShowsItsFrameItsTextAndItsButtons) {
    ASSERT_NE(UIWindowDialogCommon::Open(DialogButtonOptionType::ButtonTwo, "Quit the game?", nullptr),
              nullptr);
    const auto picture = Render("dialog");
    ASSERT_TRUE(picture);
    // The dialog reaches 420 across and 270 up from the centre, so this point is inside the frame
    // and away from the description.
    const Color frame = At(*picture, 300, 140);
    EXPECT_FALSE(NearColor(frame, kBackground)) << "the frame is drawn";
    // The description's glyphs stand out from the frame along a line through its middle.
    int glyphPixels = 0;
    for (int x = -200; x <= 200; ++x)
        glyphPixels += NearColor(At(*picture, x, 60), frame) ? 0 : 1;
    EXPECT_GT(glyphPixels, 20);
}

TEST_F(UIWindowPictureTest, AOneButtonDialogIsFramedOnEverySideWithItsButtonCentredAndItsCaptionInside) {
    UIWindowDialogCommon* dialog =
        UIWindowDialogCommon::Open(DialogButtonOptionType::EdgeAndButtonOne, "Buy the pack?", nullptr);
    ASSERT_NE(dialog, nullptr);
    dialog->SetButtonText(0, "Confirm the purchase now");
    const auto picture = Render("dialog-one-button");
    ASSERT_TRUE(picture);

    // The dialog is 840 x 540 around the centre with 12-pixel sliced borders, each with a one-pixel line on
    // its inner edge.
    const Color fill = At(*picture, 0, 120);
    // The left border covers columns -420 to -409, with the line on the last. On the right it
    // covers 408 to 419. The numbers are not mirrored because column 0 belongs to the right half;
    // rows behave alike, giving 259 on top and -258 at the bottom.
    const Color line = At(*picture, -409, 0);
    EXPECT_FALSE(NearColor(line, fill)) << "the left line is drawn";
    EXPECT_TRUE(NearColor(At(*picture, -400, 0), fill)) << "the middle is plain";
    const std::pair<int, int> otherSides[] = {{408, 0}, {0, 259}, {0, -258}};
    for (const auto& [x, y] : otherSides)
        EXPECT_TRUE(NearColor(At(*picture, x, y), line)) << "line at " << x << ", " << y;

    // The button's row: its sliced background spans the same distance either side of the centre.
    constexpr int kRow = -270 + 30 + 48;
    int left = 0;
    int right = 0;
    // Walks outwards from the middle until the next pixel is the dialog's fill. The row is 40
    // above the button's middle, outside the 30 rows either way searched for the caption, and the
    // limit of 400 ends the walk inside the frame.
    while (left > -400 && !NearColor(At(*picture, left - 1, kRow + 40), fill))
        --left;
    while (right < 400 && !NearColor(At(*picture, right + 1, kRow + 40), fill))
        ++right;
    // Left is negative and right positive, so their sum is the offset from centre: -150 and 151
    // would give 1, within the two pixels allowed.
    EXPECT_LE(std::abs(left + right), 2) << "button from " << left << " to " << right;

    // The caption's glyphs stay off the button's edges and out of the frame beside it.
    int glyphs = 0;
    for (int y = kRow - 30; y <= kRow + 30; ++y) {
        // Each strip runs from 40 pixels outside the button to 8 inside its edge, so a caption
        // that is too wide shows up as text-coloured pixels here.
        for (int x = left - 40; x < left + 8; ++x)
            EXPECT_FALSE(NearColor(At(*picture, x, y), kTextColor)) << x << ", " << y;
        for (int x = right - 8; x < right + 40; ++x)
            EXPECT_FALSE(NearColor(At(*picture, x, y), kTextColor)) << x << ", " << y;
        for (int x = left + 8; x < right - 8; ++x)
            glyphs += NearColor(At(*picture, x, y), kTextColor) ? 1 : 0;
    }
    // An undrawn button would leave left and right at 0 and the inner loop empty, so this count
    // also proves that the button exists.
    EXPECT_GT(glyphs, 20);
}

// A field and a button of the templates on a panel of their own, as every window builds them.
class TemplatePartsPictureTest : public UIWindowPictureTest {
protected:
    engine::GameObject& Root() {
        engine::GameObject& root = engine::GameObject::Create("Parts");
        // Widgets need a panel above them to be drawn, and outside a window nothing else supplies
        // one.
        UIWindowTemplate::AddPanel(root, SortingLayerType::Default);
        return root;
    }
    static bool Differ(Color a, Color b) { return !NearColor(a, b); }
};

TEST_F(TemplatePartsPictureTest, TheFocusedFieldAloneIsLitWithACaretAfterItsText) {
    engine::GameObject& root = Root();
    constexpr int kIdY = 150;
    constexpr int kPasswordY = -150;
    auto& id = UIWindowTemplate::AddTextInput(root, "InputID", "ID",
                                              engine::ui::TextInput::InputType::Standard, {0, kIdY});
    auto& password = UIWindowTemplate::AddTextInput(
        root, "InputPassword", "Password", engine::ui::TextInput::InputType::Password, {0, kPasswordY});
    id.SetValue("player");
    const auto rest = Render("fields-at-rest");
    ASSERT_TRUE(rest);
    // The picture at rest is taken before this, so any difference between the two comes from the
    // focus alone.
    engine::ui::UICamera::SetSelectedObject(&id.GetGameObject());
    const auto focused = Render("field-focused");
    ASSERT_TRUE(focused);

    // The focused box is lit, clear of its text; the other field stays as it was.
    const int boxX = -static_cast<int>(UIWindowTemplate::kInputSize.x) / 2 + 20;
    const Color plain = At(*rest, boxX, kIdY);
    const Color lit = At(*focused, boxX, kIdY);
    EXPECT_TRUE(Differ(lit, plain)) << "the focused field is lit";
    EXPECT_GT(lit.r, 1.5f * lit.b) << "in the warm lit tint";
    EXPECT_TRUE(NearColor(At(*focused, boxX, kPasswordY), plain)) << "the other field is not";

    // The caret stands just right of the typed text, dark like it.
    const engine::Vector3 caret = id.GetGameObject().GetTransform().Find("Caret")->GetLocalPosition();
    const engine::Vector3 label = id.GetLabel()->GetTransform().GetLocalPosition();
    // The label is centred on its position, so its text ends half its printed width to the right:
    // a label at 0 with text 120 wide puts the caret at 60.
    EXPECT_NEAR(caret.x, label.x + id.GetLabel()->GetPrintedSize().x / 2, 1);
    // The field stands at x 0, so the caret's local x is also its offset on the screen. Two pixels
    // more land within the caret's stroke.
    const int caretX = static_cast<int>(caret.x) + 2;
    const Color fill = At(*rest, caretX, kIdY);
    EXPECT_TRUE(Differ(fill, kTextColor)) << "nothing dark there at rest";
    EXPECT_LT(At(*focused, caretX, kIdY).r, 0.2f) << "the caret";
    const auto passwordCaret = password.GetGameObject().GetTransform().Find("Caret");
    ASSERT_NE(passwordCaret, nullptr);
    // The unfocused field has a caret object too, but it must be inactive.
    EXPECT_FALSE(passwordCaret->GetGameObject().IsActiveSelf());
}

TEST_F(TemplatePartsPictureTest, EachButtonStateShowsItsOwnColour) {
    engine::GameObject& root = Root();
    auto& button = UIWindowTemplate::AddButton(root, "OK");
    using State = engine::ui::Button::State;
    const State states[] = {State::Normal, State::Hover, State::Pressed, State::Disabled};
    Color shown[std::size(states)];
    for (std::size_t i = 0; i < std::size(states); ++i) {
        button.SetState(states[i], true);
        const auto picture = Render("button-state");
        ASSERT_TRUE(picture);
        // Near the left edge the sample shows the background's tint and not the caption.
        shown[i] = At(*picture, -static_cast<int>(UIWindowTemplate::kButtonSize.x) / 2 + 20, 0);
    }
    EXPECT_TRUE(Differ(shown[0], kBackground)) << "the button is drawn";
    // Starting j after i compares each of the six pairs once, so no two states may share a colour.
    for (std::size_t i = 0; i < std::size(states); ++i)
        for (std::size_t j = i + 1; j < std::size(states); ++j)
            EXPECT_TRUE(Differ(shown[i], shown[j])) << "states " << i << " and " << j;
    // Coming back from Disabled, the last state of the loop, must restore the first colour and
    // leave no tint behind.
    button.SetState(State::Normal, true);
    const auto back = Render("button-back-to-normal");
    ASSERT_TRUE(back);
    EXPECT_TRUE(
        NearColor(At(*back, -static_cast<int>(UIWindowTemplate::kButtonSize.x) / 2 + 20, 0), shown[0]));
}

// The client's UI camera on a tall, narrow screen, about a sixth of the default width and half its height:
// the slice lines' two texels would fall between its pixels.
class NarrowScreenPictureTest : public UIWindowPictureTest {
protected:
    static constexpr int kWidth = 190;
    static constexpr int kHeight = 1000;

    void SetUp() override {
        // The base must run first: it creates the camera that Find looks up by name, and sizes it
        // for the default screen. The fit component then adapts that camera to the narrow one.
        UIWindowPictureTest::SetUp();
        engine::Screen::SetSize(kWidth, kHeight);
        engine::GameObject::Find("UICamera")->AddComponent<engine::ui::CameraFit>();
    }
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        UIWindowPictureTest::TearDown();
    }
};

TEST_F(NarrowScreenPictureTest, TheWholeDialogShowsWithEveryFrameLine) {
    ASSERT_NE(UIWindowDialogCommon::Open(DialogButtonOptionType::ButtonTwo, "Quit the game?", nullptr),
              nullptr);
    const auto picture = Render("narrow-dialog");
    ASSERT_TRUE(picture);
    // The design frame's 1080 units span the width, over 5 units a pixel, with the 840 x 540 dialog about
    // the centre.
    const float unitsPerPixel = engine::ui::Root::kDesignWidth / kWidth;
    const int halfWidth = static_cast<int>(420 / unitsPerPixel);
    const int halfHeight = static_cast<int>(270 / unitsPerPixel);
    const int left = kWidth / 2 - halfWidth;
    const int right = kWidth / 2 + halfWidth - 1;
    const int top = kHeight / 2 - halfHeight;
    const int bottom = kHeight / 2 + halfHeight - 1;
    ASSERT_GT(left, 0);
    ASSERT_LT(right, kWidth - 1);
    const std::pair<int, int> corners[] = {
        {left + 1, top + 1}, {right - 1, top + 1}, {left + 1, bottom - 1}, {right - 1, bottom - 1}};
    for (const auto& [x, y] : corners) {
        // Each corner point is one pixel inside the dialog. Three columns outwards is background,
        // to the left for left corners and to the right for right ones, so either match will do.
        EXPECT_TRUE(NearColor(picture->GetPixel(x - 3, y), kBackground) ||
                    NearColor(picture->GetPixel(x + 3, y), kBackground))
            << "the corner at " << x << ", " << y << " is the dialog's edge";
        EXPECT_FALSE(NearColor(picture->GetPixel(x, y), kBackground)) << "corner " << x << ", " << y;
    }
    // Each side's slice line, darker than the fill, is at least a pixel wide, a few pixels in from its edge.
    const Color fill = picture->GetPixel(kWidth / 2, top + 40);
    const auto darker = [&](int x, int y) {
        const Color c = picture->GetPixel(x, y);
        // Compares summed channels, so the line must be about 0.13 darker per channel on average;
        // slight shading does not count.
        return c.r + c.g + c.b < fill.r + fill.g + fill.b - 0.4f;
    };
    // Steps up to ten pixels inwards from an edge. The 12-unit border is only about two pixels
    // wide here, so a line that was drawn is met early in the walk.
    const auto lineWithin = [&](int fromX, int fromY, int stepX, int stepY) {
        for (int i = 0; i < 10; ++i)
            if (darker(fromX + i * stepX, fromY + i * stepY))
                return true;
        return false;
    };
    EXPECT_TRUE(lineWithin(left, kHeight / 2 + 30, 1, 0)) << "left line";
    EXPECT_TRUE(lineWithin(right, kHeight / 2 + 30, -1, 0)) << "right line";
    EXPECT_TRUE(lineWithin(kWidth / 2 + 60, top, 0, 1)) << "top line";
    EXPECT_TRUE(lineWithin(kWidth / 2 + 60, bottom, 0, -1)) << "bottom line";
}

}  // namespace
