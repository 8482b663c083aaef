/*
 * Checks how keyword and value rows become typed configuration objects, and which time-outs the
 * store reports from them. The front-end file fills ContentsConf, the back-end file fills
 * SystemConf, and the account file fills BuiltInConf through a separate load. The time-out getters
 * also have to work before a load and with unusable values.
 */
#include "tests/tables/StoreFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

class ConfigurationTest : public StoreFixture {};

TEST_F(ConfigurationTest, KeywordsBindInAnyCaseAndTheLastRowWins) {
    // Rows 1 and 2 name the same key in different case, so the later 15 must win. The unknown key
    // in row 3 must not cause a warning, as the last check of the test confirms.
    Bundle("config_FE.csv",
           "index,keyword,value\n1,webRequestTimeOut,{12}\n2,WEBREQUESTTIMEOUT,{15}\n3,noSuchKey,{1}\n"
           "4,mainURL,{https://example.test/home}\n5,platformTimeOut,25");
    Bundle("config_BE.csv",
           "index,keyword,value\n3,replayVersion,\"{1,4}\"\n4,maxMana,\"{10,11}\"\n5,aiKillWeight,{0.5}\n"
           "6,mulliganTime,{30}");
    Store().LoadConfigurationTableFromBundle();
    ASSERT_TRUE(Store().ContentsConf());
    ASSERT_TRUE(Store().SystemConf());
    EXPECT_EQ(Store().ContentsConf()->webRequestTimeOut, 15);
    EXPECT_EQ(Store().ContentsConf()->mainURL, "https://example.test/home");
    EXPECT_THAT(Store().SystemConf()->replayVersion, ElementsAre(1, 4));
    // maxMana is a single number, so the first element of {10,11} is taken, while replayVersion
    // keeps its whole list.
    EXPECT_EQ(Store().SystemConf()->maxMana, 10);
    EXPECT_EQ(Store().SystemConf()->aiKillWeight, 0.5f);
    EXPECT_EQ(Store().SystemConf()->mulliganTime, 30);
    EXPECT_EQ(Store().SystemConf()->maxCard, 0);  // no row names it
    // Each file is converted from a fresh keyword table.
    EXPECT_EQ(Store().FindTable<ConfigurationData>(), nullptr);
    EXPECT_EQ(Store().WebRequestTimeOut(), 15);
    // The table says 25 but the getter returns 10, which is also not the fallback of 8, so it does
    // not pass the table value straight through.
    EXPECT_EQ(Store().PlatformWebRequestTimeOut(), 10);
    EXPECT_TRUE(mLog.Problems().empty());
}

TEST_F(ConfigurationTest, ARowWithoutValueIsSkippedWithALogLine) {
    // An empty cell and an empty pair of braces both count as no value. Row 2 therefore does not
    // overwrite the 30 from row 1, although later rows normally win.
    Bundle("config_BE.csv", "index,keyword,value\n1,maxCard,{30}\n2,maxCard,\n3,slotMax,{}");
    Store().LoadConfigurationTableFromBundle();
    ASSERT_TRUE(Store().SystemConf());
    EXPECT_EQ(Store().SystemConf()->maxCard, 30);
    EXPECT_EQ(mLog.Count(engine::LogType::Warning), 2);
}

TEST_F(ConfigurationTest, TimeOutsFallBackWithoutConfiguration) {
    EXPECT_EQ(Store().WebRequestTimeOut(), 5);
    EXPECT_EQ(Store().PlatformWebRequestTimeOut(), 8);
    // The setter takes effect even though no configuration has been loaded.
    Store().SetConfigurationWebRequestTimeOut(7);
    EXPECT_EQ(Store().WebRequestTimeOut(), 7);

    // Zero counts as not set, in the table as well as through the setter, so both getters return
    // to 5 and 8.
    Bundle("config_FE.csv", "index,keyword,value\n1,webRequestTimeOut,{0}\n2,platformTimeOut,{0}");
    Store().LoadConfigurationTableFromBundle();
    Store().SetConfigurationWebRequestTimeOut(0);
    EXPECT_FALSE(Store().SystemConf());  // config_BE.csv is missing
    EXPECT_EQ(Store().WebRequestTimeOut(), 5);
    EXPECT_EQ(Store().PlatformWebRequestTimeOut(), 8);
}

TEST_F(ConfigurationTest, BuiltInAccountLinksComeFromTheResourceFile) {
    // This goes through BuiltIn instead of Bundle because the built-in load reads a different
    // source.
    BuiltIn("config_account.csv", "index,keyword,value\n1,joinURL,{https://example.test/join}");
    Store().LoadBuiltInConfigurationTable();
    ASSERT_TRUE(Store().BuiltInConf());
    EXPECT_EQ(Store().BuiltInConf()->joinURL, "https://example.test/join");
    EXPECT_EQ(Store().BuiltInConf()->forgotPassURL, "");
}

}  // namespace
