/*
 * Checks layout helpers against numbers worked out by hand: stretching panels, widgets and anchors
 * when the screen's shape departs from 1080 x 1920, shrinking content into a frame, and choosing
 * which UI root is served. The stretch test sets a screen size, fills the lists of an inactive
 * window and then activates it. The shrink test calls Refresh itself, and the root test asks
 * static accessors after one frame.
 */
#include "ui/UIRatioScreenStretch.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "tests/support/EngineFixture.h"
#include "ui/UIAdjustSize.h"
#include "ui/UIRootDontDestory.h"

namespace {

class UIRatioScreenStretchTest : public engine::testing::EngineFixture {
protected:
    // The screen size is set through a static call and would carry over into later tests, so the
    // default is put back here.
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        EngineFixture::TearDown();
    }

    // The clip centre of 30 and the offset of 12 start away from zero, so the test can tell that
    // stretching resets both while the scroll panel's own position stays at y 100.
    static engine::ui::Panel& MakeClippingPanel(engine::Vector3 position) {
        auto& panel = engine::GameObject::Create("Scroll").AddComponent<engine::ui::Panel>();
        panel.SetClipping(engine::ui::Panel::Clipping::Soft);
        panel.SetClipRegion({0, 30}, {1080, 1500});
        panel.SetClipOffset({0, 12});
        panel.GetTransform().SetLocalPosition(position);
        return panel;
    }
};

