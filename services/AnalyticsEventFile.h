#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

// The analytics record on disk: one line per event, each written through to the file at once. A file
// that would grow past its limit is moved aside to "<stem>.1<extension>" (replacing the older one) and a
// new one started, so the record never takes more than twice the limit.
class AnalyticsEventFile {
public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

    explicit AnalyticsEventFile(std::filesystem::path path) : mPath(std::move(path)) {}

    const std::filesystem::path& GetPath() const { return mPath; }
    std::filesystem::path GetRotatedPath() const;
    // False when the line could not be written.
    bool Append(std::string_view line) const;

private:
    std::filesystem::path mPath;
};
