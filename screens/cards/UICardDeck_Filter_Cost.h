/*
 * Holds the cost filter's current choice and the callback that reports it, while the lasting value
 * stays with the caller.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "shell/CardFilterData.h"
#include "ui/UIOnOff.h"

// The cost buttons (position p stands for cost p + 1) with their caption and arrows.
class UICardDeck_Filter_Cost : public engine::Behaviour {
public:
    using SelectCost = std::function<void(CardCostType)>;

    std::vector<UIOnOff> lCardCostList;
    engine::Ref<engine::ui::Label> CostText;

    void Init(CardCostType cost, SelectCost onSelect);
    // Redraws without calling onSelectCost.
    void Select(CardCostType cost);
    void OnClickCost(int pair);
    void OnClickPrevious();
    void OnClickNext();
    CardCostType GetCurrent() const { return eCurrentCostType; }

private:
    // Shared by both arrows; the caller works out the next cost beforehand.
    void Arrow(CardCostType next);

    CardCostType eCurrentCostType = CardCostType::ALL;
    SelectCost onSelectCost;
};
