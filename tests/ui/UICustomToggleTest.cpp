/*
 * Tests a toggle that recolours a list of widgets, and a popup list whose drop-down panel follows
 * the sorting of the window above it. Both are driven by direct calls, and no frame is stepped
 * between a call and its check, so the effects have to be immediate.
 */
#include "ui/UICustomToggle.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "tests/support/EngineFixture.h"
#include "ui/UICustomPopupList.h"

namespace {

using engine::Color;
using UICustomToggleTest = engine::testing::EngineFixture;

TEST_F(UICustomToggleTest, OnlySetRecoloursTheWidgetsAndAClickChangesNothing) {
    engine::GameObject& object = engine::GameObject::Create("Toggle");
    auto& toggle = object.AddComponent<UICustomToggle>();
    auto& caption = engine::GameObject::Create("Caption").AddComponent<engine::ui::Widget>();
    auto& icon = engine::GameObject::Create("Icon").AddComponent<engine::ui::Widget>();
    constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
    constexpr Color kGold{1, 0.8f, 0, 1};
    // Only the caption gets its own colour; the icon stays at its default white. The two different
    // starting colours show that one is remembered for each widget.
    caption.SetColor(kGrey);
    toggle.mGlobalColor = kGold;
    // The null entry is dropped, so two of the three remain.
    toggle.ReplaceWidget({&caption, &icon, nullptr});
    ASSERT_EQ(toggle.mWidgetList.size(), 2u);

    toggle.Set(true);
    EXPECT_EQ(caption.GetColor(), kGold);
    EXPECT_EQ(icon.GetColor(), kGold);
    toggle.OnClick();
    EXPECT_EQ(caption.GetColor(), kGold) << "a click takes no part";
    // Turning off gives every widget its own earlier colour back, grey for the caption and white
    // for the icon.
    toggle.Set(false);
    EXPECT_EQ(caption.GetColor(), kGrey);
    EXPECT_EQ(icon.GetColor(), Color::White());
}

TEST_F(UICustomToggleTest, APopupListOnTheTopLayerOpensItsDropDownAboveAllOnTheWindowsLayerAndOrder) {
    engine::GameObject& window = engine::GameObject::Create("Window");
    auto& panel = window.AddComponent<engine::ui::Panel>();
    // The drop-down must end up with the layer, order and sorting flag set here on the parent
    // window, while its depth comes from the list's own constant.
    panel.SetSortingLayerName("Top");
    panel.SetSortingOrder(900);
    panel.SetUseSortingOrder(true);
    auto& list = engine::GameObject::Create("List", &window).AddComponent<UICustomPopupList>();
    list.AddItem("one");
    list.Show();
    const engine::ui::Panel* dropDown = list.GetDropDownPanel();
    ASSERT_NE(dropDown, nullptr);
    EXPECT_EQ(dropDown->GetDepth(), UICustomPopupList::kDropDownDepth);
    EXPECT_EQ(dropDown->GetSortingLayerName(), "Top");
    EXPECT_EQ(dropDown->GetSortingOrder(), 900);
    EXPECT_TRUE(dropDown->GetUseSortingOrder());
}

}  // namespace
