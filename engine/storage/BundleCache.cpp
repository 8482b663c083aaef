/*
 * Stores downloaded bundles on disk as one folder per name holding files named by the hash of
 * their content. A download is written to a path from StagingPath and then passed to Commit, which
 * checks it and renames it into place. Read hashes the bytes again, so an entry that has changed
 * on disk is removed instead of returned. Names and hashes pass through EntryPath before they
 * become part of an entry's path.
 */
#include "engine/storage/BundleCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "engine/codec/Hex.h"
#include "engine/codec/Sha256.h"
#include "engine/core/Debug.h"
#include "engine/storage/Files.h"

namespace engine::storage {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kContentHashBytes = 16;

// The flags let the same code sync a file or, with O_DIRECTORY, the entries of a folder.
bool SyncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

std::string BundleCache::ContentHash(codec::ByteView bytes) {
    const codec::Sha256Digest digest = codec::Sha256(bytes);
    // Keeps the first 16 bytes of the SHA-256 digest, which makes 32 hex digits, the length
    // IsContentHash asks for.
    return codec::ToHex(codec::ByteView(digest.data(), kContentHashBytes));
}

bool BundleCache::IsContentHash(std::string_view hash) {
    if (hash.size() != kContentHashBytes * 2)
        return false;
    for (const char digit : hash) {
        const bool isHex = (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f') ||
                           (digit >= 'A' && digit <= 'F');
        if (!isHex)
            return false;
    }
    return true;
}

bool BundleCache::Prepare() const {
    return Files::MakeFolders(mFolder);
}

bool BundleCache::IsReady() const {
    return Files::IsFolder(mFolder);
}

std::optional<fs::path> BundleCache::EntryPath(std::string_view name, std::string_view hash) const {
    if (!Files::IsSafeFileName(name) || !IsContentHash(hash))
        return std::nullopt;
    // Either letter case leads to one file, whose name Read and Commit compare with the computed
    // hash.
    std::string lowerHash(hash);
    for (char& digit : lowerHash)
        digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    return mFolder / std::string(name) / lowerHash;
}

bool BundleCache::IsCached(std::string_view name, std::string_view hash) const {
    const std::optional<fs::path> path = EntryPath(name, hash);
    return path && Files::IsFile(*path);
}

std::optional<std::vector<std::uint8_t>> BundleCache::Read(std::string_view name, std::string_view hash) const {
    const std::optional<fs::path> path = EntryPath(name, hash);
    if (!path)
        return std::nullopt;
    std::optional<std::vector<std::uint8_t>> bytes = Files::ReadBytes(*path);
    // The file name is the expected hash, so no separate record is needed. Removing the file makes
    // IsCached false, and the bundle can be downloaded again.
    if (bytes && ContentHash(*bytes) != path->filename().string()) {
        Debug::LogWarning("BundleCache: dropping damaged " + std::string(name));
        Files::RemoveFile(*path);
        return std::nullopt;
    }
    return bytes;
}

std::optional<fs::path> BundleCache::StagingPath(std::string_view name) const {
    if (!Files::IsSafeFileName(name))
        return std::nullopt;
    // The process id keeps processes sharing the folder apart, and the counter keeps downloads
    // within one process apart, even across cache objects.
    static std::atomic<unsigned> counter{0};
    return mFolder / (std::string(name) + ".download-" + std::to_string(::getpid()) + "-" +
                      std::to_string(counter++));
}

bool BundleCache::Commit(const fs::path& staged, std::string_view name, std::string_view hash,
                         std::uint64_t size) const {
    const std::optional<fs::path> target = EntryPath(name, hash);
    const std::optional<std::vector<std::uint8_t>> bytes = Files::ReadBytes(staged);
    // The target is tested first because an unusable name or hash leaves it empty. The size and
    // the hash are taken from the file on disk, not from what the downloader reported.
    const bool matches = target && bytes && bytes->size() == size && ContentHash(*bytes) == target->filename();
    bool stored = false;
    // The data is synced before the rename; otherwise a crash could leave the final name on a file
    // whose content never reached the disk.
    if (matches && Files::MakeFolders(target->parent_path()) && SyncPath(staged, O_RDONLY)) {
        stored = std::rename(staged.c_str(), target->c_str()) == 0;
        // Makes the rename itself last through a crash. Its result is not checked, because the
        // entry is already in place.
        if (stored)
            SyncPath(target->parent_path(), O_RDONLY | O_DIRECTORY);
    }
    if (!stored) {
        Debug::LogWarning("BundleCache: refused download of " + std::string(name));
        // The staged file is removed on each failure path, so the caller has to download again
        // rather than retry Commit.
        Files::RemoveFile(staged);
    }
    return stored;
}

bool BundleCache::Remove(std::string_view name, std::string_view hash) const {
    const std::optional<fs::path> path = EntryPath(name, hash);
    return path && Files::RemoveFile(*path);
}

bool BundleCache::Clear() const {
    if (!Files::IsFolder(mFolder))
        return false;
    // Staged downloads lie in the same folder and go with it. IsReady is false afterwards until
    // the folder is made again.
    return Files::RemoveFolder(mFolder) && !Files::Exists(mFolder);
}

}  // namespace engine::storage
