#pragma once

#include "shell/CardFilterData.h"

// How the cost buttons, the grade popup and their arrows move the filter values.
class CardFilterSteps {
public:
    // Cost button `pair` stands for cost pair + 1; tapping the lit one of a chosen cost clears it.
    static CardCostType CostAfterClick(CardCostType current, int pair);
    static bool IsCostPairOn(CardCostType current, int pair);
    // The arrows leave a value that is no cost as it is.
    static CardCostType CostPrevious(CardCostType current);
    static CardCostType CostNext(CardCostType current);

    // Grade button `pair` stands for grade pair; a pair beyond the grades gives ALL.
    static CardGradeType GradeAfterClick(int pair);
    // The upgrade page's arrows skip grades 0 and 6, which are never upgraded.
    static CardGradeType GradePrevious(CardGradeType current, bool upgradePage);
    static CardGradeType GradeNext(CardGradeType current, bool upgradePage);

    static bool IsCost(CardCostType value);
    static bool IsGrade(CardGradeType value);
};
