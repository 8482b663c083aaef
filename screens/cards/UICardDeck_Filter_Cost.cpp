/*
 * Draws the cost buttons and caption and turns clicks into a new cost through CardFilterSteps.
 * Select only draws, so the grid can show a recorded cost without being called back; clicks and
 * arrows also notify it.
 */
#include "screens/cards/UICardDeck_Filter_Cost.h"

#include <string>

#include "screens/cards/CardFilterSteps.h"
#include "screens/cards/OnOffPairs.h"

void UICardDeck_Filter_Cost::Init(CardCostType cost, SelectCost onSelect) {
    onSelectCost = std::move(onSelect);
    Select(cost);
}

void UICardDeck_Filter_Cost::Select(CardCostType cost) {
    eCurrentCostType = cost;
    DrawOnOffPairs(lCardCostList, [cost](int pair) { return CardFilterSteps::IsCostPairOn(cost, pair); });
    if (engine::ui::Label* label = CostText.Get())
        label->SetText(cost == CardCostType::ALL ? std::string("A") : std::to_string(static_cast<int>(cost)));
}

void UICardDeck_Filter_Cost::OnClickCost(int pair) {
    Select(CardFilterSteps::CostAfterClick(eCurrentCostType, pair));
    if (onSelectCost)
        onSelectCost(eCurrentCostType);
}

void UICardDeck_Filter_Cost::Arrow(CardCostType next) {
    // An arrow does nothing unless the current value counts as a cost.
    if (!CardFilterSteps::IsCost(eCurrentCostType))
        return;
    // Stored before the callback, so GetCurrent already returns the new cost inside it.
    eCurrentCostType = next;
    if (onSelectCost)
        onSelectCost(next);
    Select(next);
}

void UICardDeck_Filter_Cost::OnClickPrevious() {
    Arrow(CardFilterSteps::CostPrevious(eCurrentCostType));
}

void UICardDeck_Filter_Cost::OnClickNext() {
    Arrow(CardFilterSteps::CostNext(eCurrentCostType));
}
