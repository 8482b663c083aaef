/*
 * Shows a long list through a small pool of objects that are moved and rebound as the panel
 * scrolls. Init derives the grid from the clip region and item size and BuildPool lays it out;
 * SetItemCount then sets the count, and Bind passes each shown index to OnUpdateItem. Every clip
 * move runs two recycling passes, which carry whole lines from one end of the pool to the other.
 * The pool must stay in ascending index order, since the passes work on its ends and GetItemObject
 * stops early by it.
 */
#include "ui/UIListView.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Widget.h"
#include "foundation/SceneObjectExtensions.h"

namespace {

using GameCore::Utils::SceneObjectExtensions;

// Half to even, as the list's counts and spring targets round.
float RoundHalfEven(float value) {
    // Half to even holds under the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    return std::nearbyint(value);
}

bool IsZero(float value) {
    // FLT_MIN is the smallest normal positive float, so this is no tolerance for rounding errors:
    // 0.0001 is not zero here.
    return std::fabs(value) <= FLT_MIN;
}

}  // namespace

void UIListView::ClearPool() {
    for (ListViewItem& item : mlistItem) {
        if (engine::GameObject* object = item.mObject.Get())
            engine::Destroy(object);
    }
    mlistItem.clear();
}

// The middle of the visible region in the panel's own coordinates, the same space as the item
// positions. Scrolling on makes x grow in a horizontal list and y fall in a vertical one.
engine::Vector2 UIListView::ClipCenter() const {
    const engine::ui::Panel* panel = mPanel.Get();
    return panel ? panel->GetClipCenter() + panel->GetClipOffset() : engine::Vector2{};
}

engine::GameObject* UIListView::NewItemObject() {
    engine::GameObject& parent = mScrollView->GetGameObject();
    engine::GameObject* object = engine::Instantiate(mItemTemplate, &parent);
    if (!object)
        return nullptr;
    object->SetLayer(parent.GetLayer());
    // Stays hidden until Bind gives it an index within the count.
    object->SetActive(false);
    return object;
}

