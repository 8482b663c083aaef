/*
 * Decides whether the terms must be shown, from a stored agreement flag and the device's country
 * code. The flag is checked first, so the country source is not asked once the player has agreed.
 */
#include "shell/AccountTerms.h"

#include <algorithm>
#include <cctype>

#include "foundation/LocalPrefs.h"
#include "shell/LocalNotification.h"
#include "tables/EuropeTable.h"
#include "tables/GameTableManager.h"

namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative char values other than
// EOF.
std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

AccountTerms::AccountTerms(CountrySource country) : mCountry(std::move(country)) {
    if (!mCountry) {
        mCountry = [] { return LocalNotification::GetNativeCountry(); };
    }
}

bool AccountTerms::OnTermsOfService() const {
    using GameCore::Utils::LocalPrefs;
    if (LocalPrefs::GetBoolFromKey(GameCore::Utils::PrefsKey::PREFS_STRING_TERMS_SERVICE, false)) {
        return false;
    }
    return IsAgreementCountry(mCountry());
}

bool AccountTerms::IsAgreementCountry(std::string_view countryCode) {
    const std::string country = ToLower(countryCode);
    if (country.empty()) {
        return false;
    }
    // These two are answered without the table, so they hold even when it is not loaded.
    if (country == "kr" || country == "jp") {
        return true;
    }
    const Table<EuropeTable>* europe = GameTableManager::Instance().FindTable<EuropeTable>();
    // Without the Europe table no other country asks for agreement.
    if (!europe) {
        return false;
    }
    return std::any_of(europe->begin(), europe->end(),
                       [&country](const auto& entry) { return ToLower(entry.second.code) == country; });
}
