/*
 * Follows the current sign-in provider and the cached user across program starts and server
 * replies. Initialize takes the cached user if a provider exists for its type, and otherwise signs
 * in with the device id; OnLogin then records the user that the server names. The cache is split
 * between the preferences and a separate credentials file for the access token. Both outlive a
 * platform object, so starting a second platform within a test acts as the next start of the
 * program.
 */
#include "shell/AccountPlatform.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/LocalPrefs.h"
#include "net/RSLoginPacketBody.h"
#include "shell/AndroidAccountPlatform.h"
#include "shell/SignInCache.h"
#include "tests/support/EngineFixture.h"

namespace {

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

// A platform on a fresh data folder, whose device id the test chooses.
class AccountPlatformTest : public engine::testing::EngineFixture {
protected:
    // Builds and initialises a platform in one step, so a sign-in has already been attempted when
    // it is returned. The id is copied into the callback, which can therefore be called later. An
    // empty id stands for a device without one.
    static std::unique_ptr<AccountPlatform> StartPlatform(std::string deviceId) {
        auto platform = std::make_unique<AndroidAccountPlatform>([deviceId] { return deviceId; });
        platform->Initialize();
        return platform;
    }

    // Builds a server reply with the type narrowed to the 16-bit field of the packet; fields not
    // set here keep their defaults.
    static RSLoginPacketBody LoginReply(LoginType type, std::string uid) {
        RSLoginPacketBody body;
        body.loginType = static_cast<int16_t>(type);
        body.uid = std::move(uid);
        return body;
    }

