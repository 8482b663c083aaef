/*
 * Whole frames are drawn into an off-screen target, and single pixels or counts of pixels are
 * checked. Render is the common path: it sets the screen size, builds the draw list from the
 * cameras and the registered sources, draws it and reads the pixels back. The DrawSource classes
 * defined here register in their constructor and unregister in their destructor, so a source
 * contributes to the frames rendered during its lifetime. The target is kept from one Render to
 * the next of the same size, and with it the textures it has uploaded, which some tests build on.
 */
#include "engine/render/SoftwareRenderTarget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/DrawList.h"
#include "engine/core/FontBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/RenderTexture.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/render/TtfFontBackend.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/QuadDrawSource.h"
#include "tests/support/SampleDrawScene.h"
#include "tests/support/TestPictures.h"
#include "tests/support/WidgetTestScene.h"

namespace engine {
namespace {

using testing::QuadDrawSource;
using testing::SampleDrawScene;
using testing::WidgetTestScene;

bool Near(Color actual, Color expected) {
    // Two and a half steps of an 8-bit channel: a difference of 2/255 from rounding or blending
    // passes, 3/255 does not. Alpha has to match as well.
    constexpr float kTolerance = 2.5f / 255;
    return std::fabs(actual.r - expected.r) <= kTolerance && std::fabs(actual.g - expected.g) <= kTolerance &&
           std::fabs(actual.b - expected.b) <= kTolerance && std::fabs(actual.a - expected.a) <= kTolerance;
}

::testing::AssertionResult NearColor(Color actual, Color expected) {
    // Returns a result with a message and not a bool, so a failed EXPECT_TRUE prints both colours.
    if (Near(actual, expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") is not ("
           << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

// A pixel a picture must show.
struct Point {
    const char* what;
    int x;
    int y;
    Color expected;
};

void ExpectColors(const Texture& picture, std::span<const Point> points) {
    for (const Point& point : points) {
        // A wrong point does not end the loop, so one run reports all the wrong points with their
        // names.
        EXPECT_TRUE(NearColor(picture.GetPixel(point.x, point.y), point.expected))
            << point.what << " at " << point.x << ", " << point.y;
    }
}

// Calls visit(x, y) for each pixel of the picture whose centre lies in the rect.
template <class Visit>
void ForEachPixel(const Texture& picture, const ScreenRect& rect, Visit visit) {
    // Pixel x has its centre at x + 0.5, so ceil(edge - 0.5) is the first pixel whose centre is
    // not before the edge. A left edge of 10.5 gives 10, one of 10.6 gives 11. The right and
    // bottom edges are rounded the same way but excluded, so two rects that share an edge never
    // visit the same pixel. The clamps keep a rect that hangs over the picture from reading
    // outside it.
    const int left = std::max(0, static_cast<int>(std::ceil(rect.x - 0.5f)));
    const int top = std::max(0, static_cast<int>(std::ceil(rect.y - 0.5f)));
    const int right = std::min(picture.GetWidth(), static_cast<int>(std::ceil(rect.x + rect.width - 0.5f)));
    const int bottom =
        std::min(picture.GetHeight(), static_cast<int>(std::ceil(rect.y + rect.height - 0.5f)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            visit(x, y);
        }
    }
}

// Pixels of the rect (target pixels, top-left origin) brighter than any colour of the widget scene but its
// white text.
int CountBright(const Texture& picture, const ScreenRect& rect) {
    int count = 0;
    ForEachPixel(picture, rect, [&](int x, int y) {
        const Color pixel = picture.GetPixel(x, y);
        // In 8-bit steps the limit lies between 247 and 248, so the softened edges of letters are
        // mostly left out and the count stands for their solid parts.
        count += pixel.r > 0.97f && pixel.g > 0.97f && pixel.b > 0.97f ? 1 : 0;
    });
    return count;
}

// Pixels of the rect that are not the widget scene's background.
int CountDrawn(const Texture& picture, const ScreenRect& rect) {
    int count = 0;
    ForEachPixel(picture, rect, [&](int x, int y) {
        // Anything beyond Near's tolerance counts, including the faint edge pixels that
        // CountBright leaves out. That makes this the stricter of the two for finding stray
        // drawing.
        count += Near(picture.GetPixel(x, y), testing::WidgetTestScene::kBackground) ? 0 : 1;
    });
    return count;
}

// A headless engine with a screen of the target's size, one camera clearing to the scene's background, and
// the real fonts.
class SoftwareRenderTargetTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set after the base fixture is up and removed before it goes down, so the backend's time
        // lies wholly within the engine's.
        Fonts::SetBackend(std::make_unique<TtfFontBackend>());
    }
    void TearDown() override {
        // The font backend and the screen size are global; left in place, they would carry over
        // into the next test.
        Fonts::SetBackend(nullptr);
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        EngineFixture::TearDown();
    }

    Camera& AddCamera(const char* name, CameraClearFlags flags, Color background, float depth = 0) {
        auto& camera = GameObject::Create(name).AddComponent<Camera>();
        camera.SetClearFlags(flags);
        camera.SetBackgroundColor(background);
        // Depth orders the passes on the screen: the camera with the lower depth draws first, and
        // a later one may clear over it.
        camera.SetDepth(depth);
        return camera;
    }

    std::shared_ptr<Texture> Render(int width, int height, const char* picture) {
        // Comes before BuildFrame, so the cameras lay out the frame for the size of the target it
        // is drawn into.
        Screen::SetSize(width, height);
        std::string error;
        // A target of the right size is reused together with its uploaded textures. A new one for
        // each call would upload everything afresh, and the test of unmarked texture edits could
        // not see an old copy.
        if (!target || target->GetWidth() != width || target->GetHeight() != height) {
            target = SoftwareRenderTarget::Create(width, height, error);
        }
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and null is returned; most callers assert on the picture.
        EXPECT_TRUE(target) << error;
        if (!target) {
            return nullptr;
        }
        RenderPipeline::BuildFrame(frame);
        target->Render(frame);
        std::shared_ptr<Texture> pixels = target->ReadPixels(picture);
        if (pixels) {
            testing::SaveTestPicture(*pixels, picture);
        }
        return pixels;
    }

    // The sample scene under one camera clearing to its background, drawn at its full size.
    std::shared_ptr<Texture> RenderSampleScene(SampleDrawScene& scene, const char* picture) {
        AddCamera("camera", CameraClearFlags::SolidColor, SampleDrawScene::kBackground);
        // The quads go into the fixture's own source, which outlives this call, and the scene's
        // measurements go back to the test through the parameter.
        scene = SampleDrawScene::Build(sceneSource, "Roboto");
        return Render(SampleDrawScene::kWidth, SampleDrawScene::kHeight, picture);
    }

    DrawList frame;
    std::unique_ptr<SoftwareRenderTarget> target;
    QuadDrawSource sceneSource;
};

TEST_F(SoftwareRenderTargetTest, SampleSceneDrawsPanelsInKeyOrderClipsTheListAndTintsSprites) {
    SampleDrawScene scene;
    const auto picture = RenderSampleScene(scene, "sample-scene");
    ASSERT_TRUE(picture);

    const Color background = SampleDrawScene::kBackground;
    const Color(&quadrant)[4] = SampleDrawScene::kQuadrants;
    const Color yellow = SampleDrawScene::kTint;
    // Many points come in pairs on either side of an edge: the fifth row shows at 1315 and not at
    // 1325, so the clip has to end between them. Of the tinted sprite's four colours, yellow keeps
    // red and green, takes all light from blue and leaves yellow of white, as a tint multiplies
    // channel by channel.
    const Point points[] = {
        {"lower panel alone", 150, 150, SampleDrawScene::kLowerPanel},
        {"overlap: the greater key is on top", 450, 450, SampleDrawScene::kUpperPanel},
        {"upper panel alone", 700, 700, SampleDrawScene::kUpperPanel},
        {"beside both panels", 150, 700, background},
        {"first row inside the clip", 300, 905, SampleDrawScene::kRow},
        {"first row right of the clip", 680, 940, background},
        {"fifth row above the clip's bottom", 300, 1315, SampleDrawScene::kRow},
        {"fifth row below the clip's bottom", 300, 1325, background},
        {"sixth row, wholly clipped", 300, 1440, background},
        {"sprite top-left", 780, 960, quadrant[0]},
        {"sprite top-right", 900, 960, quadrant[1]},
        {"sprite bottom-left", 780, 1080, quadrant[2]},
        {"sprite bottom-right", 900, 1080, quadrant[3]},
        {"tinted red stays red", 780, 1260, quadrant[0]},
        {"tinted green stays green", 900, 1260, quadrant[1]},
        {"tinted blue turns black", 780, 1380, Color::Black()},
        {"tinted white turns yellow", 900, 1380, yellow},
    };
    ExpectColors(*picture, points);
}

TEST_F(SoftwareRenderTargetTest, LabelGlyphsLieInsideTheLabelsBoxAndNowhereAround) {
    SampleDrawScene scene;
    const auto picture = RenderSampleScene(scene, "label");
    ASSERT_TRUE(picture);
    ASSERT_GT(scene.label.width, 0);

    // Around the box up to the neighbours' distance: the margin holds nothing but the background.
    constexpr int kMargin = 60;
    // Left and top are rounded down, right and bottom up, so a pixel partly covered by the box
    // counts as inside. A box from 100.4 to 199.2 is taken as pixels 100 to 199.
    const int left = static_cast<int>(scene.label.x);
    const int top = static_cast<int>(scene.label.y);
    const int right = static_cast<int>(std::ceil(scene.label.x + scene.label.width));
    const int bottom = static_cast<int>(std::ceil(scene.label.y + scene.label.height));
    int textPixels = 0;
    int strayPixels = 0;
    for (int y = top - kMargin; y < bottom + kMargin; ++y) {
        for (int x = left - kMargin; x < right + kMargin; ++x) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            // The two counts use different measures: inside, a pixel has to be nearly white to
            // count as text, while outside any departure from the background counts as stray.
            const bool drawn = !NearColor(picture->GetPixel(x, y), SampleDrawScene::kBackground);
            textPixels += inside && picture->GetPixel(x, y).r > 0.9f ? 1 : 0;
            strayPixels += !inside && drawn ? 1 : 0;
        }
    }
    EXPECT_GT(textPixels, 1000) << "the four letters at size 96 cover many pixels";
    EXPECT_EQ(strayPixels, 0);
}

// The same kinds of checks on real widgets: panels, atlas sprites, a scrolling list and labels on the
// installed fonts.
TEST_F(SoftwareRenderTargetTest, WidgetSceneDrawsPanelsByDepthClipsTheListAtItsEdgeAndTintsSprites) {
    const WidgetTestScene scene = WidgetTestScene::Build("Roboto");
    const auto picture = Render(WidgetTestScene::kWidth, WidgetTestScene::kHeight, "widget-scene");
    ASSERT_TRUE(picture);

    const Color background = WidgetTestScene::kBackground;
    const Color row = scene.SpriteColor("row");
    const Color swatch = scene.SpriteColor("swatch");
    const Color tint = WidgetTestScene::kTint;
    // The expected tint is worked out here as the product of sprite and tint in each channel. The
    // sprite colours come from the scene itself, so the points test placement and order rather
    // than fixed colour values.
    const Point points[] = {
        {"lower panel alone", 150, 150, scene.SpriteColor("lower")},
        {"overlap: the deeper panel is on top", 450, 450, scene.SpriteColor("upper")},
        {"upper panel alone", 700, 700, scene.SpriteColor("upper")},
        {"beside both panels", 150, 700, background},
        {"first row inside the clip", 300, 905, row},
        {"first row right of the clip", 680, 940, background},
        {"fifth row above the clip's bottom", 300, 1315, row},
        {"fifth row below the clip's bottom", 300, 1325, background},
        {"sixth row, wholly clipped", 300, 1440, background},
        {"plain sprite", 840, 1020, swatch},
        {"tinted sprite", 840, 1320, Color{swatch.r * tint.r, swatch.g * tint.g, swatch.b * tint.b, 1}},
    };
    ExpectColors(*picture, points);
    // Row labels are drawn over their rows, and none past the list's clip.
    EXPECT_GT(CountBright(*picture, {100, 915, 200, 50}), 100);
    // The same strip 500 pixels lower lies in the sixth row, past the clip. Its label has to be
    // cut away along with the row.
    EXPECT_EQ(CountBright(*picture, {100, 1415, 200, 50}), 0);
}

TEST_F(SoftwareRenderTargetTest, WidgetLabelGlyphsLieInsideTheLabelAndNowhereAround) {
    const WidgetTestScene scene = WidgetTestScene::Build("Roboto");
    const auto picture = Render(WidgetTestScene::kWidth, WidgetTestScene::kHeight, "widget-label");
    ASSERT_TRUE(picture);
    const ScreenRect label = scene.LabelRect();
    ASSERT_GT(label.width, 100);
    ASSERT_GT(label.height, 50);

    // Up to the neighbours' distance around the label nothing but the background shows.
    constexpr float kMargin = 60;
    // Moving the corner by one margin and adding two to the size widens the rect by 60 pixels on
    // each side.
    const ScreenRect around{label.x - kMargin, label.y - kMargin, label.width + 2 * kMargin,
                            label.height + 2 * kMargin};
    EXPECT_GT(CountBright(*picture, label), 1000) << "the four letters at size 96 cover many pixels";
    // The label's rect lies wholly within the wider one, so the difference of the counts is what
    // was drawn in the ring between them.
    EXPECT_EQ(CountDrawn(*picture, around) - CountDrawn(*picture, label), 0);
}

// A Korean text in a Latin font draws the Korean fallback's letters inside the label, as many pixels as the
// Korean font itself draws, where Roboto alone would draw outlined boxes.
TEST_F(SoftwareRenderTargetTest, AKoreanLabelInALatinFontDrawsKoreanGlyphsInsideTheLabel) {
    // Both the font lookup and the font file have to succeed; where one does not, the test is
    // skipped instead of failing for a reason that has nothing to do with drawing.
    if (!TtfFontBackend().HasFont("Noto Sans CJK KR") ||
        !std::filesystem::exists("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")) {
        GTEST_SKIP() << "the Noto CJK fonts are not installed: run scripts/setup";
    }
    const WidgetTestScene scene = WidgetTestScene::Build("Roboto");
    scene.label->SetText("\uD55C\uAE00 \uB77C\uC6B4\uB4DC");
    // Switches the same label to the given font, renders it and counts its bright pixels. A failed
    // render gives -1, which no count can be, so the comparisons below fail too.
    const auto drawKorean = [&](const char* font, const char* picture) {
        scene.label->SetFont(font);
        const auto drawn = Render(WidgetTestScene::kWidth, WidgetTestScene::kHeight, picture);
        if (!drawn) {
            return -1;
        }
        // Measured again after each change of font, because the label's box may differ between the
        // two.
        const ScreenRect label = scene.LabelRect();
        constexpr float kMargin = 60;
        const ScreenRect around{label.x - kMargin, label.y - kMargin, label.width + 2 * kMargin,
                                label.height + 2 * kMargin};
        EXPECT_EQ(CountDrawn(*drawn, around) - CountDrawn(*drawn, label), 0) << font << ": nothing outside";
        return CountBright(*drawn, label);
    };
    const int inRoboto = drawKorean("Roboto", "korean-label-roboto");
    const int inKorean = drawKorean("Noto Sans CJK KR", "korean-label-noto");
    EXPECT_GT(inKorean, 3000) << "five letters at size 96";
    // The division leaves a tolerance of five percent: with 4000 pixels in the Korean font, 3800
    // to 4200 are accepted in Roboto.
    EXPECT_NEAR(inRoboto, inKorean, inKorean / 20);
}

// Each quad lies over an opaque red one: only what is opaque in both its texture and its colour covers it,
// texel by texel.
TEST_F(SoftwareRenderTargetTest, TranslucentTexturesOrColoursBlendAndOpaqueOnesCover) {
    AddCamera("camera", CameraClearFlags::SolidColor, Color::Black());
    auto opaque = Texture::Create("opaque", 2, 2);
    opaque->Fill(Color::White());
    auto translucent = Texture::Create("translucent", 2, 2);
    translucent->Fill(Color{1, 1, 1, 0.5f});
    auto halfClear = Texture::Create("half clear", 2, 1);  // an opaque texel beside a clear one
    // The right texel is left as it was created, which is clear, so the red quad has to show
    // through there.
    halfClear->SetPixel(0, 0, Color::White());
    const Color white = Color::White();
    const Color half{1, 1, 1, 0.5f};
    // Half white over opaque red: red is 0.5 * 1 + 0.5 * 1 = 1, while green and blue are 0.5 * 1 +
    // 0.5 * 0 = 0.5.
    const Color mixed{1, 0.5f, 0.5f, 1};
    const Color red{1, 0, 0, 1};
    struct Case {
        std::shared_ptr<Texture> texture;
        Color color;
        Color left;  // expected in the quad's left and right halves
        Color right;
    };
    // The second and third cases make one factor translucent at a time, the colour and then the
    // texture, and expect the same mix. The fourth has an opaque colour but a clear texel, so
    // judging the quad by its colour alone would cover the red. A null texture is drawn as a plain
    // rectangle.
    const Case cases[] = {
        {opaque, white, white, white},  {opaque, half, mixed, mixed},   {translucent, white, mixed, mixed},
        {halfClear, white, white, red}, {nullptr, white, white, white}, {nullptr, half, mixed, mixed},
    };
    QuadDrawSource source;
    DrawSortKey under;
    DrawSortKey over;
    // The greater depth puts the tested quad over the red one whatever the order in which they
    // were added.
    over.depth = 1;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const ScreenRect rect{16.0f * static_cast<float>(i), 0, 16, 16};
        source.AddRect(rect, red, under);
        if (cases[i].texture) {
            source.AddSprite(rect, cases[i].texture, cases[i].color, over);
        } else {
            source.AddRect(rect, cases[i].color, over);
        }
    }
    const auto picture = Render(16 * static_cast<int>(std::size(cases)), 16, "blending");
    ASSERT_TRUE(picture);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each case has a square of 16 pixels. Case 3 starts at 48 and is read at 51 and 60, well
        // inside its left and right halves and away from the seam between the texels at 56.
        const int x = 16 * static_cast<int>(i);
        EXPECT_TRUE(NearColor(picture->GetPixel(x + 3, 8), cases[i].left)) << "case " << i << ", left";
        EXPECT_TRUE(NearColor(picture->GetPixel(x + 12, 8), cases[i].right)) << "case " << i << ", right";
    }
}

