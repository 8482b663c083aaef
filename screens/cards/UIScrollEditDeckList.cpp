/*
 * Keeps a working list of card serials for one deck and feeds it to a list view. Init picks the
 * deck and remembers its starting cards, and MakeList then builds the unit, magic and combined
 * lists from the stored deck. Adding and removing change those lists in step and refresh the view,
 * but do not write to the stored deck; a row's remove button does that itself before calling back
 * here. The view asks for its rows through OnScrollUpdateItem.
 */
#include "screens/cards/UIScrollEditDeckList.h"

#include <algorithm>

#include "foundation/Text.h"
#include "screens/cards/CardListOrder.h"
#include "screens/cards/DeckRules.h"
#include "screens/cards/UIScrollItemEditDeck.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"

namespace {

// Null when the table has no row for the index; callers then skip the card or do nothing.
const CardWappingTable* RowOf(int64_t cardIndex) {
    return GameTableManager::Instance().GetCardWappingTable(cardIndex);
}

// Removes the first match and leaves the list alone when the serial is absent. RemoveEditCard
// relies on this to call it on both type lists without checking the card's type.
void Erase(std::vector<int64_t>& list, int64_t cardSN) {
    if (const auto found = std::find(list.begin(), list.end(), cardSN); found != list.end())
        list.erase(found);
}

}  // namespace

void UIScrollEditDeckList::SetHandlers(CardCallback onRemoved, CardCallback onSelected) {
    mOnRemoved = std::move(onRemoved);
    mOnSelected = std::move(onSelected);
}

void UIScrollEditDeckList::Awake() {
    if (UIListView* list = mEditSlotListView.Get())
        list->OnUpdateItem = [this](int index, engine::GameObject& item) { OnScrollUpdateItem(index, item); };
}

void UIScrollEditDeckList::Init(int32_t deckKey, UICardDeck_SaveDeck_Item* saveDeckItem) {
    mDeckKey = deckKey;
    const auto deck = UserManager::Instance().mUserData.mUserCardDeckDatas.GetData(deckKey);
    // A copy, not a reference, so later edits to the stored deck cannot change what RestoreDeck
    // puts back. An unknown key gives an empty list.
    mOldDeckCardList = deck ? deck->mDeckCardList : std::vector<int64_t>{};
    mSaveDeckItem = saveDeckItem;
    DrawDeckName();
}

void UIScrollEditDeckList::DrawDeckName() {
    if (UICardDeck_SaveDeck_Item* slot = mSaveDeckItem.Get())
        slot->DrawDeckNameUI();
}

void UIScrollEditDeckList::RestoreDeck() {
    // Changes the stored deck only; the edit lists here keep their contents until MakeList runs
    // again.
    if (const auto deck = UserManager::Instance().mUserData.mUserCardDeckDatas.GetData(mDeckKey))
        deck->mDeckCardList = mOldDeckCardList;
}

void UIScrollEditDeckList::MakeList() {
    mEditCardList.clear();
    const UserManager& user = UserManager::Instance();
    const auto deck = user.mUserData.mUserCardDeckDatas.GetData(mDeckKey);
    if (!deck)
        return;
    mlUnitList.clear();
    mlMagicList.clear();
    for (const int64_t cardSN : deck->mDeckCardList) {
        const auto card = user.mUserData.mUserCards.GetData(cardSN);
        // Serials without an owned card or a table row are left out, so the edit list can be
        // shorter than the stored deck.
        const CardWappingTable* row = card ? RowOf(card->mIndex) : nullptr;
        if (!row)
            continue;
        if (row->table.type == CardType::unit)
            mlUnitList.push_back(cardSN);
        else if (row->table.type == CardType::magic)
            mlMagicList.push_back(cardSN);
    }
    // Units go first: units {7, 3} and magics {9} give {7, 3, 9} before sorting.
    mEditCardList = mlUnitList;
    mEditCardList.insert(mEditCardList.end(), mlMagicList.begin(), mlMagicList.end());
    SortEditDeck();
    UpdateEditCardCountText();
    // Only the view's refresh depends on the object being active; the lists and counts above are
    // already up to date either way.
    if (UIListView* list = mEditSlotListView.Get(); list && GetGameObject().IsActiveInHierarchy())
        StartCoroutine(mListRefresh.Run(*list, static_cast<int>(mEditCardList.size())));
}

// Builds one sort key for each serial that still has a card and a table row, then replaces the
// edit list with the sorter's result. Serials that fail either lookup get no key.
void UIScrollEditDeckList::SortEditDeck() {
    const CardDatas& cards = UserManager::Instance().mUserData.mUserCards;
    std::vector<CardOrderKey> keys;
    keys.reserve(mEditCardList.size());
    for (const int64_t cardSN : mEditCardList) {
        const auto card = cards.GetData(cardSN);
        if (const CardWappingTable* row = card ? RowOf(card->mIndex) : nullptr)
            keys.push_back(CardOrderKey::Of(*card, row->table));
    }
    mEditCardList = CardListOrder::SortEditDeck(keys);
}

