/*
 * Picks one of a banner's three strings by the current language and hands it back by reference,
 * without a copy.
 */
#include "screens/progression/BannerLanguage.h"

#include "engine/core/SystemLanguage.h"
#include "services/LocailManager.h"

namespace {
// Returns one of its own arguments, so the result lives only as long as the banner it came from; a
// temporary banner would leave it dangling.
const std::string& ByLanguage(const std::string& kr, const std::string& jp, const std::string& en) {
    switch (LocailManager::Instance().GetCurrentLanguage()) {
        case engine::SystemLanguage::Japanese:
            return jp;
        case engine::SystemLanguage::Korean:
            return kr;
        default:
            return en;
    }
}
}  // namespace

namespace BannerLanguage {
const std::string& Picture(const BannerData& banner) {
    return ByLanguage(banner.bannerKr, banner.bannerJp, banner.bannerEn);
}
const std::string& Link(const BannerData& banner) {
    return ByLanguage(banner.linkKr, banner.linkJp, banner.linkEn);
}
}  // namespace BannerLanguage
