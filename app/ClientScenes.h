#pragma once

#include <string_view>

namespace client {

// The first engine scene holds the root behaviour; the others are filled in by their screens.
inline constexpr std::string_view kFirstSceneName = "FirstScene";

void RegisterClientScenes();

}  // namespace client
