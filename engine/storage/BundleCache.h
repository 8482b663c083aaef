#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Bytes.h"

namespace engine::storage {

// The downloaded bundles of one content version: `<folder>/<name>/<hash>`. A download is written to a
// staging file beside them and enters the cache only when its size and content hash are the ones
// expected, flushed to disk and renamed into place, so a held bundle is always whole.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    // The content hash bundles are named by: the first 128 bits of the SHA-256, in lower-case hex.
    static std::string ContentHash(codec::ByteView bytes);
    // 32 hex digits.
    static bool IsContentHash(std::string_view hash);

    const std::filesystem::path& GetFolder() const { return mFolder; }
    // Creates the folder when missing; false when it cannot be made.
    bool Prepare() const;
    bool IsReady() const;

    bool IsCached(std::string_view name, std::string_view hash) const;
    // The held bundle's bytes, when they still match their hash; a damaged file is removed.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view name, std::string_view hash) const;

    // Where a download of `name` is written before Commit; empty for an unsafe name.
    std::optional<std::filesystem::path> StagingPath(std::string_view name) const;
    // Moves a staged download into the cache when it has `size` bytes and the content hash `hash`. The
    // staging file is gone afterwards either way.
    bool Commit(const std::filesystem::path& staged, std::string_view name, std::string_view hash,
                std::uint64_t size) const;
    // Drops one held bundle.
    bool Remove(std::string_view name, std::string_view hash) const;
    // Deletes the folder with everything in it; false when there was none or it stays.
    bool Clear() const;

private:
    std::optional<std::filesystem::path> EntryPath(std::string_view name, std::string_view hash) const;

    std::filesystem::path mFolder;
};

}  // namespace engine::storage
