/*
 * Checks which of three panels a tier head shows for a number of games and a point, and what that
 * panel says. One table drives the test: each case builds a new head, calls SetInfo, asks
 * ShownPanel which panel is active and then compares the texts of that panel alone. The names and
 * limits it expects come from the sample tiers, so a change to those means changing the cases too.
 */
#include "screens/progression/UITierInfomation.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/UIFixture.h"
#include "ui/UIWindowTemplate.h"

namespace {

class UITierInfomationTest : public engine::testing::UIFixture {
protected:
    // The atlas is registered before the head is built, and each call makes a new window object,
    // so cases share no widget.
    UITierInfomation& Head() {
        UIWindowTemplate::RegisterAtlas();
        return AddTierInfomation(engine::GameObject::Create("Window"), {});
    }
};

enum class Panel { Normal, Max, Unranked };

Panel ShownPanel(const UITierInfomation& head) {
    // Bools add up as 0 or 1, so a sum of 1 means one panel is active and the other two are not.
    EXPECT_EQ(
        head.normalPanel->IsActiveSelf() + head.maxPanel->IsActiveSelf() + head.unrankedPanel->IsActiveSelf(),
        1);
    if (head.unrankedPanel->IsActiveSelf())
        return Panel::Unranked;
    return head.maxPanel->IsActiveSelf() ? Panel::Max : Panel::Normal;
}

// The sample tiers: bronze 0-99 then silver 100-199 then gold 200-299, the last; five placement games.
TEST_F(UITierInfomationTest, ShowsPlacementTheWayToTheNextTierOrTheLastTiersPoint) {
    struct Case {
        int playCount, point;
        Panel panel;
        std::string tier, icon, reward, minPoint, next, maxPoint;
        float gauge;
        std::string panelText;
    };
    // At 150 points silver is half way: (150 - 100) / (200 - 100) = 0.5. With 2 of five games
    // played, the same 150 shows only the 3 games left.
    const Case cases[] = {
        {2, 150, Panel::Unranked, "", "", "", "", "", "", 0, "Play 3 more games to get ranked"},
        {5, 150, Panel::Normal, "Silver", "tier_silver", "2", "100", "Gold", "200", 0.5f, ""},
        {9, 0, Panel::Normal, "Bronze", "tier_bronze", "1", "0", "Silver", "100", 0, ""},
        {5, 250, Panel::Max, "", "", "", "", "", "", 0, "250"},
        {5, 900, Panel::Max, "", "", "", "", "", "", 0, "900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.playCount) + " games at " + std::to_string(c.point));
        UITierInfomation& head = Head();
        head.SetInfo(c.playCount, c.point);
        ASSERT_EQ(ShownPanel(head), c.panel);
        switch (c.panel) {
            case Panel::Unranked:
                EXPECT_EQ(head.unrankedText->GetText(), c.panelText);
                EXPECT_EQ(head.unRankedTierPointText->GetText(), std::to_string(c.point));
                break;
            case Panel::Max:
                EXPECT_EQ(head.maxTierPointText->GetText(), c.panelText);
                break;
            case Panel::Normal:
                EXPECT_EQ(head.currentTierText->GetText(), c.tier);
                EXPECT_EQ(head.currentTierPointText->GetText(), std::to_string(c.point));
                EXPECT_EQ(head.currentRewardLabelText->GetText(), "Daily reward");
                EXPECT_EQ(head.currentTierRewardText->GetText(), c.reward);
                EXPECT_EQ(head.tierNeedMinPointText->GetText(), c.minPoint);
                EXPECT_EQ(head.nextTierText->GetText(), c.next);
                EXPECT_EQ(head.tierNeedMaxPointText->GetText(), c.maxPoint);
                EXPECT_FLOAT_EQ(head.slider->GetValue(), c.gauge);
                EXPECT_EQ(head.currentTierIcon->GetSpriteName(), c.icon);
                break;
        }
    }
}

}  // namespace