// Replaces the pool with one laid out from index 0; its objects stay inactive until a refresh
// binds them. Two zero sizes mean the size of the template's widget.
void UIListView::Init(float itemSizeX, float itemSizeY, int addRowORColumn) {
    ClearPool();
    mAddRowORColumn = addRowORColumn;
    engine::ui::ScrollView* scrollView = mScrollView.Get();
    if (!scrollView || mItemTemplate.empty())
        return;
    mPanel = scrollView->GetPanel();
    // The panel keeps this callback and may outlive the list, so the callback holds a reference it
    // can test instead of a bare pointer.
    const engine::Ref<UIListView> self(this);
    if (engine::ui::Panel* clipping = mPanel.Get())
        clipping->SetOnClipMove([self](engine::ui::Panel&) {
            if (UIListView* list = self.Get())
                list->OnClipMove();
        });
    scrollView->SetOnStoppedMoving(OnStopMoving);
    if (engine::ui::ScrollBar* bar = mScrollbar.Get())
        bar->GetOnChange().push_back([] {});
    engine::ui::Panel* panel = mPanel.Get();
    if (!panel)
        return;
    engine::Transform& panelTransform = panel->GetTransform();
    engine::Vector3 panelPosition = panelTransform.GetLocalPosition();
    if (changeClipRegionXToPostionX)
        panelPosition.x = panel->GetClipCenter().x;
    if (changeClipRegionYToPostionY)
        panelPosition.y = panel->GetClipCenter().y;
    panelTransform.SetLocalPosition(panelPosition);

    const float clipWidth = panel->GetClipSize().x;
    const float clipHeight = panel->GetClipSize().y;
    const engine::Vector2 softness = panel->GetClipSoftness();

    // Made before the layout because the size may have to come from its widget. It becomes pool
    // entry 0, or is destroyed when no pool can be built.
    engine::GameObject* first = NewItemObject();
    if (!first)
        return;
    mItemSize = {itemSizeX, itemSizeY};
    if (IsZero(itemSizeX) && IsZero(itemSizeY)) {
        const auto* widget = first->GetComponent<engine::ui::Widget>();
        mItemSize = widget ? widget->GetSize() : engine::Vector2{};
    }
    mTotalItemSize = mItemSize + mItemPadding;
    const float width = mTotalItemSize.x;
    const float height = mTotalItemSize.y;
    // Both values are divisors below, so a zero in either one ends the set-up here.
    if (IsZero(width) || IsZero(height)) {
        engine::Debug::LogError("UIListView.Init: the item " + mItemTemplate +
                                " has no size; no pool is built");
        engine::Destroy(first);
        return;
    }

    switch (scrollView->GetMovement()) {
        case Movement::Horizontal:
            mHorizontal = true;
            // Across the scroll direction the count is rounded down so that lines fit the clip,
            // but is at least 1; along it, spare lines are added to cover the edges while
            // scrolling.
            mRowCount = std::max(1, static_cast<int>(std::floor(clipHeight / height)));
            mColumnCount = static_cast<int>(RoundHalfEven(clipWidth / width)) + mAddRowORColumn;
            mInitPosition = {width / 2 - (clipWidth / 2 - softness.x), -(mRowCount - 1) * height / 2};
            mInitBound = clipWidth / 2 - softness.x;
            break;
        case Movement::Vertical:
            mHorizontal = false;
            mColumnCount = std::max(1, static_cast<int>(std::floor(clipWidth / width)));
            mRowCount = static_cast<int>(RoundHalfEven(clipHeight / height)) + mAddRowORColumn;
            // For a clip of 320 by 600, items of 100 by 100, softness 10 and two spare rows there
            // are 3 columns and 8 rows, 24 objects. The columns sit at x -100, 0 and 100. The
            // first row's center is at y 240, so its top edge meets mInitBound, 290.
            mInitPosition = {-(mColumnCount - 1) * width / 2, clipHeight / 2 - softness.y - height / 2};
            mInitBound = clipHeight / 2 - softness.y;
            break;
        case Movement::Unrestricted:
            break;  // the counts stay as the last Init left them
    }
    mExtentX2 = width * static_cast<float>(mColumnCount);
    mExtentY2 = height * static_cast<float>(mRowCount);
    mMaxItemCount = mRowCount * mColumnCount;
    mExtentX = mExtentX2 / 2;
    mExtentY = mExtentY2 / 2;
    if (mMaxItemCount <= 0) {
        engine::Destroy(first);
        return;
    }
    // Entry 0 has to be in the pool first: BuildPool creates objects only from index 1 on and
    // places whichever entry is last.
    mlistItem.push_back({0, first});
    BuildPool();
}

void UIListView::BuildPool() {
    for (int i = 0; i < mMaxItemCount; ++i) {
        if (i > 0) {
            engine::GameObject* object = NewItemObject();
            if (!object)
                return;
            mlistItem.push_back({i, object});
        }
        // Indices fill the line across the scroll direction first. With three to a line, index 5
        // is row 1, column 2 in a vertical list and row 2, column 1 in a horizontal one.
        const int row = mHorizontal ? i % mRowCount : i / mColumnCount;
        const int column = mHorizontal ? i / mRowCount : i % mColumnCount;
        engine::GameObject& object = *mlistItem.back().mObject;
        object.SetName(std::to_string(i));
        object.GetTransform().SetLocalPosition(
            {mInitPosition.x + mTotalItemSize.x * static_cast<float>(column),
             mInitPosition.y - mTotalItemSize.y * static_cast<float>(row), 0});
    }
}

// An index outside the count is still stored and its object hidden, so a later refresh with a
// larger count can show it in place. OnUpdateItem runs before the object is activated, so a newly
// shown row already has its content.
void UIListView::Bind(ListViewItem& item, int index) {
    item.mIndex = index;
    engine::GameObject* object = item.mObject.Get();
    if (!object)
        return;
    object->SetName(std::to_string(index));
    const bool shown = index >= 0 && index < mGetItemCount;
    if (shown && OnUpdateItem)
        OnUpdateItem(index, *object);
    SceneObjectExtensions::SetActiveSelf(object, shown);
}

