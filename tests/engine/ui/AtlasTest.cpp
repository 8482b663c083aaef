/*
 * Checks how an atlas is built from plain size records, how its texture is painted, and how
 * atlases are found by name. Build() turns the records into sprites placed on one generated
 * texture; Register(), Find() and Unregister() work on a table shared through static calls.
 * Problems with records or names are reported as warnings, which the tests count in the fixture's
 * log.
 */
#include "engine/ui/Atlas.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace engine::ui {
namespace {

using AtlasTest = engine::testing::EngineFixture;

// Of five records two survive. "flat" and "thin" have a side of zero and are refused with a
// warning each, while the second "icon" is dropped silently, so the warning count stays at 2 and
// the width is the 8 of the first.
TEST_F(AtlasTest, RefusesEmptyRecordsAndKeepsTheFirstOfARepeatedName) {
    const std::vector<AtlasSpriteRecord> records{{"flat", 10, 0, {}},
                                                 {"icon", 8, 6, {}},
                                                 {"thin", 0, 4, {}},
                                                 {"icon", 30, 30, {}},
                                                 {"panel", 20, 12, {3, 2, 3, 2}}};
    const auto atlas = Atlas::Build("atlas-test", records);
    ASSERT_EQ(atlas->GetSprites().size(), 2u);
    EXPECT_EQ(atlas->GetSprite("icon")->width, 8);
    EXPECT_EQ(atlas->GetSprite("")->name, "icon");
    EXPECT_EQ(atlas->GetSprite("nothing"), nullptr);
    EXPECT_EQ(Log().Count(LogType::Warning), 2u);
    EXPECT_TRUE(Log().Contains(LogType::Warning, "\"flat\""));
    EXPECT_TRUE(Log().Contains(LogType::Warning, "\"thin\""));
}

TEST_F(AtlasTest, PaintsEachSpriteInItsNameColourWithSliceLinesOnItsBorder) {
    const std::vector<AtlasSpriteRecord> records{
        {"left", 8, 8, {}}, {"right", 8, 8, {}}, {"frame", 12, 10, {3, 0, 0, 2}}};
    const auto atlas = Atlas::Build("atlas-paint", records);
    const Texture& texture = *atlas->GetTexture();
    const AtlasSpriteData& left = *atlas->GetSprite("left");
    const AtlasSpriteData& right = *atlas->GetSprite("right");
    const AtlasSpriteData& frame = *atlas->GetSprite("frame");
    // The placement is up to the atlas, so the pixel checks below go by each sprite's own x and y.
    // This first makes sure that every sprite lies within the texture.
    for (const AtlasSpriteData* sprite : {&left, &right, &frame}) {
        EXPECT_LE(sprite->x + sprite->width, texture.GetWidth());
        EXPECT_LE(sprite->y + sprite->height, texture.GetHeight());
    }
    EXPECT_NE(texture.GetPixel(left.x + 4, left.y + 4), texture.GetPixel(right.x + 4, right.y + 4));
    // Without a border no slice lines are drawn, so opposite corners have the same colour.
    EXPECT_EQ(texture.GetPixel(left.x, left.y), texture.GetPixel(left.x + 7, left.y + 7));
    EXPECT_EQ(texture.GetPixel(left.x + left.width, left.y).a, 0);  // the padding stays clear

    // This point lies beyond the 3 left columns and the 2 top rows, so it shows the plain fill
    // that the border pixels are compared with. Rows count from the top here.
    const Color fill = texture.GetPixel(frame.x + 6, frame.y + 5);
    EXPECT_NE(texture.GetPixel(frame.x + 2, frame.y + 5), fill);   // the left border's last column
    EXPECT_NE(texture.GetPixel(frame.x + 6, frame.y + 1), fill);   // the top border's last row
    EXPECT_EQ(texture.GetPixel(frame.x + 3, frame.y + 5), fill);   // the stretched middle is plain
    EXPECT_EQ(texture.GetPixel(frame.x + 11, frame.y + 9), fill);  // no right or bottom border
}

TEST_F(AtlasTest, AnUnknownNameIsWarnedAboutOnce) {
    const std::vector<AtlasSpriteRecord> records{{"one", 4, 4, {}}};
    Atlas::Register(Atlas::Build("atlas-known", records));
    EXPECT_NE(Atlas::Find("atlas-known"), nullptr);
    EXPECT_EQ(Atlas::Find("atlas-unknown"), nullptr);
    // The repeated lookup is the point: it must return null again without a second warning. The
    // successful lookup adds none either.
    EXPECT_EQ(Atlas::Find("atlas-unknown"), nullptr);
    EXPECT_EQ(Log().Count(LogType::Warning), 1u);
    // Takes the atlas out of the shared table, so it can no longer be found by name.
    Atlas::Unregister("atlas-known");
    EXPECT_EQ(Atlas::Find("atlas-known"), nullptr);
}

}  // namespace
}  // namespace engine::ui
