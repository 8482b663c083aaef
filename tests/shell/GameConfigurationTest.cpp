/*
 * Checks how the client's configuration is read and turned into addresses. An environment picks a
 * base address and a folder, the server's answer is searched for the entry of the app version, and
 * patch and video addresses are joined from the resource found there. A successful check also
 * hands the service host to the shared web client. The tests build a configuration or an answer
 * with small helpers and compare the resulting text, so no server is contacted.
 */
#include "shell/GameConfiguration.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "net/WebManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class GameConfigurationTest : public engine::testing::EngineFixture {
protected:
    // Environment variables belong to the whole process, so both are removed after a test; a
    // leftover would change the addresses and the key seen by the next one. Removing one that was
    // not set does no harm.
    void TearDown() override {
        unsetenv(GameConfiguration::kServerInfoUrlVariable);
        unsetenv(GameConfiguration::kShopSigningKeyVariable);
        EngineFixture::TearDown();
    }

    // The two bases differ in host and scheme, so an expected address shows at once which of them
    // was chosen.
    static GameConfiguration WithHosts(DomainType type) {
        GameConfiguration configuration;
        configuration.mConnectDomainType = type;
        configuration.mDevelopServerInfoBaseURL = "http://dev.test/info";
        configuration.mProductionServerInfoBaseURL = "https://live.test/info";
        return configuration;
    }

    static DomainInfo Answer(std::vector<Version> versions, std::string resource = "https://cdn.test/res") {
        DomainInfo info;
        info.service = "web.test";
        info.resource = std::move(resource);
        info.versions = std::move(versions);
        return info;
    }
};

// Dev, Alpha and Qa use the development base, Beta and Production the other one. The value 9 is no
// member of the enumeration and falls back to the development base with the "develop" folder.
TEST_F(GameConfigurationTest, ServerInfoAddressJoinsTheEnvironmentsBaseAndFolder) {
    const struct {
        DomainType type;
        const char* expected;
    } cases[] = {
        {DomainType::Dev, "http://dev.test/info/develop"},
        {DomainType::Alpha, "http://dev.test/info/alpha"},
        {DomainType::Qa, "http://dev.test/info/qa"},
        {DomainType::Beta, "https://live.test/info/beta"},
        {DomainType::Production, "https://live.test/info/production"},
        {static_cast<DomainType>(9), "http://dev.test/info/develop"},
    };
    for (const auto& c : cases) {
        GameConfiguration configuration = WithHosts(c.type);
        configuration.Initialize();
        EXPECT_EQ(configuration.ServerInfoURL(), c.expected) << static_cast<int>(c.type);
    }
}

TEST_F(GameConfigurationTest, EnvironmentVariableReplacesOnlyTheDevelopmentBase) {
    // Replaces the base, not the whole address: Qa still gets its "/qa" folder appended, and
    // Production ignores the variable.
    setenv(GameConfiguration::kServerInfoUrlVariable, "http://127.0.0.1:4321/info", 1);
    GameConfiguration qa = WithHosts(DomainType::Qa);
    GameConfiguration production = WithHosts(DomainType::Production);
    qa.Initialize();
    production.Initialize();
    EXPECT_EQ(qa.ServerInfoURL(), "http://127.0.0.1:4321/info/qa");
    EXPECT_EQ(production.ServerInfoURL(), "https://live.test/info/production");
}

TEST_F(GameConfigurationTest, ShopSigningKeyComesFromTheEnvironmentOnly) {
    const GameConfiguration configuration;
    EXPECT_EQ(configuration.GetShopSigningKey(), "");

    // The same constant object returned "" a moment ago, so the variable is read at the call and
    // not stored at construction.
    setenv(GameConfiguration::kShopSigningKeyVariable, "k3y-12345", 1);
    EXPECT_EQ(configuration.GetShopSigningKey(), "k3y-12345");
    EXPECT_EQ(Log().Count(engine::LogType::Warning), 0u);

    // Five characters instead of nine: the key is handed out unchanged, and the log tells of the
    // wrong length without quoting the key.
    setenv(GameConfiguration::kShopSigningKeyVariable, "short", 1);
    EXPECT_EQ(configuration.GetShopSigningKey(), "short") << "the server decides; the client only reports";
    EXPECT_TRUE(Log().Contains("is not 9 characters long"));
    EXPECT_FALSE(Log().Contains("short")) << "the key itself is never logged";
}

