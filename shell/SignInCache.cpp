/*
 * Reads, writes and removes one remembered user whose three values lie in two stores under fixed
 * keys. The stores are handled one after the other, preferences first, and a failure with the
 * token is logged, not returned to the caller.
 */
#include "shell/SignInCache.h"

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/LocalPrefs.h"

namespace {

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

constexpr const char* kCredentialFileName = "credentials";

// One credential file in the persistent data folder; a new folder (a fresh test, a --data-dir run) opens
// anew.
engine::storage::CredentialStore& Credentials() {
    // Kept for the whole run and rebuilt only when the path changes. The rebuild destroys the old
    // store, so do not hold the returned reference across calls.
    static std::unique_ptr<engine::storage::CredentialStore> store;
    const std::filesystem::path file = engine::Application::GetPersistentDataPath() / kCredentialFileName;
    if (!store || store->GetPath() != file) {
        store = std::make_unique<engine::storage::CredentialStore>(file);
    }
    return *store;
}

}  // namespace

AuthUserInfo SignInCache::GetCache() {
    AuthUserInfo cache;
    // The type is stored as its integer value, so renumbering LoginType would change what existing
    // entries mean.
    cache.authType = static_cast<LoginType>(
        LocalPrefs::GetIntFromKey(PrefsKey::PREFS_STRING_AUTH_TYPE, static_cast<int32_t>(LoginType::None)));
    cache.userId = LocalPrefs::GetStringFromKey(PrefsKey::PREFS_STRING_AUTH_USER_ID);
    // A missing token becomes empty text, the same as a stored empty one.
    cache.accessToken = Credentials().Get(PrefsKey::PREFS_STRING_AUTH_ACCTOKEN).value_or("");
    return cache;
}

void SignInCache::SetCache(const AuthUserInfo& userInfo) {
    LocalPrefs::SetIntFromKey(PrefsKey::PREFS_STRING_AUTH_TYPE, static_cast<int32_t>(userInfo.authType));
    LocalPrefs::SetStringFromKey(PrefsKey::PREFS_STRING_AUTH_USER_ID, userInfo.userId);
    if (!Credentials().Set(PrefsKey::PREFS_STRING_AUTH_ACCTOKEN, userInfo.accessToken)) {
        engine::Debug::LogWarning("SignInCache: the access token could not be stored");
    }
}

void SignInCache::DeleteCache() {
    engine::storage::KeyValueStore& prefs = LocalPrefs::GetStore();
    prefs.DeleteKey(PrefsKey::PREFS_STRING_AUTH_TYPE);
    prefs.DeleteKey(PrefsKey::PREFS_STRING_AUTH_USER_ID);
    if (!Credentials().Delete(PrefsKey::PREFS_STRING_AUTH_ACCTOKEN)) {
        engine::Debug::LogWarning("SignInCache: the access token could not be removed");
    }
}
