/*
 * Fixes the output of the text formatter, which follows the .NET composite format rules for items,
 * alignment, standard formats and custom pictures. Well-formed cases run from one table through a
 * parameterized test that also demands a silent log. Separate tests cover calls without arguments,
 * malformed formats, mixed argument types and plain concatenation. LogCapture is created before
 * the call it watches, since it is what shows whether an error was written.
 */
#include "foundation/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/foundation/LogCapture.h"

namespace {

using GameCore::Utils::FormatArg;
using GameCore::Utils::Text;

using foundation_test::LogCapture;

struct FormatCase {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FormatCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << '"' << c.format << '"';
}

class TextFormatTest : public ::testing::TestWithParam<FormatCase> {};

// The log check matters as much as the text: a format that is rejected comes back unchanged with
// an error line, and a case expecting similar text could otherwise hide that.
TEST_P(TextFormatTest, FormatsEachItem) {
    const FormatCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(Text::Format(c.format, c.args), c.expected) << c.format;
    EXPECT_TRUE(log.Entries().empty()) << c.format;
}

// Some results need tracing. The value 1.005 is stored slightly below 1.005, but it is first taken
// to 15 significant digits and then rounded, giving 1.01. Integers keep their own width in hex, so
// -1 is FF as 8 bits and FFFFFFFF as 32. In 00:00 the digits of 125 fill the places from the right
// around the literal colon, giving 01:25. A trailing comma divides by 1000, so 12345 gives 12. A
// negative value that rounds to zero uses the first section and loses its sign: -0.01 gives 0.0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFormatTest,
    ::testing::Values(
        // Plain items, order, repeats, escapes and alignment.
        FormatCase{"{1} {0} {1}", {"a", "b"}, "b a b"}, FormatCase{"{{{0}}}", {7}, "{7}"},
        FormatCase{"[{0,5}][{0,-5}][{0,2}]", {"abc"}, "[  abc][abc  ][abc]"},
        FormatCase{"{0 , 4}", {1}, "   1"},
        FormatCase{"[{0,9:N1}][{0,-9:N1}]", {-1234.56}, "[ -1,234.6][-1,234.6 ]"},
        FormatCase{"{0} {1} {2}", {true, false, 'c'}, "True False c"},
        FormatCase{"{0:d2}", {"text ignores formats"}, "text ignores formats"},
        // Integers.
        FormatCase{"{0:d2}:{1:d2}", {5, 62}, "05:62"}, FormatCase{"{0:D3}", {-5}, "-005"},
        FormatCase{"{0:n0}", {1234567}, "1,234,567"},
        FormatCase{"{0:n0}", {std::int64_t{-1234567890123}}, "-1,234,567,890,123"},
        FormatCase{"{0:N2}", {1234}, "1,234.00"}, FormatCase{"{0:n0}", {999}, "999"},
        FormatCase{"{0:X2}{1:X2}{2:x}", {255, 10, 48879}, "FF0Abeef"}, FormatCase{"{0:X}", {-1}, "FFFFFFFF"},
        FormatCase{"{0:X}", {std::int8_t{-1}}, "FF"},
        FormatCase{"{0:x}", {std::uint64_t{0xFFFFFFFFFFFFFFFF}}, "ffffffffffffffff"},
        FormatCase{"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        FormatCase{"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        FormatCase{"{0:F2}", {5}, "5.00"}, FormatCase{"{0:0.0}", {5}, "5.0"},
        FormatCase{"{0:#,##0}", {1234567}, "1,234,567"}, FormatCase{"{0:000}", {7}, "007"},
        FormatCase{"{0:G3}", {12345}, "1.23E+04"},
        // Floating values: 15 (double) or 7 (float) significant digits, rounded half away from zero.
        FormatCase{"{0}", {0.1 + 0.2}, "0.3"}, FormatCase{"{0}", {1.0f / 3.0f}, "0.3333333"},
        FormatCase{"{0}", {2.5}, "2.5"}, FormatCase{"{0}", {1e15}, "1E+15"},
        FormatCase{"{0}", {123456789012345.0}, "123456789012345"}, FormatCase{"{0}", {0.0001}, "0.0001"},
        FormatCase{"{0}", {0.00001}, "1E-05"}, FormatCase{"{0}", {-0.0}, "0"},
        FormatCase{"{0:0}", {2.5}, "3"}, FormatCase{"{0:0}", {-2.5}, "-3"},
        FormatCase{"{0:0}", {29.6f}, "30"}, FormatCase{"{0:0.0}", {0.25}, "0.3"},
        FormatCase{"{0:0.0}", {-0.01}, "0.0"}, FormatCase{"{0:F2}", {0.125}, "0.13"},
        FormatCase{"{0:F2}", {1.005}, "1.01"}, FormatCase{"{0:F0}", {-0.4}, "0"},
        FormatCase{"{0:N2}", {-1234.567}, "-1,234.57"}, FormatCase{"{0:n0}", {999.5}, "1,000"},
        FormatCase{"{0:E2}", {1234.5}, "1.23E+003"}, FormatCase{"{0:e}", {0.0}, "0.000000e+000"},
        FormatCase{"{0:P1}", {0.256}, "25.6 %"}, FormatCase{"{0:C}", {-3.5}, "($3.50)"},
        FormatCase{"{0:R}", {0.1}, "0.1"},
        FormatCase{"{0:0} fps", {std::numeric_limits<float>::infinity()}, "Infinity fps"},
        FormatCase{"{0:F2}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
        // Custom pictures: optional digits, literals, sections, scaling.
        FormatCase{"{0:#.##}", {0.5}, ".5"}, FormatCase{"{0:#.##}", {12.0}, "12"},
        FormatCase{"{0:0.0#}", {1.0}, "1.0"}, FormatCase{"{0:0.##}", {0.05}, "0.05"},
        FormatCase{"{0:#}", {0}, ""}, FormatCase{"{0:0'%'}", {5}, "5%"}, FormatCase{"{0:0%}", {0.5}, "50%"},
        FormatCase{"{0:0,}", {12345}, "12"}, FormatCase{"{0:0.0;(0.0);zero}", {-1.25}, "(1.3)"},
        FormatCase{"{0:0.0;(0.0);zero}", {0}, "zero"}, FormatCase{"{0:0.0;(0.0)}", {-0.01}, "0.0"},
        FormatCase{"{0:\\#0}", {3}, "#3"}, FormatCase{"{0:00:00}", {125}, "01:25"},
        FormatCase{"{0:0}}}", {255}, "255}"}));

TEST(TextFormat, WithoutArgumentsReturnsTheFormatUnchanged) {
    LogCapture log;
    // With no arguments the text is not parsed at all. This one has an unmatched brace and an
    // index with no argument, yet it passes through without an error, and an empty span behaves
    // the same way.
    EXPECT_EQ(Text::Format("{0} {{ }"), "{0} {{ }");
    EXPECT_EQ(Text::Format("{0}", std::span<const FormatArg>()), "{0}");
    EXPECT_TRUE(log.Entries().empty());
}

TEST(TextFormat, MalformedFormatsGiveTheTextUnformattedAndOneErrorLine) {
    const char* const malformed[] = {"{1}",       "{0",    "{0:d2",  "}",          "{a}",
                                     "{0,}",      "{0,x}", "{-1}",   "{0:{}",      "{0:D2}",
                                     "{1000000}", "{0,-}", "text {", "{0} and {2}"};
    for (const char* format : malformed) {
        // A new capture for each format keeps the count at one per call instead of adding up over
        // the loop.
        LogCapture log;
        const double arg = 1.5;  // "D2" does not apply to a floating value
        // A failure drops the whole result. In the last format the first item is valid, but the
        // answer is the original text, not a half-filled one starting with 1.5.
        EXPECT_EQ(Text::Format(format, arg), format);
        // ASSERT rather than EXPECT, because the lines below index the first entry.
        ASSERT_EQ(log.Entries().size(), 1u) << format;
        EXPECT_EQ(log.Entries()[0].type, engine::LogType::Error);
        EXPECT_NE(log.Entries()[0].message.find(format), std::string::npos) << log.Entries()[0].message;
    }
}

TEST(TextFormat, VariadicCallSitesAcceptEveryArgumentKind) {
    const std::string name = "deck";
    const std::string_view view = "view";
    // Too large for 32 bits, so a narrowing conversion on the way into the argument would change
    // the output.
    const long long big = 10000000000LL;
    const unsigned short small = 7;
    EXPECT_EQ(Text::Format("{0}/{1}/{2}/{3}/{4}/{5:0.0}", name, view, big, small, 'x', 1.5f),
              "deck/view/10000000000/7/x/1.5");
}

TEST(TextStringBuild, AppendsTheDefaultTextOfEachArgument) {
    EXPECT_EQ(Text::StringBuild("main"), "main");
    // The first parameter is plain text, not a format, and the rest are appended in their default
    // form, where true becomes True. The last check passes the arguments as one vector instead of
    // a variadic list.
    EXPECT_EQ(Text::StringBuild("hp:", 30, "/", 0.5, true), "hp:30/0.5True");
    const std::vector<FormatArg> args{1, "-", 2.25f};
    EXPECT_EQ(Text::StringBuild("", args), "1-2.25");
}

}  // namespace
