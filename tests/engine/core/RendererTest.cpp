/*
 * Builds frames from renderers in a small scene and checks the resulting draw list: commands,
 * vertices, indices and sort keys. Objects are placed through the fixture's helpers, Frame() runs
 * the render pipeline, and the tests compare corners in draw points with values worked out by hand
 * from the fixed screen and camera. The same list is refilled by each Frame() call, so a reference
 * taken earlier shows the newest frame. Screen size and sorting layers are shared static state,
 * which the fixture puts back after each test.
 */
#include "engine/core/Renderer.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/LineRenderer.h"
#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/ParticleRenderer.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/Screen.h"
#include "engine/core/SortingLayers.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// A 200 x 100 screen seen by an orthographic camera 20 x 10 units wide: ten pixels a unit, the world origin
// at draw point (100, 50).
class RendererTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set before any drawing, because the expected corners depend on the ratio of screen size
        // to camera size.
        Screen::SetSize(200, 100);
        GameObject& eye = GameObject::Create("camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
    }

    void TearDown() override {
        // Layers and screen size are static and would otherwise carry over into the next test.
        SortingLayers::SetLayers({});
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        EngineFixture::TearDown();
    }

    const DrawList& Frame() {
        // Replaces what the list held: repeated calls do not pile up commands. Copy whatever must
        // survive the next call.
        RenderPipeline::BuildFrame(list);
        return list;
    }

    // The names of the drawn objects in draw order, one per command, found by their textures.
    std::vector<std::string> DrawnOrder() {
        std::vector<std::string> names;
        for (const DrawCommand& command : Frame().Commands()) {
            names.push_back(command.texture ? command.texture->GetName() : "?");
        }
        return names;
    }

    // Creates a sprite of 100 x 50 pixels, which comes out as 1 x 0.5 units. The texture takes the
    // object's name, and DrawnOrder relies on that to tell the commands apart.
    SpriteRenderer& SpriteObject(const std::string& name, Vector3 position = {}) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        auto sprite = std::make_shared<Sprite>();
        sprite->rect = {0, 0, 100, 50};
        sprite->texture = Texture::Create(name, 100, 50);
        renderer.SetSprite(sprite);
        return renderer;
    }

    Camera* camera = nullptr;
    DrawList list;
};

TEST_F(RendererTest, SpriteQuadSitsOnItsPivotWithFlippedCoordinates) {
    SpriteRenderer& renderer = SpriteObject("card", {2, 1, 0});
    renderer.SetColor({1, 0, 0, 0.5f});
    renderer.SetFlipX(true);
    const DrawList& frame = Frame();
    ASSERT_EQ(frame.Commands().size(), 1u);
    EXPECT_EQ(frame.Commands()[0].texture->GetName(), "card");
    ASSERT_EQ(frame.Vertices().size(), 4u);
    // Bottom-left, top-left, top-right, bottom-right of the 1 x 0.5 unit quad centred on (2, 1).
    const Vector2 expected[4] = {{115, 42.5f}, {115, 37.5f}, {125, 37.5f}, {125, 42.5f}};
    // The horizontal flip swaps u between left and right while the corners stay in place; v is 1
    // at the bottom.
    const Vector2 uv[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(frame.Vertices()[i].position.x, expected[i].x, 1e-3f);
        EXPECT_NEAR(frame.Vertices()[i].position.y, expected[i].y, 1e-3f);
        EXPECT_EQ(frame.Vertices()[i].uv, uv[i]);
        EXPECT_EQ(frame.Vertices()[i].color, (Color{1, 0, 0, 0.5f}));
    }

    // A set size replaces the sprite's own.
    renderer.SetSize({4, 1});
    // Vertex 2 is the top-right corner: half of 4 units is 20 pixels, so its x is 120 + 20 = 140.
    EXPECT_NEAR(Frame().Vertices()[2].position.x, 140, 1e-3f);
}

