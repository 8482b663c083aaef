#pragma once

#include <functional>
#include <string>
#include <string_view>

// Whether the player still has to agree to the terms of service: only while no agreement is stored, and
// only where the device's country asks for one.
class AccountTerms {
public:
    using CountrySource = std::function<std::string()>;

    // The country comes from the device's locale unless a source is given.
    explicit AccountTerms(CountrySource country = {});

    // True when agreement is required; the login window asks each time it opens.
    bool OnTermsOfService() const;
    // "kr", "jp" and the countries of the built-in Europe table, in any case; an empty code never.
    static bool IsAgreementCountry(std::string_view countryCode);

private:
    CountrySource mCountry;
};
