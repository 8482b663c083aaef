/*
 * Keeps per-player numbers in the device's local store, each under a key built from the user key.
 * Writes turn the number into decimal text, and reads hand that text back as it is, so parsing and
 * checking are the caller's work.
 */
#include "shell/UserDeviceMemory.h"

#include "engine/storage/KeyValueStore.h"
#include "foundation/LocalPrefs.h"

namespace {

namespace PrefsKey = GameCore::Utils::PrefsKey;

std::string Read(const std::string& key, std::string_view absent) {
    return GameCore::Utils::LocalPrefs::GetStore().GetString(key, absent);
}

void Write(const std::string& key, int64_t value) {
    GameCore::Utils::LocalPrefs::GetStore().SetString(key, std::to_string(value));
}

}  // namespace

// "none" is not a number, so a caller can tell that no stage was stored even if 0 was.
std::string UserDeviceMemory::ReadLastSelectStageIndex() const {
    return Read(PrefsKey::LastSelectStageIndex(mUserKey), kNoStage);
}

void UserDeviceMemory::WriteLastSelectStageIndex(int32_t stageIndex) const {
    Write(PrefsKey::LastSelectStageIndex(mUserKey), stageIndex);
}

std::string UserDeviceMemory::ReadFirstLogin() const {
    return Read(PrefsKey::FirstLogin(mUserKey), kNoFirstLogin);
}

void UserDeviceMemory::WriteFirstLogin(int64_t time) const {
    Write(PrefsKey::FirstLogin(mUserKey), time);
}

std::string UserDeviceMemory::ReadLastPVPRoomID() const {
    return Read(PrefsKey::LastPVPRoomID(mUserKey), kNoRoom);
}

void UserDeviceMemory::WriteLastPVPRoomID(int32_t roomId) const {
    Write(PrefsKey::LastPVPRoomID(mUserKey), roomId);
}
