/*
 * Builds panels and sprites, renders a frame and inspects the draw list that comes out: command
 * order, sort keys, clips, passes and vertices. Widgets reach the list through the panel above
 * them, sorted by depth and then creation, and neighbours with the same atlas share a command.
 * Expected pixels follow from the world origin landing at (540, 960), with one unit per pixel and
 * y running down the screen. The fixture supplies the camera, the two atlases and the helpers that
 * create panels and sprites.
 */
#include "engine/ui/UIDrawSource.h"

#include <gtest/gtest.h>

#include "engine/core/SortingLayers.h"
#include "tests/engine/ui/UiSceneFixture.h"

namespace engine::ui {
namespace {

using UIDrawSourceTest = testing::UiSceneFixture;

// Reduces the list to its queue numbers in command order, so whole frames compare in one step.
std::vector<int> RenderQueues(const DrawList& list) {
    std::vector<int> queues;
    for (const DrawCommand& command : list.Commands()) {
        queues.push_back(command.key.renderQueue);
    }
    return queues;
}

TEST_F(UIDrawSourceTest, EqualKeysDrawInTheSameOrderEveryFrame) {
    Panel& first = MakePanel("first");
    Panel& second = MakePanel("second");
    std::vector<AtlasSprite*> sprites;
    for (Panel* panel : {&first, &second}) {
        for (int i = 0; i < 4; ++i) {
            const float x = static_cast<float>(sprites.size()) * 20;
            // Alternating atlases keep the eight sprites from merging, so each has a command of
            // its own whose first corner identifies it.
            sprites.push_back(&MakeSprite(panel->GetGameObject(), 0, i % 2 ? other : atlas, {x, 0, 0}));
        }
    }
    const DrawList reference = Frame();
    std::vector<Vector2> expected;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Sprites are 10 by 10 and 20 apart, so the one at index 3 starts at 540 + 60 - 5 = 595.
        expected.push_back({540 + static_cast<float>(i) * 20 - 5, 955});  // each sprite's top-left corner
    }
    ASSERT_EQ(CommandStarts(reference), expected);
    for (int frame = 0; frame < 4; ++frame) {
        // Depth changes force a re-sort; ties must come back in creation order.
        sprites[frame]->SetDepth(3);
        // Runs a frame with the changed depth, so that undoing it afterwards is a second change of
        // order.
        StepFrames(1);
        sprites[frame]->SetDepth(0);
        const DrawList list = Frame();
        EXPECT_EQ(CommandStarts(list), expected) << "frame " << frame;
        EXPECT_EQ(RenderQueues(list), RenderQueues(reference)) << "frame " << frame;
    }
}

// Each run of one atlas in draw order takes one queue number, counted up from 3000.
struct BatchCase {
    const char* name;
    std::vector<std::pair<bool, int>> widgets;  // (drawn from the other atlas, depth), in creation order
    std::vector<int> queues;
};

class UIDrawSourceBatchTest : public testing::UiSceneFixture,
                              public ::testing::WithParamInterface<BatchCase> {};

TEST_P(UIDrawSourceBatchTest, RunsOfOneMaterialShareADrawCall) {
    Panel& panel = MakePanel("panel");
    for (const auto& [fromOther, depth] : GetParam().widgets) {
        MakeSprite(panel.GetGameObject(), depth, fromOther ? other : atlas);
    }
    const DrawList list = Frame();
    EXPECT_EQ(RenderQueues(list), GetParam().queues);
    // Merging saves commands, not vertices: each sprite keeps its four corners.
    EXPECT_EQ(list.Vertices().size(), GetParam().widgets.size() * 4);
    EXPECT_EQ(panel.GetDrawCalls().size(), GetParam().queues.size());
}

// Equal depths are not regrouped by atlas, so EqualDepthsByCreation stays at three calls. In
// DepthBeforeCreation, sorting puts both sprites of the other atlas first and leaves two runs. The
// names become part of the test names, so they must avoid spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIDrawSourceBatchTest,
    ::testing::Values(BatchCase{"OneAtlas", {{false, 0}, {false, 1}, {false, 2}}, {3000}},
                      BatchCase{"Alternating", {{false, 0}, {true, 1}, {false, 2}}, {3000, 3001, 3002}},
                      BatchCase{"DepthBeforeCreation", {{false, 2}, {true, 0}, {true, 1}}, {3000, 3001}},
                      BatchCase{
                          "EqualDepthsByCreation", {{false, 0}, {true, 0}, {false, 0}}, {3000, 3001, 3002}},
                      BatchCase{"TwoRuns", {{false, 0}, {false, 1}, {true, 2}, {true, 3}}, {3000, 3001}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIDrawSourceTest, RenderQueuesCountOnThroughPanelsOfOneLayerAndOrder) {
    SortingLayers::SetLayers({"Default", "Top"});
    // The four panels are created in the reverse of the expected order, so creation order cannot
    // account for the result.
    Panel& top = MakePanel("top");
    top.SetSortingLayerName("Top");
    Panel& ordered = MakePanel("ordered");
    ordered.SetSortingOrder(5);
    ordered.SetUseSortingOrder(true);
    Panel& upper = MakePanel("upper", nullptr, 1);
    Panel& lower = MakePanel("lower", nullptr, 0);
    for (Panel* panel : {&top, &ordered, &upper}) {
        MakeSprite(panel->GetGameObject(), 0, atlas);
    }
    MakeSprite(lower.GetGameObject(), 0, atlas);
    MakeSprite(lower.GetGameObject(), 1, other);

    const DrawList list = Frame();
    // Restored before the assertions, because a failing ASSERT returns at once and would leave the
    // extra layer in place.
    SortingLayers::SetLayers({"Default"});
    struct Expected {
        int layer, order, queue, panelDepth;
    };
    // The lower panel needs two calls, and upper carries on at 3002. The numbering starts again at
    // 3000 for sorting order 5 and for the second layer.
    const std::vector<Expected> expected{
        {0, 0, 3000, 0}, {0, 0, 3001, 0}, {0, 0, 3002, 1}, {0, 5, 3000, 0}, {1, 0, 3000, 0}};
    ASSERT_EQ(list.Commands().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DrawSortKey& key = list.Commands()[i].key;
        EXPECT_EQ(key.sortingLayerIndex, expected[i].layer) << i;
        EXPECT_EQ(key.sortingOrder, expected[i].order) << i;
        EXPECT_EQ(key.renderQueue, expected[i].queue) << i;
        EXPECT_EQ(key.panelDepth, expected[i].panelDepth) << i;
    }
}

TEST_F(UIDrawSourceTest, NestedClipsIntersectAndWidgetsOutsideAreCulled) {
    Panel& outer = MakePanel("outer");
    outer.SetClipping(Panel::Clipping::Hard);
    outer.SetClipRegion({0, 0}, {200, 200});
    Panel& inner = MakePanel("inner", &outer.GetGameObject(), 1);
    inner.SetClipping(Panel::Clipping::Soft);
    inner.SetClipSoftness({8, 8});
    // Covers x 0 to 200 and y -50 to 50. The outer region ends at x 100, which leaves x 0 to 100
    // in common.
    inner.SetClipRegion({100, 0}, {200, 100});

    AtlasSprite& inside = MakeSprite(inner.GetGameObject(), 0, atlas, {60, 0, 0});
    MakeSprite(inner.GetGameObject(), 1, atlas, {300, 0, 0});  // outside both
    MakeSprite(inner.GetGameObject(), 2, atlas, {-60, 0, 0});  // inside the outer clip only
    AtlasSprite& outerSprite = MakeSprite(outer.GetGameObject(), 0, atlas, {-60, 0, 0});

    const DrawList list = Frame();
    // World x -100 is pixel 540 - 100 = 440, and world y 100 is pixel 960 - 100 = 860.
    const ScreenRect outerRect{440, 860, 200, 200};
    const ScreenRect both{540, 910, 100, 100};
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(list.Commands()[0].clip, outerRect);
    EXPECT_EQ(list.Commands()[1].clip, both);
    // Six indices are one quad, so the two culled sprites left nothing in the command, though they
    // share its atlas.
    EXPECT_EQ(list.Commands()[1].indexCount, 6u);
    EXPECT_EQ(inside.GetScreenClip(*camera), both);
    EXPECT_EQ(outerSprite.GetScreenClip(*camera), outerRect);

    const ClipRegion region = inner.GetFinalClipRegion();
    EXPECT_EQ(region.center, (Vector2{50, 0}));
    EXPECT_EQ(region.size, (Vector2{100, 100}));
}

TEST_F(UIDrawSourceTest, PanelsDrawOnlyForCamerasThatSeeTheirLayer) {
    Panel& panel = MakePanel("panel");
    panel.GetGameObject().SetLayer(5);
    MakeSprite(panel.GetGameObject(), 0, atlas);
    camera->SetCullingMask(~(1u << 5));
    Camera& seeing = GameObject::Create("second camera").AddComponent<Camera>();
    // Draws after the fixture's camera, so its pass is the second.
    seeing.SetDepth(1);

    const DrawList list = Frame();
    ASSERT_EQ(list.Passes().size(), 2u);
    // A camera that sees no panel still gets a pass, with no commands in it.
    EXPECT_EQ(list.Passes()[0].commandCount, 0u);
    EXPECT_EQ(list.Passes()[1].commandCount, 1u);
}

TEST_F(UIDrawSourceTest, VerticesLandInTargetPixelsWithPanelAlphasMultiplied) {
    Panel& outer = MakePanel("outer");
    outer.SetAlpha(0.5f);
    Panel& inner = MakePanel("inner", &outer.GetGameObject());
    inner.SetAlpha(0.5f);
    AtlasSprite& sprite = MakeSprite(inner.GetGameObject(), 0, atlas, {100, 50, 0}, {20, 10});
    sprite.SetColor({1, 0.5f, 0, 0.8f});

    const DrawList list = Frame();
    ASSERT_EQ(list.Vertices().size(), 4u);
    // Corners run bottom-left, top-left, top-right, bottom-right. The centre is (540 + 100, 960 -
    // 50) = (640, 910), and the half size of 10 by 5 gives x 630 to 650 and y 905 to 915.
    const Vector2 expected[4] = {{630, 915}, {630, 905}, {650, 905}, {650, 915}};
    const PictureUv uv = atlas->GetUv(*atlas->GetSprite("a"));
    const Vector2 uvs[4] = {
        {uv.outerMin.x, uv.outerMax.y}, uv.outerMin, {uv.outerMax.x, uv.outerMin.y}, uv.outerMax};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(list.Vertices()[i].position.x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(list.Vertices()[i].position.y, expected[i].y, 1e-3) << i;
        EXPECT_EQ(list.Vertices()[i].uv, uvs[i]) << i;
        // The alpha is 0.8 * 0.5 * 0.5. Panels scale alpha alone, so green keeps its 0.5.
        EXPECT_FLOAT_EQ(list.Vertices()[i].color.a, 0.2f);
        EXPECT_FLOAT_EQ(list.Vertices()[i].color.g, 0.5f);
    }
    EXPECT_EQ(list.Commands()[0].texture, atlas->GetTexture());
}

TEST_F(UIDrawSourceTest, WidgetsDrawThroughTheirNearestEnabledPanel) {
    Panel& outer = MakePanel("outer");
    GameObject& holder = GameObject::Create("holder", &outer.GetGameObject());
    AtlasSprite& sprite = MakeSprite(holder, 0, atlas);
    EXPECT_EQ(sprite.GetPanel(), &outer);

    Panel& inner = holder.AddComponent<Panel>();  // a panel added later takes the widgets below it
    EXPECT_EQ(sprite.GetPanel(), &inner);
    // While the nearer panel is off, the widget falls back to the next one above.
    inner.SetEnabled(false);
    EXPECT_EQ(sprite.GetPanel(), &outer);
    inner.SetEnabled(true);
    EXPECT_EQ(sprite.GetPanel(), &inner);

    sprite.RemoveFromPanel();
    EXPECT_EQ(Frame().Commands().size(), 0u);
    sprite.JoinPanel();
    EXPECT_EQ(Frame().Commands().size(), 1u);

    holder.GetTransform().SetParent(nullptr);
    // The sprite moves under an object with no panel above it, so it ends up with none and draws
    // nothing.
    GameObject& elsewhere = GameObject::Create("elsewhere");
    sprite.GetTransform().SetParent(&elsewhere.GetTransform());
    sprite.ParentHasChanged();
    EXPECT_EQ(sprite.GetPanel(), nullptr);
    EXPECT_EQ(Frame().Commands().size(), 0u);
}

TEST_F(UIDrawSourceTest, SortKeysOfWidgetsFollowTheDrawOrder) {
    Panel& lower = MakePanel("lower", nullptr, 0);
    Panel& upper = MakePanel("upper", nullptr, 1);
    AtlasSprite& bottom = MakeSprite(lower.GetGameObject(), 0, atlas);
    // A plain widget also takes a place in the order, here between the sprites at depths 0 and 2.
    Widget& plain = GameObject::Create("collider area", &lower.GetGameObject()).AddComponent<Widget>();
    plain.SetDepth(1);
    AtlasSprite& top = MakeSprite(lower.GetGameObject(), 2, other);
    AtlasSprite& above = MakeSprite(upper.GetGameObject(), 0, atlas);
    // There is no key until a frame has been drawn.
    EXPECT_FALSE(plain.GetDrawSortKey());

    Frame();
    const std::vector<Widget*> order{&bottom, &plain, &top, &above};
    for (std::size_t i = 1; i < order.size(); ++i) {
        ASSERT_TRUE(order[i]->GetDrawSortKey());
        EXPECT_LT(*order[i - 1]->GetDrawSortKey(), *order[i]->GetDrawSortKey()) << i;
    }
}

TEST_F(UIDrawSourceTest, GeometryRefillsOnlyAfterAChange) {
    Panel& panel = MakePanel("panel");
    AtlasSprite& first = MakeSprite(panel.GetGameObject(), 0, atlas);
    AtlasSprite& second = MakeSprite(panel.GetGameObject(), 1, atlas);
    int fills = 0;
    for (AtlasSprite* sprite : {&first, &second}) {
        sprite->SetOnPostFill([&fills](Widget&, std::size_t firstVertex, WidgetGeometry& geometry) {
            ++fills;
            // Starts at firstVertex so that vertices already in the geometry stay where they are.
            for (std::size_t i = firstVertex; i < geometry.VertexCount(); ++i) {
                geometry.positions[i].x += 100;
            }
        });
    }
    // The left edge at 540 - 5, plus the handler's 100. This frame fills both sprites, and the
    // next one adds no fill.
    EXPECT_FLOAT_EQ(Frame().Vertices()[0].position.x, 635);
    Frame();
    EXPECT_EQ(fills, 2);
    // One changed sprite costs one refill; its neighbour in the same draw call is not filled
    // again.
    first.SetSpriteName("b");
    Frame();
    EXPECT_EQ(fills, 3);
    // A full rebuild fills both again: 3 + 2 = 5.
    panel.RebuildAllDrawCalls();
    Frame();
    EXPECT_EQ(fills, 5);
}

TEST_F(UIDrawSourceTest, ClipMoveHandlerRunsOnEveryMove) {
    Panel& panel = MakePanel("panel");
    int moves = 0;
    panel.SetOnClipMove([&moves](Panel&) { ++moves; });
    panel.SetClipOffset({0, 10});
    // The same offset again is no move, so three calls give two runs.
    panel.SetClipOffset({0, 10});
    panel.SetClipRegion({0, 0}, {100, 100});
    EXPECT_EQ(moves, 2);
}

}  // namespace
}  // namespace engine::ui
