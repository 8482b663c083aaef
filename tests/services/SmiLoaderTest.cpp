/*
 * Parses small SAMI subtitle texts held in strings and compares the entries that come out, each
 * with a screen position, a start time in milliseconds and its text. A second group asks for the
 * path of a subtitle file by language. Everything goes through static calls on SmiLoader, so no
 * fixture or files are needed.
 */
#include "services/SmiLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SystemLanguage;

// Wraps the body in the tags the parser looks for and swaps each '\n' for the chosen line ending,
// so one literal serves all three endings. For example "a\nb" with "\r\n" becomes "a\r\nb\r\n"
// between the BODY tags.
std::string Sami(const std::string& body, const std::string& newline = "\n") {
    std::string text = "<SAMI>" + newline + "<HEAD><TITLE>x</TITLE></HEAD>" + newline + "<BODY>" + newline;
    std::size_t start = 0;
    // Copies one line per pass and moves start past its '\n'. What follows the last '\n', possibly
    // nothing, is appended after the loop.
    for (std::size_t end = body.find('\n'); end != std::string::npos; end = body.find('\n', start)) {
        text += body.substr(start, end - start) + newline;
        start = end + 1;
    }
    return text + body.substr(start) + newline + "</BODY>" + newline + "</SAMI>" + newline;
}

const std::string kBody =
    "<SYNC Start=1500><P Class=KRCC>\n"
    "Hello<br>World\n"
    "<SYNC Start=3000><P Class=KRCC>&nbsp;\n"
    "<SYNC Start=4000><P Class=KRCC>{\\an8}<font color=\"#ffffff\">Top</font>\n"
    "<SYNC Start=5000><P Class=KRCC>one\n"
    "<!-- a note -->\n"
    "two<i>\n";

TEST(SmiLoaderTest, ReadsEntriesWhateverTheLineEndings) {
    // A <br> becomes a line break, a lone &nbsp; becomes an empty text, and {\an8} moves the entry
    // to the top. Source lines are joined without a separator and a comment between them is
    // dropped, so "one" and "two" give "onetwo".
    const std::vector<SubtitleSMI> expected{
        {SubtitleSMI::kBottom, 1500, "Hello\nWorld"},
        {SubtitleSMI::kBottom, 3000, ""},
        {SubtitleSMI::kTop, 4000, "[00ffff]Top"},
        {SubtitleSMI::kBottom, 5000, "onetwo[i"},
    };
    for (const char* newline : {"\n", "\r\n", "\r"}) {
        const std::optional<SmiLoader::Subtitles> read = SmiLoader::Parse(Sami(kBody, newline));
        // The ending is printed as its first character's code, since it would be invisible in the
        // message; "\r\n" and "\r" both show as 13.
        ASSERT_TRUE(read) << "newline " << static_cast<int>(newline[0]);
        EXPECT_EQ(*read, expected) << "newline " << static_cast<int>(newline[0]);
    }
    EXPECT_TRUE(SmiLoader::Parse("\xEF\xBB\xBF" + Sami(kBody))) << "byte-order mark";
}

TEST(SmiLoaderTest, PassesOverSyncLinesItCannotTimeAndEndsAtTheFilesEnd) {
    // The tag left open after 100 and the one without a Start yield no entry, and their texts
    // "lost" and "tail" vanish. The tag for 200 is still found in mid-line, "abc" counts as time
    // 0, and entries stay in file order even though 0 follows 200.
    const std::optional<SmiLoader::Subtitles> read = SmiLoader::Parse(
        "<SAMI>\n<BODY>\n<SYNC Start=100\nlost\n<SYNC>tail<SYNC Start=200>x\n<SYNC Start=abc>y\n<SYNC "
        "Start=300>z");
    ASSERT_TRUE(read);
    const std::vector<SubtitleSMI> expected{
        {SubtitleSMI::kBottom, 200, "x"}, {SubtitleSMI::kBottom, 0, "y"}, {SubtitleSMI::kBottom, 300, "z"}};
    EXPECT_EQ(*read, expected);
}

// Both opening tags are required, and in upper case. An empty body is still a valid file, so it
// gives an empty list and not a missing value.
TEST(SmiLoaderTest, RefusesTextThatIsNoSamiFile) {
    EXPECT_FALSE(SmiLoader::Parse(""));
    EXPECT_FALSE(SmiLoader::Parse("<sami>\n<BODY>\n"));
    EXPECT_FALSE(SmiLoader::Parse("<SAMI>\n<SYNC Start=1>x\n"));
    EXPECT_EQ(SmiLoader::Parse("<SAMI>\n<BODY>\n</BODY>\n"), SmiLoader::Subtitles{});
}

// A path needs a known language whose folder is also in the list passed in. Korean additionally
// needs the last argument to be true, even though "kr" is listed.
TEST(SmiLoaderTest, OnlyTheKnownLanguagesHaveAFolder) {
    const std::vector<std::string> folders{"kr", "en", "es", "tw", "cn", "pt"};
    EXPECT_EQ(SmiLoader::GetPath("intro.smi", SystemLanguage::English, folders, false), "en/intro.smi");
    EXPECT_EQ(SmiLoader::GetPath("intro.smi", SystemLanguage::Portuguese, folders, false), "pt/intro.smi");
    EXPECT_EQ(SmiLoader::GetPath("intro.smi", SystemLanguage::Korean, folders, true), "kr/intro.smi");
    EXPECT_FALSE(SmiLoader::GetPath("intro.smi", SystemLanguage::Korean, folders, false)) << "not in bundles";
    EXPECT_FALSE(SmiLoader::GetPath("intro.smi", SystemLanguage::Japanese, folders, true));
    EXPECT_FALSE(SmiLoader::GetPath("intro.smi", SystemLanguage::French, folders, true));
    EXPECT_FALSE(SmiLoader::GetPath("", SystemLanguage::English, folders, true));
    EXPECT_FALSE(SmiLoader::GetPath("intro.smi", SystemLanguage::Portuguese, {"kr", "en"}, true));
}

}  // namespace
