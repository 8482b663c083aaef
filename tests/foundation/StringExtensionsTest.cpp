/*
 * Pins down how text becomes numbers and color tags, including the exact error line for input that
 * cannot be parsed. The numeric tests go through ParseLogged, which returns the value and hands
 * back the logged line, so a fallback value such as 0 can be told apart from a real one. The
 * remaining tests compare results directly, without capturing the log.
 */
#include "foundation/StringExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/foundation/LogCapture.h"

namespace {

using foundation_test::LogCapture;
using GameCore::Utils::StringExtensions;

// Runs a parse and answers its value with the one error line it wrote, or "" for none.
template <class Parse>
auto ParseLogged(Parse parse, std::string& errorLine) {
    // The capture covers a single parse. The line is overwritten on every call and becomes empty
    // after a success, so a message from an earlier parse cannot satisfy a later check.
    LogCapture log;
    auto value = parse();
    EXPECT_LE(log.Entries().size(), 1u);
    errorLine = log.Entries().empty() ? "" : log.Entries()[0].message;
    return value;
}

TEST(StringExtensionsTest, ToIntParsesDecimalDigitsOnly) {
    struct Case {
        const char* text;
        std::int32_t expected;
        bool logged;
    };
    // Empty text gives -1 silently, but text of spaces gives 0 with an error, so the two are
    // separate cases. Outer spaces and a sign are accepted; a space after the sign is not.
    // 2147483648 is one above the 32-bit maximum and fails rather than wrapping.
    const Case cases[] = {
        {"", -1, false},
        {" 42 ", 42, false},
        {"-7", -7, false},
        {"+7", 7, false},
        {"2147483647", 2147483647, false},
        {"-2147483648", INT32_MIN, false},
        {"4.2", 0, true},
        {"1,000", 0, true},
        {"2147483648", 0, true},
        {"0x10", 0, true},
        {"abc", 0, true},
        {"- 1", 0, true},
        {"  ", 0, true},
    };
    for (const Case& c : cases) {
        std::string line;
        EXPECT_EQ(ParseLogged([&] { return StringExtensions::ToInt(c.text); }, line), c.expected) << c.text;
        EXPECT_EQ(!line.empty(), c.logged) << c.text;
        if (c.logged) {
            EXPECT_EQ(line, std::string("StringExtension.ToInt() : ") + c.text + " Parsing Error!");
        }
    }
}

TEST(StringExtensionsTest, OtherWidthsHaveTheirRangesAndTheirOwnErrorLines) {
    std::string line;
    EXPECT_EQ(ParseLogged([] { return StringExtensions::ToUint(""); }, line), 0u);
    EXPECT_EQ(line, "");
    EXPECT_EQ(ParseLogged([] { return StringExtensions::ToUint("-1"); }, line), 0u);
    EXPECT_EQ(line, "StringExtension.ToInt() : -1 Parsing Error!");
    EXPECT_EQ(ParseLogged([] { return StringExtensions::ToUint("4294967295"); }, line), 4294967295u);
    EXPECT_EQ(ParseLogged([] { return StringExtensions::ToLong("-9223372036854775808"); }, line), INT64_MIN);
    EXPECT_EQ(ParseLogged([] { return StringExtensions::ToLong("9223372036854775808"); }, line), 0);
    EXPECT_EQ(line, "StringExtension.ToLong() : 9223372036854775808 Parsing Error!");
    EXPECT_EQ(ParseLogged([] { return StringExtensions::ToULong("18446744073709551615"); }, line),
              UINT64_MAX);
    EXPECT_EQ(ParseLogged([] { return StringExtensions::ToULong("18446744073709551616"); }, line), 0u);
    EXPECT_EQ(line, "StringExtension.ToULong() : 18446744073709551616 Parsing Error!");
}

TEST(StringExtensionsTest, ToDoubleIsCultureInvariant) {
    struct Case {
        const char* text;
        double expected;
        bool logged;
    };
    // The comma is a group separator and the point is the decimal mark whatever the machine's
    // locale. A comma needs a digit before it, so 1,234.5 parses and ,5 does not.
    const Case cases[] = {
        {"", 0, false},     {" 1.5 ", 1.5, false}, {"-2.5e3", -2500, false}, {"1,234.5", 1234.5, false},
        {".5", 0.5, false}, {"+3", 3, false},      {"abc", 0, true},         {"1e", 0, true},
        {"1.2.3", 0, true}, {",5", 0, true},       {"inf", 0, true},         {"0x10", 0, true},
    };
    for (const Case& c : cases) {
        std::string line;
        EXPECT_DOUBLE_EQ(ParseLogged([&] { return StringExtensions::ToDouble(c.text); }, line), c.expected)
            << c.text;
        EXPECT_EQ(!line.empty(), c.logged) << c.text;
        if (c.logged) {
            EXPECT_EQ(line, std::string("StringExtension.ToFloat() : ") + c.text + " Parsing Error!");
        }
    }
}

TEST(StringExtensionsTest, ToColorTagWritesTheLowByteOfEachChannel) {
    // Channels are scaled by 255 and cut, not rounded: 0.5 gives 127.5, then 127, which is 7F. The
    // alpha of 0.2 does not show, as the tag ends in FF regardless.
    EXPECT_EQ(StringExtensions::ToColorTag("Hi", {1, 0.5f, 0, 0.2f}), "<color=#FF7F00FF>Hi</color>");
    // Values outside 0 to 1 wrap instead of clamping: 1.2 gives 306, and 306 - 256 = 50, which is
    // 32 in hex. Below, -0.5 gives -127, whose low byte is 81.
    EXPECT_EQ(StringExtensions::ToColorTag("Hi", {1.2f, 0, 0, 1}), "<color=#320000FF>Hi</color>");
    EXPECT_EQ(StringExtensions::ToColorTag("Hi", {-0.5f, 1e30f, 0, 1}), "<color=#810000FF>Hi</color>");
    EXPECT_EQ(StringExtensions::ToColorTag("", {1, 1, 1, 1}), "EmptyException");
}

TEST(StringExtensionsTest, IsLowerEqualsIgnoresCaseButNotEmptiness) {
    EXPECT_TRUE(StringExtensions::IsLowerEquals("ABC", "abc"));
    // Two empty strings are equal, yet the answer is false, so callers cannot use this as a plain
    // comparison.
    EXPECT_FALSE(StringExtensions::IsLowerEquals("", ""));
    EXPECT_FALSE(StringExtensions::IsLowerEquals("abc", "abd"));
    EXPECT_FALSE(StringExtensions::IsLowerEquals("abc", "abcd"));
    EXPECT_TRUE(StringExtensions::IsNullOrEmpty(""));
    EXPECT_FALSE(StringExtensions::IsNullOrEmpty(" "));
}

}  // namespace