TEST_F(SoftwareRenderTargetTest, AnEditedTextureIsUploadedAgainOnceMarkedChanged) {
    AddCamera("camera", CameraClearFlags::SolidColor, Color::Black());
    auto texture = Texture::Create("swatch", 2, 2);
    texture->Fill(Color{1, 0, 0, 1});
    QuadDrawSource source;
    source.AddSprite({0, 0, 16, 16}, texture, Color::White(), DrawSortKey{});

    // The three renders share one size and so one target, whose uploaded copy of the texture lives
    // on between them.
    ASSERT_TRUE(NearColor(Render(16, 16, "red")->GetPixel(8, 8), Color{1, 0, 0, 1}));
    texture->Fill(Color{0, 0, 1, 1});  // Fill marks the change
    EXPECT_TRUE(NearColor(Render(16, 16, "blue")->GetPixel(8, 8), Color{0, 0, 1, 1}));
    // Texel (1, 1) of the 2 by 2 texture covers pixels 8 to 15 both ways, so a new upload would
    // turn (12, 12) green.
    texture->SetPixel(1, 1, Color{0, 1, 0, 1});  // not marked: the uploaded copy stays
    EXPECT_TRUE(NearColor(Render(16, 16, "still-blue")->GetPixel(12, 12), Color{0, 0, 1, 1}));
}

