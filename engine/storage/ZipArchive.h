#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::storage {

// A zip archive read from memory, never extracted: the content bundles. The archive keeps its bytes for
// as long as it lives; entries are read on demand.
class ZipArchive {
public:
    // Empty when the bytes are not a readable zip archive.
    static std::optional<ZipArchive> Open(std::vector<std::uint8_t> bytes);

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    // Entry names in the archive's order.
    const std::vector<std::string>& GetEntryNames() const { return mEntryNames; }
    bool HasEntry(std::string_view name) const;
    // Empty when there is no such entry or it does not read back whole.
    std::optional<std::vector<std::uint8_t>> ReadEntry(std::string_view name) const;
    std::optional<std::string> ReadText(std::string_view name) const;

private:
    struct Handle;
    ZipArchive(std::unique_ptr<std::vector<std::uint8_t>> bytes, std::unique_ptr<Handle> handle);

    // Owned apart so the archive's view of them survives a move.
    std::unique_ptr<std::vector<std::uint8_t>> mBytes;
    std::unique_ptr<Handle> mHandle;
    std::vector<std::string> mEntryNames;
    std::unordered_map<std::string, std::uint64_t> mEntryIndex;
};

}  // namespace engine::storage
