#include "services/LocailManager.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tables/GameTableManager.h"
#include "tables/ResourceFontTable.h"
#include "tests/support/EngineFixture.h"
#include "ui/UIEvent.h"

namespace {

using engine::SystemLanguage;

class LocailManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameTableManager::DestroyInstanceForTests();
        LocailManager::DestroyInstanceForTests();
    }
    void TearDown() override {
        GameTableManager::DestroyInstanceForTests();
        LocailManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }

    // A font table with one row, for English (key 3).
    static void UseEnglishFontRow(const std::string& row) {
        const std::string text = "index,text,font_num,font_label,font\n" + row + "\n";
        GameTableManager::Instance().SetBundleTextSource(
            [text](std::string_view path) -> std::optional<std::string> {
                return path == "tables/font.csv" ? std::optional<std::string>(text) : std::nullopt;
            });
    }
};

TEST_F(LocailManagerTest, FontTableKeysFollowTheLanguageList) {
    EXPECT_EQ(LocailManager::GetFontTableKey(SystemLanguage::Korean), 1);
    EXPECT_EQ(LocailManager::GetFontTableKey(SystemLanguage::English), 3);
    EXPECT_EQ(LocailManager::GetFontTableKey(SystemLanguage::Russian), 14);
    EXPECT_EQ(LocailManager::GetFontTableKey(SystemLanguage::Unknown), std::nullopt);
}

TEST_F(LocailManagerTest, ANoneFontNameGivesTheSystemFontAndAMissingAssetGivesNone) {
    UseEnglishFontRow("3,English,none,NoSuchFont,none_either");
    LocailManager& locail = LocailManager::Instance();
    locail.Initialize();
    ASSERT_EQ(locail.GetCurrentLanguage(), SystemLanguage::English) << "the test engine's device language";
    int changes = 0;
    const UIEvent::Subscription subscription =
        UIEvent::AddEvent<EventLangueChange>([&changes](const IEvent*) { ++changes; });

    locail.LoadResourceFont();
    ASSERT_TRUE(locail.GetNumberFont());
    EXPECT_EQ(locail.GetNumberFont()->name, "Roboto");
    EXPECT_EQ(locail.GetNumberFont()->size, 30);
    EXPECT_FALSE(locail.GetTitleFont()) << "an asset the bundles do not hold";
    ASSERT_TRUE(locail.GetDecriptionFont());
    EXPECT_TRUE(locail.GetDecriptionFont()->isSystemFont);
    EXPECT_EQ(changes, 1);

    locail.LoadFont(false);
    EXPECT_EQ(changes, 1) << "no event unless asked";
}

TEST_F(LocailManagerTest, ALanguageWithoutARowHasNoFonts) {
    UseEnglishFontRow("10,English,none,none,none");
    LocailManager& locail = LocailManager::Instance();
    locail.Initialize();
    locail.LoadResourceFont();
    EXPECT_FALSE(locail.GetTitleFont());
    EXPECT_FALSE(locail.GetDecriptionFont());
    EXPECT_FALSE(locail.GetNumberFont());
}

}  // namespace
