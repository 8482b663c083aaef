#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::storage {

// Secrets such as the sign-in access token, kept apart from the preferences in a file only its owner can
// read (mode 0600), replaced atomically on every change. Values are never logged. The file is read once,
// when the store is made; one that cannot be understood reads as empty, with a warning.
class CredentialStore {
public:
    explicit CredentialStore(std::filesystem::path file);

    bool Has(std::string_view key) const;
    std::optional<std::string> Get(std::string_view key) const;
    // False (and nothing changed, in memory or on disk) when the file cannot be written.
    bool Set(std::string_view key, std::string_view value);
    // True when the key is gone afterwards.
    bool Delete(std::string_view key);

    const std::filesystem::path& GetPath() const { return mFile; }

private:
    bool Save(const std::map<std::string, std::string, std::less<>>& entries) const;

    std::filesystem::path mFile;
    std::map<std::string, std::string, std::less<>> mEntries;
};

}  // namespace engine::storage