// The padded "  1.2.3\t" is trimmed and wins over the later "1.2.3" because it comes first.
// Comparison is by the whole text: "1.2" does not match as a prefix. An empty app version finds
// nothing, although the list has an entry with an empty version.
TEST_F(GameConfigurationTest, VersionMatchTrimsBothSidesAndTakesTheFirstEntry) {
    const DomainInfo info = Answer(
        {{0, "", "empty"}, {0, "1.2.30", "thirty"}, {1, "  1.2.3\t", "first"}, {0, "1.2.3", "second"}});
    const struct {
        const char* appVersion;
        const char* resource;  // null: no match
    } cases[] = {
        {" 1.2.3 ", "first"}, {"1.2.3", "first"},   {"1.2.30", "thirty"},
        {"1.2", nullptr},     {"1.2.3.0", nullptr}, {"", nullptr},
    };
    for (const auto& c : cases) {
        const Version* match = GameConfiguration::FindVersion(info, c.appVersion);
        if (c.resource) {
            ASSERT_NE(match, nullptr) << c.appVersion;
            EXPECT_EQ(match->resource, c.resource) << c.appVersion;
        } else {
            EXPECT_EQ(match, nullptr) << c.appVersion;
        }
    }
}

// The resource comes from the matching entry and not from the answer's own resource field. The
// entry's leading 0 leaves mAppReview off, where the next test's 1 turns it on. A service without
// a port gives port 80.
TEST_F(GameConfigurationTest, SuccessfulCheckTakesTheEntryAndGivesTheServiceToTheClient) {
    GameConfiguration configuration = WithHosts(DomainType::Qa);
    EXPECT_TRUE(
        configuration.SetDomainAndVesionCheck(Answer({{0, "1.0", "https://cdn.test/patch/"}}), "1.0"));
    EXPECT_FALSE(configuration.mAppReview);
    EXPECT_EQ(configuration.mResource, "https://cdn.test/patch/");
    EXPECT_EQ(WebManager::Instance()->GetHost(), "web.test");
    EXPECT_EQ(WebManager::Instance()->GetPort(), 80);
    EXPECT_EQ(WebManager::Instance()->GetDomainType(), DomainType::Qa);
}

TEST_F(GameConfigurationTest, FailedCheckStoresTheAnswerButKeepsTheLastResource) {
    GameConfiguration configuration;
    ASSERT_TRUE(configuration.SetDomainAndVesionCheck(Answer({{1, "1.0", "kept/"}}), "1.0"));
    EXPECT_TRUE(configuration.mAppReview);

    // The answer lists 2.0 alone, so 1.0 finds no entry. The answer is kept all the same, while
    // mResource stays at the value of the last successful check.
    EXPECT_FALSE(configuration.SetDomainAndVesionCheck(Answer({{0, "2.0", "other/"}}, "newer"), "1.0"));
    ASSERT_TRUE(configuration.mDomainInfo);
    EXPECT_EQ(configuration.mDomainInfo->resource, "newer");
    EXPECT_EQ(configuration.mResource, "kept/");

    EXPECT_FALSE(configuration.SetDomainAndVesionCheck(Answer({}), "1.0"));
    // No answer at all clears mDomainInfo, unlike an answer without a match, and still leaves
    // mResource untouched.
    EXPECT_FALSE(configuration.SetDomainAndVesionCheck(std::nullopt, "1.0"));
    EXPECT_FALSE(configuration.mDomainInfo);
    EXPECT_EQ(configuration.mResource, "kept/");
}

