/*
 * Answers two yes-or-no questions about a request's url from fixed path tables and keeps no state.
 */
#include "net/WebRequestPaths.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 8> kNeverDuplicate = {
    "api/account/login", "api/account/find", "api/account/device", "api/user/recover",
    "api/user/detail",   "api/user/lobby",   "api/user/tutorial",  "api/user/cs/request/guest",
};

// mDontAutoLogin, then mDontShowNetworkErrorPopup.
constexpr std::array<std::string_view, 16> kPopupExempt = {
    "time",
    "api/account/login",
    "api/account/logout",
    "api/account/find",
    "api/user/push/agree",
    "api/stage/local",
    "api/user/lobby",
    "api/user/detail",
    "api/user/attend",
    "api/user/tutorial",
    "api/user/cs/request/guest",
    "api/account/all",
    "api/stage/start",
    "api/stage/restart",
    "api/user/buddy",
    "api/stage/freecontinue",
};

}  // namespace

// Text around a listed path does not matter: "v2/api/user/lobby?x=1" matches through
// "api/user/lobby".
bool WebRequestPaths::IsNeverDuplicate(std::string_view url) {
    return std::any_of(kNeverDuplicate.begin(), kNeverDuplicate.end(),
                       [url](std::string_view path) { return url.find(path) != std::string_view::npos; });
}

// The whole url must equal an entry, so "time" does not exempt every url containing that word, and
// "api/user/lobby?x=1" is not exempt.
bool WebRequestPaths::IsNetworkErrorPopupExempt(std::string_view url) {
    return std::find(kPopupExempt.begin(), kPopupExempt.end(), url) != kPopupExempt.end();
}