TEST_F(RendererTest, DrawOrderFollowsLayerOrderQueueThenCreationAndSkipsTheUnseen) {
    // The position in this list ranks the layers, so Back draws before Default and Front after it.
    SortingLayers::SetLayers({"Back", "Default", "Front"});
    SpriteObject("front").SetSortingLayerName("Front");
    SpriteObject("order 5").SetSortingOrder(5);
    SpriteObject("queue 3100").SetSortingOrder(5);
    // Created before "order 5 later" with the same layer and order, so only its higher queue can
    // push it behind that one.
    GameObject::Find("queue 3100")->GetComponent<SpriteRenderer>()->SetSharedMaterial([] {
        auto material = std::make_shared<Material>("Sprites/Default");
        material->SetRenderQueue(3100);
        return material;
    }());
    SpriteObject("order 5 later").SetSortingOrder(5);
    SpriteObject("back").SetSortingLayerName("Back");
    SpriteObject("layer 3").GetGameObject().SetLayer(3);
    SpriteObject("disabled").SetEnabled(false);
    SpriteObject("hidden").GetGameObject().SetActive(false);
    // Clears bit 3, so the camera skips the object on layer 3. The disabled and inactive sprites
    // drop out without any mask.
    camera->SetCullingMask(~(1u << 3));
    EXPECT_THAT(DrawnOrder(), ElementsAre("back", "order 5", "order 5 later", "queue 3100", "front"));
    // The same keys give the same order in every frame.
    EXPECT_THAT(DrawnOrder(), ElementsAre("back", "order 5", "order 5 later", "queue 3100", "front"));
}

TEST_F(RendererTest, OwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Unlit/Transparent Colored");
    shared->SetFloat("_Intensity", 0.2f);
    shared->SetVector("_Area", {-190, -130, 210, 170});
    shared->SetTextureOffset("_MainTex", {0.5f, 0});
    shared->SetRenderQueue(3010);
    SpriteRenderer& mine = SpriteObject("mine");
    SpriteRenderer& theirs = SpriteObject("theirs");
    mine.SetSharedMaterial(shared);
    theirs.SetSharedMaterial(shared);

    // The first GetMaterial call clones the shared material and keeps the clone for this renderer;
    // later calls return that clone. Every property set above has to come across.
    const std::shared_ptr<Material> own = mine.GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(mine.GetMaterial(), own);  // made once
    EXPECT_EQ(own->GetShaderName(), "Unlit/Transparent Colored");
    EXPECT_EQ(own->GetFloat("_Intensity"), 0.2f);
    EXPECT_EQ(own->GetVector("_Area"), (Vector4{-190, -130, 210, 170}));
    EXPECT_EQ(own->GetTextureOffset("_MainTex"), (Vector2{0.5f, 0}));
    EXPECT_EQ(own->GetRenderQueue(), 3010);

    own->SetRenderQueue(3020);
    // Changing the shader after the queue must not reset the queue: the command below still
    // carries 3020.
    own->SetShader(Shader::Find("Unlit/Transparent Colored Burn"));
    EXPECT_EQ(theirs.GetSharedMaterial(), shared);
    EXPECT_EQ(shared->GetRenderQueue(), 3010);
    const DrawList& frame = Frame();
    ASSERT_EQ(frame.Commands().size(), 2u);
    // theirs now draws first although mine was created first, because queue 3010 sorts before
    // 3020.
    EXPECT_EQ(frame.Commands()[0].key.renderQueue, 3010);
    EXPECT_EQ(frame.Commands()[1].shader, "Unlit/Transparent Colored Burn");
    EXPECT_EQ(frame.Commands()[1].key.renderQueue, 3020);
}

