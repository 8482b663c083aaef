#include <gtest/gtest.h>

#include "battle/LentUnitList.h"

namespace {

// A resolution inside another must not write into the outer one's targets, and a list handed back must
// not carry its last targets into the next resolution.
TEST(LentUnitListTest, NestedLoansGetListsOfTheirOwnAndComeBackEmpty) {
    {
        LentUnitList outer;
        outer.Get().push_back(nullptr);
        {
            LentUnitList inner;
            EXPECT_NE(&inner.Get(), &outer.Get());
            EXPECT_TRUE(inner.Get().empty());
            inner.Get().assign(4, nullptr);
        }
        EXPECT_EQ(outer.Get().size(), 1u);
    }
    LentUnitList first;
    LentUnitList second;
    EXPECT_TRUE(first.Get().empty());
    EXPECT_TRUE(second.Get().empty());
    // Both lists came back with their room.
    EXPECT_GE(first.Get().capacity() + second.Get().capacity(), 5u);
}

}  // namespace
