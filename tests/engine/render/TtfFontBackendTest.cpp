/*
 * Checks how TtfFontBackend turns a font name into an installed face, and a name, size and
 * character into metrics and a quad in the glyph atlas. A name is looked up through a
 * SystemFontLocator and, failing that, falls to the default family; a character that the face
 * lacks is sought in the fallback family. The fixture's backend works on the fonts of the machine,
 * so results depend on what is installed, while backends built inside a test narrow the search or
 * drop the fallback.
 */
#include "engine/render/TtfFontBackend.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Texture.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class TtfFontBackendTest : public testing::EngineFixture {
protected:
    // GoogleTest constructs the fixture anew for each test, so no test reuses another's backend.
    TtfFontBackend fonts;
};

// The Noto families come with scripts/setup; without them the cases that need them cannot run.
bool NotoInstalled() {
    SystemFontLocator locator;
    return locator.Find("NotoSans-Regular").has_value() &&
           std::filesystem::exists("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
}

// Names resolve to installed files and collection faces; a name with no installed font draws in the default
// family and is warned about once.
TEST_F(TtfFontBackendTest, NamesResolveToInstalledFacesAndAMissingOneToTheDefaultFamily) {
    if (!NotoInstalled()) {
        GTEST_SKIP() << "the Noto fonts are not installed: run scripts/setup";
    }
    struct NameCase {
        const char* name;
        const char* file;
        // Face number inside the file. It matters for a .ttc collection, which holds several
        // faces: the Korean names expect face 1 and the Japanese one face 0 of the same file.
        long index;
    };
    // Covers differing case, spaces in place of hyphens, and a family without a style, which gives
    // Regular. The last two names have no font of their own and expect Roboto, the default.
    const NameCase cases[] = {
        {"Roboto", "Roboto-Regular.ttf", 0},
        {"roboto", "Roboto-Regular.ttf", 0},
        {"DejaVu Sans", "DejaVuSans.ttf", 0},
        {"DejaVu Sans Mono", "DejaVuSansMono.ttf", 0},
        {"NotoSans-Bold", "NotoSans-Bold.ttf", 0},
        {"Noto Sans", "NotoSans-Regular.ttf", 0},
        {"NotoSansCJKkr-Bold", "NotoSansCJK-Bold.ttc", 1},
        {"NotoSansCJKkr-Regular", "NotoSansCJK-Regular.ttc", 1},
        {"Noto Sans CJK JP", "NotoSansCJK-Regular.ttc", 0},
        {"NotoSansKR-Medium", "Roboto-Regular.ttf", 0},
        {"No Such Family", "Roboto-Regular.ttf", 0},
    };
    for (const NameCase& c : cases) {
        const auto face = fonts.GetFontFace(c.name);
        ASSERT_TRUE(face) << c.name;
        EXPECT_EQ(face->file.filename(), c.file) << c.name;
        EXPECT_EQ(face->index, c.index) << c.name;
        // Holds for the two missing names as well, because the default family stands in for them.
        EXPECT_TRUE(fonts.HasFont(c.name));
        EXPECT_GT(fonts.GetAdvance(c.name, 20, U'A'), 0) << c.name;
    }
    // The loop uses each name in three calls, so a count of 2 also shows that later calls do not
    // warn again.
    EXPECT_EQ(Log().Count(LogType::Warning), 2u) << "one warning for each of the two missing names";
    EXPECT_TRUE(Log().Contains("No Such Family"));
}

TEST_F(TtfFontBackendTest, RobotoFallsBackToDejaVuSansWhereItIsNotInstalled) {
    const auto dejaVu = fonts.GetFontFile("DejaVu Sans");
    ASSERT_TRUE(dejaVu);
    std::filesystem::copy_file(*dejaVu, DataDir() / "DejaVuSans.ttf");
    // This locator is given DataDir alone, so it finds the copied DejaVu Sans but no Roboto, even
    // on a machine that has Roboto installed.
    TtfFontBackend withoutRoboto(SystemFontLocator({DataDir()}));

    EXPECT_EQ(withoutRoboto.GetFontFile("Roboto"), DataDir() / "DejaVuSans.ttf");
    EXPECT_GT(withoutRoboto.GetAdvance("Roboto", 20, U'A'), 0);
}

// Only where not even the default family is installed does a name have no font, metrics or glyphs.
TEST_F(TtfFontBackendTest, WithoutTheDefaultFamilyAnUnknownNameHasNothingToDraw) {
    TtfFontBackend empty(SystemFontLocator({DataDir()}));
    EXPECT_FALSE(empty.HasFont("No Such Family"));
    // Asked again on purpose: with the three calls below, the name is used five times, yet one
    // warning is expected.
    EXPECT_FALSE(empty.HasFont("No Such Family"));
    EXPECT_EQ(empty.GetAdvance("No Such Family", 20, U'A'), 0);
    EXPECT_EQ(empty.GetLineHeight("No Such Family", 20), 0);
    GlyphQuad quad;
    EXPECT_FALSE(empty.GetGlyph("No Such Family", 20, U'A', quad));
    EXPECT_EQ(Log().Count(LogType::Warning), 1u);
}

// Roboto has no Hangul: the fallback's glyphs are drawn and measured, on Roboto's baseline; without a
// fallback the same text would be boxes.
TEST_F(TtfFontBackendTest, AGlyphTheFontLacksComesFromTheFallbackFamily) {
    if (!NotoInstalled()) {
        GTEST_SKIP() << "the Noto fonts are not installed: run scripts/setup";
    }
    constexpr int kSize = 40;
    // The empty second argument leaves this backend without a fallback family, so it yields the
    // box that the other results are compared with.
    TtfFontBackend withoutFallback(SystemFontLocator(), {});
    const float line = fonts.GetLineHeight("Roboto", kSize);
    // Two Hangul syllables and one Han ideograph, so the fallback is tried on more than one
    // script.
    for (const char32_t c : {U'\uD55C', U'\uAE00', U'\u65E5'}) {
        GlyphQuad fallen;
        GlyphQuad korean;
        GlyphQuad box;
        ASSERT_TRUE(fonts.GetGlyph("Roboto", kSize, c, fallen));
        ASSERT_TRUE(fonts.GetGlyph("Noto Sans CJK KR", kSize, c, korean));
        ASSERT_TRUE(withoutFallback.GetGlyph("Roboto", kSize, c, box));
        // Equal quad sizes, along with the equal advances below, show that the glyph came from the
        // Korean face at the same pixel size.
        EXPECT_EQ(fallen.size, korean.size) << static_cast<int>(c);
        EXPECT_NE(box.size, korean.size) << "Roboto's own missing-glyph box";
        EXPECT_EQ(fonts.GetAdvance("Roboto", kSize, c), fonts.GetAdvance("Noto Sans CJK KR", kSize, c));
        // Offsets count downwards from the top of the line, and a fallback glyph may pass either
        // edge by up to 2.
        EXPECT_GE(fallen.offset.y, -2) << "inside the label font's line";
        EXPECT_LE(fallen.offset.y + fallen.size.y, line + 2);
    }
    EXPECT_EQ(fonts.GetAdvance("Roboto", kSize, U'W'), withoutFallback.GetAdvance("Roboto", kSize, U'W'))
        << "the font's own glyphs stay its own";
    // A character served by the fallback is not a missing font, so nothing is logged.
    EXPECT_EQ(Log().Count(LogType::Warning), 0u);
}

TEST_F(TtfFontBackendTest, MetricsComeFromTheFontAndScaleWithTheSize) {
    EXPECT_GT(fonts.GetAdvance("Roboto", 40, U'W'), fonts.GetAdvance("Roboto", 40, U'i'));
    EXPECT_GT(fonts.GetAdvance("Roboto", 40, U' '), 0);
    // Doubling the size doubles the advance only to within 2, so callers cannot count on exact
    // proportion.
    EXPECT_NEAR(fonts.GetAdvance("Roboto", 80, U'W'), 2 * fonts.GetAdvance("Roboto", 40, U'W'), 2);
    const float line = fonts.GetLineHeight("Roboto", 40);
    EXPECT_GE(line, 40);
    EXPECT_LE(line, 60);
    // A size of zero measures as zero.
    EXPECT_EQ(fonts.GetAdvance("Roboto", 0, U'W'), 0);
}

TEST_F(TtfFontBackendTest, GlyphsAreRasterisedOnceIntoTheAtlasAndSitInsideTheirLine) {
    constexpr int kSize = 40;
    const float line = fonts.GetLineHeight("Roboto", kSize);
    for (const char32_t c : U"AgjW|_") {
        // A range-for over a string literal also visits its terminating null, which is not a
        // character to test.
        if (c == 0) {
            break;
        }
        GlyphQuad quad;
        ASSERT_TRUE(fonts.GetGlyph("Roboto", kSize, c, quad)) << static_cast<char>(c);
        ASSERT_TRUE(quad.atlas);
        EXPECT_GE(quad.offset.y, 0) << static_cast<char>(c);
        EXPECT_LE(quad.offset.y + quad.size.y, line) << static_cast<char>(c);
        // Ink may reach slightly past the advance, hence the slack of 2.
        EXPECT_LE(quad.offset.x + quad.size.x, fonts.GetAdvance("Roboto", kSize, c) + 2)
            << static_cast<char>(c);
        EXPECT_LT(quad.uvMin.x, quad.uvMax.x);
        EXPECT_LT(quad.uvMin.y, quad.uvMax.y);
    }
    GlyphQuad first;
    GlyphQuad again;
    ASSERT_TRUE(fonts.GetGlyph("Roboto", kSize, U'A', first));
    // Read between the two requests, so that any change to the atlas made by the second would
    // show.
    const std::uint32_t version = first.atlas->GetVersion();
    ASSERT_TRUE(fonts.GetGlyph("Roboto", kSize, U'A', again));
    EXPECT_EQ(again.uvMin, first.uvMin);
    EXPECT_EQ(again.atlas->GetVersion(), version) << "a known glyph is not drawn again";
    // The six characters drawn at this size share one page.
    EXPECT_EQ(fonts.GetAtlas().PageCount(), 1u);
}

TEST_F(TtfFontBackendTest, BlanksAndLineBreaksHaveNoGlyph) {
    GlyphQuad quad;
    for (const char32_t c : {U' ', U'\n', U'\t'}) {
        // False is a normal answer here: a space still has a positive advance, as the metrics test
        // checks, so its width has to come from GetAdvance.
        EXPECT_FALSE(fonts.GetGlyph("Roboto", 30, c, quad)) << static_cast<int>(c);
    }
}

}  // namespace
}  // namespace engine
