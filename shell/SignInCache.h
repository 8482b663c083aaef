#pragma once

#include "net/AuthUserInfo.h"

// The provider user kept across runs, so the next start signs in as the same account: type and user id in
// the preferences, the access token in the credential store (never in the preferences).
class SignInCache {
public:
    // Absent entries read as type None and empty texts; the preference entries are written on that read.
    static AuthUserInfo GetCache();
    static void SetCache(const AuthUserInfo& userInfo);
    static void DeleteCache();
};
