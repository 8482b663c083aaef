/*
 * Feeds timed lines to a RepeatedLineFilter with a 60 second window and compares what it lets
 * through. Accept returns the lines to print for one arrival, and Flush hands over the counts
 * still being held.
 */
#include "engine/core/RepeatedLineFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Two alternating lines once a second, as a client whose server stays down prints them.
TEST(RepeatedLineFilterTest, AlternatingRepeatsShowOnceThenTheirCount) {
    RepeatedLineFilter filter(60);
    Lines shown;
    for (int second = 0; second < 25; ++second) {
        for (const char* line : {"error: connection refused", "warning: connect failed"}) {
            for (std::string& out : filter.Accept(line, second)) {
                shown.push_back(std::move(out));
            }
        }
    }
    EXPECT_EQ(shown, (Lines{"error: connection refused", "warning: connect failed"}));
    Lines counts = filter.Flush();
    // The order of the flushed counts is not under test, so sorting removes it.
    std::sort(counts.begin(), counts.end());
    // Arrivals at seconds 0 to 24 make 25. The first is shown, leaving 24 repeats, and the span
    // runs from the first repeat at 1 to the last at 24, so 23 s.
    EXPECT_EQ(counts, (Lines{"error: connection refused (repeated 24 times in 23 s)",
                             "warning: connect failed (repeated 24 times in 23 s)"}));
    EXPECT_TRUE(filter.Flush().empty()) << "a count is shown once";
}

TEST(RepeatedLineFilterTest, ALineAfterTheWindowShowsTheHeldCountThenItself) {
    struct Case {
        std::vector<double> times;
        Lines lastShown;
    };
    // In the last case the repeats held are those at 10 and 30, hence 2 times in 20 s.
    const Case cases[] = {
        {{0, 61}, {"x"}},
        {{0, 10, 61}, {"x (repeated 1 time in 0 s)", "x"}},
        {{0, 10, 30, 70}, {"x (repeated 2 times in 20 s)", "x"}},
    };
    for (const Case& c : cases) {
        RepeatedLineFilter filter(60);
        Lines last;
        for (double time : c.times) {
            last = filter.Accept("x", time);
        }
        EXPECT_EQ(last, c.lastShown);
    }
}

}  // namespace
}  // namespace engine
