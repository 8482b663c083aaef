/*
 * Checks how LocailManager turns a language into a font table key, a country code, fonts and
 * texts. The fixture gives each of its tests a new LocailManager and GameTableManager, so a
 * language or table set in one does not reach the next. Font tests feed a one-row table through
 * the bundle text source, call Initialize to settle the language and then load the fonts. The last
 * test changes from English to Korean on the sample tables and follows the change into the stored
 * setting, the platform handler, the texts and the fonts.
 */
#include "services/LocailManager.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/LocalPrefs.h"
#include "tables/GameTableManager.h"
#include "tables/ResourceFontTable.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SampleTables.h"
#include "ui/UIEvent.h"

namespace {

using engine::SystemLanguage;

// Both singletons are destroyed before and after each test: before, so that leftovers of other
// suites are dropped, and after, so that no table source or handler set here lives on.
class LocailManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameTableManager::DestroyInstanceForTests();
        LocailManager::DestroyInstanceForTests();
    }
    void TearDown() override {
        // The managers go while the engine fixture is still up, the reverse of the order in SetUp.
        GameTableManager::DestroyInstanceForTests();
        LocailManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }

    // A font table with one row, for English (key 3).
    static void UseEnglishFontRow(const std::string& row) {
        // The header fixes what each value of the row means: the third value names the number
        // font, the fourth the title font and the fifth the description font.
        const std::string text = "index,text,font_num,font_label,font\n" + row + "\n";
        // The source keeps its own copy of the text, because it is called after this function has
        // returned. Any path but the font table's gets nullopt, which stands for a file that is
        // not there.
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
    // A language outside the list has no key at all, so callers have to test the optional before
    // they look up a row.
    EXPECT_EQ(LocailManager::GetFontTableKey(SystemLanguage::Unknown), std::nullopt);
}

TEST_F(LocailManagerTest, ANoneFontNameGivesTheSystemFontAndAnyOtherNameAnInstalledFont) {
    // Exactly "none" selects the built-in choice for the number font, which is Roboto at size 30.
    // "none_either" merely begins with that word and is here to show that it is handled without
    // failing.
    UseEnglishFontRow("3,English,none,NoSuchFont,none_either");
    LocailManager& locail = LocailManager::Instance();
    locail.Initialize();
    ASSERT_EQ(locail.GetCurrentLanguage(), SystemLanguage::English) << "the test engine's device language";
    int changes = 0;
    // Counting starts after Initialize, so the single change expected below comes from
    // LoadResourceFont alone.
    const UIEvent::Subscription subscription =
        UIEvent::AddEvent<EventLangueChange>([&changes](const IEvent*) { ++changes; });

    locail.LoadResourceFont();
    ASSERT_TRUE(locail.GetNumberFont());
    EXPECT_EQ(locail.GetNumberFont()->name, "Roboto");
    EXPECT_EQ(locail.GetNumberFont()->size, 30);
    ASSERT_TRUE(locail.GetTitleFont()) << "a name the bundles do not hold is an installed font's";
    EXPECT_EQ(locail.GetTitleFont()->name, "NoSuchFont");
    EXPECT_TRUE(locail.GetTitleFont()->isSystemFont);
    ASSERT_TRUE(locail.GetDecriptionFont());
    EXPECT_TRUE(locail.GetDecriptionFont()->isSystemFont);
    EXPECT_EQ(changes, 1);

    locail.LoadFont(false);
    EXPECT_EQ(changes, 1) << "no event unless asked";
}

TEST_F(LocailManagerTest, ALanguageWithoutARowHasNoFonts) {
    // The row calls itself English but has index 10, while English is looked up by key 3. The
    // lookup goes by index, so no row is found and all three fonts stay empty.
    UseEnglishFontRow("10,English,none,none,none");
    LocailManager& locail = LocailManager::Instance();
    locail.Initialize();
    locail.LoadResourceFont();
    EXPECT_FALSE(locail.GetTitleFont());
    EXPECT_FALSE(locail.GetDecriptionFont());
    EXPECT_FALSE(locail.GetNumberFont());
}

}  // namespace

