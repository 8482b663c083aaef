/*
 * Opens a popup list by tapping it and checks what picking a row or tapping elsewhere does. SetUp
 * builds a window with its own depth and sorting, so the tests can tell whether the drop-down
 * panel takes these over. Taps go through the input fixture as a press and a release, and mChanges
 * counts the change callbacks they cause.
 */
#include "engine/ui/PopupList.h"

#include <gtest/gtest.h>

#include "engine/ui/Panel.h"
#include "tests/engine/ui/UIInputFixture.h"

namespace engine::ui {
namespace {

class PopupListTest : public testing::UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        GameObject& window = GameObject::Create("window");
        Panel& panel = window.AddComponent<Panel>();
        panel.SetDepth(5);
        panel.SetSortingLayerName("Top");
        panel.SetSortingOrder(40);
        panel.SetUseSortingOrder(true);
        // Something touchable where the drop-down opens, to show the rows lie over it.
        MakeBox("behind", {0, -100}, {400, 300}, 50, &window);
        mList = &MakeBox("sort", {0, 0}, {200, 40}, 60, &window).AddComponent<PopupList>();
        for (const char* item : {"Cost", "Grade", "Name"}) {
            mList->AddItem(item);
        }
        // Added after the items, so the count starts with what the test itself does. The list has
        // to be the current one while its callbacks run.
        mList->GetOnChange().push_back([this] {
            EXPECT_EQ(PopupList::GetCurrent(), mList);
            ++mChanges;
        });
    }
    void Tap(Vector2 world) {
        MouseDown(world);
        MouseUp(world);
    }

    PopupList* mList = nullptr;
    int mChanges = 0;
};

TEST_F(PopupListTest, PickingARowSetsTheValueAndCloses) {
    Tap({0, 0});
    ASSERT_TRUE(mList->IsOpen());
    const Panel* dropDown = mList->GetDropDownPanel();
    ASSERT_NE(dropDown, nullptr);
    // One above the window's depth of 5, so the rows are drawn over the window they belong to.
    EXPECT_EQ(dropDown->GetDepth(), 6);
    EXPECT_EQ(dropDown->GetSortingLayerName(), "Top");
    EXPECT_EQ(dropDown->GetSortingOrder(), 40);
    // This point also lies in the "behind" box, which spans y 50 down to -250, so the tap has to
    // reach the row first.
    Tap({0, -80});  // the second row
    EXPECT_EQ(mList->GetValue(), "Grade");
    EXPECT_EQ(mChanges, 1);
    EXPECT_FALSE(mList->IsOpen());
}

TEST_F(PopupListTest, SelectingAnythingElseClosesItWithoutAChange) {
    Tap({0, 0});
    // Outside the list and the "behind" box alike, as both end at x 200 or before.
    Tap({300, 300});
    StepFrames(1);
    EXPECT_FALSE(mList->IsOpen());
    EXPECT_EQ(mChanges, 0);
}

}  // namespace
}  // namespace engine::ui
