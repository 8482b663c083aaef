#include "foundation/LocalPrefs.h"

#include <filesystem>
#include <memory>

#include "engine/core/Application.h"
#include "engine/storage/KeyValueStore.h"

namespace GameCore::Utils {

namespace {

constexpr std::string_view kStoreFileName = "prefs.db";

std::string PerUserKey(int64_t userKey, std::string_view suffix) {
    return std::to_string(userKey) + std::string(suffix);
}

}  // namespace

namespace PrefsKey {
std::string LastSelectStageIndex(int64_t userKey) {
    return PerUserKey(userKey, "_LastSelectStageIndex");
}
std::string FirstLogin(int64_t userKey) {
    return PerUserKey(userKey, "_FirstLogin");
}
std::string LastPVPRoomID(int64_t userKey) {
    return PerUserKey(userKey, "_LastPVPRoomID");
}
std::string TutorialCompleteList(int64_t userKey) {
    return PerUserKey(userKey, "_TutorialCompleteList");
}
}  // namespace PrefsKey

namespace {

std::unique_ptr<engine::storage::KeyValueStore>& OpenStore() {
    static std::unique_ptr<engine::storage::KeyValueStore> store;
    return store;
}

}  // namespace

void LocalPrefs::CloseStore() {
    OpenStore().reset();
}

engine::storage::KeyValueStore& LocalPrefs::GetStore() {
    // One store file in the persistent data folder; a new folder (a fresh test, a --data-dir run) opens anew.
    std::unique_ptr<engine::storage::KeyValueStore>& store = OpenStore();
    const std::filesystem::path file = engine::Application::GetPersistentDataPath() / kStoreFileName;
    if (!store || store->GetPath() != file) {
        store.reset();
        store = std::make_unique<engine::storage::KeyValueStore>(file);
    }
    return *store;
}

int32_t LocalPrefs::GetIntFromKey(std::string_view key, int32_t defaultValue) {
    auto& store = GetStore();
    if (!store.HasKey(key))
        store.SetInt(key, defaultValue);
    return store.GetInt(key, defaultValue);
}

float LocalPrefs::GetFloatFromKey(std::string_view key, float value) {
    auto& store = GetStore();
    if (!store.HasKey(key))
        store.SetFloat(key, value);
    return store.GetFloat(key, value);
}

bool LocalPrefs::GetBoolFromKey(std::string_view key, bool value) {
    auto& store = GetStore();
    if (!store.HasKey(key))
        store.SetInt(key, value ? 1 : 0);
    return store.GetInt(key, value ? 1 : 0) == 1;
}

std::string LocalPrefs::GetStringFromKey(std::string_view key) {
    auto& store = GetStore();
    if (!store.HasKey(key))
        store.SetString(key, "");
    return store.GetString(key, "");
}

void LocalPrefs::SetIntFromKey(std::string_view key, int32_t value) {
    GetStore().SetInt(key, value);
}

void LocalPrefs::SetFloatFromKey(std::string_view key, float value) {
    GetStore().SetFloat(key, value);
}

void LocalPrefs::SetBoolFromKey(std::string_view key, bool value) {
    GetStore().SetInt(key, value ? 1 : 0);
}

void LocalPrefs::SetStringFromKey(std::string_view key, std::string_view value) {
    GetStore().SetString(key, value);
}

}  // namespace GameCore::Utils