// Draws only for the camera it was given, so each pass's clear shows; plain white, or the whole texture.
class OneCameraSource final : public DrawSource {
public:
    OneCameraSource(const Camera& camera, ScreenRect rect, std::shared_ptr<const Texture> texture = nullptr)
        : mCamera(camera), mRect(rect), mTexture(std::move(texture)) {
        // The pipeline is given this object's address, so the destructor has to take it out again.
        // The camera is held by reference and has to outlive the source.
        RenderPipeline::AddSource(this);
    }
    ~OneCameraSource() override { RenderPipeline::RemoveSource(this); }
    void CollectDraws(const Camera& camera, DrawList& list) override {
        // Compared by address, not by settings: in another camera's pass nothing is added, and
        // what shows there is its clear or what earlier passes left.
        if (&camera != &mCamera) {
            return;
        }
        const Vector2 a{mRect.x, mRect.y};
        const Vector2 b{mRect.x + mRect.width, mRect.y + mRect.height};
        // The corners run around the rect from the top-left one, and their texture coordinates
        // span 0 to 1, so the whole texture fills the rect.
        const DrawVertex corners[4] = {{a, {0, 0}, Color::White()},
                                       {{b.x, a.y}, {1, 0}, Color::White()},
                                       {b, {1, 1}, Color::White()},
                                       {{a.x, b.y}, {0, 1}, Color::White()}};
        list.AddQuad(corners, mTexture, "", std::nullopt, DrawSortKey{});
    }

private:
    const Camera& mCamera;
    ScreenRect mRect;
    std::shared_ptr<const Texture> mTexture;
};

