/*
 * Checks that MaterialMoveUV scrolls the main texture of a renderer's own material over time. The
 * fixture puts a renderer and a mover on one object, with a rate of 0.5 across and -1 down, and
 * leaves the material for each test to assign. Stepping frames lets the mover pick up its material
 * and remember the first offset; later offsets are that offset plus rate times elapsed time. The
 * tests read the offset directly, hide and show the object, and finally compare rendered pixels.
 */
#include "services/MaterialMoveUV.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Mesh.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestPictures.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

class MaterialMoveUVTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shared = std::make_shared<engine::Material>("Unlit/Texture");
        // The first offset is not zero, so a mover that started from zero instead of the
        // material's own offset would be caught.
        shared->SetTextureOffset("_MainTex", {0.25f, 0});
        GameObject& object = GameObject::Create("river");
        renderer = &object.AddComponent<engine::MeshRenderer>();
        mover = &object.AddComponent<MaterialMoveUV>();
        mover->mRenderer = engine::Ref<engine::Renderer>(renderer);
        mover->mUVx = 0.5f;
        mover->mUVy = -1;
    }

    void TearDown() override {
        // The screen size is shared by all tests and the last one here shrinks it to 64 x 16, so
        // it is put back each time.
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        EngineFixture::TearDown();
    }

    // Valid only once the mover has taken its material, which needs a stepped frame after the
    // shared material is set.
    Vector2 Offset() const { return mover->mMaterial->GetTextureOffset("_MainTex"); }

    std::shared_ptr<engine::Material> shared;
    engine::MeshRenderer* renderer = nullptr;
    MaterialMoveUV* mover = nullptr;
};

// The renderer's own material scrolls from its first offset at the set rate; the shared one stays.
TEST_F(MaterialMoveUVTest, TheMainTextureScrollsOnTheRenderersOwnMaterial) {
    renderer->SetSharedMaterial(shared);
    StepFrames(1);
    ASSERT_TRUE(mover->mMaterial);
    EXPECT_NE(mover->mMaterial, shared);
    EXPECT_EQ(mover->mBaseOffset, (Vector2{0.25f, 0}));
    StepSeconds(2);
    // The clock includes the first frame, so it stands at about 2.0167 seconds: x is 0.25 + 0.5 *
    // 2.0167, about 1.258. The offset is not wrapped back into the range 0 to 1.
    EXPECT_NEAR(Offset().x, 0.25f + 0.5f * mover->mCurrentTime, 1e-5);
    EXPECT_NEAR(Offset().y, -mover->mCurrentTime, 1e-5);
    EXPECT_NEAR(mover->mCurrentTime, 2 + 1.0 / 60, 1e-4);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), (Vector2{0.25f, 0}));
}

// Shown again, the texture starts from its first offset; the clock goes on, so the next frame continues
// from the running time.
TEST_F(MaterialMoveUVTest, ShownAgainItStartsFromTheFirstOffsetAndAMaterialArrivingLateIsFound) {
    StepFrames(3);
    EXPECT_FALSE(mover->mMaterial) << "no material yet";
    renderer->SetSharedMaterial(shared);
    StepFrames(1);
    ASSERT_TRUE(mover->mMaterial);
    StepSeconds(1);
    const float time = mover->mCurrentTime;
    mover->GetGameObject().SetActive(false);
    mover->GetGameObject().SetActive(true);
    // Read before any frame is stepped: being shown again resets the offset at once, while the
    // clock keeps its value for the next frame.
    EXPECT_EQ(Offset(), (Vector2{0.25f, 0}));
    StepFrames(1);
    EXPECT_NEAR(Offset().x, 0.25f + 0.5f * (time + 1.0f / 60), 1e-5);
}

// On screen: a strip of four repeating stripes seen whole by a camera, drawn at two times half a second
// apart; the stripes have moved on by one.
TEST_F(MaterialMoveUVTest, TheScrollShowsOnScreen) {
    constexpr int kWidth = 64;
    constexpr int kHeight = 16;
    engine::Screen::SetSize(kWidth, kHeight);
    GameObject& eye = GameObject::Create("camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    // The orthographic size is half the visible height, so 8 shows 16 world units on 16 pixels.
    eye.AddComponent<engine::Camera>().SetOrthographicSize(kHeight / 2.0f);  // a world unit a pixel
    auto strip = std::make_shared<engine::Mesh>();
    strip->SetVertices({{-32, 8, 0}, {32, 8, 0}, {32, -8, 0}, {-32, -8, 0}});
    strip->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    strip->SetTriangles({0, 1, 2, 0, 2, 3});
    renderer->SetMesh(strip);
    const std::array stripes{Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}, Color::White()};
    auto texture = engine::Texture::Create("river", kWidth, 1);
    for (int x = 0; x < kWidth; ++x) {
        // Each stripe is 16 texels wide, a quarter of the texture, so an offset of 0.25 moves the
        // picture by exactly one stripe.
        texture->SetPixel(x, 0, stripes[static_cast<std::size_t>(x / 16)]);
    }
    // The offset pushes texture coordinates past 1, so without repeating the right-hand stripes
    // would not wrap round to red. The downward scroll has no visible effect, as the texture is
    // one texel high.
    texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    shared->SetMainTexture(texture);
    renderer->SetSharedMaterial(shared);

    // At each stripe's first sixteenth the stripe that many quarters on, from the first offset of a quarter.
    const auto expectStripesMovedBy = [&](const engine::Texture& picture, int quarters) {
        for (int i = 0; i < 4; ++i) {
            // Sampling four pixels into a stripe keeps clear of its edges, because the first frame
            // has already moved the picture by about half a pixel more than a whole stripe.
            const Color pixel = picture.GetPixel(4 + 16 * i, kHeight / 2);
            // With one quarter moved, the last sample takes stripe (3 + 1) % 4 = 0, the red one
            // again.
            const Color expected = stripes[static_cast<std::size_t>((i + quarters) % 4)];
            EXPECT_NEAR(pixel.r, expected.r, 0.01) << "stripe " << i << ", " << quarters << " quarters on";
            EXPECT_NEAR(pixel.g, expected.g, 0.01) << "stripe " << i << ", " << quarters << " quarters on";
            EXPECT_NEAR(pixel.b, expected.b, 0.01) << "stripe " << i << ", " << quarters << " quarters on";
        }
    };
    StepFrames(1);
    const auto before = engine::testing::RenderSoftwarePicture(kWidth, kHeight, "river-at-start");
    ASSERT_TRUE(before);
    expectStripesMovedBy(*before, 1);
    // Half a second at a rate of 0.5 adds another 0.25, which is one more stripe.
    StepSeconds(0.5f);
    const auto after = engine::testing::RenderSoftwarePicture(kWidth, kHeight, "river-half-a-second-on");
    ASSERT_TRUE(after);
    expectStripesMovedBy(*after, 2);
}

}  // namespace