// A material's stencil floats reach the renderer's commands: a reference alone makes a mask, a comparison
// makes a test, the comparison Disabled or an unknown one none; references keep their low 8 bits.
TEST_F(RendererTest, StencilFloatsOfTheMaterialReachItsCommands) {
    struct Case {
        std::optional<float> reference;
        std::optional<float> compare;
        std::optional<StencilState> expected;
    };
    // In the comparison float 3 means Equal, 6 NotEqual and 0 Disabled, while 9 is unknown. A
    // comparison without a reference gives no stencil at all. The reference 300 keeps its low 8
    // bits: 300 - 256 = 44. The last field is true for a mask and false for a test.
    const Case cases[] = {
        {std::nullopt, 3, std::nullopt},
        {101, std::nullopt, StencilState{101, StencilCompare::Always, true}},
        {101, 3, StencilState{101, StencilCompare::Equal, false}},
        {300, 6, StencilState{44, StencilCompare::NotEqual, false}},
        {101, 0, std::nullopt},
        {101, 9, std::nullopt},
    };
    SpriteRenderer& sprite = SpriteObject("masked");
    for (const Case& c : cases) {
        // A new material for each case, so that no float from the case before is left in it.
        auto material = std::make_shared<Material>("Unlit/Transparent Colored");
        if (c.reference) {
            material->SetFloat("_StencilRef", *c.reference);
        }
        if (c.compare) {
            material->SetFloat("_StencilComp", *c.compare);
        }
        sprite.SetSharedMaterial(material);
        const DrawList& frame = Frame();
        ASSERT_EQ(frame.Commands().size(), 1u);
        // A printed -1 stands for a float that was not set.
        EXPECT_EQ(frame.Commands()[0].stencil, c.expected)
            << c.reference.value_or(-1) << " " << c.compare.value_or(-1);
    }
}

// A renderer's clip becomes its commands' scissor; an empty clip drops them, and a renderer without one is
// not cut.
TEST_F(RendererTest, AClipBecomesTheCommandsScissorAndAnEmptyOneDropsThem) {
    SpriteRenderer& clipped = SpriteObject("clipped");
    SpriteObject("free", {2, 0, 0});
    std::optional<ScreenRect> clip = ScreenRect{90, 40, 50, 50};
    // The variable is captured by reference and the callback is asked again in every frame, so
    // assigning to clip is enough to change the next one.
    clipped.SetClip([&clip](const Camera&) { return clip; });
    ASSERT_EQ(Frame().Commands().size(), 2u);
    // Reads the list that Frame() filled just above.
    EXPECT_EQ(list.Commands()[0].clip, clip);
    EXPECT_EQ(list.Commands()[1].clip, std::nullopt);

    // Zero width makes the rectangle empty, and the sprite's command is dropped. That differs from
    // nullopt below, which means no clipping, so the sprite is drawn again.
    clip = ScreenRect{90, 40, 0, 50};
    EXPECT_THAT(DrawnOrder(), ElementsAre("free"));
    clip = std::nullopt;
    EXPECT_THAT(DrawnOrder(), ElementsAre("clipped", "free"));
}

TEST_F(RendererTest, UnknownShaderGivesNoneWarnedOnce) {
    EXPECT_EQ(Shader::Find("Hidden/Never Registered"), nullptr);
    Material material("Hidden/Never Registered");
    EXPECT_EQ(material.GetShader(), nullptr);
    // Without a shader the material still has a usable queue, the transparent one.
    EXPECT_EQ(material.GetRenderQueue(), Shader::kTransparentQueue);
    // The name was looked up twice, by Find and by the Material constructor, but warned about
    // once.
    EXPECT_EQ(Log().Count(LogType::Warning), 1u);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "Hidden/Never Registered"));

    Shader::Register("Game/Area Clip", 3100);
    // A material takes its queue from its registered shader as long as none is set on it.
    EXPECT_EQ(Material("Game/Area Clip").GetRenderQueue(), 3100);
}

