#pragma once

#include <functional>
#include <utility>

#include "net/AuthErrorCode.h"
#include "net/AuthUserInfo.h"

// A sign-in provider: signs the device's user in and holds its user record, which the platform may replace
// with the cached one or with the one of a login reply.
class AuthProvider {
public:
    using SignedCallback = std::function<void(AuthErrorCode)>;

    virtual ~AuthProvider() = default;

    virtual void Initialize() {}
    // Once per frame while the provider is current.
    virtual void Update() {}
    // The base signs nobody in and never calls back.
    virtual void SignInAsync(SignedCallback onSigned, bool authenticated);
    virtual bool SignOut() { return true; }
    virtual void SaveCaching();
    virtual void RemoveCaching();

    AuthUserInfo& UserInfo() { return mUserInfo; }
    const AuthUserInfo& UserInfo() const { return mUserInfo; }
    void SetUserInfo(AuthUserInfo userInfo) { mUserInfo = std::move(userInfo); }

private:
    AuthUserInfo mUserInfo;
};