// One textured quad whose corners are listed in order around it, starting at a chosen one.
class QuadFromCorner final : public DrawSource {
public:
    QuadFromCorner(ScreenRect rect, std::shared_ptr<const Texture> texture, int firstCorner)
        : mRect(rect), mTexture(std::move(texture)), mFirstCorner(firstCorner) {
        RenderPipeline::AddSource(this);
    }
    ~QuadFromCorner() override { RenderPipeline::RemoveSource(this); }
    // The pipeline knows a source by its address. A copy would not be registered, yet its
    // destructor would try to remove it.
    QuadFromCorner(const QuadFromCorner&) = delete;
    QuadFromCorner& operator=(const QuadFromCorner&) = delete;

    void CollectDraws(const Camera&, DrawList& list) override {
        const Vector2 a{mRect.x, mRect.y};
        const Vector2 b{mRect.x + mRect.width, mRect.y + mRect.height};
        const DrawVertex around[4] = {{a, {0, 0}, Color::White()},
                                      {{b.x, a.y}, {1, 0}, Color::White()},
                                      {b, {1, 1}, Color::White()},
                                      {{a.x, b.y}, {0, 1}, Color::White()}};
        DrawVertex corners[4];
        for (int i = 0; i < 4; ++i) {
            // Starts further along but keeps the direction: a first corner of 1 lists 1, 2, 3, 0.
            // Each vertex takes its texture coordinate with it, so the picture should not change.
            corners[i] = around[(i + mFirstCorner) % 4];
        }
        list.AddQuad(corners, mTexture, "", std::nullopt, DrawSortKey{});
    }

private:
    ScreenRect mRect;
    std::shared_ptr<const Texture> mTexture;
    int mFirstCorner;
};

