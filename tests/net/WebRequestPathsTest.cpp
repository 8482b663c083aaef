#include "net/WebRequestPaths.h"

#include <gtest/gtest.h>

namespace {

// Repeats are judged by substring, popups by the exact path: the login's follow-up requests may repeat,
// but their failures are shown.
TEST(WebRequestPathsTest, RepeatsMatchBySubstringAndPopupExemptionsExactly) {
    struct Case {
        const char* url;
        bool neverDuplicate;
        bool popupExempt;
    };
    const Case cases[] = {
        {"api/account/login", true, true},
        {"api/account/login/userdata", true, false},
        {"api/account/find", true, true},
        {"api/account/all", false, true},
        {"api/user/cs/request", false, false},
        {"api/user/cs/request/guest", true, true},
        {"time", false, true},
        {"api/game/Matching", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WebRequestPaths::IsNeverDuplicate(c.url), c.neverDuplicate);
        EXPECT_EQ(WebRequestPaths::IsNetworkErrorPopupExempt(c.url), c.popupExempt);
    }
}

}  // namespace