float UIListView::GetContentsSize() const {
    // Without a pool the per-line count may be 0, and it is the divisor below.
    if (mMaxItemCount <= 0)
        return 0;
    const int perLine = mHorizontal ? mRowCount : mColumnCount;
    // A partly filled last line takes a full line's space: 10 items at three to a line are 4
    // lines, or 400 units at 100 each.
    const float lines = std::ceil(static_cast<float>(mGetItemCount) / static_cast<float>(perLine));
    return lines * (mHorizontal ? mTotalItemSize.x : mTotalItemSize.y);
}

void UIListView::SetItemCount(int count, bool isReset, bool isRefresh) {
    // Stored first, because both the focus and the refresh compute the content length from it.
    mGetItemCount = count;
    if (isReset)
        SetFocus(-1, kResetSpringStrength, nullptr);
    if (isRefresh)
        Refresh(nullptr);
}

// Rebinds the pool at its present indices, then springs the view back if the content now ends
// before it does. The end callback waits for that spring, or runs at once when none is needed.
void UIListView::Refresh(std::function<void()> endCallBack) {
    for (ListViewItem& item : mlistItem)
        Bind(item, item.mIndex);
    UpdateScrollBar();
    if (!mPanel) {
        FinishRefresh(endCallBack);
        return;
    }
    const float contents = GetContentsSize();
    const engine::Vector2 center = ClipCenter();
    const engine::Vector3 position = mPanel->GetTransform().GetLocalPosition();
    if (mHorizontal) {
        // The furthest the center may scroll: content length less the visible length, plus half
        // the padding.
        const float end = contents - 2 * mInitBound + mItemPadding.x / 2;
        if (center.x > end) {
            const float target = std::max(mItemPadding.x / 2, end);
            SpringTo({position.x - (target - center.x), position.y, position.z}, kEmptySpaceSpringStrength,
                     [this, endCallBack] { FinishRefresh(endCallBack); });
            return;
        }
    } else {
        const float start = -mItemPadding.y / 2;
        // Downward is negative here. With no padding, 1000 units of content and a bound of 290,
        // the end is -420; a center at -500 springs back to -420, which moves the panel by -80.
        const float end = start - (contents - 2 * mInitBound);
        if (center.y < end) {
            // Content shorter than the view puts the end above the start, and the smaller value
            // keeps such a list at its start.
            const float target = std::min(end, start);
            SpringTo({position.x, position.y - (target - center.y), position.z}, kEmptySpaceSpringStrength,
                     [this, endCallBack] { FinishRefresh(endCallBack); });
            return;
        }
    }
    FinishRefresh(endCallBack);
}

void UIListView::FinishRefresh(const std::function<void()>& endCallBack) {
    // Dragging and the bar are on only when the content fills the view: with a bound of 290, six
    // rows of 100 do and five do not. This also turns dragging back on after SetFocus.
    const bool fills = GetContentsSize() >= 2 * mInitBound;
    if (engine::ui::ScrollView* scrollView = mScrollView.Get())
        scrollView->SetEnabled(fills);
    if (engine::ui::ScrollBar* bar = mScrollbar.Get())
        SceneObjectExtensions::SetActiveSelf(&bar->GetGameObject(), fills);
    if (endCallBack)
        endCallBack();
}

// Scrolls to the line that holds the index; a negative index means the first item and one past the
// end the last. Without a scroll view, panel or pool it returns and onFinished is not called.
void UIListView::SetFocus(int index, float strength, std::function<void()> onFinished) {
    engine::ui::ScrollView* scrollView = mScrollView.Get();
    if (!scrollView || !mPanel || mMaxItemCount <= 0)
        return;
    // Dragging is off while the spring runs; the refresh at its end decides whether it comes back.
    scrollView->SetEnabled(false);
    index = index < 0 ? 0 : std::min(index, mGetItemCount - 1);
    const float contents = GetContentsSize();
    const engine::Vector2 center = ClipCenter();
    engine::Vector3 position = mPanel->GetTransform().GetLocalPosition();
    if (mHorizontal) {
        const float end = contents - 2 * mInitBound + mItemPadding.x / 2;
        const float distance = mTotalItemSize.x * static_cast<float>(index / mRowCount) + mItemPadding.x / 2;
        const float target = std::max(mItemPadding.x / 2, std::min(distance, end));
        position.x -= target - center.x;
    } else {
        const float start = -mItemPadding.y / 2;
        const float end = start - (contents - 2 * mInitBound);
        const float distance = start - mTotalItemSize.y * static_cast<float>(index / mColumnCount);
        const float target = std::min(std::max(end, distance), start);
        position.y -= target - center.y;
    }
    SpringTo(position, strength, [this, onFinished = std::move(onFinished)] {
        Refresh(nullptr);
        if (onFinished)
            onFinished();
    });
}