namespace {

// Device codes map by their first matching form; only Korean reads the Korean texts.
TEST(LocailLanguageTest, DeviceCodesMapToLanguages) {
    // Chinese needs the most care: "zh" and "zh-TW" give Traditional, while "zh-cn" and "zh-Hans",
    // with or without a region after it, give Simplified. An empty code falls back to English.
    const struct {
        const char* code;
        SystemLanguage language;
    } cases[] = {{"ko", SystemLanguage::Korean},
                 {"ko-KR", SystemLanguage::Korean},
                 {"ja", SystemLanguage::Japanese},
                 {"zh", SystemLanguage::ChineseTraditional},
                 {"zh-TW", SystemLanguage::ChineseTraditional},
                 {"zh-cn", SystemLanguage::ChineseSimplified},
                 {"zh-Hans", SystemLanguage::ChineseSimplified},
                 {"zh-Hans-CN", SystemLanguage::ChineseSimplified},
                 {"pt-BR", SystemLanguage::Portuguese},
                 {"ru", SystemLanguage::Russian},
                 {"en-US", SystemLanguage::English},
                 {"", SystemLanguage::English}};
    for (const auto& c : cases) {
        EXPECT_EQ(LocailManager::GetLanguage(c.code), c.language) << c.code;
    }
    EXPECT_EQ(LocailManager::TargetLanguageTypeToCountryCode(SystemLanguage::Korean), "kr");
    EXPECT_EQ(LocailManager::TargetLanguageTypeToCountryCode(SystemLanguage::Japanese), "en");
}

// A change of language takes its country code, hands it to the platform, and is stored only when asked;
// the text tables and fonts read again by it are Korean.
TEST_F(LocailManagerTest, ChangingTheLanguageRereadsTextsAndFonts) {
    engine::testing::LoadSampleBundleTables();
    GameTableManager::Instance().LoadLocalilFontTable();
    LocailManager& locail = LocailManager::Instance();
    std::vector<std::string> handedOver;
    // The handler writes to a local vector by reference, so it must not be called once the test
    // body has ended; TearDown then destroys the manager that holds it.
    locail.SetApplicationLanguageHandler([&](const std::string& code) { handedOver.push_back(code); });
    locail.Initialize("en");
    EXPECT_EQ(GameTableManager::GetText(1015040), "Your turn");

    // Without the store flag the setting keeps its absent state, so the read below returns its
    // default of 0.
    locail.ChangeLanguage(SystemLanguage::Korean, false);
    EXPECT_EQ(GameCore::Utils::LocalPrefs::GetIntFromKey(
                  GameCore::Utils::PrefsKey::PREFS_SETTING_LANGUAGE_TYPE2, 0),
              0);
    locail.ChangeLanguage(SystemLanguage::Korean, true);
    EXPECT_EQ(GameCore::Utils::LocalPrefs::GetIntFromKey(
                  GameCore::Utils::PrefsKey::PREFS_SETTING_LANGUAGE_TYPE2, 0),
              static_cast<int>(SystemLanguage::Korean));
    EXPECT_EQ(locail.mCountryCode, "kr");
    // One entry comes from Initialize and one from each ChangeLanguage call, so choosing the
    // language that is already current still hands its code over.
    EXPECT_EQ(handedOver, (std::vector<std::string>{"en", "kr", "kr"}));

    GameTableManager::Instance().ReloadTextTables(locail.mCountryCode);
    EXPECT_EQ(GameTableManager::GetText(1015040), "내 턴");
    // The Korean row of the font table names installed fonts.
    ASSERT_TRUE(GameTableManager::GetNullableData<ResourceFontTable>(
        *LocailManager::GetFontTableKey(locail.GetCurrentLanguage())));
    int changes = 0;
    const UIEvent::Subscription subscription =
        UIEvent::AddEvent<EventLangueChange>([&changes](const IEvent*) { ++changes; });
    locail.LoadFont(true);
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(locail.GetTitleFont());
    EXPECT_EQ(locail.GetTitleFont()->name, "NotoSansCJKkr-Regular");
    ASSERT_TRUE(locail.GetNumberFont());
    EXPECT_EQ(locail.GetNumberFont()->name, "NotoSansCJKkr-Bold");
}

}  // namespace
