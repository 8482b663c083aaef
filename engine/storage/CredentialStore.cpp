/*
 * Holds the credentials in a sorted map and mirrors them to one length-prefixed file. The
 * constructor fills the map once through Parse, and lookups afterwards use the map without
 * touching the disk. Each change is made on a copy of the map, which Save writes out whole; the
 * copy replaces mEntries only after that write has succeeded, so a failed write leaves both sides
 * as they were.
 */
#include "engine/storage/CredentialStore.h"

#include <charconv>

#include "engine/core/Debug.h"
#include "engine/storage/Files.h"

namespace engine::storage {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

// "credentials 1\n", then per entry "<key length> <value length>\n<key><value>\n". Lengths, not
// separators, so keys and values may hold any byte.
constexpr std::string_view kHeader = "credentials 1\n";

// The entry "ab" = "xyz" becomes "2 3\nabxyz\n". Map order makes equal contents serialize to equal
// bytes.
std::string Serialize(const Entries& entries) {
    std::string text(kHeader);
    for (const auto& [key, value] : entries) {
        text += std::to_string(key.size()) + " " + std::to_string(value.size()) + "\n";
        text += key;
        text += value;
        text += "\n";
    }
    return text;
}

// Takes a decimal length and its terminator off the front of `text`, which stays unchanged on
// failure. Overflow and signs are refused by from_chars; digits that run to the end of the text
// are refused before `*end` could read past it.
bool ReadLength(std::string_view& text, char terminator, std::size_t& length) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end == text.data() || end == text.data() + text.size() ||
        *end != terminator) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

std::optional<Entries> Parse(std::string_view text) {
    if (!text.starts_with(kHeader)) {
        return std::nullopt;
    }
    text.remove_prefix(kHeader.size());
    Entries entries;
    while (!text.empty()) {
        std::size_t keyLength = 0;
        std::size_t valueLength = 0;
        // Each length is bounded before it is subtracted, so the unsigned arithmetic cannot wrap.
        // With "2 3\n" consumed and "abxyz\n" left, 6 - 2 - 3 = 1 byte remains and text[5] must be
        // the newline. One bad entry rejects the whole text.
        if (!ReadLength(text, ' ', keyLength) || !ReadLength(text, '\n', valueLength) ||
            keyLength > text.size() || valueLength > text.size() - keyLength ||
            text.size() - keyLength - valueLength < 1 || text[keyLength + valueLength] != '\n') {
            return std::nullopt;
        }
        entries.insert_or_assign(std::string(text.substr(0, keyLength)),
                                 std::string(text.substr(keyLength, valueLength)));
        text.remove_prefix(keyLength + valueLength + 1);
    }
    return entries;
}

}  // namespace

CredentialStore::CredentialStore(std::filesystem::path file) : mFile(std::move(file)) {
    // A missing file is an ordinary first start and gives no warning.
    if (!Files::Exists(mFile)) {
        return;
    }
    const std::optional<std::string> text = Files::ReadText(mFile);
    std::optional<Entries> entries = text ? Parse(*text) : std::nullopt;
    if (!entries) {
        Debug::LogWarning("credential store " + mFile.string() + " is unreadable; starting empty");
        return;
    }
    mEntries = std::move(*entries);
}

bool CredentialStore::Has(std::string_view key) const {
    return mEntries.find(key) != mEntries.end();
}

std::optional<std::string> CredentialStore::Get(std::string_view key) const {
    const auto it = mEntries.find(key);
    if (it == mEntries.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool CredentialStore::Set(std::string_view key, std::string_view value) {
    Entries changed = mEntries;
    changed.insert_or_assign(std::string(key), std::string(value));
    if (!Save(changed)) {
        return false;
    }
    mEntries = std::move(changed);
    return true;
}

bool CredentialStore::Delete(std::string_view key) {
    const auto it = mEntries.find(key);
    if (it == mEntries.end()) {
        // The key is already gone, so the file is not rewritten.
        return true;
    }
    Entries changed = mEntries;
    changed.erase(std::string(key));
    if (!Save(changed)) {
        return false;
    }
    mEntries = std::move(changed);
    return true;
}

bool CredentialStore::Save(const Entries& entries) const {
    const std::filesystem::path folder = mFile.parent_path();
    // A bare file name has an empty parent, meaning the current folder, so there is nothing to
    // create.
    if (!folder.empty() && !Files::MakeFolders(folder)) {
        return false;
    }
    if (!Files::WriteAtomically(mFile, Serialize(entries), Files::Access::OwnerOnly)) {
        // Only the file is named: values never reach the log.
        Debug::LogWarning("credential store " + mFile.string() + " could not be written");
        return false;
    }
    return true;
}

}  // namespace engine::storage
