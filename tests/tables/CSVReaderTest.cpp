/*
 * Checks the CSV reader from the inside out: splitting a line, cleaning a cell, converting a cell
 * to a type, then whole tables. Two readers are compared through shared row types: Read, the
 * bundle dialect, matches headers loosely and wants equal column counts, while ReadFromResource,
 * the built-in one, wants exact header spelling, allows extra columns and stops at key 0. Row
 * types list their bindable fields in Fields(), and the Keys helper exposes the table's order.
 * Tests that count log lines open a LogCapture before they read.
 */
#include "engine/core/Math.h"
#include "tables/CSVReader.h"
#include "tables/TableEnums.h"
#include "tests/support/HeapCounter.h"
#include "tests/tables/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace {

using ::testing::ElementsAre;

struct WeaponRow {
    std::int32_t index = 0;
    std::string name;
    std::int32_t power = 0;
    CardType kind{};
    std::vector<std::int32_t> values;
    engine::Vector2 pos;

    // Built once on first use. A member missing from this list has no binding to a column,
    // whatever the header says.
    static const RowFields<WeaponRow>& Fields() {
        static const RowFields<WeaponRow> fields{ROW_FIELD(WeaponRow, index),  ROW_FIELD(WeaponRow, name),
                                                 ROW_FIELD(WeaponRow, power),  ROW_FIELD(WeaponRow, kind),
                                                 ROW_FIELD(WeaponRow, values), ROW_FIELD(WeaponRow, pos)};
        return fields;
    }
};

struct Vector4Like {
    float x = 0, y = 0, z = 0, w = 0;
};
struct OddRow {
    std::int32_t index = 0;
    Vector4Like quad;         // readable only by the configuration converter
    std::vector<bool> flags;  // no conversion at all
    static const RowFields<OddRow>& Fields() {
        static const RowFields<OddRow> fields{ROW_FIELD(OddRow, index), ROW_FIELD(OddRow, quad),
                                              ROW_FIELD(OddRow, flags)};
        return fields;
    }
};

// Its first field is a float, so the row's integer key has to be made from a float column, which
// is where range and fraction matter.
struct MeasuredRow {
    float length = 0;
    std::string name;
    static const RowFields<MeasuredRow>& Fields() {
        static const RowFields<MeasuredRow> fields{ROW_FIELD(MeasuredRow, length),
                                                   ROW_FIELD(MeasuredRow, name)};
        return fields;
    }
};

// Sorts by key and so loses the table's order; tests that care about order use Keys.
std::map<std::int32_t, WeaponRow> ToMap(const Table<WeaponRow>& table) {
    std::map<std::int32_t, WeaponRow> rows;
    for (const auto& [key, row] : table)
        rows[key] = row;
    return rows;
}

std::vector<std::int32_t> Keys(const Table<WeaponRow>& table) {
    std::vector<std::int32_t> keys;
    for (const auto& entry : table)
        keys.push_back(entry.first);
    return keys;
}

// One quote anywhere in the line switches the rules, even behind the bar: 1,x|y,z splits into
// three plain columns, but 1,x|y,"q" gives 1 and then everything after the bar.
TEST(CsvColumnSplit, FollowsTheQuoteAndBarRules) {
    struct Case {
        std::string line;
        std::vector<std::string> columns;
    };
    const Case cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b", ""}},
        {"", {""}},
        {"1,\"x,y\",2", {"1", "\"x,y\"", "2"}},
        // Text before a column's opening quote is not kept when a comma ends that column.
        {"1,pre\"x,y\",2", {"1", "\"x,y\"", "2"}},
        // A third quote does not reopen the column.
        {"\"a\"b\",c", {"\"a\"b\"", "c"}},
        // Behind a bar the rest of the line is the last column; the text before it is dropped.
        {"1,\"a|b\",c", {"1", "b\",c"}},
        {"1,x|y,\"q\"", {"1", "y,\"q\""}},
        // Without a quote the bar is an ordinary character.
        {"1,x|y,z", {"1", "x|y", "z"}},
        // Lines longer than one scan block: cuts in every block and at the block edges.
        {"alpha,beta,gamma,delta,,epsilon,zeta,",
         {"alpha", "beta", "gamma", "delta", "", "epsilon", "zeta", ""}},
        {"0123456789abcde,0123456789abcdef,x", {"0123456789abcde", "0123456789abcdef", "x"}},
        // A quote far into the line still switches to the quote rules.
        {"first,second,third,\"x,y\",z", {"first", "second", "third", "\"x,y\"", "z"}},
    };
    for (const Case& c : cases) {
        const auto columns = CsvReadHelper::GetColumn(c.line);
        std::vector<std::string> texts(columns.begin(), columns.end());
        EXPECT_EQ(texts, c.columns) << c.line;
    }

    // The answer says whether any cell needs cleaning, wherever in the line the backslash stands.
    std::vector<std::string_view> columns;
    EXPECT_FALSE(CsvReadHelper::GetColumn("plain,cells,without,anything,to,clean", columns));
    // The C++ escape yields a backslash and the letter n, not a line end, and it stands in the
    // last cell; the next line has its backslash in the first.
    EXPECT_TRUE(CsvReadHelper::GetColumn("plain,cells,until,the,very,last\\n", columns));
    EXPECT_TRUE(CsvReadHelper::GetColumn("a\\b,c", columns));
}

