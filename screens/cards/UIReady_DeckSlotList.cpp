/*
 * Fills the deck pane and keeps the chosen deck in step between the user data, the marked cell and
 * the host's start button. MakeList picks the deck list or the quick-deck panel and then refreshes
 * the list, which calls OnScrollUpdateItem to bind cells. That binding and a click both move the
 * mark through prevItem and pass the cell's completeness to the host. SetParts has to come first,
 * as it hooks up the list's callback.
 */
#include "screens/cards/UIReady_DeckSlotList.h"

#include <algorithm>

#include "battle_view/TemplateParts.h"
#include "screens/cards/TableConfigurations.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tables/StageTable.h"

void UIReady_DeckSlotList::SetParts(const Parts& parts) {
    mSlotListView = parts.slotListView;
    mSlotListViewPanel = parts.slotListViewPanel;
    mQuickDeckPanel = parts.quickDeckPanel;
    mGlowRankPanel = parts.glowRankPanel;
    mGlowPracticePanel = parts.glowPracticePanel;
    if (UIListView* list = mSlotListView.Get()) {
        list->SetItemTemplate(kItemTemplatePath);
        list->OnUpdateItem = [this](int index, engine::GameObject& cell) { OnScrollUpdateItem(index, cell); };
    }
}

void UIReady_DeckSlotList::OnEnable() {
    // MakeList on an inactive pane collects the decks but starts no refresh, so enabling the pane
    // lists them again.
    MakeList();
}

void UIReady_DeckSlotList::Init() {
    const StageTable* stage =
        GameTableManager::GetRow<StageTable>(UserManager::Instance().mUserData.mLastSelectStageIndex);
    if (!stage) {
        return;
    }
    // Every mode other than PVP gets the practice glow.
    const bool ranked = stage->stageMode == StageModeType::PVP;
    TemplateParts::SetShown(mGlowRankPanel, ranked);
    TemplateParts::SetShown(mGlowPracticePanel, !ranked);
}

bool UIReady_DeckSlotList::CheckCompleteDeck() {
    const UserData& data = UserManager::Instance().mUserData;
    const int32_t maxCard = SystemConfiguration().maxCard;
    // One deck with exactly maxCard cards by GetDeckCount is enough; null entries are skipped.
    return std::any_of(data.mUserCardDeckDatas.Datas.begin(), data.mUserCardDeckDatas.Datas.end(),
                       [&](const auto& entry) {
                           return entry.second && entry.second->GetDeckCount(data.mUserCards) == maxCard;
                       });
}

void UIReady_DeckSlotList::MakeList() {
    mlUserCardDeckDataData.clear();
    if (CheckCompleteDeck()) {
        // The decks are held by key, so they list in key order.
        for (const auto& [key, deck] : UserManager::Instance().mUserData.mUserCardDeckDatas.Datas) {
            // Incomplete decks are listed too: the test above only picks the panel.
            if (deck) {
                mlUserCardDeckDataData.push_back(deck);
            }
        }
        TemplateParts::SetShown(mQuickDeckPanel, false);
        TemplateParts::SetShown(mSlotListViewPanel, true);
    } else {
        TemplateParts::SetShown(mQuickDeckPanel, true);
        TemplateParts::SetShown(mSlotListViewPanel, false);
        if (mHost) {
            mHost->DrawStartBtn(false, false);
        }
    }
    // Runs for both panels: without a complete deck the vector is empty and the list is refreshed
    // to 0 items.
    if (UIListView* list = mSlotListView.Get(); list && IsActiveAndEnabled()) {
        StartCoroutine(
            mListRefresh.Run(*list, static_cast<int>(mlUserCardDeckDataData.size()), nullptr, false));
    }
}

void UIReady_DeckSlotList::OnScrollUpdateItem(int index, engine::GameObject& cell) {
    auto* item = cell.GetComponent<UIReady_SaveDeck_Item>();
    if (index < 0 || index >= static_cast<int>(mlUserCardDeckDataData.size()) || !item) {
        return;
    }
    const std::shared_ptr<const UserCardDeckData>& deck = mlUserCardDeckDataData[index];
    item->SetInfo(deck,
                  [this](UIReady_SaveDeck_Item& chosen, int32_t key) { OnClickSelectDeck(chosen, key); });
    cell.SetActive(true);
    // Cells are pooled, so one that carried the mark for another deck must drop it when bound to a
    // deck that is not chosen.
    if (deck->mDeckKey != UserManager::Instance().mUserData.mLastSelectCardDeckKey) {
        item->HideSelectMarks();
        return;
    }
    // The chosen deck can come back in a different cell; unmarking the previous one keeps a single
    // mark.
    if (prevItem.Get() != item) {
        if (UIReady_SaveDeck_Item* previous = prevItem.Get()) {
            previous->HideSelectMarks();
        }
        prevItem = item;
    }
    // SelectUI judges by the total that SetInfo counted above, so the cell must be bound first.
    const bool active = item->SelectUI();
    if (mHost) {
        // A binding passes false as the second argument and a click passes true, which lets the
        // host tell them apart.
        mHost->DrawStartBtn(active, false);
    }
}

void UIReady_DeckSlotList::OnClickSelectDeck(UIReady_SaveDeck_Item& item, int32_t nDeckKey) {
    // A reference, so the assignment below writes the choice into the shared user data, where
    // later cell bindings compare it.
    int32_t& chosen = UserManager::Instance().mUserData.mLastSelectCardDeckKey;
    if (nDeckKey <= 0 || nDeckKey == chosen) {
        return;
    }
    chosen = nDeckKey;
    // A recycled cell may still be the marked one while it shows another deck: mark it and redraw start
    // all the same, or the button keeps the previous deck's state.
    if (prevItem.Get() != &item) {
        if (UIReady_SaveDeck_Item* previous = prevItem.Get()) {
            previous->HideSelectMarks();
        }
        prevItem = &item;
    }
    const bool active = item.SelectUI();
    if (mHost) {
        mHost->DrawStartBtn(active, true);
    }
}

bool UIReady_DeckSlotList::IsQuickDeckShown() const {
    return mQuickDeckPanel && mQuickDeckPanel->IsActiveSelf();
}

UIReady_SaveDeck_Item* UIReady_DeckSlotList::FindItem(int32_t deckKey) const {
    const UIListView* list = mSlotListView.Get();
    if (!list) {
        return nullptr;
    }
    for (const ListViewItem& entry : list->GetItems()) {
        engine::GameObject* object = entry.mObject.Get();
        // Inactive cells are passed over, because a pooled cell may still hold the key of a deck
        // it no longer shows.
        auto* item =
            object && object->IsActiveSelf() ? object->GetComponent<UIReady_SaveDeck_Item>() : nullptr;
        if (item && item->GetDeckKey() == deckKey) {
            return item;
        }
    }
    return nullptr;
}
