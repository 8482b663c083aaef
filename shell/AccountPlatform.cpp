/*
 * Keeps one current provider and the sign-in cache in agreement. Initialising restores the cached
 * user's provider or falls back to the device sign-in; a later login reply passes through the
 * provider change, which stores the account the server named. The current provider is a plain
 * pointer into the provider map, which owns it.
 */
#include "shell/AccountPlatform.h"

#include "foundation/GenericExtensions.h"
#include "net/RSLoginPacketBody.h"
#include "shell/SignInCache.h"

AccountPlatform::AccountPlatform(DeviceAuthProvider::DeviceIdSource deviceId) {
    GameCore::Utils::GenericExtensions::AddNotContains(
        mAuthProviders, LoginType::DeviceID, std::make_unique<DeviceAuthProvider>(std::move(deviceId)));
}

void AccountPlatform::Initialize() {
    if (mAuthProviders.empty()) {
        return;
    }
    for (auto& [type, provider] : mAuthProviders) {
        provider->Initialize();
    }
    // Providers are initialised first, so the cached user record is laid over what their
    // initialisation sets.
    mCurrentProvider = GetCacheAuthProvider();
    if (!mCurrentProvider) {
        SetDefaultAuthProvier();
    }
}

void AccountPlatform::Update() {
    if (mCurrentProvider) {
        mCurrentProvider->Update();
    }
}

AuthProvider* AccountPlatform::GetAuthProvier(LoginType loginType) const {
    const auto found = mAuthProviders.find(loginType);
    return found == mAuthProviders.end() ? nullptr : found->second.get();
}

AuthProvider* AccountPlatform::GetCacheAuthProvider() {
    AuthUserInfo cache = SignInCache::GetCache();
    if (cache.userId.empty()) {
        return nullptr;
    }
    AuthProvider* provider = GetAuthProvier(cache.authType);
    if (provider) {
        provider->SetUserInfo(std::move(cache));
    }
    return provider;
}

void AccountPlatform::SetDefaultAuthProvier() {
    AuthProvider* device = GetAuthProvier(LoginType::DeviceID);
    if (!device) {
        return;
    }
    // When the sign-in fails, the current provider and the cache stay as they were.
    device->SignInAsync(
        [this, device](AuthErrorCode code) {
            if (code != AuthErrorCode::SUCCESS) {
                return;
            }
            // The old provider's cache entry goes before the new one is saved; the other order
            // would delete the new entry.
            SignOutCurrent();
            mCurrentProvider = device;
            device->SaveCaching();
        },
        false);
}

void AccountPlatform::ChangeAuthProvider(const AuthUserInfo* changeAuthUser) {
    if (!changeAuthUser) {
        return;
    }
    AuthProvider* target = GetAuthProvier(changeAuthUser->authType);
    if (!target) {
        return;
    }
    if (mCurrentProvider) {
        const AuthUserInfo& current = mCurrentProvider->UserInfo();
        if (current.authType == changeAuthUser->authType) {
            if (current.userId == changeAuthUser->userId) {
                return;  // the same user: nothing to change or write
            }
            // Another user of the same type: the provider stays in use, so its old entry is
            // removed without signing it out.
            mCurrentProvider->RemoveCaching();
        } else {
            SignOutCurrent();
        }
    }
    target->SetUserInfo(*changeAuthUser);
    mCurrentProvider = target;
    target->SaveCaching();
}

void AccountPlatform::OnLogin(const RSLoginPacketBody* loginBody) {
    if (!loginBody) {
        return;
    }
    AuthUserInfo user;
    user.userId = loginBody->uid;
    user.authType = static_cast<LoginType>(loginBody->loginType);
    ChangeAuthProvider(&user);
}

// Leaves the current provider pointer set; both callers replace it right afterwards. A provider
// that declines to sign out keeps its cache entry.
void AccountPlatform::SignOutCurrent() {
    if (mCurrentProvider && mCurrentProvider->SignOut()) {
        mCurrentProvider->RemoveCaching();
    }
}
