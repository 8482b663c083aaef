/*
 * Pins down how JSON text is read, written and refused. Reading answers a default for what is
 * missing or of the wrong kind, writing gives one exact text that parses back equal, and bad input
 * gives an empty optional instead of an exception. The last test changes the process-wide locale
 * and has to put it back.
 */
#include "engine/codec/Json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace engine::codec {
namespace {

TEST(JsonTest, ParsesAndReadsTypedMembersWithDefaults) {
    const std::optional<Json> json = Json::Parse(R"({
        "name": "conf", "count": 42, "big": 9007199254740993, "ratio": 0.25, "on": true,
        "list": [1, "two", null], "nested": {"depth": 2}, "negative": -7
    })");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->GetString("name"), "conf");
    EXPECT_EQ(json->GetInt("count"), 42);
    // 2^53 + 1, the first whole number a double cannot hold: a parser going through double would
    // answer 9007199254740992.
    EXPECT_EQ(json->GetInt64("big"), 9007199254740993);
    EXPECT_EQ(json->GetInt("big", -1), -1);  // does not fit an int
    EXPECT_FLOAT_EQ(json->GetFloat("ratio"), 0.25f);
    // An integer may be read as a double, but not a fraction as an integer, as the next line
    // shows.
    EXPECT_DOUBLE_EQ(json->GetDouble("count"), 42.0);
    EXPECT_EQ(json->GetInt("ratio", -1), -1);  // a fraction is not an integer
    EXPECT_TRUE(json->GetBool("on"));
    EXPECT_EQ(json->GetInt("negative"), -7);
    // Missing members and members of another kind answer the default.
    EXPECT_EQ(json->GetString("count", "none"), "none");
    EXPECT_EQ(json->GetInt("missing", 5), 5);
    EXPECT_FALSE(json->GetBool("name", false));
    EXPECT_FALSE(json->HasMember("missing"));

    const std::optional<Json> list = json->GetMember("list");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->Size(), 3u);
    EXPECT_EQ(list->GetItem(0)->AsInt(), 1);
    EXPECT_EQ(list->GetItems()[1].AsString(), "two");
    EXPECT_TRUE(list->GetItem(2)->IsNull());
    // One past the end answers empty.
    EXPECT_FALSE(list->GetItem(3).has_value());
    EXPECT_EQ(json->GetMember("nested")->GetInt("depth"), 2);
    EXPECT_EQ(json->GetMemberNames().size(), 8u);
}

TEST(JsonTest, BuildsAndDumpsThenParsesBackEqual) {
    Json root = Json::MakeObject();
    root.Set("id", std::int64_t{-12345678901}).Set("name", "\xED\x95\x9C \"q\"").Set("ratio", 1.5);
    root.Set("flags", Json::MakeArray().Append(true).Append(false).Append(nullptr));
    root.Set("empty", Json::MakeObject());
    const std::string text = root.Dump();
    // Members come out sorted by name, not in the order they were set: id was set first, yet empty
    // leads. Quotes are escaped, while the UTF-8 bytes pass through unchanged.
    EXPECT_EQ(text,
              "{\"empty\":{},\"flags\":[true,false,null],\"id\":-12345678901,\"name\":\"\xED\x95\x9C "
              "\\\"q\\\"\",\"ratio\":1.5}");
    EXPECT_EQ(Json::Parse(text), root);
    EXPECT_TRUE(root.RemoveMember("ratio"));
    EXPECT_FALSE(root.HasMember("ratio"));
}

TEST(JsonTest, RefusesBadTextWithoutThrowing) {
    const char* bad[] = {"",    "{",          "{\"a\":}", "[1,]",      "{'a':1}",  "nul",
                         "1 2", "{\"a\":1}x", "\"\xFF\"", "[1e999999", "\"\\u12\""};
    for (const char* text : bad) {
        EXPECT_FALSE(Json::Parse(text).has_value()) << text;
    }
    // Nesting beyond the limit is refused, at the limit accepted.
    const std::string deep = std::string(Json::kMaxDepth + 1, '[') + std::string(Json::kMaxDepth + 1, ']');
    // Brackets are balanced here, so depth is the only reason to refuse; one level less must pass.
    EXPECT_FALSE(Json::Parse(deep).has_value());
    const std::string limit = std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']');
    EXPECT_TRUE(Json::Parse(limit).has_value());
    // Brackets inside strings do not count as nesting.
    EXPECT_TRUE(Json::Parse("\"" + std::string(1000, '[') + "\"").has_value());
}

// German writes a decimal comma: number code that follows the locale would stop reading 0.5 at the
// point and get 0, and would write 0,5.
TEST(JsonTest, NumbersIgnoreTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the next setlocale call may overwrite the text behind the returned pointer.
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no German locale on this machine";
    }
    const std::optional<Json> json = Json::Parse(R"({"ratio": 0.5})");
    const std::string dumped = Json(0.5).Dump();
    // Restored before the checks: a failing ASSERT returns at once and would leave the German
    // locale to later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_TRUE(json.has_value());
    EXPECT_DOUBLE_EQ(json->GetDouble("ratio"), 0.5);
    EXPECT_EQ(dumped, "0.5");
}

}  // namespace
}  // namespace engine::codec