void UIScrollEditDeckList::OnAddEditCard(const CardData& card) {
    const CardWappingTable* row = RowOf(card.mIndex);
    if (!row)
        return;
    if (row->table.type == CardType::unit) {
        // The unit count is the index where magics begin. With 3 units and 2 magics the new unit
        // goes in at index 3, ahead of both magics. The insert must come before the push_back
        // below, or the count would already be 4 and the unit would land after the first magic.
        mEditCardList.insert(mEditCardList.begin() + static_cast<std::ptrdiff_t>(mlUnitList.size()),
                             card.mCardSN);
        mlUnitList.push_back(card.mCardSN);
    } else if (row->table.type == CardType::magic) {
        mEditCardList.push_back(card.mCardSN);
        mlMagicList.push_back(card.mCardSN);
    } else {
        return;
    }
    SortEditDeck();
    // Sorting may have moved the card, so its place is looked up again. If the sort left it out,
    // the index equals the list size and RefreshEditSlot skips the focus.
    const auto found = std::find(mEditCardList.begin(), mEditCardList.end(), card.mCardSN);
    RefreshEditSlot(static_cast<int>(found - mEditCardList.begin()), true);
}

void UIScrollEditDeckList::RemoveEditCard(const CardData& card, bool bMove) {
    const auto found = std::find(mEditCardList.begin(), mEditCardList.end(), card.mCardSN);
    if (found == mEditCardList.end() || !RowOf(card.mIndex))
        return;
    // Read before the erase further down, which invalidates the iterator.
    const int index = static_cast<int>(found - mEditCardList.begin());
    Erase(mlUnitList, card.mCardSN);
    Erase(mlMagicList, card.mCardSN);
    mEditCardList.erase(found);
    // Aims at the row above the removed one: removing index 4 focuses 3. Removing index 0 gives
    // -1, which RefreshEditSlot takes as no focus.
    RefreshEditSlot(index - 1, bMove);
}

// Matches on baseId rather than card index, so different cards that share a base count together.
// The card itself is counted too if it is in the edit list.
int UIScrollEditDeckList::GetEqualBaseIdCount(const CardData& card) const {
    const CardWappingTable* row = RowOf(card.mIndex);
    if (!row)
        return 0;
    const CardDatas& cards = UserManager::Instance().mUserData.mUserCards;
    return static_cast<int>(std::count_if(mEditCardList.begin(), mEditCardList.end(), [&](int64_t cardSN) {
        const auto other = cards.GetData(cardSN);
        const CardWappingTable* otherRow = other ? RowOf(other->mIndex) : nullptr;
        return otherRow && otherRow->table.baseId == row->table.baseId;
    }));
}

// The count labels are updated first because they do not depend on the view, which is left alone
// until its initial refresh has been done.
void UIScrollEditDeckList::RefreshEditSlot(int index, bool bMove) {
    UpdateEditCardCountText();
    UIListView* list = mEditSlotListView.Get();
    if (!list || mListRefresh.NeedsInit())
        return;
    const int size = static_cast<int>(mEditCardList.size());
    // The new count is set before the focus, so that the focused index refers to the list at its
    // new length.
    list->SetItemCount(size, false, true);
    if (bMove && index >= 0 && index < size)
        list->SetFocus(index, kFocusStrength, nullptr);
}

void UIScrollEditDeckList::UpdateEditCardCountText() {
    // The total comes from the edit list, not from the stored deck.
    if (UICardDeck_SaveDeck_Item* slot = mSaveDeckItem.Get())
        slot->SetCountText(DeckRules::CountText(static_cast<int32_t>(mEditCardList.size())));
    using GameCore::Utils::Text;
    if (engine::ui::Label* label = mEditUnitCardCountText.Get())
        label->SetText(Text::Format("{0}x{1}", GameTableManager::GetText(kUnitCaptionText), GetUnitCount()));
    if (engine::ui::Label* label = mEditMagicCardCountText.Get())
        label->SetText(
            Text::Format("{0}x{1}", GameTableManager::GetText(kMagicCaptionText), GetMagicCount()));
}

void UIScrollEditDeckList::OnScrollUpdateItem(int index, engine::GameObject& item) {
    if (index < 0 || index >= static_cast<int>(mEditCardList.size()))
        return;
    auto* row = item.GetComponent<UIScrollItemEditDeck>();
    if (!row)
        return;
    // The row keeps this handler and may outlive the list, so the handler holds a Ref and checks
    // it before use.
    engine::Ref<UIScrollEditDeckList> self(this);
    row->SetInfo(
        mEditCardList[index], mDeckKey,
        [self](const CardData& card) {
            if (!self)
                return;
            // Passing false keeps the view from moving its focus after a removal. The window's
            // handler runs afterwards, so it sees the shortened list and new counts.
            self->RemoveEditCard(card, false);
            if (self->mOnRemoved)
                self->mOnRemoved(card);
        },
        mOnSelected);
    item.SetActive(true);
}
