/*
 * Feeds CodexGradeWalk rows of card indices and checks which grade and card are selected as it
 * steps forward and back, including the wrap at both ends and grades without a card.
 */
#include "screens/cards/CodexGradeWalk.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/SampleTables.h"

namespace {

class CodexGradeWalkTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::testing::LoadSampleBundleTables();
    }
    void TearDown() override {
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(CodexGradeWalkTest, TheArrowsWrapBetweenTheLowestAndHighestGradeFound) {
    CodexGradeWalk walk;
    // Grades 1 (2001), 2 (2003), 3 (2006) at positions 1 to 3; 0 and a missing card are skipped.
    ASSERT_TRUE(walk.Setting({0, 2001, 2003, 2006, 99999}, GameTableManager::Instance()));
    EXPECT_EQ(walk.GetMinGrade(), 1);
    EXPECT_EQ(walk.GetMaxGrade(), 3);
    EXPECT_EQ(walk.GetSelectCardID(), 2001);
    walk.Next();
    EXPECT_EQ(walk.GetSelectCardID(), 2003);
    // From grade 2 the first step reaches 3 and the second wraps to 1; Previous then wraps from 1
    // back to 3.
    walk.Next();
    walk.Next();
    EXPECT_EQ(walk.GetSelectGrade(), 1);
    walk.Previous();
    EXPECT_EQ(walk.GetSelectGrade(), 3);
    EXPECT_EQ(walk.GetSelectCardID(), 2006);
}

TEST_F(CodexGradeWalkTest, AGradeBeyondTheRowsListGivesNoCard) {
    CodexGradeWalk walk;
    // One card per grade would put grade 3 at position 3; this row is shorter.
    ASSERT_TRUE(walk.Setting({2001, 2006}, GameTableManager::Instance()));
    EXPECT_EQ(walk.GetMaxGrade(), 3);
    walk.Next();
    EXPECT_EQ(walk.GetSelectGrade(), 2);
    // The row has only positions 0 and 1, so grade 2 already falls outside it. The walk still
    // stops at that grade and reports 0 as its card.
    EXPECT_EQ(walk.GetSelectCardID(), 0);
    walk.Next();
    EXPECT_EQ(walk.GetSelectCardID(), 0) << "position 3 lies outside the list";
    EXPECT_FALSE(walk.Setting({0, 99999}, GameTableManager::Instance()));
}

}  // namespace
