#pragma once

#include <string>

#include "net/BannerData.h"

// A banner's picture and link in the player's language: Japanese and Korean have their own, every other
// language reads the English ones.
namespace BannerLanguage {
const std::string& Picture(const BannerData& banner);
const std::string& Link(const BannerData& banner);
}  // namespace BannerLanguage