    static engine::storage::KeyValueStore& Prefs() { return LocalPrefs::GetStore(); }
};

TEST_F(AccountPlatformTest, FirstStartSignsInWithTheDeviceAndCachesItsEmptyUser) {
    const auto platform = StartPlatform("device-1");
    ASSERT_NE(platform->CurrentProvider(), nullptr);
    EXPECT_EQ(platform->CurrentProvider(), platform->GetAuthProvier(LoginType::DeviceID));
    EXPECT_EQ(platform->CurrentProvider()->UserInfo().authType, LoginType::DeviceID);
    EXPECT_TRUE(platform->CurrentProvider()->UserInfo().userId.empty());

    // The device sign-in is stored as 1. The fallback of 0 would show that nothing had been
    // written.
    EXPECT_EQ(Prefs().GetInt(PrefsKey::PREFS_STRING_AUTH_TYPE, 0), 1);
    const AuthUserInfo cache = SignInCache::GetCache();
    EXPECT_EQ(cache.authType, LoginType::DeviceID);
    EXPECT_TRUE(cache.userId.empty());
    EXPECT_TRUE(cache.accessToken.empty());
}

TEST_F(AccountPlatformTest, WithoutADeviceIdNobodyIsSignedInAndTheCacheKeepsItsDefaults) {
    const auto platform = StartPlatform("");
    EXPECT_EQ(platform->CurrentProvider(), nullptr);
    EXPECT_EQ(Prefs().GetInt(PrefsKey::PREFS_STRING_AUTH_TYPE, 0), -1);
    // The fallback "x" tells a stored empty string from a missing key: the empty answer means that
    // the key was written.
    EXPECT_EQ(Prefs().GetString(PrefsKey::PREFS_STRING_AUTH_USER_ID, "x"), "");
}

TEST_F(AccountPlatformTest, TheServersUserOfTheDeviceIsCachedAndTakenOnTheNextStart) {
    {
        const auto platform = StartPlatform("device-1");
        const RSLoginPacketBody reply = LoginReply(LoginType::DeviceID, "U1");
        // The device sign-in starts with an empty user id, and the reply fills it in on the
        // provider as well as in the cache.
        platform->OnLogin(&reply);
        EXPECT_EQ(platform->CurrentProvider()->UserInfo().userId, "U1");
    }
    const AuthUserInfo cache = SignInCache::GetCache();
    EXPECT_EQ(cache.authType, LoginType::DeviceID);
    EXPECT_EQ(cache.userId, "U1");
    EXPECT_TRUE(cache.accessToken.empty());

    // The cached user wins over a fresh device sign-in, even without a device id.
    const auto nextStart = StartPlatform("");
    ASSERT_NE(nextStart->CurrentProvider(), nullptr);
    EXPECT_EQ(nextStart->CurrentProvider()->UserInfo().userId, "U1");
}

TEST_F(AccountPlatformTest, ALoginNamingTheCurrentUserWritesNothing) {
    const auto platform = StartPlatform("device-1");
    const RSLoginPacketBody reply = LoginReply(LoginType::DeviceID, "U1");
    platform->OnLogin(&reply);
    // A token only a write by the platform would clear.
    SignInCache::SetCache({LoginType::DeviceID, "U1", "kept-token", ""});

    // The reply names U1 again, who is already current. Writing the cache once more would empty
    // the token, as the test above shows for a device login, so the surviving token proves that
    // nothing was written.
    platform->OnLogin(&reply);
    EXPECT_EQ(SignInCache::GetCache().accessToken, "kept-token");
}

TEST_F(AccountPlatformTest, LoginTypesWithoutAProviderAndNoReplyChangeNothing) {
    const auto platform = StartPlatform("device-1");
    const AuthProvider* device = platform->CurrentProvider();
    // The platform has no provider for this login type, so the reply is ignored as a whole and
    // "account-7" reaches neither the provider nor the cache. A null reply and a null provider are
    // ignored too.
    const RSLoginPacketBody byId = LoginReply(LoginType::ID, "account-7");
    platform->OnLogin(&byId);
    platform->OnLogin(nullptr);
    platform->ChangeAuthProvider(nullptr);

    // Compares pointers, so the provider must be the very same object and not a new one of the
    // same type.
    EXPECT_EQ(platform->CurrentProvider(), device);
    EXPECT_TRUE(device->UserInfo().userId.empty());
    EXPECT_EQ(SignInCache::GetCache().authType, LoginType::DeviceID);
    EXPECT_TRUE(SignInCache::GetCache().userId.empty());
}

TEST_F(AccountPlatformTest, ACachedTypeWithoutAProviderFallsBackToTheDeviceSignIn) {
    // This platform has no provider for the cached type. The cached user is dropped along with the
    // type, so "google-7" is not carried over to the device sign-in.
    SignInCache::SetCache({LoginType::GooglePlay, "google-7", "", ""});
    const auto platform = StartPlatform("device-1");
    ASSERT_NE(platform->CurrentProvider(), nullptr);
    EXPECT_EQ(platform->CurrentProvider()->UserInfo().authType, LoginType::DeviceID);
    EXPECT_EQ(SignInCache::GetCache().authType, LoginType::DeviceID);
    EXPECT_TRUE(SignInCache::GetCache().userId.empty());
}

// The access token is a secret: it goes to the owner-only credential file, never into the preferences.
TEST_F(AccountPlatformTest, TheAccessTokenLivesOnlyInTheOwnerOnlyCredentialStore) {
    SignInCache::SetCache({LoginType::DeviceID, "U1", "secret-token-42", ""});
    EXPECT_FALSE(Prefs().HasKey(PrefsKey::PREFS_STRING_AUTH_ACCTOKEN));

    const std::filesystem::path credentials = engine::Application::GetPersistentDataPath() / "credentials";
    struct stat info {};
    // An assertion, because the mode bits read next mean nothing if the file could not be queried.
    ASSERT_EQ(stat(credentials.c_str(), &info), 0);
    // The mask removes the file type bits and leaves the permissions: 0600 lets the owner read and
    // write and gives nobody else access.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    // Searches the regular files directly in the data folder, apart from the credentials file, for
    // the token's text. Subfolders are not entered.
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Application::GetPersistentDataPath())) {
        if (entry.path() != credentials && entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(file)),
                                      std::istreambuf_iterator<char>());
            EXPECT_EQ(content.find("secret-token-42"), std::string::npos) << entry.path();
        }
    }
    // Callers do not notice the split: GetCache joins the token from the credentials file with the
    // rest from the preferences.
    EXPECT_EQ(SignInCache::GetCache().accessToken, "secret-token-42");

    // Deleting has to clear both places, or a token would be left behind after its user is gone.
    SignInCache::DeleteCache();
    EXPECT_FALSE(Prefs().HasKey(PrefsKey::PREFS_STRING_AUTH_TYPE));
    EXPECT_FALSE(Prefs().HasKey(PrefsKey::PREFS_STRING_AUTH_USER_ID));
    EXPECT_TRUE(SignInCache::GetCache().accessToken.empty());
}

}  // namespace