// An empty first part adds no slash, and a second part that begins with a slash replaces the
// first: "a" and "/b" give "/b". Otherwise exactly one slash joins them, so "a//" and "b/" give
// "a/b/", and an empty second part still leaves "a/".
TEST_F(GameConfigurationTest, JoinRule) {
    const struct {
        const char* first;
        const char* second;
        const char* joined;
    } cases[] = {
        {"", "b", "b"},     {"", "", ""},          {"a", "/b", "/b"}, {"a", "b", "a/b"},
        {"a/", "b", "a/b"}, {"a//", "b/", "a/b/"}, {"a", "", "a/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameConfiguration::Join(c.first, c.second), c.joined) << c.first << " + " << c.second;
    }
}

// Before a check there is no resource, so the folder addresses are empty and the version file
// stands alone. Afterwards "r/" leads to "r/aos/", to which file names are added.
TEST_F(GameConfigurationTest, DerivedAddressesFollowTheChosenEntry) {
    GameConfiguration configuration;
    EXPECT_EQ(configuration.GetPatchPlatformUrl(), "");
    EXPECT_EQ(configuration.GetPatchVersionUrl(), "version.txt");
    EXPECT_EQ(configuration.GetResourcePatchUrl("video"), "");

    ASSERT_TRUE(configuration.SetDomainAndVesionCheck(Answer({{0, "1.0", "r/"}}, "r"), "1.0"));
    EXPECT_EQ(configuration.GetPatchPlatformUrl(), "r/aos/");
    EXPECT_EQ(configuration.GetPatchVersionUrl(), "r/aos/version.txt");
    EXPECT_EQ(configuration.GetAssetManifestUrl(), "r/aos/Android");
    EXPECT_EQ(configuration.GetResourcePatchUrl("ova"), "r/ova/");
    EXPECT_EQ(configuration.GetVideoUrl(), "r/video/version.txt");
}

TEST_F(GameConfigurationTest, VersionTitleNamesTheEnvironmentInCapitals) {
    EXPECT_EQ(WithHosts(DomainType::Production).GetVersionTitle("1.0"), "V1.0 (PRODUCTION)");
    EXPECT_EQ(WithHosts(DomainType::Qa).GetVersionTitle("2.1"), "V2.1 (QA)");
}

TEST_F(GameConfigurationTest, AssetTextSetsItsFieldsAndKeepsTheRest) {
    const auto parsed = GameConfiguration::Parse(R"({
        "mConnectDomainType": "production", "mFrameRate": 30, "mFpsLog": false,
        "mSubtitlesPath": "kr,,en", "mGoogleStoreURL": "https://store.test/app"})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->mConnectDomainType, DomainType::Production);
    EXPECT_EQ(parsed->mFrameRate, 30);
    EXPECT_FALSE(parsed->mFpsLog);
    EXPECT_EQ(parsed->mGoogleStoreURL, "https://store.test/app");
    // This field and mRunInBackground are absent from the text and keep their defaults.
    EXPECT_EQ(parsed->mIndicatorSec, 3);
    EXPECT_TRUE(parsed->mRunInBackground);
    // The gap between the commas is kept as an empty entry, so "en" stays third and positions do
    // not shift.
    EXPECT_EQ(parsed->SubtitlesPath(), (std::vector<std::string>{"kr", "", "en"}));

    // Valid JSON whose root is not an object is refused just like broken JSON.
    EXPECT_FALSE(GameConfiguration::Parse("[1, 2]"));
    EXPECT_FALSE(GameConfiguration::Parse("{"));
}

TEST_F(GameConfigurationTest, BuiltInAssetLoadsAndDevelopmentPointsAtLoopback) {
    const auto loaded = GameConfiguration::Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->mConnectDomainType, DomainType::Dev);
    EXPECT_TRUE(loaded->mDevelopServerInfoBaseURL.starts_with("http://127.0.0.1:"));
    EXPECT_EQ(GameConfiguration::DomainType_Static(), DomainType::Dev);
    EXPECT_FALSE(GameConfiguration::IsProductionEnv());
}

}  // namespace

namespace {

// Test builds report under their domain's name; Beta and Production builds under the service's default.
TEST(AnalyticsEnvironmentTest, FollowsTheBuildsDomain) {
    // An empty optional stands for the service's default name, so nothing is to be passed on for
    // that domain.
    const struct {
        DomainType domain;
        std::optional<std::string> environment;
    } cases[] = {{DomainType::Dev, "Dev"},
                 {DomainType::Alpha, "Alpha"},
                 {DomainType::Qa, "Qa"},
                 {DomainType::Beta, std::nullopt},
                 {DomainType::Production, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameConfiguration::AnalyticsEnvironmentOf(c.domain), c.environment) << ToString(c.domain);
    }
}

}  // namespace