// Sprites, particles and lines list their corners from different ones: a picture drawn at its own size still
// shows its last column and row, and nothing beyond its rectangle.
TEST_F(SoftwareRenderTargetTest, APictureAtItsOwnSizeShowsItsLastColumnAndRowWhicheverCornerItsQuadStartsAt) {
    AddCamera("camera", CameraClearFlags::SolidColor, Color::Black());
    const Color red{1, 0, 0, 1};
    const Color green{0, 1, 0, 1};
    auto texture = Texture::Create("edged", 8, 8);
    texture->Fill(red);
    for (int i = 0; i < 8; ++i) {
        // The last column and row are the texels that a rounding slip at the quad's far edges
        // would lose, so they get a colour of their own.
        texture->SetPixel(7, i, green);
        texture->SetPixel(i, 7, green);
    }
    // SetPixel does not mark the texture as changed, unlike Fill, so the edits are announced here.
    texture->MarkChanged();
    for (int first = 0; first < 4; ++first) {
        // The quad covers pixels 4 to 11 at one pixel a texel: texel (7, 7) lands on (11, 11), and
        // 12 is the first pixel beyond. It leaves the pipeline at the end of each round, so the
        // next picture holds one quad again.
        QuadFromCorner quad({4, 4, 8, 8}, texture, first);
        const std::string name = "quad-from-corner-" + std::to_string(first);
        const auto picture = Render(16, 16, name.c_str());
        ASSERT_TRUE(picture);
        EXPECT_TRUE(NearColor(picture->GetPixel(4, 4), red)) << name;
        for (const auto& [x, y] : {std::pair{11, 4}, {4, 11}, {11, 11}}) {
            EXPECT_TRUE(NearColor(picture->GetPixel(x, y), green)) << name << " at " << x << ", " << y;
        }
        EXPECT_TRUE(NearColor(picture->GetPixel(12, 12), Color::Black())) << name;
    }
}

