/*
 * Checks how a label measures its text and what it adds to the draw list. The parameterized suite
 * compares printed size and final font size for the overflow modes, without drawing. The other
 * tests put labels under a panel, call Frame and inspect the vertices, colours and commands it
 * returns. Two font backends defined here replace the process-wide one through Fonts::SetBackend,
 * and each test that installs one takes it out again before its checks.
 */
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/FontBackend.h"
#include "tests/engine/ui/UiSceneFixture.h"

namespace engine::ui {
namespace {

using LabelTest = testing::UiSceneFixture;

// The size field is what the label is given before it is measured; printed and finalFontSize are
// what it must report afterwards. The name becomes the suffix of the test's name, so it must be
// unique and made of letters and digits.
struct PrintedCase {
    const char* name;
    std::string text;
    int fontSize;
    Vector2 size;
    Label::Overflow overflow;
    Vector2 printed;
    int finalFontSize;
};

class LabelPrintedSizeTest : public testing::UiSceneFixture,
                             public ::testing::WithParamInterface<PrintedCase> {};

// Headless metrics: a character is half the font size wide (East Asian wide ones the whole size), a line the
// size.
TEST_P(LabelPrintedSizeTest, MeasuresWithTheFontMetrics) {
    const PrintedCase& c = GetParam();
    Label& label = GameObject::Create("label").AddComponent<Label>();
    label.SetSize(c.size);
    label.SetOverflow(c.overflow);
    label.SetFontSize(c.fontSize);
    label.SetText(c.text);
    EXPECT_EQ(label.GetPrintedSize(), c.printed);
    EXPECT_EQ(label.GetFinalFontSize(), c.finalFontSize);
    // The label takes the printed size in both directions, so the size set before has no effect
    // here.
    if (c.overflow == Label::Overflow::ResizeFreely) {
        EXPECT_EQ(label.GetSize(), c.printed);
    }
    // The width stays as it was set even when the longest line is shorter: 100 is kept for a text
    // that prints 90 wide.
    if (c.overflow == Label::Overflow::ResizeHeight) {
        EXPECT_EQ(label.GetSize(), (Vector2{c.size.x, c.printed.y}));
    }
}

using O = Label::Overflow;
// At size 30 a character is 15 wide, so 100 of them make 1500; at width 1080 a line holds 72, the
// other 28 go to a second line and the height is 60. At size 20 "aaaa bbbb" is 90 wide and fits in
// 100, while the third word would make 140 and wraps. Seven wide characters at width 50 go two to
// a line, giving 40 x 80. Ten characters fit a width of 50 at 5 each, which is font size 10. A
// height of 25 has room for one line of 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelPrintedSizeTest,
    ::testing::Values(
        PrintedCase{"LineOf1500Free", std::string(100, 'x'), 30, {0, 0}, O::ResizeFreely, {1500, 30}, 30},
        PrintedCase{"LineOf1500WrappedAt1080",
                    std::string(100, 'x'),
                    30,
                    {1080, 30},
                    O::ResizeHeight,
                    {1080, 60},
                    30},
        PrintedCase{"WrapsBetweenWords", "aaaa bbbb cccc", 20, {100, 0}, O::ResizeHeight, {90, 40}, 20},
        PrintedCase{"Newline", "ab\ncde", 20, {0, 0}, O::ResizeFreely, {30, 40}, 20},
        PrintedCase{"WideCharacters", "日本語テキスト", 20, {0, 0}, O::ResizeFreely, {140, 20}, 20},
        PrintedCase{
            "WideCharactersWrapAnywhere", "日本語テキスト", 20, {50, 0}, O::ResizeHeight, {40, 80}, 20},
        PrintedCase{
            "MarkupIsNotMeasured", "[ff0000]red[-] [c]x[/c]", 20, {0, 0}, O::ResizeFreely, {50, 20}, 20},
        PrintedCase{"UnknownBracketsAreText", "[x]", 20, {0, 0}, O::ResizeFreely, {30, 20}, 20},
        PrintedCase{"ShrinksUntilItFits", "aaaaaaaaaa", 20, {50, 20}, O::ShrinkContent, {50, 10}, 10},
        PrintedCase{"ClampDropsLines", "aaaa bbbb cccc", 20, {100, 25}, O::ClampContent, {90, 20}, 20},
        PrintedCase{"EmptyText", "", 20, {100, 20}, O::ClampContent, {0, 0}, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabelTest, GlyphsSitInsideTheRectangleAlignedByThePivotAndTintedByMarkup) {
    Panel& panel = MakePanel("panel");
    Label& label = GameObject::Create("label", &panel.GetGameObject()).AddComponent<Label>();
    label.SetSize({100, 20});
    label.SetFontSize(20);
    label.SetPivot(Pivot::Top);
    label.SetText("[ff0000]a[-]b");
    label.SetColor({1, 1, 1, 0.5f});

    const DrawList list = Frame();
    // Two glyphs of four vertices each: the markup adds none. The check is an ASSERT because the
    // lines below index into the list.
    ASSERT_EQ(list.Vertices().size(), 8u);
    // The box spans pixels 490..590; the 20-wide line is centred in it, and the glyph box starts 1 in from
    // the pen.
    const DrawVertex& bottomLeft = list.Vertices()[0];
    EXPECT_NEAR(bottomLeft.position.x, 531, 1e-3);
    EXPECT_NEAR(bottomLeft.position.y, 977, 1e-3);
    // The markup gives the red and the label's own colour gives the alpha of 0.5, so markup does
    // not make a faded label opaque again.
    EXPECT_EQ(bottomLeft.color, (Color{1, 0, 0, 0.5f}));
    // Vertex 4 starts the second glyph. The closing [-] has ended the red, so the label's own
    // colour applies.
    EXPECT_EQ(list.Vertices()[4].color, (Color{1, 1, 1, 0.5f}));
}

TEST_F(LabelTest, EffectsDrawBehindTheGlyphsInTheEffectColour) {
    Panel& panel = MakePanel("panel");
    Label& label = GameObject::Create("label", &panel.GetGameObject()).AddComponent<Label>();
    label.SetOverflow(Label::Overflow::ResizeFreely);
    label.SetText("ab");
    label.SetEffectColor({0, 0, 1, 1});
    for (const auto& [effect, copies] :
         {std::pair{Label::Effect::Shadow, 1u}, std::pair{Label::Effect::Outline, 4u}}) {
        label.SetEffectStyle(effect);
        const DrawList list = Frame();
        // Two characters take 8 vertices, and each effect copy repeats them: 16 with a shadow, 40
        // with an outline.
        ASSERT_EQ(list.Vertices().size(), (copies + 1) * 8);
        // Vertices that come earlier in the list are drawn first, so the effect colour at the
        // front and the label's white at the back put the effect behind the text.
        EXPECT_EQ(list.Vertices().front().color, (Color{0, 0, 1, 1}));
        EXPECT_EQ(list.Vertices().back().color, Color::White());
    }
}

// Denies having one particular font and accepts any other name. Metrics and glyphs come from the
// null backend whatever the name is, so HasFont alone tells a caller that the font is missing.
class NoSuchFontBackend final : public FontBackend {
public:
    bool HasFont(std::string_view font) override { return font != "label-test-missing-font"; }
    float GetAdvance(std::string_view font, int size, char32_t c) override {
        return mNull.GetAdvance(font, size, c);
    }
    float GetLineHeight(std::string_view font, int size) override { return mNull.GetLineHeight(font, size); }
    bool GetGlyph(std::string_view font, int size, char32_t c, GlyphQuad& quad) override {
        return mNull.GetGlyph(font, size, c, quad);
    }

private:
    NullFontBackend mNull;
};

TEST_F(LabelTest, AnUnknownFontDrawsNothingAndIsWarnedOnce) {
    Fonts::SetBackend(std::make_unique<NoSuchFontBackend>());
    Panel& panel = MakePanel("panel");
    // Two labels ask for the same missing font, so a warning given per label would be counted
    // twice.
    for (int i = 0; i < 2; ++i) {
        Label& label = GameObject::Create("label", &panel.GetGameObject()).AddComponent<Label>();
        label.SetFont("label-test-missing-font");
        label.SetText("text");
    }
    const std::size_t commands = Frame().Commands().size();
    // A second frame gives a warning that is repeated on every draw the chance to show up in the
    // count.
    Frame();
    const std::size_t warnings = Log().Count(LogType::Warning);
    // The escaped quotes are part of the searched text: the warning has to name the font in
    // quotes.
    const bool named = Log().Contains(LogType::Warning, "\"label-test-missing-font\"");
    // The backend is shared by the whole process, so it is taken out before the checks; the
    // results were read into locals while it was still in place.
    Fonts::SetBackend(nullptr);
    EXPECT_EQ(commands, 0u);
    EXPECT_EQ(warnings, 1u);
    EXPECT_TRUE(named);
}

// Like a backend that rebuilds its atlas whenever it meets a new glyph.
class GrowingAtlasBackend final : public FontBackend {
public:
    bool HasFont(std::string_view) override { return true; }
    float GetAdvance(std::string_view font, int size, char32_t c) override {
        return mNull.GetAdvance(font, size, c);
    }
    float GetLineHeight(std::string_view font, int size) override { return mNull.GetLineHeight(font, size); }
    bool GetGlyph(std::string_view font, int size, char32_t c, GlyphQuad& quad) override {
        // insert reports true the first time a character is seen. A new texture then replaces the
        // old one, so an atlas taken from an earlier quad is out of date.
        if (mKnown.insert(c).second) {
            mAtlas = Texture::Create("glyphs", 64, 64);
        }
        mNull.GetGlyph(font, size, c, quad);
        quad.atlas = mAtlas;
        // Reports a glyph whatever the null backend answered, so that every character comes with
        // the current atlas.
        return true;
    }
    std::shared_ptr<const Texture> Atlas() const { return mAtlas; }

private:
    NullFontBackend mNull;
    // Keyed by character alone: the same character in another font or size does not rebuild the
    // atlas.
    std::set<char32_t> mKnown;
    std::shared_ptr<const Texture> mAtlas;
};

TEST_F(LabelTest, DrawsWithTheGlyphAtlasAsItIsAfterAllGlyphsWereAdded) {
    auto backend = std::make_unique<GrowingAtlasBackend>();
    // Ownership moves to Fonts on the next line. This reference is for reading the atlas later and
    // is good only as long as Fonts keeps the backend.
    GrowingAtlasBackend& fonts = *backend;
    Fonts::SetBackend(std::move(backend));
    Panel& panel = MakePanel("panel");
    Label& label = GameObject::Create("label", &panel.GetGameObject()).AddComponent<Label>();
    label.SetOverflow(Label::Overflow::ResizeFreely);
    // Three different characters make the backend create three textures. A label that kept the
    // atlas of its first glyph would draw with one that has since been replaced.
    label.SetText("abc");
    const DrawList list = Frame();
    // The size test comes first so that an empty list is not indexed. It also requires the three
    // glyphs to share a single command. The atlas has to be read before the backend is taken out.
    const bool sameAtlas = list.Commands().size() == 1 && list.Commands()[0].texture == fonts.Atlas();
    Fonts::SetBackend(nullptr);
    EXPECT_TRUE(sameAtlas);
}

}  // namespace
}  // namespace engine::ui
