#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "shell/CardFilterData.h"
#include "ui/UIOnOff.h"

// The grid's tab row: all cards, units, magic.
class UICardDeck_Tab_UI : public engine::Behaviour {
public:
    using SelectTab = std::function<void(CardDeckTabType)>;

    std::vector<UIOnOff> lTabBtnList;

    void Init(CardDeckTabType tab, SelectTab onSelect);
    void Select(CardDeckTabType tab);
    // A click on pair `index`; one on no pair selects all cards.
    void OnClickTab(int index);
    CardDeckTabType GetCurrent() const { return mCurrent; }

private:
    CardDeckTabType mCurrent = CardDeckTabType::ALL;
    SelectTab onSelectTab;
};
