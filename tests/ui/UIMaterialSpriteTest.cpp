/*
 * Checks three sprite variants on one panel: a burning sprite that needs its own draw call, a
 * sprite drawn around a custom pivot, and a sprite whose frame is chosen by an index. The atlas is
 * registered before a sprite names it, and the results are read after a frame or a rebuild of the
 * draw calls.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "tests/support/UIFixture.h"
#include "ui/UISpriteAni.h"
#include "ui/UISpriteBurn.h"
#include "ui/UISpritePivot.h"
#include "ui/UIWindowTemplate.h"

namespace {

class UIMaterialSpriteTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        UIWindowTemplate::RegisterAtlas();
        mPanel = &engine::GameObject::Create("Panel").AddComponent<engine::ui::Panel>();
    }

    template <class T>
    T& MakeSprite(const char* name) {
        // Made as a child of the panel, so the panel collects it into its draw calls.
        auto& sprite = engine::GameObject::Create(name, &mPanel->GetGameObject()).AddComponent<T>();
        sprite.SetAtlasName(UIWindowTemplate::kAtlas);
        sprite.SetSpriteName("toast");
        sprite.SetSize({100, 40});
        return sprite;
    }

    engine::ui::Panel* mPanel = nullptr;
};

TEST_F(UIMaterialSpriteTest, ABurningSpriteLeavesItsAtlasBatchAndComesBackAtZero) {
    MakeSprite<engine::ui::AtlasSprite>("Plain");
    auto& burn = MakeSprite<UISpriteBurn>("Burn");
    StepFrames(1);
    mPanel->UpdateDrawCalls();
    // Both sprites share the atlas and material so far, so they are drawn in one batch.
    ASSERT_EQ(mPanel->GetDrawCalls().size(), 1u);

    struct Step {
        float amount;
        std::size_t calls;
        float intensity;
    };
    // The material gets a fifth of the amount: 2.5 gives 0.5 and 1 gives 0.2. At 0 the sprite
    // rejoins the batch and the material keeps its last 0.5.
    for (const Step step : {Step{2.5f, 2, 0.5f}, Step{0, 1, 0.5f}, Step{1, 2, 0.2f}}) {
        SCOPED_TRACE(step.amount);
        burn.SetBurnIntensity(step.amount);
        mPanel->UpdateDrawCalls();
        EXPECT_EQ(mPanel->GetDrawCalls().size(), step.calls);
        EXPECT_FLOAT_EQ(burn.GetSpriteMaterialBurn().GetFloat(UISpriteBurn::kIntensityProperty),
                        step.intensity);
    }
    EXPECT_EQ(mPanel->GetDrawCalls().back().shader, UISpriteBurn::kBurnShader);
}

TEST_F(UIMaterialSpriteTest, APivotSpritesQuadSitsAroundItsOwnPivotWhateverTheWidgetsPivot) {
    auto& sprite = MakeSprite<UISpritePivot>("Pivot");
    // With a custom pivot of (0, 0) the quad runs from the origin to (100, 40). The widget's own
    // pivot would give -50 to 50 across for Center and -100 to 0 for TopRight.
    sprite.mPivotCustom = {0, 0};
    for (const auto pivot : {engine::ui::Pivot::Center, engine::ui::Pivot::TopRight}) {
        sprite.SetPivot(pivot);
        EXPECT_EQ(sprite.GetDrawingDimensions(), (engine::ui::LocalRect{0, 0, 100, 40}));
        EXPECT_EQ(sprite.GetWorldCorners()[2], (engine::Vector3{100, 40, 0}));
    }
}

TEST_F(UIMaterialSpriteTest, FrameNamesCarryAtLeastThreeDigitsAndTheFirstFrameKeepsTheTemplatesSprite) {
    // The sign is not counted among the three digits, so -7 gives -007, and longer numbers are not
    // cut.
    const std::pair<int, const char*> names[] = {
        {7, "fx007"}, {12, "fx012"}, {1234, "fx1234"}, {-7, "fx-007"}};
    for (const auto& [index, name] : names)
        EXPECT_EQ(SpriteFrameName("fx", index), name);

    auto& ani = MakeSprite<UISpriteAni>("Ani");
    ani.mSpriteBaseName = "fx";
    StepFrames(1);
    EXPECT_EQ(ani.GetSpriteName(), "toast") << "index 0 is not applied at start";
    for (const int index : {1, 2}) {
        // Setting the field changes nothing by itself; the sprite takes the new name when the next
        // frame runs.
        ani.mSpriteIndex = index;
        StepFrames(1);
        EXPECT_EQ(ani.GetSpriteName(), SpriteFrameName("fx", index));
    }
}

}  // namespace
