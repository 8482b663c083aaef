/*
 * Checks that a scroll view comes to rest with one of its pages centred after a drag. The fixture
 * builds a clipped strip with four pages under a CenterOnChild; a swipe drags the strip, and on
 * its end the component picks a page and moves the strip to it. Since the pages lie 300 apart,
 * centring page n puts the strip at x = -300 * n.
 */
#include "engine/ui/CenterOnChild.h"

#include <gtest/gtest.h>

#include "engine/ui/DragScrollView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UIInputFixture.h"

namespace engine::ui {
namespace {

// A horizontal strip showing one 300-wide page at a time out of four.
class CenterOnChildTest : public testing::UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        mStrip = &GameObject::Create("strip");
        Panel& panel = mStrip->AddComponent<Panel>();
        panel.SetClipping(Panel::Clipping::Hard);
        panel.SetClipRegion({0, 0}, {300, 200});
        mStrip->AddComponent<ScrollView>().SetMovement(ScrollView::Movement::Horizontal);
        GameObject& pages = GameObject::Create("pages", mStrip);
        mCenter = &pages.AddComponent<CenterOnChild>();
        // Set before the first frame, because that frame already centres a page and the tests
        // expect "page0" as the first entry.
        mCenter->SetOnCenter([this](GameObject& page) { mCentred.push_back(page.GetName()); });
        for (int page = 0; page < 4; ++page) {
            // Each page is as large as the clip region and carries its own DragScrollView, so a
            // drag can start on whichever page is showing.
            MakeBox("page" + std::to_string(page), {300.0f * static_cast<float>(page), 0}, {300, 200}, 0,
                    &pages)
                .AddComponent<DragScrollView>();
        }
        StepFrames(1);
    }

    float StripX() const { return mStrip->GetTransform().GetLocalPosition().x; }

    GameObject* mStrip = nullptr;
    CenterOnChild* mCenter = nullptr;
    std::vector<std::string> mCentred;
};

TEST_F(CenterOnChildTest, ADragEndsWithTheNearestPageCentred) {
    EXPECT_EQ(mCentred, (std::vector<std::string>{"page0"}));
    // At -200 the strip is 100 from page1 and 200 from page0, so it goes on to -300.
    Swipe(-200);
    EXPECT_NEAR(StripX(), -300, 1e-3);
    EXPECT_EQ(mCenter->GetCenteredObject()->GetName(), "page1");
}

TEST_F(CenterOnChildTest, ASwipePastTheThresholdTurnsOnePageEvenWhenThePreviousIsNearer) {
    mCenter->SetNextPageThreshold(50);
    // After 60 units page0 is still the nearest, but 60 is over the threshold of 50, so the next
    // page is taken. The swipe of 30 stays below it and falls back to page1.
    Swipe(-60);
    EXPECT_NEAR(StripX(), -300, 1e-3);
    Swipe(30);  // below the threshold: back to the nearest
    EXPECT_NEAR(StripX(), -300, 1e-3);
    Swipe(80);
    EXPECT_NEAR(StripX(), 0, 1e-3);
    Swipe(80);  // no page before the first
    EXPECT_NEAR(StripX(), 0, 1e-3);
    // The callback runs after every swipe, even when the same page is centred again, so four
    // swipes and the first frame make five entries.
    EXPECT_EQ(mCentred, (std::vector<std::string>{"page0", "page1", "page1", "page0", "page0"}));
}

TEST_F(CenterOnChildTest, WithoutAScrollViewAboveItWarnsAndSwitchesOff) {
    GameObject& loose = GameObject::Create("loose");
    // The child gives the component something to centre, so the lack of a scroll view is what
    // makes it give up.
    GameObject::Create("child", &loose);
    CenterOnChild& center = loose.AddComponent<CenterOnChild>();
    StepFrames(1);
    EXPECT_FALSE(center.IsEnabled());
    EXPECT_TRUE(Log().Contains("needs a scroll view"));
}

}  // namespace
}  // namespace engine::ui