// Outer quotes go even when doubled, and a backslash goes unless an n follows, which makes a line
// end. Two backslashes and an n still give one line end, so doubling does not escape a backslash.
// Blanks are kept here.
TEST(CsvCellCleaning, StripsQuotesAndResolvesBackslashes) {
    const std::pair<std::string, std::string> cases[] = {
        {"\"abc\"", "abc"}, {"\"\"x\"\"", "x"},  {"a\\nb", "a\nb"},
        {"a\\b", "ab"},     {"a\\\\nb", "a\nb"}, {"  spaced  ", "  spaced  "},
    };
    for (const auto& [cell, expected] : cases) {
        std::string scratch;
        EXPECT_EQ(CsvReadHelper::CleanCell(cell, scratch), expected) << cell;
    }
}

// Separates a refused cell from one that converts to zero: false from ConvertCell gives nullopt,
// while a bad number gives a value of 0.
template <class T>
std::optional<T> Convert(std::string_view cell, T start = T{}) {
    T value = start;
    if (!ConvertCell(cell, value))
        return std::nullopt;
    return value;
}

// A bad number counts as converted with value 0, so the result does not tell 12ab from 0. The
// whole cell must be a number of the type: 1.0 is no integer, and 1,000 gets no grouping.
TEST(CsvCellConversion, NumbersAreCultureInvariantAndBadCellsGiveZero) {
    const std::pair<std::string, std::int32_t> ints[] = {
        {" 5 ", 5},   {"+7", 7},          {"-3", -3},  {"1.0", 0}, {"", 0},
        {"1,000", 0}, {"99999999999", 0}, {"12ab", 0}, {"+-1", 0},
    };
    for (const auto& [cell, expected] : ints)
        EXPECT_EQ(Convert<std::int32_t>(cell), expected) << cell;

    // Out-of-range values give 0 and are neither wrapped nor clamped: 256 would wrap to 0 as well,
    // but -1 would wrap to 65535 and is 0 here.
    EXPECT_EQ(Convert<std::uint8_t>("255"), 255);
    EXPECT_EQ(Convert<std::uint8_t>("256"), 0);
    EXPECT_EQ(Convert<std::uint16_t>("-1"), 0);
    EXPECT_EQ(Convert<std::int16_t>("-32768"), -32768);
    EXPECT_EQ(Convert<std::int64_t>("-9000000000"), -9000000000LL);

    // 16777217 is 2^24 + 1, which a float cannot hold, so it rounds to 16777216. A comma is no
    // decimal point, and the word inf is not taken as a number.
    const std::pair<std::string, float> floats[] = {
        {"0.5", 0.5f},
        {" -2.25 ", -2.25f},
        {"1e2", 100.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"-0.75", -0.75f},
        {"123456.7", 123456.7f},
        {"0.1234567", 0.1234567f},
        {"16777217", 16777216.0f},
        {"1.2.3", 0.0f},
        {"-", 0.0f},
        {"1,5", 0.0f},
        {"inf", 0.0f},
        {"x", 0.0f},
    };
    for (const auto& [cell, expected] : floats)
        EXPECT_EQ(Convert<float>(cell), expected) << cell;
    EXPECT_EQ(Convert<double>("0.1"), 0.1);
    EXPECT_EQ(Convert<double>("-12.345"), -12.345);
    EXPECT_EQ(Convert<double>("0.30000000000000004"), 0.30000000000000004);

    const std::pair<std::string, bool> bools[] = {
        {"True", true}, {"False", false}, {" TRUE ", true}, {"1", false}, {"", false},
    };
    for (const auto& [cell, expected] : bools)
        EXPECT_EQ(Convert<bool>(cell), expected) << cell;
}