TEST_F(UIRatioScreenStretchTest, TallAndWideScreensStretchPanelsWidgetsAndAnchorsFromTheRememberedLayout) {
    struct Case {
        int width;
        int height;
        engine::Vector2 stretch;
        engine::Vector2 scrollClip;
        engine::Vector2 halfBottomClip;
        float halfBottomY;
        engine::Vector2 bottomSize;
        float leftX;
        float rightX;
    };
    // 1080 x 2400 is 480 taller than 1920, so each end gains 240. The scroll clip grows by both
    // ends to 1980. The half-bottom clip grows by one end to 1740 and its panel drops by half of
    // that, 120, so the growth goes downwards. The bottom widget goes from 300 to 540. 1536 x 2048
    // scales to 1440 x 1920, so each side gains 180: widths become 1440 and the anchors move from
    // 500 to 680.
    const Case cases[] = {
        {1080, 2400, {0, 240}, {1080, 1980}, {1080, 1740}, 100 - 120, {1080, 540}, -500, 500},
        {1536, 2048, {180, 0}, {1440, 1500}, {1440, 1500}, 100, {1440, 300}, -680, 680},
        {1080, 1920, {0, 0}, {1080, 1500}, {1080, 1500}, 100, {1080, 300}, -500, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        engine::Screen::SetSize(c.width, c.height);
        engine::GameObject& object = engine::GameObject::Create("Window");
        // The window stays inactive while its lists are filled, so that activating it applies the
        // stretch to targets that are already in place.
        object.SetActive(false);
        auto& stretch = object.AddComponent<UIRatioScreenStretch>();
        engine::ui::Panel& scroll = MakeClippingPanel({0, 100, 0});
        engine::ui::Panel& halfBottom = MakeClippingPanel({0, 100, 0});
        auto& bottom = engine::GameObject::Create("Bottom").AddComponent<engine::ui::Widget>();
        bottom.SetSize({1080, 300});
        engine::GameObject& left = engine::GameObject::Create("Left");
        left.GetTransform().SetLocalPosition({-500, 7, 0});
        engine::GameObject& right = engine::GameObject::Create("Right");
        right.GetTransform().SetLocalPosition({500, 7, 0});
        // The null entry checks that an empty slot in the list is passed over.
        stretch.mStrechScroll = {&scroll, nullptr};
        stretch.mStrechScrollHalfBottom = {&halfBottom};
        stretch.mStrechBottom = {&bottom};
        stretch.mAnchorLeft = {&left.GetTransform()};
        stretch.mAnchorRight = {&right.GetTransform()};
        object.SetActive(true);
        stretch.PlayStrech();  // applying again gives the same layout

        EXPECT_EQ(stretch.GetStretchValue(), c.stretch);
        EXPECT_EQ(scroll.GetClipSize(), c.scrollClip);
        EXPECT_EQ(scroll.GetClipCenter(), engine::Vector2{});
        EXPECT_EQ(scroll.GetClipOffset(), engine::Vector2{});
        EXPECT_EQ(scroll.GetTransform().GetLocalPosition(), (engine::Vector3{0, 100, 0}));
        EXPECT_EQ(halfBottom.GetClipSize(), c.halfBottomClip);
        EXPECT_EQ(halfBottom.GetTransform().GetLocalPosition().y, c.halfBottomY);
        EXPECT_EQ(bottom.GetSize(), c.bottomSize);
        EXPECT_EQ(left.GetTransform().GetLocalPosition(), (engine::Vector3{c.leftX, 7, 0}));
        EXPECT_EQ(right.GetTransform().GetLocalPosition(), (engine::Vector3{c.rightX, 7, 0}));
    }
}

using UIAdjustSizeTest = engine::testing::EngineFixture;

TEST_F(UIAdjustSizeTest, ContentTooLargeShrinksToFitAndMovesInsideTheFrameWhileFittingContentStays) {
    struct Case {
        engine::Vector2 contentSize;
        engine::Vector3 contentAt;
        float scale;
        engine::Vector3 endsAt;
    };
    // The frame spans -100 to 100 on both axes. Content of 400 x 100 gives the ratios 200 / 400 =
    // 0.5 and 200 / 100 = 2, and the smaller one wins. At half scale a block at x 300 would cover
    // 200 to 400, and as it is now exactly as wide as the frame, only x 0 fits it.
    const Case cases[] = {
        {{400, 100}, {0, 0, 0}, 0.5f, {0, 0, 0}},
        {{400, 100}, {300, 0, 0}, 0.5f, {0, 0, 0}},  // its right half stuck out of the frame
        {{100, 50}, {20, 10, 0}, 1, {20, 10, 0}},    // fits already: never enlarged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.contentAt.x);
        engine::GameObject& window = engine::GameObject::Create("Window");
        engine::GameObject& frame = engine::GameObject::Create("Frame", &window);
        frame.AddComponent<engine::ui::Widget>().SetSize({200, 200});
        engine::GameObject& block = engine::GameObject::Create("Block", &window);
        block.GetTransform().SetLocalPosition(c.contentAt);
        // The sized widget is a child of the block, so Refresh has to measure what lies below the
        // object it scales and moves.
        engine::GameObject::Create("Text", &block).AddComponent<engine::ui::Widget>().SetSize(c.contentSize);
        auto& adjust = block.AddComponent<UIAdjustSize>();
        adjust.mObjTargetSize = &frame.GetTransform();
        adjust.Refresh();
        EXPECT_FLOAT_EQ(block.GetTransform().GetLocalScale().x, c.scale);
        const engine::Vector3 at = block.GetTransform().GetLocalPosition();
        EXPECT_NEAR(at.x, c.endsAt.x, 0.01);
        EXPECT_NEAR(at.y, c.endsAt.y, 0.01);
    }
}

using UIRootDontDestoryTest = engine::testing::EngineFixture;

TEST_F(UIRootDontDestoryTest, TheLastRootIsTheOneServedAndItSurvivesSceneLoads) {
    // Both accessors must answer null before a root exists, which also means that no root may be
    // left over from an earlier test.
    EXPECT_EQ(UIRootDontDestory::GetRootTransform(), nullptr);
    EXPECT_EQ(UIRootDontDestory::GetUIMainCamera(), nullptr);
    auto& first = engine::GameObject::Create("First").AddComponent<UIRootDontDestory>();
    auto& second = engine::GameObject::Create("Second").AddComponent<UIRootDontDestory>();
    // Only the second root gets a camera, so reading it back shows that both accessors follow the
    // same root.
    second.mUIMainCamera = &engine::GameObject::Create("Camera").AddComponent<engine::ui::UICamera>();
    StepFrames(1);
    EXPECT_EQ(UIRootDontDestory::GetRootTransform(), &second.GetTransform());
    EXPECT_EQ(UIRootDontDestory::GetUIMainCamera(), second.mUIMainCamera.Get());
    // The root that is no longer served is still kept across scene loads.
    EXPECT_TRUE(first.GetGameObject().IsDontDestroyOnLoad());
    EXPECT_TRUE(second.GetGameObject().IsDontDestroyOnLoad());
}

}  // namespace
