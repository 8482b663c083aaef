/*
 * Collects named entries and turns them into zip bytes with libzip, without touching the disk. Add
 * only stores the content; Finish builds the whole archive from the stored entries, closes it into
 * a memory source and reads that source back with ReadAll. Finish leaves the entries as they are,
 * so it can be called again.
 */
#include "engine/storage/ZipWriter.h"

#include <zip.h>

namespace engine::storage {

namespace {

// 1980-01-01, the earliest time a zip entry can carry.
constexpr time_t kFixedTime = 315532800;

// Gives an empty vector on any failure, which Finish passes on as its own failure result.
std::vector<std::uint8_t> ReadAll(zip_source_t* source) {
    std::vector<std::uint8_t> bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0)
        return bytes;
    bytes.resize(static_cast<std::size_t>(stat.size));
    const zip_int64_t read = bytes.empty() ? 0 : zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    // A partial archive is useless, so a short read or an error (-1) drops everything.
    if (read != static_cast<zip_int64_t>(bytes.size()))
        bytes.clear();
    return bytes;
}

}  // namespace

void ZipWriter::Add(std::string name, std::vector<std::uint8_t> content) {
    mEntries.emplace_back(std::move(name), std::move(content));
}

void ZipWriter::Add(std::string name, std::string_view text) {
    Add(std::move(name), std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::uint8_t> ZipWriter::Finish() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (target)
            zip_source_free(target);
        return {};
    }
    // The archive's close writes into `target`, which must outlive it to be read back.
    zip_source_keep(target);
    bool added = true;
    for (const auto& [name, content] : mEntries) {
        // The source borrows the content, which libzip reads as late as zip_close; mEntries must
        // not change before then.
        zip_source_t* entry = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = entry ? zip_file_add(archive, name.c_str(), entry, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // Only a successful zip_file_add takes over the source.
            if (entry)
                zip_source_free(entry);
            added = false;
            break;
        }
        zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0);
    }
    std::vector<std::uint8_t> bytes;
    // A failed zip_close leaves the archive open, so that case needs the discard too.
    if (added && zip_close(archive) == 0)
        bytes = ReadAll(target);
    else
        zip_discard(archive);
    // Gives back the extra reference taken by zip_source_keep; the archive has already dropped its
    // own.
    zip_source_free(target);
    return bytes;
}

}  // namespace engine::storage
