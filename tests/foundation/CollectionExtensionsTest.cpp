/*
 * Exercises the collection helpers with filled, empty and null input. Many of them take either a
 * collection or a pointer to one, and a null pointer is treated as a missing collection instead of
 * being an error for the caller. Where a helper reports that case, a LogCapture counts the entry.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stack>
#include <string>
#include <vector>

#include "foundation/ArrayExtensions.h"
#include "foundation/GenericExtensions.h"
#include "tests/foundation/LogCapture.h"

namespace {

using foundation_test::LogCapture;
using GameCore::Utils::ArrayExtensions;
using GameCore::Utils::GenericExtensions;

TEST(ArrayExtensionsTest, NullAndEmptyCollections) {
    const std::vector<int>* none = nullptr;
    const std::vector<int> empty;
    const std::vector<int> three{1, 2, 3};
    const std::map<int, int> dictionary{{1, 1}};
    std::stack<int> stack;
    // Null and empty give the same answer, through the pointer and the reference form alike.
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(empty));
    EXPECT_FALSE(ArrayExtensions::IsNullOrEmpty(&three));
    EXPECT_FALSE(ArrayExtensions::IsAny(none));
    EXPECT_FALSE(ArrayExtensions::IsAny(stack));
    stack.push(1);
    EXPECT_TRUE(ArrayExtensions::IsAny(stack));
    EXPECT_TRUE(ArrayExtensions::IsAny(dictionary));
}

TEST(ArrayExtensionsTest, RangeAndCountTests) {
    const std::vector<int> three{1, 2, 3};
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(ArrayExtensions::IsInOfRange(three, 0));
    EXPECT_TRUE(ArrayExtensions::IsInOfRange(three, 2));
    EXPECT_FALSE(ArrayExtensions::IsInOfRange(three, -1));
    EXPECT_FALSE(ArrayExtensions::IsInOfRange(three, 3));
    EXPECT_FALSE(ArrayExtensions::IsInOfRange(none, 0));
    // A count may equal the size, unlike an index: 3 is a valid count of three items but not a
    // valid index.
    EXPECT_TRUE(ArrayExtensions::IsInOfCount(three, 3));
    EXPECT_FALSE(ArrayExtensions::IsInOfCount(three, 4));
    // A missing collection fails even for a count of zero.
    EXPECT_FALSE(ArrayExtensions::IsInOfCount(none, 0));
}

TEST(ArrayExtensionsTest, RandomItemOfAnEmptyArrayIsZero) {
    EXPECT_EQ(ArrayExtensions::GetRandomItem({}), 0);
    // With a single item the random choice has one possible outcome, which makes it testable.
    const std::array<int, 1> one{9};
    EXPECT_EQ(ArrayExtensions::GetRandomItem(one), 9);
}

TEST(GenericExtensionsTest, AddNotContainsNeverReplaces) {
    std::map<int, std::string> dictionary{{1, "first"}};
    GenericExtensions::AddNotContains(dictionary, 1, "second");
    GenericExtensions::AddNotContains(&dictionary, 2, "two");
    // The cast gives the bare null a map type, from which the template can work out its arguments.
    // The call must leave everything alone.
    GenericExtensions::AddNotContains(static_cast<std::map<int, std::string>*>(nullptr), 3, "three");
    EXPECT_EQ(dictionary, (std::map<int, std::string>{{1, "first"}, {2, "two"}}));
}

TEST(GenericExtensionsTest, ClearIfNotEmptyAcceptsNull) {
    std::vector<int> list{1};
    GenericExtensions::ClearIfNotEmpty(list);
    EXPECT_TRUE(list.empty());
    GenericExtensions::ClearIfNotEmpty(static_cast<std::vector<int>*>(nullptr));
}

TEST(GenericExtensionsTest, ToKeyArrayOfAMissingDictionaryIsEmptyAndLogged) {
    const std::map<int, int> dictionary{{3, 0}, {1, 0}};
    // The keys come out in the map's sorted order, 1 before 3, not in the order they were written.
    EXPECT_EQ(GenericExtensions::ToKeyArray(dictionary), (std::vector<int>{1, 3}));
    // Capturing starts after the valid call, so the one error counted belongs to the null
    // dictionary.
    LogCapture log;
    EXPECT_TRUE(GenericExtensions::ToKeyArray(static_cast<const std::map<int, int>*>(nullptr)).empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