// Needs a live panel, which both callers check. The target is rounded so that the panel comes to
// rest on whole units.
void UIListView::SpringTo(engine::Vector3 target, float strength, std::function<void()> onFinished) {
    const engine::Vector3 rounded{RoundHalfEven(target.x), RoundHalfEven(target.y), RoundHalfEven(target.z)};
    engine::ui::SpringPanel::Begin(mPanel->GetGameObject(), rounded, strength)
        .SetOnFinished(std::move(onFinished));
}

engine::GameObject* UIListView::GetItemObject(int realIDX) const {
    for (const ListViewItem& item : mlistItem) {
        if (!item.mObject)
            continue;
        if (item.mIndex == realIDX)
            return item.mObject.Get();
        // Indices ascend through the pool, so a larger one means the wanted index is not held.
        if (item.mIndex > realIDX)
            return nullptr;
    }
    return nullptr;
}

// Leaves the indices alone, so the next refresh shows the same rows again.
void UIListView::AllItemInActive() {
    for (ListViewItem& item : mlistItem)
        SceneObjectExtensions::SetActiveSelf(item.mObject.Get(), false);
}

void UIListView::OnClipMove() {
    // The passes read the first and last entries, which an empty pool does not have.
    if (mlistItem.empty())
        return;
    RecycleForward();
    RecycleBackward();
    UpdateScrollBar();
}

void UIListView::InvalidateBounds() {
    if (engine::ui::ScrollView* scrollView = mScrollView.Get())
        scrollView->InvalidateBounds();
}

void UIListView::UpdateScrollBar() {
    engine::ui::ScrollBar* bar = mScrollbar.Get();
    engine::ui::ScrollView* scrollView = mScrollView.Get();
    const engine::ui::Panel* panel = mPanel.Get();
    if (!bar || !scrollView || !panel)
        return;
    const engine::ui::Bounds& bounds = scrollView->GetBounds();
    const engine::Vector2 center = ClipCenter();
    const engine::Vector2 clip = panel->GetClipSize();
    const engine::Vector2 softness = panel->GetClipSoftness();
    const float contentSize = GetContentsSize();
    float contentMin = 0;
    float contentMax = 0;
    float viewSize = 0;
    bool inverted = false;
    // The bounds only tell whether there is anything to measure; the lengths come from the item
    // count, since the pool covers just part of the list.
    if (mHorizontal && bounds.max.x - bounds.min.x > 0) {
        contentMin = center.x;
        contentMax = contentSize - (center.x + clip.x - 2 * softness.x);
        viewSize = clip.x - 2 * softness.x;
    } else if (!mHorizontal && bounds.max.y - bounds.min.y > 0) {
        // The content hidden before the view, and next the content hidden after it. With 1000
        // units, a clip of 600, softness 10 and the center at -210, both are 210 and the view is
        // 580.
        contentMin = -center.y;
        contentMax = contentSize - (clip.y - center.y - 2 * softness.y);
        viewSize = clip.y - 2 * softness.y;
        inverted = true;
    } else {
        return;
    }
    const auto clamp01 = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    const auto valueOf = [inverted](float m, float p) {
        // A vertical bar runs from 1 at the top to 0 at the bottom, a horizontal one from 0 to 1.
        // A tiny p means nothing is hidden, and a fixed value avoids dividing by it.
        return inverted ? (p > 0.001f ? 1 - m / p : 0) : (p > 0.001f ? m / p : 1);
    };
    float m = 0;
    float p = 0;
    float value = 0;
    if (contentSize > viewSize) {
        m = clamp01(contentMin / contentSize);
        const float M = clamp01(contentMax / contentSize);
        // In the example above m and M are 0.21 each, so p is 0.42, the value 0.5 and the bar size
        // 0.58, the visible share of the content.
        p = m + M;
        value = valueOf(m, p);
    } else {
        // For content shorter than the view the signs turn, so these measure empty space instead
        // of hidden content.
        m = clamp01(-contentMin / contentSize);
        const float M = clamp01(-contentMax / contentSize);
        p = m + M;
        value = valueOf(m, p);
        if (contentSize > 0)
            p = clamp01(m / contentSize) + clamp01(M / contentSize);
    }
    bar->SetValue(value);
    // An empty list with its center at 0 divides 0 by 0 above; the bar then keeps its size.
    if (!std::isnan(p))
        bar->SetBarSize(1 - p);
}

