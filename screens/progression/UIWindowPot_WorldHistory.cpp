/*
 * Pages through the days in UserManager's pot data, with currentPage as the index into that list.
 * OnEnable opens the last entry and the arrow handlers move by one within the bounds; all three
 * end in DrawUI, which fills the labels, arrows and tier rows. The days are read in place, while
 * the tier rows are a sorted copy.
 */
#include "screens/progression/UIWindowPot_WorldHistory.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "screens/progression/BoundList.h"
#include "screens/progression/UIScrollItemWorldRewardHistory.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"

using GameCore::Utils::UIUtils;

namespace {
// Returns a reference to the shared list, so its size may differ from one call to the next.
const std::vector<WorldRewardHistoryData>& History() {
    return UserManager::Instance().mPotTabData.worldRewardHistoryList;
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
}  // namespace

void UIWindowPot_WorldHistory::OnEnable() {
    // The cast comes before the subtraction, so an empty list gives -1 instead of wrapping round.
    // DrawUI tests for an empty list before it uses the page as an index. With 7 days the page
    // starts at 6.
    currentPage = static_cast<int>(History().size()) - 1;
    DrawUI();
}

void UIWindowPot_WorldHistory::OnClickPrev() {
    if (History().empty() || currentPage <= 0)
        return;
    --currentPage;
    DrawUI();
}

void UIWindowPot_WorldHistory::OnClickNext() {
    if (History().empty() || currentPage >= static_cast<int>(History().size()) - 1)
        return;
    ++currentPage;
    DrawUI();
}

void UIWindowPot_WorldHistory::DrawUI() {
    const std::vector<WorldRewardHistoryData>& history = History();
    if (history.empty()) {
        Show(mPrevArrow, false);
        Show(mNextArrow, false);
        SetText(mPrevDateText, "-");
        SetText(mNextDateText, "-");
        const auto now = engine::Application::GetClock().UtcNow();
        SetText(mCurrentDateText, UIUtils::GetStrDateFromIntDate(UIUtils::DateConvertIntTime(now)));
        SetText(mPotAmountText, "0");
        // Rows of an earlier day must not stand under today's date: the list empties with its empty label.
        mTierRewardList.clear();
    } else {
        const auto day = static_cast<std::size_t>(currentPage);
        // These flags drive the arrows and also guard the neighbour reads below: day is unsigned,
        // so day - 1 on page 0 would wrap to a huge index.
        const bool hasPrev = currentPage > 0;
        const bool hasNext = currentPage < static_cast<int>(history.size()) - 1;
        Show(mPrevArrow, hasPrev);
        Show(mNextArrow, hasNext);
        SetText(mPrevDateText,
                hasPrev ? UIUtils::GetStrDateFromIntDate(history[day - 1].date) : std::string{});
        SetText(mNextDateText,
                hasNext ? UIUtils::GetStrDateFromIntDate(history[day + 1].date) : std::string{});
        SetText(mPotAmountText, UIUtils::GetCountComma(history[day].totalPotAmount));
        SetText(mCurrentDateText, UIUtils::GetStrDateFromIntDate(history[day].date));
        mTierRewardList = history[day].tierRewardList;
        // Puts the highest tier index first; rows with the same index keep their order. Only the
        // copy is sorted, so the shared history stays as it is.
        std::stable_sort(mTierRewardList.begin(), mTierRewardList.end(),
                         [](const WorldTierRewardData& a, const WorldTierRewardData& b) {
                             return a.tierIndex > b.tierIndex;
                         });
    }
    if (!mTierListView)
        return;
    // Both branches lead here, so the view and its empty label also follow the list when there is
    // no history.
    FillBoundList<UIScrollItemWorldRewardHistory>(
        *this, mListRefresh, *mTierListView, [this]() -> const auto& { return mTierRewardList; },
        [](UIScrollItemWorldRewardHistory& item, const WorldTierRewardData& reward) { item.SetInfo(reward); },
        {.emptyText = mEmptyLable.Get()});
}
