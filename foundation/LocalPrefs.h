#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::storage {
class KeyValueStore;
}

namespace GameCore::Utils {

// The keys of the persisted preferences. Most go through LocalPrefs, which stores the default on first read;
// the per-user keys, kOvaUseSave and PREFS_SETTING_LANGUAGE_TYPE2 are read straight from the store with a
// default and so write nothing.
namespace PrefsKey {
inline constexpr std::string_view PREFS_STRING_AUTH_TYPE = "PREFS_STRING_AUTH_TYPE";
inline constexpr std::string_view PREFS_STRING_AUTH_USER_ID = "PREFS_STRING_AUTH_USER_ID";
// The access token is a secret: it lives in the credential store under this name, never in the preferences.
inline constexpr std::string_view PREFS_STRING_AUTH_ACCTOKEN = "PREFS_STRING_AUTH_ACCTOKEN";
inline constexpr std::string_view PREFS_STRING_TERMS_SERVICE = "PREFS_STRING_TERMS_SERVICE";
inline constexpr std::string_view PREFS_INPUT_ID = "PREFS_INPUT_ID";
inline constexpr std::string_view PREFS_REMEMBER_ID = "PREFS_REMEMBER_ID";
inline constexpr std::string_view PREFS_INTRO_MUTE = "PREFS_INTRO_MUTE";
inline constexpr std::string_view PREFS_SETTING_APPRAISE = "PREFS_SETTING_APPRAISE";
inline constexpr std::string_view PREFS_SETTING_SOUND_BGM_MUTE = "PREFS_SETTING_SOUND_BGM_MUTE";
inline constexpr std::string_view PREFS_SETTING_SOUND_FX_MUTE = "PREFS_SETTING_SOUND_FX_MUTE";
inline constexpr std::string_view PREFS_SETTING_SOUND_BGM_VOLUME = "PREFS_SETTING_SOUND_BGM_VOLUME";
inline constexpr std::string_view PREFS_SETTING_SOUND_FX_VOLUME = "PREFS_SETTING_SOUND_FX_VOLUME";
inline constexpr std::string_view PREFS_SETTING_VIBRATE_ON = "PREFS_SETTING_VIBRATE_ON";
inline constexpr std::string_view PREFS_SETTING_GRAPHIC_QUALITY = "PREFS_SETTING_GRAPHIC_QUALITY";
inline constexpr std::string_view PREFS_SETTING_FRAMERATE = "PREFS_SETTING_FRAMERATE";
inline constexpr std::string_view PREFS_SETTING_SCREEN_MODE = "PREFS_SETTING_SCREEN_MODE";
inline constexpr std::string_view PREFS_SETTING_SCREEN_RESOLUTION_WIDTH =
    "PREFS_SETTING_SCREEN_RESOLUTION_WIDTH";
inline constexpr std::string_view PREFS_SETTING_SCREEN_RESOLUTION_HEIGHT =
    "PREFS_SETTING_SCREEN_RESOLUTION_HEIGHT";
inline constexpr std::string_view PREFS_SETTING_OPENING_VIDEO_ON = "PREFS_SETTING_OPENING_VIDEO_ON";
inline constexpr std::string_view PREFS_SETTING_LANGUAGE_TYPE2 = "PREFS_SETTING_LANGUAGE_TYPE2";
inline constexpr std::string_view PREFS_SAVE_CHAT_LANGUAGE = "PREFS_SAVE_CHAT_LANGUAGE";
inline constexpr std::string_view kOvaUseSave = "Ova_UseSave";

// Per-user keys: the signed-in user's 64-bit key in decimal, then the suffix.
std::string LastSelectStageIndex(int64_t userKey);
std::string FirstLogin(int64_t userKey);
std::string LastPVPRoomID(int64_t userKey);
std::string TutorialCompleteList(int64_t userKey);
}  // namespace PrefsKey

// Typed access to the persisted key-value store (one store file in the persistent data folder). A getter
// that finds no entry writes its default first, so every key read stays present.
class LocalPrefs {
public:
    static int32_t GetIntFromKey(std::string_view key, int32_t defaultValue);
    static float GetFloatFromKey(std::string_view key, float value);
    // Booleans are stored as 1 and 0; any other stored number reads as false.
    static bool GetBoolFromKey(std::string_view key, bool value);
    static std::string GetStringFromKey(std::string_view key);

    static void SetIntFromKey(std::string_view key, int32_t value);
    static void SetFloatFromKey(std::string_view key, float value);
    static void SetBoolFromKey(std::string_view key, bool value);
    static void SetStringFromKey(std::string_view key, std::string_view value);

    // The store itself, for the keys that are read with a default without writing it.
    static engine::storage::KeyValueStore& GetStore();
    // Closes the store file (its write-ahead log folded in); the next call opens it again.
    static void CloseStore();
};

}  // namespace GameCore::Utils