TEST_F(RendererTest, BeforeDrawCallbackRunsPerCameraAndItsChangesDrawAtOnce) {
    SpriteRenderer& effect = SpriteObject("effect");
    SpriteObject("widget").SetSortingOrder(3);
    int calls = 0;
    const int id = effect.AddOnWillRender([&] {
        ++calls;
        // The callback runs before the commands are sorted: effect goes from 0 to 4 and draws
        // behind widget's 3 in that very frame.
        effect.SetSortingOrder(4);
    });
    EXPECT_THAT(DrawnOrder(), ElementsAre("widget", "effect"));
    EXPECT_EQ(calls, 1);
    GameObject::Create("second camera").AddComponent<Camera>();
    Frame();
    // Two cameras add two calls to the first one: 1 + 2 = 3.
    EXPECT_EQ(calls, 3);
    // The callback refers to locals of this test, and after its removal the count has to stay at
    // 3.
    effect.RemoveOnWillRender(id);
    Frame();
    EXPECT_EQ(calls, 3);
}

// Renderers draw through a projection kept from camera to camera; every change to the camera, its rig or its
// target between two frames reaches the next frame's corners, exactly as the camera itself projects them.
TEST_F(RendererTest, CornersFollowEveryChangeToTheCameraBetweenFrames) {
    // The fixture's camera is switched off so that each case has a single active camera and the
    // frame holds exactly four vertices.
    camera->SetEnabled(false);
    const struct {
        const char* change;
        std::function<void(Camera&)> apply;
    } cases[] = {
        {"moved",
         [](Camera& eye) {
             eye.GetTransform().SetPosition({1.5f, -2, -10});
         }},
        {"turned",
         [](Camera& eye) {
             eye.GetTransform().SetRotation(Quaternion::Euler({0, 0, 15}));
         }},
        {"its rig moved",
         [](Camera& eye) {
             // Moves only the parent; the camera's own local values stay the same, so a check of
             // those alone would miss the change.
             eye.GetTransform().GetParent()->SetLocalPosition({-0.7f, 0.3f, 0});
         }},
        {"zoomed", [](Camera& eye) { eye.SetOrthographicSize(3.3f); }},
        {"in perspective",
         [](Camera& eye) {
             eye.SetOrthographic(false);
             eye.SetFieldOfView(50);
         }},
        {"given another viewport",
         [](Camera& eye) {
             eye.SetRect({0.1f, 0.2f, 0.5f, 0.6f});
         }},
        {"on a resized screen", [](Camera&) { Screen::SetSize(300, 120); }},
    };
    SpriteRenderer& sprite = SpriteObject("card", {2, 1, 0});
    const Vector2 half = sprite.GetSize() * 0.5f;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.change);
        GameObject& rig = GameObject::Create("rig");
        GameObject& eyeObject = GameObject::Create("eye", &rig);
        eyeObject.GetTransform().SetPosition({0, 0, -10});
        Camera& eye = eyeObject.AddComponent<Camera>();
        // This frame lets the pipeline keep a projection for the unchanged camera. Without it
        // there would be nothing outdated for the change below to expose.
        Frame();
        testCase.apply(eye);
        const DrawList& frame = Frame();
        ASSERT_EQ(frame.Vertices().size(), 4u);
        const Transform& placed = sprite.GetTransform();
        // Compared exactly, not within a tolerance: the pipeline and the camera have to agree to
        // the last bit. Vertices 0 and 2 are opposite corners.
        EXPECT_EQ(frame.Vertices()[0].position,
                  eye.WorldToDrawPoint(placed.TransformPoint({-half.x, -half.y, 0})));
        EXPECT_EQ(frame.Vertices()[2].position,
                  eye.WorldToDrawPoint(placed.TransformPoint({half.x, half.y, 0})));
        // Retires this case's camera, so the next case again draws through one only.
        rig.SetActive(false);
        // Undoes the resize of the last case.
        Screen::SetSize(200, 100);
    }
}

// A source that only counts how often a frame asks it.
struct CountingSource final : DrawSource {
    int asked = 0;
    void CollectDraws(const Camera&, DrawList&) override { ++asked; }
};

