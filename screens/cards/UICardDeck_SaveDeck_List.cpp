/*
 * Assigns each deck slot its state from the number of owned decks. Init stores the two callbacks
 * so that Draw can be run again alone whenever the decks change.
 */
#include "screens/cards/UICardDeck_SaveDeck_List.h"

#include "shell/UserManager.h"

void UICardDeck_SaveDeck_List::Init(UICardDeck_SaveDeck_Item::DeckCallback onEditDeck,
                                    UICardDeck_SaveDeck_Item::DeckCallback onOpenDeck) {
    mOnEditDeck = std::move(onEditDeck);
    mOnOpenDeck = std::move(onOpenDeck);
    Draw();
}

void UICardDeck_SaveDeck_List::Draw() {
    const UserCardDeckDatas& decks = UserManager::Instance().mUserData.mUserCardDeckDatas;
    const auto owned = static_cast<int32_t>(decks.Datas.size());
    for (int32_t i = 0; i < static_cast<int32_t>(lSaveDeckList.size()); ++i) {
        UICardDeck_SaveDeck_Item* slot = lSaveDeckList[i].Get();
        if (!slot)
            continue;
        // Keys start at 1. With three decks under keys 1 to 3 and five slots, keys 1 to 3 are
        // editable, key 4 is for sale and the fifth slot is empty.
        const int32_t key = i + 1;
        if (owned >= key && decks.GetData(key))
            slot->EnableEditDeck(key, mOnEditDeck);
        else if (owned == i)
            slot->EnablLockDeck(key, mOnOpenDeck);
        else
            slot->EnableEmptyDeck();
    }
}

// Searches by the key each slot holds, not by position, and returns null when none matches.
UICardDeck_SaveDeck_Item* UICardDeck_SaveDeck_List::GetSaveDeck(int32_t key) const {
    for (const auto& slot : lSaveDeckList) {
        if (slot && slot->GetDeckKey() == key)
            return slot.Get();
    }
    return nullptr;
}
