/*
 * Checks text lookup by id and language, the word filter, and the checks on characters in names.
 * The fixture tests write small text files, call one of the store's loaders and read the answers;
 * the name checks are static and need no table.
 */
#include "tests/tables/StoreFixture.h"

namespace {

class TextAndFilterTest : public StoreFixture {};

TEST_F(TextAndFilterTest, TextIdsSplitBetweenBuiltInAndDownloadedTables) {
    // The ids sit on both sides of the border: 100000000 is answered from the built-in table, and
    // 99999999 from the downloaded one although the built-in file has that row too.
    BuiltIn("text_system_en.csv", "index,text\n100000000,built-in\n99999999,never read");
    Bundle("text_en.csv", "index,text\n99999999,downloaded\n5,first file");
    Bundle("text_server_en.csv", "index,text\n5,second file\n6,server only");
    Store().LoadBuiltInTextTable("en");
    Store().LoadTextTables("en");
    EXPECT_EQ(GameTableManager::GetText(100000000), "built-in");
    EXPECT_EQ(GameTableManager::GetText(99999999), "downloaded");
    EXPECT_EQ(GameTableManager::GetText(5), "first file");
    EXPECT_EQ(GameTableManager::GetText(6), "server only");
    EXPECT_EQ(GameTableManager::GetText(0), "");
    EXPECT_EQ(GameTableManager::GetText(100000001), "");
}

TEST_F(TextAndFilterTest, KoreanReadsTheKrFilesAndEveryOtherLanguageTheEnFiles) {
    Bundle("text_kr.csv", "index,text\n1,안녕");
    Bundle("text_en.csv", "index,text\n1,hello");
    Store().LoadTextTables("kr");
    EXPECT_EQ(GameTableManager::GetText(1), "안녕");
    // The Korean row is dropped first, so that the answer for id 1 can come only from the second
    // load.
    Store().ClearPatchData();
    Store().LoadTextTables("ja");
    EXPECT_EQ(GameTableManager::GetText(1), "hello");
}

TEST_F(TextAndFilterTest, FilterMatchesSubstringsInAnyCase) {
    // Starts with a leftover value to show that a search without a match empties the word.
    std::string word = "stale";
    EXPECT_FALSE(Store().ContainsFilter("my bad name", word));  // no filter table yet
    EXPECT_EQ(word, "");

    // Row 1 has no word. An empty string is part of any text, so it must not count as a match, or
    // "my nom" below would be caught. The word comes back as the table spells it, not as typed.
    Bundle("text_filter_all.csv", "index,text\n1,\n2,Bad\n3,name");
    Store().LoadFilterTables();
    EXPECT_TRUE(Store().ContainsFilter("  my bAD name  ", word));
    EXPECT_EQ(word, "Bad");
    EXPECT_FALSE(Store().ContainsFilter("my nom", word));
    EXPECT_EQ(word, "");
}

TEST(NameChecks, IdeographicSpaceAndCharactersBeyondTheBasicPlane) {
    // The bytes E3 80 80 are U+3000. The literal is split because a following "b" would be read as
    // one more digit of the hex escape.
    EXPECT_TRUE(
        GameTableManager::CheckingSpecialText("a\xE3\x80\x80"
                                              "b"));
    EXPECT_FALSE(GameTableManager::CheckingSpecialText("a b"));
    // Four UTF-8 bytes, a character above U+FFFF. The accented and Korean letters below take two
    // and three bytes and pass.
    EXPECT_TRUE(GameTableManager::CheckingEmoji("hi \xF0\x9F\x98\x80"));
    EXPECT_FALSE(
        GameTableManager::CheckingEmoji("Ren\xC3\xA9"
                                        "e \xEA\xB0\x80"));
    EXPECT_FALSE(
        GameTableManager::CheckingSpecialText("Ren\xC3\xA9"
                                              "e"));
}

}  // namespace