// Carries lines that scrolled out at the start to the far end, repeating until the first line is
// near enough, so one large jump is caught up in a single call.
void UIListView::RecycleForward() {
    const engine::Vector2 center = ClipCenter();
    const auto leftBehind = [&](const ListViewItem& item) {
        const engine::Vector3 position = item.mObject->GetTransform().GetLocalPosition();
        // With 8 rows of 100 the half extent is 400: the row at 240 leaves once the center is
        // below -160, and moving it by 800 puts it at -560, right after the last row at -460.
        return mHorizontal ? position.x - center.x < -mExtentX : position.y - center.y > mExtentY;
    };
    const int group = mHorizontal ? mRowCount : mColumnCount;
    while (mlistItem.front().mObject && leftBehind(mlistItem.front())) {
        for (int member = 0; member < group; ++member) {
            ListViewItem item = mlistItem.front();
            const int index = item.mIndex + mMaxItemCount;
            // Only the line's first member is tested, so a partly filled last line still moves
            // whole. With 25 items and a pool of 24, indices 0 to 2 become 24 to 26, and Bind
            // hides the last two.
            if (member == 0 && index >= mGetItemCount)
                return;
            engine::Transform& transform = item.mObject->GetTransform();
            engine::Vector3 position = transform.GetLocalPosition();
            (mHorizontal ? position.x : position.y) += mHorizontal ? mExtentX2 : -mExtentY2;
            transform.SetLocalPosition(position);
            // Writes the new index into the local copy, so the copy must go back into the pool
            // after this call.
            Bind(item, index);
            mlistItem.erase(mlistItem.begin());
            mlistItem.push_back(item);
            // The scroll view's bounds still describe the old positions after a move.
            InvalidateBounds();
        }
    }
}

// The mirror of RecycleForward. Taking members from the back and inserting them at the front one
// by one keeps the order ascending: 26, 25 and 24 become 2, 1 and 0.
void UIListView::RecycleBackward() {
    const engine::Vector2 center = ClipCenter();
    const auto leftBehind = [&](const ListViewItem& item) {
        const engine::Vector3 position = item.mObject->GetTransform().GetLocalPosition();
        return mHorizontal ? position.x - center.x > mExtentX : position.y - center.y < -mExtentY;
    };
    const int group = mHorizontal ? mRowCount : mColumnCount;
    while (mlistItem.back().mObject && leftBehind(mlistItem.back())) {
        for (int member = 0; member < group; ++member) {
            ListViewItem item = mlistItem.back();
            const int index = item.mIndex - mMaxItemCount;
            // A negative index means that the pool already starts at the first line.
            if (index < 0 || (mHorizontal && index >= mGetItemCount))
                return;
            engine::Transform& transform = item.mObject->GetTransform();
            engine::Vector3 position = transform.GetLocalPosition();
            (mHorizontal ? position.x : position.y) += mHorizontal ? -mExtentX2 : mExtentY2;
            transform.SetLocalPosition(position);
            Bind(item, index);
            mlistItem.pop_back();
            mlistItem.insert(mlistItem.begin(), item);
            InvalidateBounds();
        }
    }
}