// A render-texture camera draws into its texture, not the screen, and before the screen's passes whatever
// its depth, so a picture showing the texture shows this frame's drawing.
TEST_F(SoftwareRenderTargetTest, ARenderTextureCamerasPassFillsItsTextureBeforeTheScreenShowsIt) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    auto texture = RenderTexture::Create(8, 8);
    Camera& screen = AddCamera("screen", CameraClearFlags::SolidColor, blue, 0);
    // By depth alone this camera would come after the screen's, and the quad showing its texture
    // would be drawn before the texture is filled.
    Camera& offscreen = AddCamera("offscreen", CameraClearFlags::SolidColor, red, 1);
    offscreen.SetTargetTexture(texture);
    // Covers the top-left quarter of the 8 by 8 texture and leaves the rest to the red clear, so
    // both the clear and the drawing can be recognised.
    OneCameraSource white(offscreen, {0, 0, 4, 4});
    // Shown at its own size from x = 8 on, so texture pixel (2, 2) is screen pixel (10, 2), and
    // (6, 6) is (14, 6).
    OneCameraSource shown(screen, {8, 0, 8, 8}, texture);
    // Read before the frame: drawing into the texture has to raise its version, which is how a
    // change of content can be told.
    const std::uint32_t version = texture->GetVersion();

    const auto picture = Render(16, 16, "render-texture");
    ASSERT_TRUE(picture);
    EXPECT_GT(texture->GetVersion(), version);
    EXPECT_TRUE(NearColor(texture->GetPixel(2, 2), Color::White()));
    EXPECT_TRUE(NearColor(texture->GetPixel(6, 6), red));
    // The offscreen pass left the screen alone; the screen shows the texture drawn this frame.
    EXPECT_TRUE(NearColor(picture->GetPixel(2, 2), blue));
    EXPECT_TRUE(NearColor(picture->GetPixel(10, 2), Color::White()));
    EXPECT_TRUE(NearColor(picture->GetPixel(14, 6), red));
    EXPECT_TRUE(NearColor(picture->GetPixel(4, 12), blue));
}

