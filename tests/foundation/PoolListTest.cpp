/*
 * Checks PoolList, which moves items between an available list and a used list: Add fills the
 * first, Use moves its front item to the second, and Collect moves it back. The items are pointers
 * to fixture members and serve only as identities, so a null result can stand for "nothing there".
 */
#include "foundation/PoolList.h"

#include <gtest/gtest.h>

namespace {

using GameCore::Generic::PoolList;

class PoolListTest : public ::testing::Test {
protected:
    int mA = 1;
    int mB = 2;
    int mC = 3;
    PoolList<int*> mPool;
};

TEST_F(PoolListTest, UseHandsOutInInsertionOrderAndNullWhenEmpty) {
    EXPECT_EQ(mPool.Use(), nullptr);
    mPool.Add(&mA);
    mPool.Add(&mB);
    // Adding the same pointer again is ignored, so the count is 2.
    mPool.Add(&mA);
    EXPECT_EQ(mPool.GetAvailableCount(), 2);

    EXPECT_EQ(mPool.Use(), &mA);
    EXPECT_EQ(mPool.Use(), &mB);
    EXPECT_EQ(mPool.Use(), nullptr);
    EXPECT_EQ(mPool.GetUsedCount(), 2);
    EXPECT_TRUE(mPool.IsUsed(&mA));
    EXPECT_FALSE(mPool.IsUsed(&mC));
}

TEST_F(PoolListTest, CollectKeepsEachListFreeOfDuplicates) {
    mPool.Add(&mA);
    int* item = mPool.Use();
    mPool.Collect(item);
    // The first Collect moved the item back; the second finds it already available and changes
    // nothing.
    mPool.Collect(item);
    EXPECT_EQ(mPool.GetUsedCount(), 0);
    EXPECT_EQ(mPool.GetAvailableCount(), 1);

    // An item never handed out simply becomes available, after the ones already there.
    mPool.Collect(&mC);
    EXPECT_EQ(mPool.GetAvailableCount(), 2);
    EXPECT_EQ(mPool.GetAvailableObject(1), &mC);
}

TEST_F(PoolListTest, PositionsOutsideTheListsGiveNull) {
    mPool.Add(&mA);
    mPool.Add(&mB);
    // Leaves one item in each list, so 0 is the last valid position in both and 1 is the first
    // outside.
    mPool.Use();
    EXPECT_EQ(mPool.GetUsedObject(0), &mA);
    EXPECT_EQ(mPool.GetAvailableObject(0), &mB);
    for (int index : {-1, 1, 1000}) {
        EXPECT_EQ(mPool.GetUsedObject(index), nullptr) << index;
        EXPECT_EQ(mPool.GetAvailableObject(index), nullptr) << index;
    }
}

TEST_F(PoolListTest, ClearAndDisposeLeaveAnEmptyUsablePool) {
    mPool.Add(&mA);
    mPool.Add(&mB);
    mPool.Use();
    mPool.Clear();
    EXPECT_EQ(mPool.GetUsedCount() + mPool.GetAvailableCount(), 0);

    mPool.Add(&mA);
    mPool.Dispose();
    // Clear must still work after Dispose, and the lookups below must answer as for an empty pool.
    mPool.Clear();
    EXPECT_EQ(mPool.Use(), nullptr);
    EXPECT_FALSE(mPool.IsUsed(&mA));
    EXPECT_EQ(mPool.GetAvailableCount(), 0);
}

}  // namespace
