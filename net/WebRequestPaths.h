#pragma once

#include <string_view>

// The request paths that the pipeline treats apart.
class WebRequestPaths {
public:
    // Requests that may repeat at any pace (sign-in and the loads that follow it); substring match.
    static bool IsNeverDuplicate(std::string_view url);
    // Requests whose failures show no network error popup; exact match.
    static bool IsNetworkErrorPopupExempt(std::string_view url);
};
