#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"

// One pooled item: the data index it shows; its object is named after the index.
struct ListViewItem {
    int mIndex = 0;
    engine::Ref<engine::GameObject> mObject;
};

// A long list through a fixed pool of item copies under a scroll view: items that leave the clip region on
// one side move to the other with a new data index, and the owner redraws them. The list never holds the
// data, only its count.
class UIListView : public engine::Behaviour {
public:
    using Movement = engine::ui::ScrollView::Movement;
    using UpdateItem = std::function<void(int index, engine::GameObject& item)>;

    static constexpr int kDefaultAddRowOrColumn = 2;
    static constexpr float kEmptySpaceSpringStrength = 80;
    static constexpr float kResetSpringStrength = 1000;

    // Template parts. The scroll view's movement decides the list's orientation; the scroll bar, when set,
    // shows the list's position (dragging it does not move the list).
    void SetScrollView(engine::ui::ScrollView* scrollView) { mScrollView = scrollView; }
    void SetScrollBar(engine::ui::ScrollBar* scrollBar) { mScrollbar = scrollBar; }
    // The template each pooled item is built from.
    void SetItemTemplate(std::string path) { mItemTemplate = std::move(path); }
    engine::Vector2 mItemPadding{};
    bool changeClipRegionXToPostionX = false;
    bool changeClipRegionYToPostionY = false;

    UpdateItem OnUpdateItem;
    // Handed to the scroll view at Init as its stopped-moving notification (so Init clears any earlier one).
    std::function<void()> OnStopMoving;

    // Builds the pool from the clip region; sizes 0, 0 take the template's widget size. A zero item size
    // builds no pool and logs an error.
    void Init(float itemSizeX, float itemSizeY, int addRowORColumn = kDefaultAddRowOrColumn);
    void SetItemCount(int count, bool isReset, bool isRefresh);
    // Rebinds every item, springs back over-scrolled empty space, then sets dragging and calls back.
    void Refresh(std::function<void()> endCallBack);
    // Springs the row or column of the clamped index into view; then refreshes and calls back.
    void SetFocus(int index, float strength, std::function<void()> onFinished);
    void ResetPosition() { SetFocus(-1, kResetSpringStrength, nullptr); }
    // The item bound to that data index; null when it is not in the pool.
    engine::GameObject* GetItemObject(int realIDX) const;
    void AllItemInActive();
    // The panel's clip region moved (drag, momentum, spring): recycle the items left behind. Init hooks it
    // to the panel's clip-moved notification.
    void OnClipMove();

    const std::vector<ListViewItem>& GetItems() const { return mlistItem; }
    int GetRowCount() const { return mRowCount; }
    int GetColumnCount() const { return mColumnCount; }
    int GetMaxItemCount() const { return mMaxItemCount; }
    bool IsHorizontal() const { return mHorizontal; }
    float GetContentsSize() const;

private:
    engine::Vector2 ClipCenter() const;
    engine::GameObject* NewItemObject();
    void BuildPool();
    void Bind(ListViewItem& item, int index);
    void RecycleForward();
    void RecycleBackward();
    void SpringTo(engine::Vector3 target, float strength, std::function<void()> onFinished);
    void FinishRefresh(const std::function<void()>& endCallBack);
    void UpdateScrollBar();
    void InvalidateBounds();
    void ClearPool();

    engine::Ref<engine::ui::ScrollView> mScrollView;
    engine::Ref<engine::ui::ScrollBar> mScrollbar;
    std::string mItemTemplate;
    engine::Ref<engine::ui::Panel> mPanel;

    int mAddRowORColumn = kDefaultAddRowOrColumn;
    engine::Vector2 mItemSize{};
    engine::Vector2 mTotalItemSize{};
    bool mHorizontal = false;
    int mRowCount = 0;
    int mColumnCount = 0;
    int mMaxItemCount = 0;
    engine::Vector2 mInitPosition{};
    float mInitBound = 0;
    float mExtentX2 = 0;
    float mExtentY2 = 0;
    float mExtentX = 0;
    float mExtentY = 0;

    int mGetItemCount = 0;
    std::vector<ListViewItem> mlistItem;
};
