/*
 * Shows the player's cards as a scrolling grid, narrowed and ordered by a filter record that
 * UserManager owns. Each filter control reports a choice here; the choice is written to that
 * record, the visible serials are rebuilt from the full list, and the list view then asks for its
 * cells one index at a time. The cells receive the host's add and remove callbacks unchanged. The
 * filter record has to be taken before a control is drawn or a filter changed, because those
 * methods dereference it without a check.
 */
#include "screens/cards/UICardDeck_Card_List.h"

#include <algorithm>

#include "screens/cards/CardListFilter.h"
#include "screens/cards/UICardDeck_SelectableCardItem.h"
#include "services/TimeManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"

void UICardDeck_Card_List::Awake() {
    TakeFilterRecord();
    if (UIListView* list = mCardListView.Get())
        list->OnUpdateItem = [this](int index, engine::GameObject& item) { OnScrollUpdateItem(index, item); };
}

void UICardDeck_Card_List::OnEnable() {
    TakeFilterRecord();
    InitFilterUI();
    MakeFilterListAfterRedrawCardListUI();
}

// The upgrade page has a filter record of its own, and every other page type shares the deck
// record. Since mCardListType is a public field that can be set late, Awake, OnEnable and Init
// each choose again. The pointer leads into UserManager, so choices are kept there and not in the
// grid.
void UICardDeck_Card_List::TakeFilterRecord() {
    UserManager& user = UserManager::Instance();
    mDeckFilterData = mCardListType == CardListType::CardGradeUp_Page ? &user.mUpgradeFilterData
                                                                      : &user.mCardDeckFilterData;
}

void UICardDeck_Card_List::Init(std::vector<int64_t> allCardSNs, CardCallback callFuncAdd,
                                CardCallback callFuncRemove) {
    // Init clears the deck key and the upgrade choice, so SetSelectDeck and SetUpgradeSelection
    // must be called after it. It draws nothing: the new serials appear at the next rebuild.
    mShowSelectEffectCardSN = 0;
    mSelectDeckKey = 0;
    mSelectUpgradeCardSlotData = nullptr;
    lAllCardDataList = std::move(allCardSNs);
    TakeFilterRecord();
    OnSelectCardSlot = std::move(callFuncAdd);
    OnCancelCardSlot = std::move(callFuncRemove);
}

void UICardDeck_Card_List::InitFilterUI() {
    CardFilterData& filter = *mDeckFilterData;
    if (UICardDeck_Tab_UI* tab = TabUI.Get())
        tab->Init(filter.filterCardType, [this](CardDeckTabType t) { ChangeTab(t); });
    if (UICardDeck_Filter_Cost* cost = FilterCostUI.Get())
        cost->Init(filter.filterCost, [this](CardCostType c) { ChangeCostFilter(c); });
    if (UICardDeck_Filter_Grade* grade = FilterGradeUI.Get())
        grade->Init(
            filter.filterGrade, [this](CardGradeType g) { ChangeGradeFilter(g); }, mCardListType);
    if (UICardDeck_Filter_Sort* sort = FilterSortUI.Get())
        sort->Init(filter.sortType, [this](CardSortType s) { ChangeCardSort(s); });
    // This control gets the whole record because it writes its five flags itself; its callback
    // only has to start a rebuild.
    if (UICardDeck_Filter_CardStatus* status = FilterCardStatusUI.Get())
        status->Init(filter, [this] { ChangeCardStatusFilter(); });
}

void UICardDeck_Card_List::DrawFilterUI() {
    const CardFilterData& filter = *mDeckFilterData;
    if (UICardDeck_Tab_UI* tab = TabUI.Get())
        tab->Select(filter.filterCardType);
    if (UICardDeck_Filter_Cost* cost = FilterCostUI.Get())
        cost->Select(filter.filterCost);
    // The grade control has no Select, so Init doubles as its redraw and has to be handed the
    // callback and page again.
    if (UICardDeck_Filter_Grade* grade = FilterGradeUI.Get())
        grade->Init(
            filter.filterGrade, [this](CardGradeType g) { ChangeGradeFilter(g); }, mCardListType);
}

void UICardDeck_Card_List::RefreshList() {
    // A hidden grid can skip this, since OnEnable does the same work when it is shown.
    if (!GetGameObject().IsActiveInHierarchy())
        return;
    InitFilterUI();
    MakeFilterListAfterRedrawCardListUI();
}

void UICardDeck_Card_List::MakeFilterListAfterRedrawCardListUI() {
    const UserManager& user = UserManager::Instance();
    const CardListFilter::Context context{*mDeckFilterData,
                                          mCardListType,
                                          mSelectUpgradeCardSlotData,
                                          user.mUserData.mUserCards,
                                          user.mUserData.mUserCardDeckDatas,
                                          GameTableManager::Instance(),
                                          TimeManager::Instance()->GetRealServerTimeLong()};
    // The serials are filtered even while the grid is hidden, so GetFilterList and IndexOf follow
    // the latest filter; only the redraw below waits for an active object.
    lFilterCardDataList = CardListFilter::MakeFilterList(lAllCardDataList, context);
    UIListView* list = mCardListView.Get();
    if (!list || !GetGameObject().IsActiveInHierarchy())
        return;
    StartCoroutine(mListRefresh.Run(*list, static_cast<int>(lFilterCardDataList.size()), nullptr, false));
}

