/*
 * Checks the typed getters and setters of LocalPrefs over one shared key-value store, and the key
 * names built by PrefsKey. A getter that finds no value writes its default into the store, so a
 * read can change what later reads return. Booleans share the integer storage, which lets the
 * tests look at them from both sides.
 */
#include "foundation/LocalPrefs.h"

#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "tests/support/EngineFixture.h"

namespace {

using GameCore::Utils::LocalPrefs;
namespace PrefsKey = GameCore::Utils::PrefsKey;

class LocalPrefsTest : public engine::testing::EngineFixture {};

TEST_F(LocalPrefsTest, FirstReadStoresTheDefaultAndLaterDefaultsDoNotReplaceIt) {
    EXPECT_FALSE(LocalPrefs::GetStore().HasKey("count"));
    EXPECT_EQ(LocalPrefs::GetIntFromKey("count", 5), 5);
    EXPECT_EQ(LocalPrefs::GetStore().GetInt("count"), 5);
    // The first read stored 5, so the new default 7 has no effect.
    EXPECT_EQ(LocalPrefs::GetIntFromKey("count", 7), 5);

    EXPECT_FLOAT_EQ(LocalPrefs::GetFloatFromKey("volume", 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(LocalPrefs::GetFloatFromKey("volume", 1.0f), 0.25f);

    EXPECT_TRUE(LocalPrefs::GetBoolFromKey("flag", true));
    EXPECT_EQ(LocalPrefs::GetStore().GetInt("flag"), 1);
    EXPECT_TRUE(LocalPrefs::GetBoolFromKey("flag", false));

    EXPECT_EQ(LocalPrefs::GetStringFromKey("name"), "");
    // An empty default is stored too, so the key now exists.
    EXPECT_TRUE(LocalPrefs::GetStore().HasKey("name"));
}

TEST_F(LocalPrefsTest, BooleansAreOneAndZeroAndAnyOtherNumberReadsFalse) {
    // With 2 stored and a default of true, a false answer shows that the stored number was
    // compared with 1, not tested for being nonzero.
    LocalPrefs::SetIntFromKey("flag", 2);
    EXPECT_FALSE(LocalPrefs::GetBoolFromKey("flag", true));
    LocalPrefs::SetBoolFromKey("flag", true);
    EXPECT_EQ(LocalPrefs::GetIntFromKey("flag", 0), 1);
    LocalPrefs::SetBoolFromKey("flag", false);
    EXPECT_EQ(LocalPrefs::GetIntFromKey("flag", 1), 0);
}

TEST_F(LocalPrefsTest, ValuesLiveInOneStoreFileOfTheDataFolder) {
    LocalPrefs::SetStringFromKey(PrefsKey::PREFS_INPUT_ID, "player@example.test");
    LocalPrefs::SetFloatFromKey(PrefsKey::PREFS_SETTING_SOUND_BGM_VOLUME, 0.5f);
    EXPECT_EQ(LocalPrefs::GetStore().GetPath().parent_path(), DataDir());

    // A second store on the same path sees only what has reached the disk, so the setters must
    // have written without a separate save call.
    engine::storage::KeyValueStore reopened(LocalPrefs::GetStore().GetPath());
    EXPECT_EQ(reopened.GetString(PrefsKey::PREFS_INPUT_ID), "player@example.test");
    EXPECT_FLOAT_EQ(reopened.GetFloat(PrefsKey::PREFS_SETTING_SOUND_BGM_VOLUME, 0), 0.5f);
}

TEST_F(LocalPrefsTest, PerUserKeysStartWithTheUserKeyInDecimal) {
    // This number is 2^53 + 1, which a double cannot hold; a detour through floating point would
    // change the last digit.
    EXPECT_EQ(PrefsKey::LastSelectStageIndex(9007199254740993), "9007199254740993_LastSelectStageIndex");
    EXPECT_EQ(PrefsKey::FirstLogin(42), "42_FirstLogin");
    EXPECT_EQ(PrefsKey::LastPVPRoomID(42), "42_LastPVPRoomID");
    EXPECT_EQ(PrefsKey::TutorialCompleteList(-1), "-1_TutorialCompleteList");
}

}  // namespace
