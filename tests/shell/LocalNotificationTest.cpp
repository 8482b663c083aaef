#include "shell/LocalNotification.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/EngineFixture.h"

namespace {

// Sets the locale variables for one test and puts them back after it.
class LocalNotificationTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* name : kVariables)
            if (const char* value = std::getenv(name))
                mSaved.emplace_back(name, value);
        for (const char* name : kVariables)
            ::unsetenv(name);
    }
    void TearDown() override {
        for (const char* name : kVariables)
            ::unsetenv(name);
        for (const auto& [name, value] : mSaved)
            ::setenv(name.c_str(), value.c_str(), 1);
        EngineFixture::TearDown();
    }

    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "TZ"};
    std::vector<std::pair<std::string, std::string>> mSaved;
};

TEST_F(LocalNotificationTest, TheLanguageIsTheBuildsWhileCountryAndZoneAreTheDevices) {
    ::setenv("LANG", "ko_KR.UTF-8", 1);
    ::setenv("TZ", "Asia/Seoul", 1);
    EXPECT_EQ(LocalNotification::GetNativeLanaguage(), "en") << "the build's Korean switch is off";
    EXPECT_TRUE(Log().Contains("lanaguage type is [en] from native."));
    EXPECT_EQ(LocalNotification::GetNativeCountry(), "KR");
    EXPECT_EQ(LocalNotification::GetNativeTimeZone(), "Asia/Seoul");
}

}  // namespace
