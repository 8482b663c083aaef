/*
 * Checks how EnumUtil::TryParse turns text into enum values, using two local enums whose names
 * come from EnumNames specializations. The specializations stand outside the unnamed namespace
 * because a template can be specialized only from a namespace that encloses it. One test feeds
 * accepted text and the other refused text; both look at the returned flag and at the value left
 * in the result.
 */
#include "foundation/EnumUtil.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

enum class SortingLayerType { Default = 0, Back = 1, Top = 5 };
enum class Flags : std::uint8_t { None = 0, A = 1, B = 2, C = 4 };

}  // namespace

template <>
struct GameCore::Utils::EnumNames<SortingLayerType> {
    static constexpr EnumName<SortingLayerType> kEntries[] = {{"Default", SortingLayerType::Default},
                                                              {"Back", SortingLayerType::Back},
                                                              {"Top", SortingLayerType::Top}};
};

template <>
struct GameCore::Utils::EnumNames<Flags> {
    static constexpr EnumName<Flags> kEntries[] = {
        {"None", Flags::None}, {"A", Flags::A}, {"B", Flags::B}, {"C", Flags::C}};
};

namespace {

using GameCore::Utils::EnumUtil;

TEST(EnumUtilTest, ParsesNamesIgnoringCaseNumbersAndCommaLists) {
    struct Case {
        const char* text;
        int expected;
    };
    // The number 42 has no named entry, yet it parses: numeric text is not limited to listed
    // values.
    const Case cases[] = {{"top", 5}, {"TOP", 5}, {" Back ", 1}, {"Default", 0},
                          {"5", 5},   {"+1", 1},  {"42", 42}};
    for (const Case& c : cases) {
        // Starting at Top shows that rows expecting 0 or 1 really write the result.
        SortingLayerType result = SortingLayerType::Top;
        EXPECT_TRUE(EnumUtil::TryParse(c.text, result)) << c.text;
        EXPECT_EQ(static_cast<int>(result), c.expected) << c.text;
    }
    Flags flags = Flags::None;
    // A comma list combines its members: A is 1 and C is 4, so the result is 5. Case and the space
    // after the comma do not matter.
    EXPECT_TRUE(EnumUtil::TryParse("a, C", flags));
    EXPECT_EQ(static_cast<int>(flags), 5);
}

TEST(EnumUtilTest, FailuresGiveFalseAndZero) {
    for (const char* text : {"", "   ", "Middle", "Top,", "Top,,Back", "1.5", "-", "+-1", "Top Back", "5x"}) {
        SortingLayerType result = SortingLayerType::Top;
        EXPECT_FALSE(EnumUtil::TryParse(text, result)) << text;
        EXPECT_EQ(static_cast<int>(result), 0) << text;
    }
    // Starting at A makes the reset to zero visible. 256 is one more than a uint8_t holds, and a
    // plain cast would wrap it to 0, which is None, so the false return is what tells the two
    // apart.
    Flags flags = Flags::A;
    EXPECT_FALSE(EnumUtil::TryParse("256", flags));  // beyond the underlying type
    EXPECT_EQ(static_cast<int>(flags), 0);
}

}  // namespace
