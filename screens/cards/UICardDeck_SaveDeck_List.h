#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "screens/cards/UICardDeck_SaveDeck_Item.h"

// The row of deck slots: the owned decks, then the next slot for sale, then empty slots.
class UICardDeck_SaveDeck_List : public engine::Behaviour {
public:
    std::vector<engine::Ref<UICardDeck_SaveDeck_Item>> lSaveDeckList;

    void Init(UICardDeck_SaveDeck_Item::DeckCallback onEditDeck,
              UICardDeck_SaveDeck_Item::DeckCallback onOpenDeck);
    void Draw();
    UICardDeck_SaveDeck_Item* GetSaveDeck(int32_t key) const;

private:
    UICardDeck_SaveDeck_Item::DeckCallback mOnEditDeck;
    UICardDeck_SaveDeck_Item::DeckCallback mOnOpenDeck;
};
