/*
 * Lights the one tab pair that matches the chosen tab and reports clicks, but not selections made
 * through Init or Select, to the host's callback.
 */
#include "screens/cards/UICardDeck_Tab_UI.h"

#include "screens/cards/OnOffPairs.h"

void UICardDeck_Tab_UI::Init(CardDeckTabType tab, SelectTab onSelect) {
    onSelectTab = std::move(onSelect);
    Select(tab);
}

void UICardDeck_Tab_UI::Select(CardDeckTabType tab) {
    mCurrent = tab;
    // Pairs match by position, so lTabBtnList must follow the enum's numeric order.
    DrawOnOffPairs(lTabBtnList, [tab](int index) { return index == static_cast<int>(tab); });
}

void UICardDeck_Tab_UI::OnClickTab(int index) {
    const bool onPair = index >= 0 && index < static_cast<int>(lTabBtnList.size());
    Select(onPair ? static_cast<CardDeckTabType>(index) : CardDeckTabType::ALL);
    if (onSelectTab)
        onSelectTab(mCurrent);
}
