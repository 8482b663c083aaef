/*
 * Checks how TextMarkup decodes UTF-8 and turns colour tags into a tint for each character.
 */
#include "engine/ui/TextMarkup.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(TextMarkupTest, DecodesUtf8AndReplacesMalformedBytes) {
    // Malformed input yields one U+FFFD for each bad byte, so the three-byte surrogate gives
    // three. The 0xFF literal is split because the hex escape would otherwise take the following a
    // as another digit.
    const std::pair<std::string, std::u32string> cases[] = {
        {"a\xC3\xA9", U"a\u00E9"},
        {"\xE6\x97\xA5", U"\u65E5"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xFF"
         "a",
         U"\uFFFD"
         "a"},
        {"\xE6\x97", U"\uFFFD\uFFFD"},            // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    for (const auto& [utf8, expected] : cases) {
        EXPECT_EQ(TextMarkup::DecodeUtf8(utf8), expected) << utf8;
    }
}

TEST(TextMarkupTest, ColourTagsNestAndAreDropped) {
    // Opening tags stack, and [-] returns to the colour before. The third [-] finds nothing left
    // to undo, and the text stays white.
    const std::vector<StyledChar> text = TextMarkup::Parse("[00ff00]g[0000FF]b[-]g[-]w[-][c]w[/c]");
    const Color green{0, 1, 0, 1};
    const Color blue{0, 0, 1, 1};
    const std::vector<std::pair<char32_t, Color>> expected{
        {U'g', green}, {U'b', blue}, {U'g', green}, {U'w', Color::White()}, {U'w', Color::White()}};
    ASSERT_EQ(text.size(), expected.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(text[i].codePoint, expected[i].first) << i;
        EXPECT_EQ(text[i].tint, expected[i].second) << i;
    }
}

}  // namespace
}  // namespace engine::ui
