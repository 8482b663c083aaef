/*
 * Checks how effects are clipped and ordered together with the UI panel they belong to. The
 * clipper tests put particles under a panel and read the shader and clip area from the renderers'
 * materials. The ordering tests compare the sorting layer, sorting order and render queue of
 * renderers with those of their panel. Components do their work during stepped frames, so each
 * test builds its objects, steps, and only then looks at the results.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/ParticleRenderer.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/ui/Panel.h"
#include "tests/support/UIFixture.h"
#include "ui/UIEffectEmitterWidget.h"
#include "ui/UIEffectOrderLayer.h"
#include "ui/UIParticleSystemClipper.h"
#include "ui/UIWindowTemplate.h"

namespace {

using engine::ui::Panel;

class UIRenderOrderTest : public engine::testing::UIFixture {
protected:
    // The panel stands at (10, 20) instead of the origin, so a clip area that ignored the panel's
    // position would give different numbers.
    static Panel& MakePanel(Panel::Clipping clipping) {
        engine::GameObject& object = engine::GameObject::Create("Panel");
        object.GetTransform().SetLocalPosition({10, 20, 0});
        auto& panel = object.AddComponent<Panel>();
        panel.SetClipping(clipping);
        panel.SetClipRegion({0, 0}, {400, 300});
        return panel;
    }

    // The caller keeps its own pointer to the material, which lets a test check afterwards that
    // the shared material was left alone.
    static engine::ParticleRenderer& MakeParticles(Panel& panel, std::shared_ptr<engine::Material> material) {
        auto& particles = engine::GameObject::Create("Sparks", &panel.GetGameObject())
                              .AddComponent<engine::ParticleRenderer>();
        particles.SetSharedMaterial(std::move(material));
        return particles;
    }
};

TEST_F(UIRenderOrderTest, TheClipperStopsWithItsErrorWhereThereIsNothingToClip) {
    struct Case {
        const char* what;
        bool withPanel;
        Panel::Clipping clipping;
        const char* error;
    };
    // Soft clipping is the one mode missing here, because it is the one the clipper works with. A
    // missing panel and an unsuitable mode are told apart by their error text.
    const Case cases[] = {{"no panel", false, Panel::Clipping::None, "cannot find the right panel"},
                          {"hard clip", true, Panel::Clipping::Hard, "Don't need to clip"},
                          {"no clip", true, Panel::Clipping::None, "Don't need to clip"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* object = &engine::GameObject::Create("Plain");
        std::shared_ptr<engine::Material> material;
        if (c.withPanel) {
            Panel& panel = MakePanel(c.clipping);
            object = &panel.GetGameObject();
            material = std::make_shared<engine::Material>("Sprites/Default");
            MakeParticles(panel, material);
        }
        auto& clipper = object->AddComponent<UIParticleSystemClipper>();
        StepFrames(1);
        EXPECT_TRUE(Log().Contains(engine::LogType::Error, c.error));
        EXPECT_FALSE(clipper.IsEnabled());
        // Besides being disabled, the clipper must have no repeating call pending, or the area
        // refresh would go on with nothing to clip.
        EXPECT_FALSE(clipper.IsInvoking());
        if (material) {
            EXPECT_EQ(material->GetShaderName(), "Sprites/Default") << "no particle is touched";
        }
    }
}

TEST_F(UIRenderOrderTest, ParticlesTakeTheClipShaderAndTheAreaRefreshedTwiceASecond) {
    Panel& panel = MakePanel(Panel::Clipping::Soft);
    auto plain = std::make_shared<engine::Material>("Sprites/Default");
    auto clipped = std::make_shared<engine::Material>(UIParticleSystemClipper::ShaderName);
    // This material already has the clip shader, so its own setting shows whether the clipper
    // keeps such a material or replaces it with a fresh one.
    clipped->SetFloat("_Glow", 3);
    engine::ParticleRenderer& first = MakeParticles(panel, plain);
    engine::ParticleRenderer& second = MakeParticles(panel, clipped);
    panel.GetGameObject().AddComponent<UIParticleSystemClipper>();
    StepFrames(1);

    // The area holds the minimum x and y, then the maximum x and y. A 400 x 300 region around (10,
    // 20) gives 10 - 200 = -190, 20 - 150 = -130, 10 + 200 = 210 and 20 + 150 = 170.
    const engine::Vector4 area{-190, -130, 210, 170};
    for (engine::ParticleRenderer* particles : {&first, &second}) {
        const auto material = particles->GetMaterial();
        EXPECT_EQ(material->GetShaderName(), UIParticleSystemClipper::ShaderName);
        EXPECT_EQ(material->GetVector(UIParticleSystemClipper::kAreaProperty), area);
    }
    EXPECT_EQ(second.GetMaterial()->GetFloat("_Glow"), 3) << "a clipped material keeps its settings";
    EXPECT_EQ(plain->GetShaderName(), "Sprites/Default") << "the shared material stays as it was";

    panel.GetTransform().SetLocalPosition({110, 20, 0});
    // A quarter of a second is short of the half-second refresh, so the old area still stands.
    // Another 0.3 makes 0.55 in total and passes it. The panel moved 100 to the right, so the x
    // edges go from -190 and 210 to -90 and 310, while the y edges stay.
    StepSeconds(0.25);
    EXPECT_EQ(first.GetMaterial()->GetVector(UIParticleSystemClipper::kAreaProperty), area) << "not yet";
    StepSeconds(0.3);
    EXPECT_EQ(first.GetMaterial()->GetVector(UIParticleSystemClipper::kAreaProperty),
              (engine::Vector4{-90, -130, 310, 170}));
}

TEST_F(UIRenderOrderTest, RenderersFollowTheirPanelsLayerChangeInTheNextFrameAndKeepTheOrder) {
    Panel& panel = MakePanel(Panel::Clipping::None);
    panel.SetSortingLayerName("Default");
    panel.SetSortingOrder(7);
    // The effect sits below the panel and has to find it through its parents. The follower stands
    // outside that hierarchy, so it is given both the panel and the renderer through its fields.
    engine::GameObject& effect = engine::GameObject::Create("Effect", &panel.GetGameObject());
    auto& nearest = effect.AddComponent<engine::SpriteRenderer>();
    effect.AddComponent<UIEffectOrderLayer>();
    auto& chosen = engine::GameObject::Create("Chosen").AddComponent<engine::SpriteRenderer>();
    auto& follow = engine::GameObject::Create("Follower").AddComponent<UISortingOrderForRenderer>();
    follow.mGetSortingOrderPanel = &panel;
    follow.mCurrentRenderer = &chosen;
    // One frame passes with the first layer in place, so the change below tests following a panel
    // and not just the initial setup.
    StepFrames(1);
    panel.SetSortingLayerName("Top");
    StepFrames(1);
    for (const engine::Renderer* renderer :
         {static_cast<engine::Renderer*>(&nearest), static_cast<engine::Renderer*>(&chosen)}) {
        EXPECT_EQ(renderer->GetSortingLayerName(), "Top");
        EXPECT_EQ(renderer->GetSortingOrder(), 7);
    }
}

TEST_F(UIRenderOrderTest, EffectsBetweenSpritesDrawWithTheRenderQueueOfTheirOwnDrawCall) {
    UIWindowTemplate::RegisterAtlas();
    engine::GameObject::Create("Camera").AddComponent<engine::Camera>().SetOrthographicSize(960);
    Panel& panel = MakePanel(Panel::Clipping::None);
    // The sprites all use the same image at depths 0, 2 and 4. The effects at depths 1 and 3 fall
    // between them and split them into separate draw calls.
    for (const int depth : {0, 2, 4}) {
        UIWindowTemplate::AddSprite(panel.GetGameObject(), "Sprite", "toast", {50, 50}).SetDepth(depth);
    }
    std::vector<engine::SpriteRenderer*> effects;
    for (const int depth : {1, 3}) {
        engine::GameObject& object = engine::GameObject::Create("Effect", &panel.GetGameObject());
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        // Each effect needs a material of its own, because the render queue is stored on the
        // material and one shared by both could not hold two different values.
        auto material = std::make_shared<engine::Material>("Sprites/Default");
        material->SetName("effect " + std::to_string(depth));
        renderer.SetSharedMaterial(material);
        object.AddComponent<UIEffectEmitterWidget>().SetDepth(depth);
        effects.push_back(&renderer);
    }
    StepFrames(1);
    engine::DrawList frame;
    engine::RenderPipeline::BuildFrame(frame);

    ASSERT_EQ(panel.GetDrawCalls().size(), 5u) << "sprite, effect, sprite, effect, sprite";
    const int first = panel.GetFirstRenderQueue();
    // Draw calls take consecutive queues from the panel's first one. In depth order the effects
    // are at index 1 and 3 of the five, hence first + 1 and first + 3.
    EXPECT_EQ(effects[0]->GetSharedMaterial()->GetRenderQueue(), first + 1);
    EXPECT_EQ(effects[1]->GetSharedMaterial()->GetRenderQueue(), first + 3);
    EXPECT_EQ(effects[0]->GetSortingOrder(), panel.GetEffectiveSortingOrder());
}

}  // namespace
