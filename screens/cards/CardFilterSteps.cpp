/*
 * Works out the next cost or grade filter value after a tap or an arrow, from the arguments alone.
 * The arrows walk a ring in which ALL sits between the highest and the lowest value. A value
 * outside the enum's range comes back unchanged from the arrows, while a tap on an impossible
 * button gives ALL.
 */
#include "screens/cards/CardFilterSteps.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int32_t kMaxCost = static_cast<int32_t>(CardCostType::COST_10);
constexpr int32_t kMaxGrade = static_cast<int32_t>(CardGradeType::Grade_6);
// The grades an upgrade can start from.
constexpr int32_t kLowestUpgradeGrade = 1;
constexpr int32_t kHighestUpgradeGrade = 5;

int32_t ValueOf(CardCostType cost) {
    return static_cast<int32_t>(cost);
}
int32_t ValueOf(CardGradeType grade) {
    return static_cast<int32_t>(grade);
}

}  // namespace

bool CardFilterSteps::IsCost(CardCostType value) {
    return ValueOf(value) >= 0 && ValueOf(value) <= ValueOf(CardCostType::ALL);
}

bool CardFilterSteps::IsGrade(CardGradeType value) {
    return ValueOf(value) >= 0 && ValueOf(value) <= ValueOf(CardGradeType::ALL);
}

bool CardFilterSteps::IsCostPairOn(CardCostType current, int pair) {
    return current == CardCostType::ALL || ValueOf(current) == pair + 1;
}

CardCostType CardFilterSteps::CostAfterClick(CardCostType current, int pair) {
    // With ALL every pair counts as lit, so a tap there must choose and not clear: from ALL, pair
    // 2 gives cost 3; from cost 3, pair 2 gives ALL.
    if (current != CardCostType::ALL && IsCostPairOn(current, pair))
        return CardCostType::ALL;
    const auto chosen = static_cast<CardCostType>(pair + 1);
    return pair >= 0 && IsCost(chosen) ? chosen : CardCostType::ALL;
}

CardCostType CardFilterSteps::CostPrevious(CardCostType current) {
    if (!IsCost(current))
        return current;
    // From ALL this is one less than ALL's number, so ALL must stay numbered right after COST_10.
    return ValueOf(current) <= 0 ? CardCostType::ALL : static_cast<CardCostType>(ValueOf(current) - 1);
}

CardCostType CardFilterSteps::CostNext(CardCostType current) {
    if (!IsCost(current))
        return current;
    if (current == CardCostType::ALL)
        return CardCostType::COST_0;
    return ValueOf(current) < kMaxCost ? static_cast<CardCostType>(ValueOf(current) + 1) : CardCostType::ALL;
}

CardGradeType CardFilterSteps::GradeAfterClick(int pair) {
    // Takes no current value, so tapping the chosen grade again keeps it, unlike a cost button.
    return pair >= 0 && pair <= kMaxGrade ? static_cast<CardGradeType>(pair) : CardGradeType::ALL;
}

CardGradeType CardFilterSteps::GradePrevious(CardGradeType current, bool upgradePage) {
    if (!IsGrade(current))
        return current;
    const int32_t lowest = upgradePage ? kLowestUpgradeGrade : 0;
    const int32_t highest = upgradePage ? kHighestUpgradeGrade : kMaxGrade;
    if (current == CardGradeType::ALL)
        return static_cast<CardGradeType>(highest);
    if (ValueOf(current) <= lowest)
        return CardGradeType::ALL;
    return static_cast<CardGradeType>(std::min(ValueOf(current) - 1, highest));
}

CardGradeType CardFilterSteps::GradeNext(CardGradeType current, bool upgradePage) {
    if (!IsGrade(current))
        return current;
    const int32_t lowest = upgradePage ? kLowestUpgradeGrade : 0;
    const int32_t highest = upgradePage ? kHighestUpgradeGrade : kMaxGrade;
    if (current == CardGradeType::ALL)
        return static_cast<CardGradeType>(lowest);
    if (ValueOf(current) >= highest)
        return CardGradeType::ALL;
    // On the upgrade page grade 0 steps to 1, while 5 and 6 both go to ALL.
    return static_cast<CardGradeType>(std::max(ValueOf(current) + 1, lowest));
}
