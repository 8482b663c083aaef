/*
 * Splits POSIX-style locale names and checks that the encoding after the dot and the modifier
 * after the at sign are dropped, that "fr" has no country, and that "C.UTF-8", "POSIX" and "" give
 * two empty parts.
 */
#include "shell/DeviceLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceLocaleTest, SplitsALocaleIntoLanguageAndCountry) {
    const struct {
        const char* locale;
        const char* language;
        const char* country;
    } cases[] = {
        {"ko_KR.UTF-8", "ko", "KR"},
        {"en_US", "en", "US"},
        {"de_DE@euro", "de", "DE"},
        {"ja_JP.eucJP@x", "ja", "JP"},
        {"fr", "fr", ""},
        {"C.UTF-8", "", ""},
        {"POSIX", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceLocale::LanguageOfLocale(c.locale), c.language) << c.locale;
        EXPECT_EQ(DeviceLocale::CountryOfLocale(c.locale), c.country) << c.locale;
    }
}

}  // namespace
