/*
 * Appends lines to a file and renames it aside before a line would take it past the limit.
 */
#include "services/AnalyticsEventFile.h"

#include <fstream>
#include <system_error>

std::filesystem::path AnalyticsEventFile::GetRotatedPath() const {
    std::filesystem::path rotated = mPath;
    rotated.replace_filename(mPath.stem().string() + ".1" + mPath.extension().string());
    return rotated;
}

bool AnalyticsEventFile::Append(std::string_view line) const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(mPath, error);
    // A missing file sets `error` and skips the rename; the extra 1 counts the newline.
    if (!error && size > 0 && size + line.size() + 1 > kRotateBytes) {
        std::filesystem::rename(mPath, GetRotatedPath(), error);
        if (error)
            return false;
    }
    std::ofstream out(mPath, std::ios::binary | std::ios::app);
    out << line << '\n';
    out.flush();
    return static_cast<bool>(out);
}