TEST_F(SoftwareRenderTargetTest, ALaterCameraClearsOverTheEarlierPassOnlyWhenItsFlagsSaySo) {
    struct ClearCase {
        CameraClearFlags flags;
        Color atTheFirstQuad;
        Color elsewhere;
    };
    const Color first{0.2f, 0, 0, 1};
    const Color second{0, 0.2f, 0, 1};
    // With SolidColor and Skybox the later camera fills the picture with its own background and
    // wipes out the quad. Depth and Nothing leave the colours alone, so the white quad and the
    // earlier background remain.
    const ClearCase cases[] = {
        {CameraClearFlags::SolidColor, second, second},
        {CameraClearFlags::Skybox, second, second},
        {CameraClearFlags::Depth, Color::White(), first},
        {CameraClearFlags::Nothing, Color::White(), first},
    };
    Camera& earlier = AddCamera("earlier", CameraClearFlags::SolidColor, first, 0);
    Camera& later = AddCamera("later", CameraClearFlags::SolidColor, second, 1);
    // Drawn in the earlier camera's pass alone; otherwise the later pass would draw it again after
    // its clear and hide the difference.
    OneCameraSource quad(earlier, {0, 0, 8, 8});
    for (const ClearCase& c : cases) {
        // Only the later camera changes. The earlier one clears to a solid colour in each frame,
        // so nothing of the previous case is left in the reused target.
        later.SetClearFlags(c.flags);
        const auto picture = Render(16, 16, "two-cameras");
        ASSERT_TRUE(picture);
        EXPECT_TRUE(NearColor(picture->GetPixel(4, 4), c.atTheFirstQuad)) << static_cast<int>(c.flags);
        EXPECT_TRUE(NearColor(picture->GetPixel(12, 12), c.elsewhere)) << static_cast<int>(c.flags);
    }
}

// Quads drawn each with a stencil state, in the order added.
class StencilQuads final : public DrawSource {
public:
    StencilQuads() { RenderPipeline::AddSource(this); }
    ~StencilQuads() override { RenderPipeline::RemoveSource(this); }
    StencilQuads(const StencilQuads&) = delete;
    StencilQuads& operator=(const StencilQuads&) = delete;

    void Add(const ScreenRect& rect, Color color, StencilState stencil) {
        mQuads.push_back({rect, color, stencil});
    }

    void CollectDraws(const Camera&, DrawList& list) override {
        static const std::string kPlain;
        int depth = 0;
        for (const Quad& quad : mQuads) {
            const ScreenRect& r = quad.rect;
            const DrawVertex corners[4] = {{{r.x, r.y}, {0, 0}, quad.color},
                                           {{r.x + r.width, r.y}, {1, 0}, quad.color},
                                           {{r.x + r.width, r.y + r.height}, {1, 1}, quad.color},
                                           {{r.x, r.y + r.height}, {0, 1}, quad.color}};
            DrawSortKey key;
            // A depth that rises with each quad keeps the order of adding through the sort. A mask
            // has to be drawn before the art that is tested against it.
            key.depth = depth++;
            // The state belongs to the list and applies to the quads added after it, so it is set
            // before each AddQuad.
            list.SetStencil(quad.stencil);
            list.AddQuad(corners, nullptr, kPlain, std::nullopt, key);
        }
        // Cleared again so that quads added to the same list later are not drawn with the last
        // quad's stencil.
        list.SetStencil(std::nullopt);
    }

private:
    struct Quad {
        ScreenRect rect;
        Color color;
        StencilState stencil;
    };
    std::vector<Quad> mQuads;
};

// Two overlapping cards, each a mask and an art wider than it: each art shows only inside its own mask, and
// the later card's art covers the earlier one where the masks overlap. The mask itself draws no colour.
TEST_F(SoftwareRenderTargetTest, ArtShowsOnlyWhereItsMaskWroteItsReference) {
    AddCamera("camera", CameraClearFlags::SolidColor, Color::Black());
    const Color red{1, 0, 0, 1};
    const Color green{0, 1, 0, 1};
    // A mask passes everywhere and writes its reference; an art writes nothing and passes where
    // the stored value equals its own reference.
    const auto mask = [](std::uint8_t reference) {
        return StencilState{reference, StencilCompare::Always, true};
    };
    const auto art = [](std::uint8_t reference) {
        return StencilState{reference, StencilCompare::Equal, false};
    };
    StencilQuads quads;
    quads.Add({4, 4, 24, 24}, Color::White(), mask(101));
    quads.Add({0, 0, 40, 32}, red, art(101));
    // Order matters here. The masks overlap from x = 20 to 28, and there the second one replaces
    // 101 with 102. The first art has already been drawn by then, and the second now passes and
    // covers it.
    quads.Add({20, 4, 24, 24}, Color::White(), mask(102));
    quads.Add({16, 0, 48, 32}, green, art(102));
    const auto picture = Render(64, 32, "stencil-cards");
    ASSERT_TRUE(picture);
    // The first mask spans 4 to 28 and the second 20 to 44 across, both 4 to 28 down. So x = 19
    // belongs to the first card alone, x = 50 is in the second art but past its mask, and y = 30
    // is within both arts but below both masks.
    const Point points[] = {
        {"the first art left of its mask", 2, 10, Color::Black()},
        {"the first art inside its mask", 10, 10, red},
        {"the overlap, covered by the later card", 24, 10, green},
        {"the second art inside its mask", 40, 10, green},
        {"the second art right of its mask", 50, 10, Color::Black()},
        {"both arts below the masks", 24, 30, Color::Black()},
        {"the first mask's last column", 19, 27, red},
        {"the first mask's edge", 3, 27, Color::Black()},
    };
    ExpectColors(*picture, points);
}

