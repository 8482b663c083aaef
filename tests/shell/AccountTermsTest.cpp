/*
 * Checks when the terms of service have to be shown. The tests give AccountTerms its country
 * through a callable, so no device setting decides the result, and combine it with the flag kept
 * under PREFS_STRING_TERMS_SERVICE. The fixture drops and reloads the game tables around a test.
 */
#include "shell/AccountTerms.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/KeyValueStore.h"
#include "foundation/LocalPrefs.h"
#include "tables/GameTableManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

class AccountTermsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameTableManager::DestroyInstanceForTests();
        GameTableManager::Instance().LoadResourcesTablesNow("en");
    }
    void TearDown() override {
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }
};

TEST_F(AccountTermsTest, AgreementIsAskedOnlyWhereTheCountryRequiresIt) {
    const struct {
        const char* country;
        bool required;
    } cases[] = {
        {"KR", true}, {"jp", true}, {"DE", true}, {"fr", true}, {"us", false}, {"", false}, {"k", false},
    };
    // No round sets the flag to true, so the country alone decides: "KR" and "jp" match in either
    // case, while "" and the single letter "k" ask for nothing.
    for (const auto& c : cases) {
        const AccountTerms terms([&c] { return std::string(c.country); });
        EXPECT_EQ(terms.OnTermsOfService(), c.required) << c.country;
    }
    // The flag was read, so it is stored with its default.
    EXPECT_TRUE(LocalPrefs::GetStore().HasKey(PrefsKey::PREFS_STRING_TERMS_SERVICE));
}

TEST_F(AccountTermsTest, AStoredAgreementIsNeverAskedAgain) {
    LocalPrefs::SetBoolFromKey(PrefsKey::PREFS_STRING_TERMS_SERVICE, true);
    const AccountTerms terms([] { return std::string("kr"); });
    EXPECT_FALSE(terms.OnTermsOfService());
}

}  // namespace
