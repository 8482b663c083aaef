#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::storage {

// Builds a zip archive in memory, reproducibly: entries in the order added, every time stamp fixed, so the
// same entries give the same bytes (and the same content hash).
class ZipWriter {
public:
    void Add(std::string name, std::vector<std::uint8_t> content);
    void Add(std::string name, std::string_view text);
    // Empty when libzip refuses the archive.
    std::vector<std::uint8_t> Finish() const;

private:
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> mEntries;
};

}  // namespace engine::storage
