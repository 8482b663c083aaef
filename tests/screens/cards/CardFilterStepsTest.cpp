/*
 * Checks the pure stepping rules behind the card filter's cost and grade controls: each test hands
 * a current value to a CardFilterSteps function and compares the value that comes back. No
 * fixture, tables or window is involved, so a failure here points at the step rules alone.
 */
#include "screens/cards/CardFilterSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using C = CardCostType;
using G = CardGradeType;

// A button's index is one less than its cost: index 0 gives COST_1 and index 9 gives COST_10. An
// index past the costs, such as 42, falls back to ALL.
TEST(CardFilterStepsTest, CostButtonsChooseTheirCostAndTheLitOneClearsIt) {
    EXPECT_EQ(CardFilterSteps::CostAfterClick(C::ALL, 0), C::COST_1) << "from all, every button is lit";
    EXPECT_EQ(CardFilterSteps::CostAfterClick(C::ALL, 9), C::COST_10);
    EXPECT_EQ(CardFilterSteps::CostAfterClick(C::COST_10, 9), C::ALL) << "tapping the chosen cost clears it";
    EXPECT_EQ(CardFilterSteps::CostAfterClick(C::COST_10, 2), C::COST_3);
    EXPECT_EQ(CardFilterSteps::CostAfterClick(C::COST_3, 42), C::ALL) << "no such cost";
    EXPECT_FALSE(CardFilterSteps::IsCostPairOn(C::COST_0, 0)) << "cost 0 lights no button";
}

TEST(CardFilterStepsTest, CostArrowsWalkThroughAllAtBothEnds) {
    EXPECT_EQ(CardFilterSteps::CostNext(C::ALL), C::COST_0);
    EXPECT_EQ(CardFilterSteps::CostNext(C::COST_9), C::COST_10);
    EXPECT_EQ(CardFilterSteps::CostNext(C::COST_10), C::ALL);
    EXPECT_EQ(CardFilterSteps::CostPrevious(C::COST_0), C::ALL);
    EXPECT_EQ(CardFilterSteps::CostPrevious(C::ALL), C::COST_10);
    EXPECT_EQ(CardFilterSteps::CostPrevious(static_cast<C>(99)), static_cast<C>(99)) << "not a cost: unmoved";
}

// Records the grade after each of eight steps from ALL; the start itself is not recorded. Eight
// steps are one full cycle off the upgrade page (ALL and seven grades), while the upgrade page's
// cycle of six wraps and shows its first two grades again.
std::vector<G> Walk(G (*step)(G, bool), bool upgradePage) {
    std::vector<G> seen;
    G grade = G::ALL;
    for (int i = 0; i < 8; ++i) {
        grade = step(grade, upgradePage);
        seen.push_back(grade);
    }
    return seen;
}

TEST(CardFilterStepsTest, GradeArrowsCycleAndTheUpgradePageSkipsGradesZeroAndSix) {
    // The lambdas capture nothing, which lets them convert to the plain function pointer Walk
    // takes.
    auto next = [](G g, bool up) { return CardFilterSteps::GradeNext(g, up); };
    auto previous = [](G g, bool up) { return CardFilterSteps::GradePrevious(g, up); };
    EXPECT_EQ(Walk(next, true), (std::vector<G>{G::Grade_1, G::Grade_2, G::Grade_3, G::Grade_4, G::Grade_5,
                                                G::ALL, G::Grade_1, G::Grade_2}));
    EXPECT_EQ(Walk(previous, true), (std::vector<G>{G::Grade_5, G::Grade_4, G::Grade_3, G::Grade_2,
                                                    G::Grade_1, G::ALL, G::Grade_5, G::Grade_4}));
    EXPECT_EQ(Walk(next, false), (std::vector<G>{G::Grade_0, G::Grade_1, G::Grade_2, G::Grade_3, G::Grade_4,
                                                 G::Grade_5, G::Grade_6, G::ALL}));
    EXPECT_EQ(Walk(previous, false), (std::vector<G>{G::Grade_6, G::Grade_5, G::Grade_4, G::Grade_3,
                                                     G::Grade_2, G::Grade_1, G::Grade_0, G::ALL}));
    // A grade chosen from the popup still leads the upgrade page's arrows back into its range.
    EXPECT_EQ(CardFilterSteps::GradeNext(G::Grade_0, true), G::Grade_1);
    EXPECT_EQ(CardFilterSteps::GradePrevious(G::Grade_6, true), G::Grade_5);
}

}  // namespace