// A mesh draws its texture where its material puts it: moved by the offset, tiled by the scale, and beyond
// the texture's edge the image again when it repeats, its edge texels when it clamps. SDL takes no
// coordinate outside the texture, so a placement the backend did not cut into tiles would draw nothing.
TEST_F(SoftwareRenderTargetTest, AMeshShowsItsTextureMovedAndTiledAsItsMaterialPutsIt) {
    const Color red{1, 0, 0, 1};
    const Color green{0, 1, 0, 1};
    const Color blue{0, 0, 1, 1};
    const Color white = Color::White();
    struct Case {
        const char* name;
        TextureWrapMode wrap;
        Vector2 offset;
        Vector2 scale;
        Color expected[4];  // at one, five, nine and thirteen sixteenths across
    };
    // A sample at u reads the texture at u * scale + offset. Moved by a quarter, the last sample
    // goes from 13/16 to 17/16, which repeats to 1/16, red. Tiled twice, 5/16 becomes 10/16, blue,
    // and 9/16 becomes 18/16, again red. Clamped at an offset of a half, 9/16 becomes 17/16 and
    // stays at the last stripe, white. The texture is one texel high, so moving it down by 3.5
    // shows the same row.
    const Case cases[] = {
        {"placed-as-is", TextureWrapMode::Clamp, {0, 0}, {1, 1}, {red, green, blue, white}},
        {"moved-a-quarter", TextureWrapMode::Repeat, {0.25f, 0}, {1, 1}, {green, blue, white, red}},
        {"moved-back-a-quarter", TextureWrapMode::Repeat, {-0.25f, 0}, {1, 1}, {white, red, green, blue}},
        {"moved-down-a-tile", TextureWrapMode::Repeat, {0, 3.5f}, {1, 1}, {red, green, blue, white}},
        {"tiled-twice", TextureWrapMode::Repeat, {0, 0}, {2, 1}, {red, blue, red, blue}},
        {"moved-and-clamped", TextureWrapMode::Clamp, {0.5f, 0}, {1, 1}, {blue, white, white, white}},
        {"clamped-before-its-edge", TextureWrapMode::Clamp, {-0.5f, 0}, {1, 1}, {red, red, red, green}},
    };
    auto& camera = AddCamera("camera", CameraClearFlags::SolidColor, Color::Black());
    // Moved back, so the strip at z = 0 lies in front of the camera and not at it.
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.SetOrthographicSize(8);  // a world unit a pixel
    auto mesh = std::make_shared<Mesh>();
    // At one unit a pixel, these 64 by 16 units around the origin fill the picture exactly. World
    // y grows upwards, so the first two corners are the top edge, where the texture's v is 0.
    mesh->SetVertices({{-32, 8, 0}, {32, 8, 0}, {32, -8, 0}, {-32, -8, 0}});
    mesh->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    auto& renderer = GameObject::Create("strip").AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    for (const Case& c : cases) {
        // Four stripes, wide enough that SDL's texel rounding on triangles stays inside one.
        auto stripes = Texture::Create("stripes", 64, 1);
        for (int x = 0; x < 64; ++x) {
            // Dividing by 16 picks the stripe: columns 0 to 15 are red, 16 to 31 green, 32 to 47
            // blue and 48 to 63 white.
            stripes->SetPixel(x, 0, std::array{red, green, blue, white}[static_cast<std::size_t>(x / 16)]);
        }
        stripes->SetWrapMode(c.wrap);
        // A new material for each case, so no offset or scale is left over from the one before.
        auto material = std::make_shared<Material>("Unlit/Texture");
        material->SetMainTexture(stripes);
        material->SetTextureOffset("_MainTex", c.offset);
        material->SetTextureScale("_MainTex", c.scale);
        renderer.SetSharedMaterial(material);
        const auto picture = Render(64, 16, (std::string("placed-texture-") + c.name).c_str());
        ASSERT_TRUE(picture);
        for (int i = 0; i < 4; ++i) {
            // Pixels 4, 20, 36 and 52 of 64 are one, five, nine and thirteen sixteenths, each a
            // quarter of the way into its stripe and so clear of the borders.
            EXPECT_TRUE(NearColor(picture->GetPixel(4 + 16 * i, 8), c.expected[i]))
                << c.name << ", sample " << i;
        }
    }
}

}  // namespace
}  // namespace engine
