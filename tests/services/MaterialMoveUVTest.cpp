#include "services/MaterialMoveUV.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class MaterialMoveUVTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shared = std::make_shared<engine::Material>("Unlit/Texture");
        shared->SetTextureOffset("_MainTex", {0.25f, 0});
        GameObject& object = GameObject::Create("river");
        renderer = &object.AddComponent<engine::MeshRenderer>();
        mover = &object.AddComponent<MaterialMoveUV>();
        mover->mRenderer = engine::Ref<engine::Renderer>(renderer);
        mover->mUVx = 0.5f;
        mover->mUVy = -1;
    }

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
    EXPECT_EQ(Offset(), (Vector2{0.25f, 0}));
    StepFrames(1);
    EXPECT_NEAR(Offset().x, 0.25f + 0.5f * (time + 1.0f / 60), 1e-5);
}

}  // namespace
