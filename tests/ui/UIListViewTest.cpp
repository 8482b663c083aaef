/*
 * Checks a recycling scroll list through its public calls: how large a pool it builds, which items
 * the pooled objects carry as the view moves, and when a refresh springs the view back. The tests
 * build a list with the fixture, call Init to make the pool, then SetItemCount to fill it, in that
 * order. Movement goes through the scroll view, whose panel tells the list that its clip region
 * moved. Frames or seconds are stepped where a result depends on a spring.
 */
#include "ui/UIListView.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr const char* kItemTemplate = "test/list_item";

class UIListViewTest : public engine::testing::EngineFixture {
protected:
    // A list whose clip region is `clip` and whose item template is `item` wide and high.
    UIListView& MakeList(engine::Vector2 clip, engine::Vector2 item, UIListView::Movement movement) {
        // The size is captured by value because the registered builder is run after this call has
        // returned. The same name is registered again on each call, so a later list is built from
        // its own item size.
        engine::Resources::RegisterTemplate(kItemTemplate, [item](engine::GameObject& root) {
            root.AddComponent<engine::ui::Widget>().SetSize(item);
        });
        engine::GameObject& object = engine::GameObject::Create("ScrollView");
        auto& panel = object.AddComponent<engine::ui::Panel>();
        panel.SetClipping(engine::ui::Panel::Clipping::Hard);
        panel.SetClipRegion({0, 0}, clip);
        // Points at the newest list's scroll view, so ScrollBy moves that list and needs MakeList
        // to have run first.
        mScrollView = &object.AddComponent<engine::ui::ScrollView>();
        mScrollView->SetMovement(movement);
        auto& list = object.AddComponent<UIListView>();
        list.SetScrollView(mScrollView);
        list.SetItemTemplate(kItemTemplate);
        list.OnUpdateItem = [this](int index, engine::GameObject&) { mDrawn.push_back(index); };
        return list;
    }

    // Takes a place in the pool, not an item index: after a scroll, place 30 can hold item 33.
    static engine::Vector3 PositionOf(const UIListView& list, int poolIndex) {
        return list.GetItems()[static_cast<std::size_t>(poolIndex)]
            .mObject->GetTransform()
            .GetLocalPosition();
    }
    static std::vector<int> Indices(const UIListView& list) {
        std::vector<int> indices;
        for (const ListViewItem& item : list.GetItems())
            indices.push_back(item.mIndex);
        return indices;
    }
    // Comparing these sets before and after a scroll shows whether the list moved its objects or
    // made new ones. Only identity counts, so a changed order makes no difference.
    static std::set<const engine::GameObject*> Objects(const UIListView& list) {
        std::set<const engine::GameObject*> objects;
        for (const ListViewItem& item : list.GetItems())
            objects.insert(item.mObject.Get());
        return objects;
    }
    // The scroll view's move reaches the list through the panel's clip-moved notification.
    void ScrollBy(float contentUp) { mScrollView->MoveRelative({0, contentUp, 0}); }

    engine::ui::ScrollView* mScrollView = nullptr;
    // Item indices in the order the list asked for them to be filled, added up over the whole
    // test.
    std::vector<int> mDrawn;
};

