/*
 * Checks that the singleton is built on first use, stays the same object on later calls, and is
 * built anew after being destroyed.
 */
#include "foundation/Singleton.h"

#include <gtest/gtest.h>

namespace {

class CounterManager : public GameCore::Pattern::Singleton<CounterManager> {
public:
    CounterManager() { ++sConstructed; }
    int mValue = 0;
    inline static int sConstructed = 0;
};

TEST(SingletonTest, CreatesOneInstanceOnFirstUse) {
    // The test ends with a live instance, so a repeated run has to clear it first.
    CounterManager::DestroyInstanceForTests();
    // The count is static and outlives the instance, hence the comparison with a starting value
    // instead of 1.
    const int constructedBefore = CounterManager::sConstructed;
    EXPECT_FALSE(CounterManager::IsInstance());

    CounterManager::Instance().mValue = 7;
    EXPECT_TRUE(CounterManager::IsInstance());
    EXPECT_EQ(CounterManager::Instance().mValue, 7);
    EXPECT_EQ(&CounterManager::Instance(), &CounterManager::Instance());
    EXPECT_EQ(CounterManager::sConstructed, constructedBefore + 1);

    CounterManager::DestroyInstanceForTests();
    EXPECT_FALSE(CounterManager::IsInstance());
    EXPECT_EQ(CounterManager::Instance().mValue, 0);
}

}  // namespace
