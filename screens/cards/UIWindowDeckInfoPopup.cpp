/*
 * Lists the cards of a deck passed in by the opener, with one of them shown large. SetInfo()
 * copies the deck and tier points and draws; DrawUI() builds the filtered, sorted card list that
 * BindSlot() and onClickSlot() index into. A slot click moves the selection, redraws the large
 * card and raises an event.
 */
#include "screens/cards/UIWindowDeckInfoPopup.h"

#include <algorithm>
#include <iterator>

#include "battle_view/TemplateParts.h"
#include "battle_view/UICardDetailInfo.h"
#include "screens/cards/DeckInfoCardOrder.h"
#include "screens/cards/UIScrollItemDeckInfoPopupSlot.h"
#include "tables/GameTableManager.h"
#include "ui/UIEvent.h"
#include "ui/UIInfoDeckInfoPopupData.h"

void UIWindowDeckInfoPopup::Awake() {
    UIBaseWindow::Awake();
    if (UIListView* list = mCardSlotListView.Get())
        list->OnUpdateItem = [this](int index, engine::GameObject& item) { BindSlot(index, item); };
}

void UIWindowDeckInfoPopup::SetInfo(std::unique_ptr<IUIInfoData> record) {
    const auto* data = dynamic_cast<const UIInfoDeckInfoPopupData*>(record.get());
    // A record of another type leaves the former deck and selection as they were, and nothing is
    // redrawn.
    if (data) {
        mUserTierPoint = data->mUserTierPoint;
        mUserDeckInfoData = data->mUserDeckInfoData;
    }
    UIBaseWindow::SetInfo(std::move(record));
    if (!data)
        return;
    // Reset before the draw, since the selection is a position in the list and means nothing for a
    // new deck.
    mSelectSlot = 0;
    DrawUI();
}

void UIWindowDeckInfoPopup::DrawUI() {
    if (const auto tier = GameTableManager::Instance().GetCurrentTierTableByPoint(mUserTierPoint)) {
        if (engine::ui::AtlasSprite* icon = tierIcon.Get()) {
            icon->SetSpriteName(tier->icon);
            TemplateParts::SetShown(&icon->GetGameObject(), mUserDeckInfoData.mShowName);
        }
    }
    if (engine::ui::Label* name = mNameText.Get())
        name->SetText(mUserDeckInfoData.mShowName ? mUserDeckInfoData.mName : mUserDeckInfoData.mDeckName);
    mCardList.clear();
    // Entries without a positive index are left out, so indices 12, 0 and 7 give two slots. Slot
    // numbers therefore refer to mCardList after sorting and not to the order in the record.
    std::copy_if(mUserDeckInfoData.lCardDatas.begin(), mUserDeckInfoData.lCardDatas.end(),
                 std::back_inserter(mCardList),
                 [](const BattleLogCardData& entry) { return entry.mIndex > 0; });
    SortDeckInfoCards(mCardList);
    // With an empty list even slot 0 is out of range, and the large card is not redrawn.
    if (mSelectSlot < static_cast<int>(mCardList.size()))
        DrawCardInfoUI(mCardList[static_cast<std::size_t>(mSelectSlot)]);
    if (UIListView* list = mCardSlotListView.Get())
        StartCoroutine(mListRefresh.Run(*list, static_cast<int>(mCardList.size()), nullptr, false));
}

void UIWindowDeckInfoPopup::DrawCardInfoUI(const BattleLogCardData& entry) {
    UICardDetailInfo* detail = mDetail.Get();
    // An index without a table row keeps the card shown before.
    if (!detail || !GameTableManager::Instance().GetCardWappingTable(entry.mIndex))
        return;
    // A log entry is no owned card, so a temporary one carries just its index, attack and health
    // to the detail view.
    CardData card;
    card.mIndex = entry.mIndex;
    card.mAtk = entry.mAtk;
    card.mHP = entry.mHP;
    detail->SetInfo(card, false);
}

void UIWindowDeckInfoPopup::BindSlot(int index, engine::GameObject& item) {
    if (index < 0 || index >= static_cast<int>(mCardList.size()))
        return;
    if (auto* slot = item.GetComponent<UIScrollItemDeckInfoPopupSlot>()) {
        slot->SetInfo(this, index, mCardList[static_cast<std::size_t>(index)],
                      [this](int nSlot) { onClickSlot(nSlot); });
    }
}

void UIWindowDeckInfoPopup::onClickSlot(int nSlot) {
    // A click on the selected slot does nothing, so the event is raised on a real change.
    if (nSlot == mSelectSlot || nSlot < 0 || nSlot >= static_cast<int>(mCardList.size()))
        return;
    // Stored before the event, so a listener that reads the selection finds the new slot.
    mSelectSlot = nSlot;
    DrawCardInfoUI(mCardList[static_cast<std::size_t>(nSlot)]);
    UIEvent::Invoke<EventSelectSlot>();
}

bool UIWindowDeckInfoPopup::OnKeyEscapeExcute() {
    Close();
    return true;
}