// Along the scroll direction the count is clip / item, rounded with halves going to even, plus the
// 2 spare lines given to Init; across it the fraction is dropped. For a 640 x 900 clip and 200 x
// 100 items that is 900 / 100 + 2 = 11 rows and 640 / 200 = 3.2, so 3 columns.
TEST_F(UIListViewTest, ThePoolCoversTheClipRegionPlusTheSpareLines) {
    struct Case {
        const char* what;
        engine::Vector2 clip, item;
        UIListView::Movement movement;
        int rows, columns;
        engine::Vector2 first, second;  // pool items 0 and 1
    };
    using M = UIListView::Movement;
    // The first item of a vertical list lies half an item below the top edge: 900 / 2 - 100 / 2 =
    // 400. Vertical lists fill a row first, so item 1 is 200 to the right; horizontal ones fill a
    // column first, so item 1 is 100 below.
    const Case cases[] = {
        {"vertical 640 x 900", {640, 900}, {200, 100}, M::Vertical, 11, 3, {-200, 400}, {0, 400}},
        {"9 / 2 rows round to 4", {200, 450}, {200, 100}, M::Vertical, 6, 1, {0, 175}, {0, 75}},
        {"11 / 2 rows round to 6", {200, 550}, {200, 100}, M::Vertical, 8, 1, {0, 225}, {0, 125}},
        {"horizontal, 2.7 rows make two",
         {900, 270},
         {100, 100},
         M::Horizontal,
         2,
         11,
         {-400, -50},
         {-400, -150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIListView& list = MakeList(c.clip, c.item, c.movement);
        list.Init(0, 0, 2);
        EXPECT_EQ(list.GetRowCount(), c.rows);
        EXPECT_EQ(list.GetColumnCount(), c.columns);
        ASSERT_EQ(list.GetMaxItemCount(), c.rows * c.columns);
        ASSERT_EQ(static_cast<int>(list.GetItems().size()), c.rows * c.columns);
        EXPECT_FLOAT_EQ(PositionOf(list, 0).x, c.first.x);
        EXPECT_FLOAT_EQ(PositionOf(list, 0).y, c.first.y);
        EXPECT_FLOAT_EQ(PositionOf(list, 1).x, c.second.x);
        EXPECT_FLOAT_EQ(PositionOf(list, 1).y, c.second.y);
        EXPECT_EQ(list.GetItems()[4].mObject->GetName(), "4");
        EXPECT_FALSE(list.GetItems()[0].mObject->IsActiveSelf()) << "hidden until the first refresh";
    }
    // With three columns, item 4 is the middle one of the second row: x is 0 and y is 400 - 100.
    UIListView& grid = MakeList({640, 900}, {200, 100}, M::Vertical);
    grid.Init(0, 0, 2);
    EXPECT_FLOAT_EQ(PositionOf(grid, 4).x, 0);
    EXPECT_FLOAT_EQ(PositionOf(grid, 4).y, 300);
}

TEST_F(UIListViewTest, AZeroItemSizeBuildsNoPoolAndSaysSo) {
    UIListView& list = MakeList({640, 900}, {0, 0}, UIListView::Movement::Vertical);
    list.Init(0, 0, 2);
    EXPECT_TRUE(list.GetItems().empty());
    EXPECT_TRUE(Log().Contains(engine::LogType::Error, "has no size"));
    // With an empty pool, setting a count and moving the clip region have to return without
    // filling an item.
    list.SetItemCount(10, false, true);
    list.OnClipMove();
    EXPECT_TRUE(mDrawn.empty());

    list.Init(200, 100, 2);  // a given size needs no measuring
    EXPECT_EQ(list.GetMaxItemCount(), 33);
}

TEST_F(UIListViewTest, AHundredItemsScrollThroughTheSameObjects) {
    UIListView& list = MakeList({640, 900}, {200, 100}, UIListView::Movement::Vertical);
    list.Init(0, 0, 2);
    list.SetItemCount(100, false, true);
    const std::set<const engine::GameObject*> pool = Objects(list);
    ASSERT_EQ(pool.size(), 33u);

    ScrollBy(200);  // the top row falls behind
    // After 200 up, row 0 is a full row beyond the top edge, while row 1 ends exactly on it and
    // stays. One row of three is moved, so 0 to 2 leave and 33 to 35 join.
    std::vector<int> expected;
    for (int index = 3; index < 36; ++index)
        expected.push_back(index);
    EXPECT_EQ(Indices(list), expected);
    EXPECT_FLOAT_EQ(PositionOf(list, 30).y, 400 - 1100) << "the top row moved below the bottom one";
    EXPECT_EQ(list.GetItems()[30].mObject->GetName(), "33");

    // Together with the first 200 this scrolls 4200, past the end. A hundred items in three
    // columns need 34 rows, and the last one holds 99, 100 and 101.
    for (int step = 0; step < 40; ++step)
        ScrollBy(100);
    EXPECT_EQ(Objects(list), pool);
    const std::vector<int> atEnd = Indices(list);
    EXPECT_EQ(atEnd.back(), 101) << "the last row goes on past the count";
    EXPECT_TRUE(list.GetItemObject(99)->IsActiveSelf());
    EXPECT_FALSE(list.GetItems().back().mObject->IsActiveSelf())
        << "items past the count move with their row, hidden";
    for (std::size_t i = 1; i < atEnd.size(); ++i)
        ASSERT_EQ(atEnd[i], atEnd[i - 1] + 1);

    // 42 steps of 100 take back exactly the 4200 scrolled so far.
    for (int step = 0; step < 42; ++step)
        ScrollBy(-100);
    EXPECT_EQ(Objects(list), pool);
    EXPECT_EQ(Indices(list).front(), 0) << "back at the start, in ascending order";
    EXPECT_EQ(Indices(list).back(), 32);
    // An index that no pooled object carries gives null, whether it is past the count or negative.
    EXPECT_EQ(list.GetItemObject(200), nullptr);
    EXPECT_EQ(list.GetItemObject(-1), nullptr);
}

TEST_F(UIListViewTest, NoItemsHideEveryObjectAndStopDragging) {
    UIListView& list = MakeList({640, 900}, {200, 100}, UIListView::Movement::Vertical);
    list.Init(0, 0, 2);
    list.SetItemCount(5, false, true);
    StepFrames(1);  // a short list springs to its start before its refresh ends
    EXPECT_FALSE(mScrollView->IsEnabled()) << "five items do not fill the view";
    list.SetItemCount(0, false, true);
    StepFrames(1);
    for (const ListViewItem& item : list.GetItems())
        EXPECT_FALSE(item.mObject->IsActiveSelf());
    // 40 items make 14 rows, 1400 high against a view of 900, so dragging has to come back on.
    list.SetItemCount(40, false, true);
    StepFrames(1);
    EXPECT_TRUE(mScrollView->IsEnabled());
}

TEST_F(UIListViewTest, AnOverScrolledListSpringsBackBeforeItsRefreshEnds) {
    UIListView& list = MakeList({640, 900}, {200, 100}, UIListView::Movement::Vertical);
    list.Init(0, 0, 2);
    list.SetItemCount(30, false, true);  // ten rows: 1000 high, 100 more than the view
    // The end lies at 1000 - 900 = 100, so this goes 300 too far. The callback has to wait for the
    // spring back, hence the check that it has not run straight after Refresh.
    ScrollBy(400);
    bool ended = false;
    list.Refresh([&ended] { ended = true; });
    EXPECT_FALSE(ended);
    StepSeconds(1);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(mScrollView->GetTransform().GetLocalPosition().y, 100)
        << "the last row ends at the inner edge";

    list.SetFocus(0, 10, nullptr);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(mScrollView->GetTransform().GetLocalPosition().y, 0);
    EXPECT_TRUE(mScrollView->IsEnabled()) << "the refresh that ends the focus lets dragging go on";
    // Item 29 is in row 9, which would need an offset of 900 to reach the top; the move is limited
    // to the end at 100.
    list.SetFocus(29, 10, nullptr);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(mScrollView->GetTransform().GetLocalPosition().y, 100) << "the last row, within the end";
}

}  // namespace

namespace {

TEST_F(UIListViewTest, TheScrollBarShowsThePositionAndHidesWhileTheListFitsTheView) {
    UIListView& list = MakeList({640, 900}, {200, 100}, UIListView::Movement::Vertical);
    auto& bar = engine::GameObject::Create("ScrollBar").AddComponent<engine::ui::ScrollBar>();
    list.SetScrollBar(&bar);
    list.Init(0, 0, 2);
    list.SetItemCount(100, false, true);  // 34 rows of 100 under a view of 900
    EXPECT_TRUE(bar.GetGameObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(bar.GetValue(), 1) << "at the top";
    EXPECT_NEAR(bar.GetBarSize(), 900.0f / 3400, 1e-4);
    // The full travel is 3400 - 900 = 2500, over which the value runs from 1 down to 0.
    ScrollBy(2500);
    EXPECT_NEAR(bar.GetValue(), 0, 1e-4) << "at the bottom";

    // Four items are two rows and fit, but the view still stands at 2500, so the bar is checked
    // only after the spring.
    list.SetItemCount(4, false, true);
    StepSeconds(2);  // the spring back over the empty space ends the refresh
    EXPECT_FALSE(bar.GetGameObject().IsActiveSelf());
    EXPECT_FALSE(mScrollView->IsEnabled());
}

}  // namespace
