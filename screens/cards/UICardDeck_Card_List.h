#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/CardData.h"
#include "screens/cards/CardListType.h"
#include "screens/cards/UICardDeck_Filter_CardStatus.h"
#include "screens/cards/UICardDeck_Filter_Cost.h"
#include "screens/cards/UICardDeck_Filter_Grade.h"
#include "screens/cards/UICardDeck_Filter_Sort.h"
#include "screens/cards/UICardDeck_Tab_UI.h"
#include "screens/cards/UpgradeCardSelectResourceData.h"
#include "shell/CardFilterData.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

class UICardDeck_SelectableCardItem;

// The owned-card grid of the deck and upgrade screens. It never changes a deck or an upgrade choice: its
// add and remove buttons call back into the host, and the host's deck key or choice record tells it which
// buttons to show. It holds serials, not card records, so every draw reads the player's current cards.
class UICardDeck_Card_List : public engine::Behaviour {
public:
    using CardCallback = std::function<void(const CardData&)>;
    static constexpr float kFocusStrength = 10;
    static constexpr float kBindFlashDelay = 0.3f;

    CardListType mCardListType = CardListType::MyCardList_Page;

    // Template parts; the controls other than the tab row may be missing.
    engine::Ref<UIListView> mCardListView;
    engine::Ref<UICardDeck_Tab_UI> TabUI;
    engine::Ref<UICardDeck_Filter_Cost> FilterCostUI;
    engine::Ref<UICardDeck_Filter_Grade> FilterGradeUI;
    engine::Ref<UICardDeck_Filter_Sort> FilterSortUI;
    engine::Ref<UICardDeck_Filter_CardStatus> FilterCardStatusUI;

    void Awake() override;
    void OnEnable() override;

    void Init(std::vector<int64_t> allCardSNs, CardCallback callFuncAdd, CardCallback callFuncRemove);
    // The deck in edit mode (0 for none), on the deck page.
    void SetSelectDeck(int32_t deckKey) { mSelectDeckKey = deckKey; }
    int32_t GetSelectDeck() const { return mSelectDeckKey; }
    // The upgrade screen's choice, on the upgrade page; it outlives the grid's use of it.
    void SetUpgradeSelection(const UpgradeCardSelectResourceData* selection) {
        mSelectUpgradeCardSlotData = selection;
    }

    // Draws the controls and rebuilds, while shown.
    void RefreshList();
    void MakeFilterListAfterRedrawCardListUI();
    // Redraws the bound cells; with bMove, springs the list to that card.
    void RefreshCardSlot(int64_t cardSN, bool bMove);
    void SelectCardFocus(int64_t cardSN);

    void ChangeTab(CardDeckTabType tab);
    void ChangeCostFilter(CardCostType cost);
    void ChangeGradeFilter(CardGradeType grade);
    void ChangeCardSort(CardSortType sortType);
    void ChangeCardStatusFilter();
    void ResetFilter();
    void DrawFilterUI();
    void OnClickGrade();
    void OnClickClose();
    void OnClickFilterReset();
    void HideGradePopup();

    const std::vector<int64_t>& GetFilterList() const { return lFilterCardDataList; }
    const CardFilterData& GetFilterData() const { return *mDeckFilterData; }

private:
    void TakeFilterRecord();
    void InitFilterUI();
    void OnScrollUpdateItem(int index, engine::GameObject& item);
    UICardDeck_SelectableCardItem* BoundCell(int index) const;
    int IndexOf(int64_t cardSN) const;

    std::vector<int64_t> lAllCardDataList;
    std::vector<int64_t> lFilterCardDataList;
    CardFilterData* mDeckFilterData = nullptr;
    int32_t mSelectDeckKey = 0;
    const UpgradeCardSelectResourceData* mSelectUpgradeCardSlotData = nullptr;
    CardCallback OnSelectCardSlot;
    CardCallback OnCancelCardSlot;
    int64_t mShowSelectEffectCardSN = 0;
    UIListRefresh mListRefresh;
};
