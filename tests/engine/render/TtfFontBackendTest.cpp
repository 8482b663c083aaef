#include "engine/render/TtfFontBackend.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Texture.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class TtfFontBackendTest : public testing::EngineFixture {
protected:
    TtfFontBackend fonts;
};

TEST_F(TtfFontBackendTest, FamiliesResolveToInstalledFilesByName) {
    struct FamilyCase {
        const char* family;
        const char* file;
    };
    const FamilyCase cases[] = {
        {"Roboto", "Roboto-Regular.ttf"},
        {"roboto", "Roboto-Regular.ttf"},
        {"DejaVu Sans", "DejaVuSans.ttf"},
        {"DejaVu Sans Mono", "DejaVuSansMono.ttf"},
    };
    for (const FamilyCase& c : cases) {
        const auto file = fonts.GetFontFile(c.family);
        ASSERT_TRUE(file) << c.family;
        EXPECT_EQ(file->filename(), c.file) << c.family;
        EXPECT_TRUE(fonts.HasFont(c.family));
    }
}

TEST_F(TtfFontBackendTest, RobotoFallsBackToDejaVuSansWhereItIsNotInstalled) {
    const auto dejaVu = fonts.GetFontFile("DejaVu Sans");
    ASSERT_TRUE(dejaVu);
    std::filesystem::copy_file(*dejaVu, DataDir() / "DejaVuSans.ttf");
    TtfFontBackend withoutRoboto(SystemFontLocator({DataDir()}));

    EXPECT_EQ(withoutRoboto.GetFontFile("Roboto"), DataDir() / "DejaVuSans.ttf");
    EXPECT_GT(withoutRoboto.GetAdvance("Roboto", 20, U'A'), 0);
}

// The label that names the font warns about it; the backend stays quiet.
TEST_F(TtfFontBackendTest, AnUnknownNameHasNoFontNoMetricsAndNoGlyphs) {
    EXPECT_FALSE(fonts.HasFont("No Such Family"));
    EXPECT_FALSE(fonts.HasFont("No Such Family"));
    EXPECT_EQ(fonts.GetAdvance("No Such Family", 20, U'A'), 0);
    EXPECT_EQ(fonts.GetLineHeight("No Such Family", 20), 0);
    GlyphQuad quad;
    EXPECT_FALSE(fonts.GetGlyph("No Such Family", 20, U'A', quad));
    EXPECT_EQ(Log().Count(LogType::Warning), 0u);
}

TEST_F(TtfFontBackendTest, MetricsComeFromTheFontAndScaleWithTheSize) {
    EXPECT_GT(fonts.GetAdvance("Roboto", 40, U'W'), fonts.GetAdvance("Roboto", 40, U'i'));
    EXPECT_GT(fonts.GetAdvance("Roboto", 40, U' '), 0);
    EXPECT_NEAR(fonts.GetAdvance("Roboto", 80, U'W'), 2 * fonts.GetAdvance("Roboto", 40, U'W'), 2);
    const float line = fonts.GetLineHeight("Roboto", 40);
    EXPECT_GE(line, 40);
    EXPECT_LE(line, 60);
    EXPECT_EQ(fonts.GetAdvance("Roboto", 0, U'W'), 0);
}

TEST_F(TtfFontBackendTest, GlyphsAreRasterisedOnceIntoTheAtlasAndSitInsideTheirLine) {
    constexpr int kSize = 40;
    const float line = fonts.GetLineHeight("Roboto", kSize);
    for (const char32_t c : U"AgjW|_") {
        if (c == 0) {
            break;
        }
        GlyphQuad quad;
        ASSERT_TRUE(fonts.GetGlyph("Roboto", kSize, c, quad)) << static_cast<char>(c);
        ASSERT_TRUE(quad.atlas);
        EXPECT_GE(quad.offset.y, 0) << static_cast<char>(c);
        EXPECT_LE(quad.offset.y + quad.size.y, line) << static_cast<char>(c);
        EXPECT_LE(quad.offset.x + quad.size.x, fonts.GetAdvance("Roboto", kSize, c) + 2)
            << static_cast<char>(c);
        EXPECT_LT(quad.uvMin.x, quad.uvMax.x);
        EXPECT_LT(quad.uvMin.y, quad.uvMax.y);
    }
    GlyphQuad first;
    GlyphQuad again;
    ASSERT_TRUE(fonts.GetGlyph("Roboto", kSize, U'A', first));
    const std::uint32_t version = first.atlas->GetVersion();
    ASSERT_TRUE(fonts.GetGlyph("Roboto", kSize, U'A', again));
    EXPECT_EQ(again.uvMin, first.uvMin);
    EXPECT_EQ(again.atlas->GetVersion(), version) << "a known glyph is not drawn again";
    EXPECT_EQ(fonts.GetAtlas().PageCount(), 1u);
}

TEST_F(TtfFontBackendTest, BlanksAndLineBreaksHaveNoGlyph) {
    GlyphQuad quad;
    for (const char32_t c : {U' ', U'\n', U'\t'}) {
        EXPECT_FALSE(fonts.GetGlyph("Roboto", 30, c, quad)) << static_cast<int>(c);
    }
}

}  // namespace
}  // namespace engine
