#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::storage {

// The persistent key-value store behind the preferences: 32-bit integers, 32-bit floats and strings in one
// SQLite file of the data folder. Every Set and Delete is its own committed, synced transaction, so a
// killed process loses nothing written before it.
//
// A key holds one value of one kind; a Set of another kind replaces it. Reading a key as a kind it does
// not hold answers as a missing key would (empty, or the default), while HasKey still reports it.
//
// A file that is not a readable store is renamed aside ("<file>.corrupt-<n>") with a warning and a fresh
// store is started; a folder that cannot hold the file at all leaves the store in memory for this run,
// with an error in the log. Main thread only.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool HasKey(std::string_view key) const;

    std::optional<std::int32_t> GetInt(std::string_view key) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    std::optional<float> GetFloat(std::string_view key) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;

    // False, with a warning, when the write did not reach the file.
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    const std::filesystem::path& GetPath() const { return mFile; }
    // False when the store fell back to memory because its file could not be opened.
    bool IsPersistent() const;

private:
    struct Impl;

    std::filesystem::path mFile;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine::storage
