/*
 * Saves the held user record to the sign-in cache, or deletes it.
 */
#include "shell/AuthProvider.h"

#include "shell/SignInCache.h"

void AuthProvider::SignInAsync(SignedCallback, bool) {}

void AuthProvider::SaveCaching() {
    SignInCache::SetCache(mUserInfo);
}

void AuthProvider::RemoveCaching() {
    SignInCache::DeleteCache();
}