// Unlike a bad number, an unknown enum name is refused instead of read as a default. Inside an
// array the element cannot be left out, so bad becomes none and the count stays at three.
TEST(CsvCellConversion, EnumsAreExactNamesElseLeftUnset) {
    EXPECT_EQ(Convert<CardType>("unit"), CardType::unit);
    EXPECT_EQ(Convert<CardType>("  magic "), CardType::magic);
    EXPECT_EQ(Convert<CardType>("Unit"), std::nullopt);
    EXPECT_EQ(Convert<CardType>("2"), std::nullopt);
    EXPECT_THAT(*Convert<std::vector<CardType>>("{unit, magic,bad}"),
                ElementsAre(CardType::unit, CardType::magic, CardType::none));
}

TEST(CsvCellConversion, ArraysVectorsAndColours) {
    EXPECT_THAT(*Convert<std::vector<std::int32_t>>("{1,x,3}"), ElementsAre(1, 0, 3));
    // An array without elements is refused, not read as an empty one.
    EXPECT_EQ(Convert<std::vector<std::int32_t>>(""), std::nullopt);
    EXPECT_EQ(Convert<std::vector<std::int32_t>>("{}"), std::nullopt);
    EXPECT_THAT(*Convert<std::vector<std::int32_t>>("7"), ElementsAre(7));
    EXPECT_THAT(*Convert<std::vector<float>>("{0.5, 2}"), ElementsAre(0.5f, 2.0f));
    // A 64-bit element that is not a number is 0; text elements keep their blanks.
    EXPECT_THAT(*Convert<std::vector<std::int64_t>>("{5, 6 ,x,10000000000}"),
                ElementsAre(5, 6, 0, 10000000000LL));
    EXPECT_THAT(*Convert<std::vector<std::string>>("{a, b}"), ElementsAre("a", " b"));

    const auto vector = Convert<engine::Vector2>("(1.5,2)");
    ASSERT_TRUE(vector);
    EXPECT_EQ(*vector, (engine::Vector2{1.5f, 2.0f}));
    // One component is too few and five too many; two are enough even for the Vector3 below, whose
    // z stays 0.
    EXPECT_EQ(Convert<engine::Vector2>("(1)"), std::nullopt);
    EXPECT_EQ(Convert<engine::Vector2>("(1,2,3,4,5)"), std::nullopt);
    const auto vector3 = Convert<engine::Vector3>("(1,x)");
    ASSERT_TRUE(vector3);
    EXPECT_EQ(vector3->x, 1.0f);
    EXPECT_EQ(vector3->y, 0.0f);
    EXPECT_EQ(vector3->z, 0.0f);

    EXPECT_THAT(*Convert<std::vector<engine::Vector2>>("{(1,2),(3,4)}"),
                ElementsAre(engine::Vector2{1, 2}, engine::Vector2{3, 4}));
    // A count that is not a multiple of the vector size ignores the tail; less than one vector is empty.
    EXPECT_THAT(*Convert<std::vector<engine::Vector2>>("{(1,2),(3)}"), ElementsAre(engine::Vector2{1, 2}));
    // One number is less than a Vector2, yet the conversion succeeds with an empty array, unlike
    // an empty cell.
    EXPECT_TRUE(Convert<std::vector<engine::Vector2>>("{(1)}")->empty());
    EXPECT_EQ(Convert<std::vector<engine::Vector3>>("{(1,2,3),(4,5,6),(7)}")->size(), 2u);

    EXPECT_EQ(Convert<engine::Color>("<1,0.5,0,1>"), (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(Convert<engine::Color>("<1,x,0,1>"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(Convert<engine::Color>("<1,0.5,0>"), std::nullopt);
    // A bad first component refuses the colour, while a bad second one above just becomes 0.
    EXPECT_EQ(Convert<engine::Color>("<x,1,1,1>"), std::nullopt);
}

TEST(CsvBundleReader, ReadsRowsByTrimmedCaseInsensitiveHeader) {
    const auto table = CSVReader::Read<WeaponRow>(" Index ,NAME,power\n1,Sword,  5\n2,\"Bow, long\",3\n");
    const auto rows = ToMap(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(1).name, "Sword");
    EXPECT_EQ(rows.at(1).power, 5);
    EXPECT_EQ(rows.at(2).index, 2);
    EXPECT_EQ(rows.at(2).name, "Bow, long");
}

TEST(CsvBundleReader, SkipsLinesWhoseColumnCountDiffers) {
    // Three columns are wanted: row 2 has four and row 3 has two, so both go. The last row counts
    // even without a line end.
    const auto table = CSVReader::Read<WeaponRow>("index,name,power\n1,a,1\n2,b,2,extra\n3,c\n4,d,4");
    EXPECT_EQ(Keys(table), (std::vector<std::int32_t>{1, 4}));
}

TEST(CsvBundleReader, LastRowOfAKeyWinsInTheFirstPlace) {
    const auto table = CSVReader::Read<WeaponRow>("index,name\n7,first\n3,other\n7,second");
    EXPECT_EQ(Keys(table), (std::vector<std::int32_t>{7, 3}));
    EXPECT_EQ(table.Find(7)->name, "second");
}

TEST(CsvBundleReader, LineEndsByteOrderMarkAndEmptyText) {
    // The three bytes are the UTF-8 byte order mark; left in place they would spoil the name
    // index. The hex escape ends there because i is no hex digit; a header starting with a to f
    // would need a split literal.
    const auto table = CSVReader::Read<WeaponRow>("\xEF\xBB\xBFindex,name\r\n1,a\r2,b\n3,c\r\n");
    EXPECT_EQ(Keys(table), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(table.Find(1)->name, "a");
    EXPECT_TRUE(CSVReader::Read<WeaponRow>("").Empty());
    EXPECT_TRUE(CSVReader::Read<WeaponRow>("index,name\n").Empty());
}

TEST(CsvBundleReader, QuotedVectorStaysOneColumn) {
    // Row 2 has no quotes, so its vector is cut at the comma: 2, (1.5, 2) and {1} make four
    // columns against three, and the row is skipped.
    const auto table = CSVReader::Read<WeaponRow>("index,pos,values\n1,\"(1.5,2)\",\"{1,2}\"\n2,(1.5,2),{1}");
    ASSERT_EQ(Keys(table), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(table.Find(1)->pos, (engine::Vector2{1.5f, 2.0f}));
    EXPECT_THAT(table.Find(1)->values, ElementsAre(1, 2));
}

TEST(CsvBundleReader, UnboundFirstColumnKeysEveryRowZero) {
    // No field is called id, so the first column gives no key and both rows get 0; the second then
    // replaces the first.
    const auto table = CSVReader::Read<WeaponRow>("id,name\n1,a\n2,b");
    ASSERT_EQ(Keys(table), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(table.Find(0)->name, "b");
}

TEST(CsvBundleReader, UnsupportedFieldTypesAreLoggedAndIgnored) {
    LogCapture log;
    const auto table = CSVReader::Read<OddRow>("index,quad,flags\n1,\"(1,2,3,4)\",{true}");
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Contains("정의되지 않은 타입입니다."));
    ASSERT_NE(table.Find(1), nullptr);
    EXPECT_EQ(table.Find(1)->quad.x, 0.0f);
}

// The key must fit std::int32_t. 2147483648 is 2^31 and just too large, and 2147483520 is the
// largest float below it. At the other end -2^31 fits, and -2147483904 is the next float beneath.
// A fraction does not skip the row: 1.5 gives key 0, not 1.
TEST(CsvBundleReader, AFloatKeyOutsideTheKeyRangeSkipsItsRow) {
    struct Case {
        const char* cell;
        std::optional<std::int32_t> key;  // none: the row is skipped
    };
    const Case cases[] = {
        {"1e30", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483904", std::nullopt},
        {"-2147483648", -2147483648},
        {"2147483520", 2147483520},
        {"7", 7},
        {"1.5", 0},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const auto table = CSVReader::Read<MeasuredRow>(std::string("length,name\n") + c.cell + ",x\n");
        const auto resource =
            CSVReader::ReadFromResource<MeasuredRow>(std::string("length,name\n") + c.cell + ",x\n9,y", "t");
        ASSERT_TRUE(resource);
        if (c.key) {
            EXPECT_EQ(table.Size(), 1u) << c.cell;
            EXPECT_NE(table.Find(*c.key), nullptr) << c.cell;
        } else {
            EXPECT_TRUE(table.Empty()) << c.cell;
            EXPECT_EQ(resource->Size(), 1u) << c.cell;  // the next row is still read
            EXPECT_EQ(log.Count(engine::LogType::Warning), 2) << c.cell;
        }
    }
}

TEST(CsvBundleReader, BlankLinesReserveNoRows) {
    const auto table = CSVReader::Read<WeaponRow>("index,name\n" + std::string(100000, '\n') + "1,a\n");
    EXPECT_EQ(Keys(table), (std::vector<std::int32_t>{1}));
    // If line ends were counted to reserve rows, the capacity would be about 100000; the limit of
    // 16 leaves room for ordinary growth.
    EXPECT_LT(table.Capacity(), 16u);
}

// A table padded with a few megabytes of line ends reads its rows with memory of the order of its text,
// whichever dialect and line end, and says nothing about the blank lines.
TEST(CsvReaders, BlankPaddingCostsNoMemoryPerLine) {
    struct Case {
        const char* header;
        const char* lineEnd;
    };
    // The one-column headers are the hard case: an empty line splits into one empty column, so its
    // count matches the header and a check of the count alone would let it in.
    for (const Case c :
         {Case{"index,name", "\n"}, Case{"index,name", "\r\n"}, Case{"index", "\n"}, Case{"index", "\r"}}) {
        std::string text = std::string(c.header) + c.lineEnd;
        for (int i = 0; i < 300'000; ++i)
            text += c.lineEnd;
        text += std::string("7") + (std::strchr(c.header, ',') ? ",a" : "") + c.lineEnd;
        for (const bool builtIn : {false, true}) {
            LogCapture log;
            const HeapCounter heap;
            std::vector<std::int32_t> keys;
            if (builtIn) {
                const auto table = CSVReader::ReadFromResource<WeaponRow>(text, "tables/padded");
                ASSERT_TRUE(table);
                keys = Keys(*table);
            } else {
                keys = Keys(CSVReader::Read<WeaponRow>(text));
            }
            const std::string label = std::string(c.header) + (builtIn ? " built-in" : " bundle");
            EXPECT_EQ(keys, (std::vector<std::int32_t>{7})) << label;
            // With a single-character line end the limit is close to one byte per blank line, so
            // even one string_view kept for each line would break it.
            EXPECT_LT(heap.PeakBytes(), text.size()) << label;
            EXPECT_EQ(log.Count(engine::LogType::Warning), 0) << label;
        }
    }
}

TEST(CsvResourceReader, HeaderMustSpellTheFieldExactly) {
    // Two headers miss their field: Index by its capital and trailing blank, Power by its capital.
    // Even so the row gets key 1, where the bundle reader gives key 0 to a first column it cannot
    // bind.
    const auto table = CSVReader::ReadFromResource<WeaponRow>("Index ,name,Power\n1,a,5", "tables/weapon");
    ASSERT_TRUE(table);
    const auto rows = ToMap(*table);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.at(1).index, 0);  // keyed by the cell, but the value never reached the field
    EXPECT_EQ(rows.at(1).name, "a");
    EXPECT_EQ(rows.at(1).power, 0);
}

TEST(CsvResourceReader, ExtraColumnsAreReadAndShortLinesSkipped) {
    const auto table =
        CSVReader::ReadFromResource<WeaponRow>("index,name\n1,a,extra\n2\n3,c", "tables/weapon");
    ASSERT_TRUE(table);
    EXPECT_EQ(Keys(*table), (std::vector<std::int32_t>{1, 3}));
}

TEST(CsvResourceReader, KeyZeroEndsTheReadingWithALogLine) {
    LogCapture log;
    // Key 0 ends the reading instead of skipping one row, so 4 is lost too, while the rows read
    // before it are still returned.
    const auto table =
        CSVReader::ReadFromResource<WeaponRow>("index,name\n1,a\n2,b\n0,c\n4,d", "tables/sound");
    ASSERT_TRUE(table);
    EXPECT_EQ(Keys(*table), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(log.Contains("Invalid TableIndex(0)!!! : tables/sound"));
}

TEST(CsvResourceReader, LineSeparatorsAndShortTexts) {
    // LF followed by CR is one separator here, unlike in the bundle reader.
    const auto table =
        CSVReader::ReadFromResource<WeaponRow>("index,name\n\r1,a\r\n2,b\r3,c", "tables/weapon");
    ASSERT_TRUE(table);
    EXPECT_EQ(Keys(*table), (std::vector<std::int32_t>{1, 2, 3}));
    // An empty text gives no table at all, where the bundle reader returns an empty one; a header
    // with no line after it gives none either.
    EXPECT_FALSE(CSVReader::ReadFromResource<WeaponRow>("", "tables/weapon"));
    EXPECT_FALSE(CSVReader::ReadFromResource<WeaponRow>("index,name", "tables/weapon"));
}

}  // namespace
