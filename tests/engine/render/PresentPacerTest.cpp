#include "engine/render/PresentPacer.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using std::chrono::milliseconds;

// Each character is a step: '.' on time, 'l' a step or more behind. The answer: 'P' presented, '-' skipped.
std::string Presents(const std::string& steps) {
    PresentPacer pacer;
    std::string presented;
    for (const char step : steps) {
        const milliseconds lateness = step == 'l' ? milliseconds(40) : milliseconds(5);
        presented += pacer.ShouldPresent(lateness, milliseconds(16)) ? 'P' : '-';
    }
    return presented;
}

TEST(PresentPacerTest, LateStepsSkipTheirPresentButOneInFiveStillPresents) {
    struct PacingCase {
        std::string steps;
        std::string presents;
    };
    const PacingCase cases[] = {
        {".....", "PPPPP"},
        {"lllllllllll", "----P----P-"},
        {"ll.ll", "--P--"},  // an on-time step presents and starts the count again
        {"llll.llll", "----P----"},
    };
    for (const PacingCase& c : cases) {
        EXPECT_EQ(Presents(c.steps), c.presents) << c.steps;
    }
}

TEST(PresentPacerTest, ExactlyOneStepBehindCountsAsLate) {
    PresentPacer pacer;
    EXPECT_TRUE(pacer.ShouldPresent(milliseconds(15), milliseconds(16)));
    EXPECT_FALSE(pacer.ShouldPresent(milliseconds(16), milliseconds(16)));
}

}  // namespace
}  // namespace engine
