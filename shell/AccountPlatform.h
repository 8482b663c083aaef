#pragma once

#include <map>
#include <memory>

#include "net/AuthUserInfo.h"
#include "net/LoginType.h"
#include "shell/DeviceAuthProvider.h"

struct RSLoginPacketBody;

// The sign-in platform: one provider per login type, the one in use, and the sign-in cache kept in step
// with it. Only the device provider exists; a login type without a provider changes nothing.
class AccountPlatform {
public:
    // The device provider reads its id from the source when one is given.
    explicit AccountPlatform(DeviceAuthProvider::DeviceIdSource deviceId = {});
    virtual ~AccountPlatform() = default;
    AccountPlatform(const AccountPlatform&) = delete;
    AccountPlatform& operator=(const AccountPlatform&) = delete;

    // Initialises every provider, then takes the cached provider or signs in with the device provider.
    virtual void Initialize();
    virtual void Update();

    // None for a type without a provider.
    AuthProvider* GetAuthProvier(LoginType loginType) const;
    // The provider of the cached user, holding that user; none without a cached user id or provider.
    AuthProvider* GetCacheAuthProvider();
    void SetDefaultAuthProvier();
    // Switches the current provider to the user's type and gives it the user; none changes nothing.
    void ChangeAuthProvider(const AuthUserInfo* changeAuthUser);
    // The reply's account becomes the cached current account.
    void OnLogin(const RSLoginPacketBody* loginBody);

    // The provider in use, owned by the platform; none before a sign-in.
    AuthProvider* CurrentProvider() const { return mCurrentProvider; }

private:
    void SignOutCurrent();

    std::map<LoginType, std::unique_ptr<AuthProvider>> mAuthProviders;
    AuthProvider* mCurrentProvider = nullptr;
};
