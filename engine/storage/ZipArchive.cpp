/*
 * Opens a zip archive held in memory through libzip and serves its entries by name. Open moves the
 * bytes to the heap, wraps them in a libzip source and passes both to the constructor, which
 * indexes the names once. HasEntry needs only that index, while ReadEntry takes the entry number
 * from it back to libzip, and ReadText builds on ReadEntry. The source borrows the bytes, so they
 * must stay in place for as long as the handle is in use.
 */
#include "engine/storage/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <utility>

namespace engine::storage {

struct ZipArchive::Handle {
    zip_t* archive = nullptr;
    ~Handle() {
        if (archive)
            zip_discard(archive);
    }
};

std::optional<ZipArchive> ZipArchive::Open(std::vector<std::uint8_t> bytes) {
    auto owned = std::make_unique<std::vector<std::uint8_t>>(std::move(bytes));
    if (owned->empty())
        return std::nullopt;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: it stays the property of `owned`.
    zip_source_t* source = zip_source_buffer_create(owned->data(), owned->size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return std::nullopt;
    }
    auto handle = std::make_unique<Handle>();
    handle->archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!handle->archive) {
        // libzip takes over the source only when the open succeeds, so after a failure it is still
        // ours to free.
        zip_source_free(source);
        return std::nullopt;
    }
    return ZipArchive(std::move(owned), std::move(handle));
}

ZipArchive::ZipArchive(std::unique_ptr<std::vector<std::uint8_t>> bytes, std::unique_ptr<Handle> handle)
    : mBytes(std::move(bytes)), mHandle(std::move(handle)) {
    const zip_int64_t count = zip_get_num_entries(mHandle->archive, 0);
    mEntryNames.reserve(static_cast<std::size_t>(count));
    mEntryIndex.reserve(static_cast<std::size_t>(count));
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(mHandle->archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
        if (!name)
            continue;
        mEntryNames.emplace_back(name);
        // With duplicate names, emplace keeps the first entry's number, so lookups find the first
        // one, though GetEntryNames lists the name each time.
        mEntryIndex.emplace(name, static_cast<std::uint64_t>(index));
    }
}

ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
// Members are destroyed in reverse order of declaration: mHandle discards the archive while mBytes
// still exists.
ZipArchive::~ZipArchive() = default;

bool ZipArchive::HasEntry(std::string_view name) const {
    return mEntryIndex.contains(std::string(name));
}

std::optional<std::vector<std::uint8_t>> ZipArchive::ReadEntry(std::string_view name) const {
    const auto found = mEntryIndex.find(std::string(name));
    if (found == mEntryIndex.end())
        return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Without a valid size there is nothing to measure a complete read against, so the entry
    // counts as unreadable.
    if (zip_stat_index(mHandle->archive, found->second, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    zip_file_t* file = zip_fopen_index(mHandle->archive, found->second, 0);
    if (!file)
        return std::nullopt;
    // The listed size is the archive's word: memory grows with the bytes that really come out, so a
    // small archive that claims a huge entry costs no more than what it inflates to.
    constexpr std::size_t kChunkBytes = 64 << 10;
    const zip_uint64_t listed = stat.size;
    std::vector<std::uint8_t> content;
    while (content.size() < listed) {
        const std::size_t had = content.size();
        const std::size_t chunk = static_cast<std::size_t>(std::min<zip_uint64_t>(kChunkBytes, listed - had));
        content.resize(had + chunk);
        const zip_int64_t read = zip_fread(file, content.data() + had, chunk);
        // Trims the chunk to what arrived; an error gives -1, which counts as 0 bytes. A short
        // read just leads to another round.
        content.resize(had + static_cast<std::size_t>(std::max<zip_int64_t>(read, 0)));
        if (read <= 0)
            break;
    }
    // The entry's CRC is checked when the file is closed after a full read.
    const bool closed = zip_fclose(file) == 0;
    // A stream that ended early is refused here. An entry of listed size 0 skips the loop and
    // comes back as an empty vector, not as nullopt.
    if (!closed || content.size() != listed)
        return std::nullopt;
    return content;
}

std::optional<std::string> ZipArchive::ReadText(std::string_view name) const {
    std::optional<std::vector<std::uint8_t>> bytes = ReadEntry(name);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine::storage