TEST_F(RendererTest, ASourceTakenOutWhileTheFrameDrawsIsNotAskedAfterwards) {
    SpriteRenderer& first = SpriteObject("first");
    CountingSource kept;
    CountingSource taken;
    RenderPipeline::AddSource(&kept);
    RenderPipeline::AddSource(&taken);
    // Takes the source out from inside the frame, before its turn to be asked, so a pipeline
    // walking over its list has to cope with the list changing.
    first.AddOnWillRender([&] { RenderPipeline::RemoveSource(&taken); });
    Frame();
    EXPECT_EQ(kept.asked, 1);
    EXPECT_EQ(taken.asked, 0);
    // The pipeline was given a pointer to a local, so it has to be taken out before the test
    // returns; taken is already out.
    RenderPipeline::RemoveSource(&kept);
}

TEST_F(RendererTest, MeshDrawsItsValidTrianglesAndPerspectiveCullsWhatIsBehind) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, -20}});
    // The mesh has vertices 0 to 4, so the triangle naming 9 is dropped. The other three give 9
    // indices.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 0, 3, 9, 0, 1, 4});  // one names no vertex, one reaches behind
    GameObject& object = GameObject::Create("mask");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(mesh);
    EXPECT_EQ(Frame().Indices().size(), 9u);  // orthographic: everything in front of the near plane or not
    camera->SetOrthographic(false);
    // Vertex 4 at z = -20 lies behind the camera at z = -10. In perspective its whole triangle is
    // dropped instead of being cut at the near plane, leaving 2 * 3 = 6 indices.
    EXPECT_EQ(Frame().Indices().size(), 6u);
    EXPECT_EQ(Frame().Vertices()[0].color, Color::White());
}

TEST_F(RendererTest, LineIsABandOfItsWidthAlongItsPoints) {
    GameObject& object = GameObject::Create("arrow");
    auto& line = object.AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {5, 0, 0}, {5, 2, 0}});
    line.SetWidth(0.4f);
    const DrawList& frame = Frame();
    // Three points make two segments, and each has four vertices of its own; the corner between
    // them shares none.
    ASSERT_EQ(frame.Vertices().size(), 8u);
    // The first segment runs right from (100, 50); its band is four pixels wide.
    EXPECT_NEAR(std::fabs(frame.Vertices()[0].position.y - frame.Vertices()[1].position.y), 4, 1e-3f);
    EXPECT_NEAR(frame.Vertices()[2].position.x, 150, 1e-3f);
    // The u coordinate follows the length covered: the first segment ends after 5 of 5 + 2 = 7
    // units, and the second ends at 1.
    EXPECT_NEAR(frame.Vertices()[2].uv.x, 5.0f / 7, 1e-5f);
    EXPECT_NEAR(frame.Vertices()[6].uv.x, 1, 1e-5f);
}

TEST_F(RendererTest, ParticlesEmitOnTheGameClockAndRunOutAfterStop) {
    GameObject& object = GameObject::Create("sparks");
    auto& particles = object.AddComponent<ParticleRenderer>();
    particles.SetEmissionRate(10);
    particles.SetLifetime(1);
    particles.SetStartVelocity({0, 2, 0});
    StepFrames(30);
    // Thirty frames are half a second, and at 10 a second that makes 5 particles.
    EXPECT_EQ(particles.GetParticleCount(), 5);
    StepFrames(90);
    EXPECT_EQ(particles.GetParticleCount(), 10);  // as many born as die
    // Ten live particles with four corners each.
    EXPECT_EQ(Frame().Vertices().size(), 40u);
    particles.Stop();
    // One frame more than the lifetime of 60 frames, so that even the youngest particle has
    // expired.
    StepFrames(61);
    EXPECT_EQ(particles.GetParticleCount(), 0);
    particles.Play();
    // Six frames are a tenth of a second, just enough for one particle at this rate.
    StepFrames(6);
    EXPECT_EQ(particles.GetParticleCount(), 1);
    // Its square: one unit is ten pixels; it rose 2 units a second for a tenth of a second.
    const DrawList& frame = Frame();
    ASSERT_EQ(frame.Vertices().size(), 4u);
    EXPECT_NEAR(frame.Vertices()[2].position.x - frame.Vertices()[0].position.x, 10, 1e-3f);
}

}  // namespace
}  // namespace engine