void UICardDeck_Card_List::OnScrollUpdateItem(int index, engine::GameObject& item) {
    // The index refers to the filtered list, which may have become shorter than the one the view
    // last drew.
    if (index < 0 || index >= static_cast<int>(lFilterCardDataList.size()))
        return;
    auto* cell = item.GetComponent<UICardDeck_SelectableCardItem>();
    if (!cell)
        return;
    const int64_t cardSN = lFilterCardDataList[index];
    cell->SetInfo(mCardListType, cardSN, mSelectDeckKey, mSelectUpgradeCardSlotData, OnSelectCardSlot,
                  OnCancelCardSlot);
    item.SetActive(true);
    // A flash left waiting by SelectCardFocus is played by the first cell bound to that card, then
    // cleared so that scrolling back does not repeat it.
    if (cardSN == mShowSelectEffectCardSN) {
        cell->PlaySelectAnimation(kBindFlashDelay);
        mShowSelectEffectCardSN = 0;
    }
}

int UICardDeck_Card_List::IndexOf(int64_t cardSN) const {
    const auto found = std::find(lFilterCardDataList.begin(), lFilterCardDataList.end(), cardSN);
    return found == lFilterCardDataList.end() ? -1 : static_cast<int>(found - lFilterCardDataList.begin());
}

// Returns null when the view has no item for the index or the item is switched off, which
// SelectCardFocus takes as "not on screen yet".
UICardDeck_SelectableCardItem* UICardDeck_Card_List::BoundCell(int index) const {
    const UIListView* list = mCardListView.Get();
    engine::GameObject* item = list ? list->GetItemObject(index) : nullptr;
    return item && item->IsActiveSelf() ? item->GetComponent<UICardDeck_SelectableCardItem>() : nullptr;
}

void UICardDeck_Card_List::RefreshCardSlot(int64_t cardSN, bool bMove) {
    UIListView* list = mCardListView.Get();
    if (!list)
        return;
    // This redraws cells without filtering again, so a card whose state no longer fits the filter
    // stays listed until the next rebuild.
    list->Refresh(nullptr);
    if (!bMove)
        return;
    if (const int index = IndexOf(cardSN); index >= 0)
        list->SetFocus(index, kFocusStrength, nullptr);
}

// A card that the filter hides is ignored. A card with a live cell flashes at once; for any other
// the serial is remembered, and OnScrollUpdateItem flashes it kBindFlashDelay after binding. The
// serial is stored before SetFocus so that a cell bound by the scrolling can find it.
void UICardDeck_Card_List::SelectCardFocus(int64_t cardSN) {
    const int index = IndexOf(cardSN);
    if (index < 0)
        return;
    if (UICardDeck_SelectableCardItem* cell = BoundCell(index)) {
        cell->PlaySelectAnimation(0);
        mShowSelectEffectCardSN = 0;
    } else {
        mShowSelectEffectCardSN = cardSN;
    }
    if (UIListView* list = mCardListView.Get())
        list->SetFocus(index, kFocusStrength, nullptr);
}

void UICardDeck_Card_List::ChangeTab(CardDeckTabType tab) {
    mDeckFilterData->filterCardType = tab;
    MakeFilterListAfterRedrawCardListUI();
}

void UICardDeck_Card_List::ChangeCostFilter(CardCostType cost) {
    HideGradePopup();
    mDeckFilterData->filterCost = cost;
    MakeFilterListAfterRedrawCardListUI();
}

void UICardDeck_Card_List::ChangeGradeFilter(CardGradeType grade) {
    HideGradePopup();
    mDeckFilterData->filterGrade = grade;
    MakeFilterListAfterRedrawCardListUI();
}

void UICardDeck_Card_List::ChangeCardSort(CardSortType sortType) {
    mDeckFilterData->sortType = sortType;
    MakeFilterListAfterRedrawCardListUI();
}

void UICardDeck_Card_List::ChangeCardStatusFilter() {
    // The status control has already written its flags to the shared record, so only the rebuild
    // is left.
    MakeFilterListAfterRedrawCardListUI();
}

// Only cost and grade go back to ALL; the tab, the sort order and the status switches keep their
// values.
void UICardDeck_Card_List::ResetFilter() {
    mDeckFilterData->filterCost = CardCostType::ALL;
    mDeckFilterData->filterGrade = CardGradeType::ALL;
    if (UICardDeck_Filter_Cost* cost = FilterCostUI.Get())
        cost->Select(CardCostType::ALL);
    if (UICardDeck_Filter_Grade* grade = FilterGradeUI.Get())
        grade->Init(
            CardGradeType::ALL, [this](CardGradeType g) { ChangeGradeFilter(g); }, mCardListType);
    MakeFilterListAfterRedrawCardListUI();
}

void UICardDeck_Card_List::OnClickGrade() {
    if (UICardDeck_Filter_Grade* grade = FilterGradeUI.Get())
        grade->ShowPopup(mDeckFilterData->filterGrade);
}

void UICardDeck_Card_List::OnClickClose() {
    HideGradePopup();
}

void UICardDeck_Card_List::HideGradePopup() {
    if (UICardDeck_Filter_Grade* grade = FilterGradeUI.Get())
        grade->HidePopup();
}

void UICardDeck_Card_List::OnClickFilterReset() {
    ResetFilter();
    DrawFilterUI();
    MakeFilterListAfterRedrawCardListUI();
}
