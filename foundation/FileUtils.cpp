#include "foundation/FileUtils.h"

#include <exception>
#include <filesystem>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/storage/Files.h"

namespace GameCore::Utils {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

FileUtils::BundleTextSource& BundleSource() {
    static FileUtils::BundleTextSource source;
    return source;
}

std::unique_ptr<std::istream> ReaderOver(std::string text) {
    if (text.starts_with(kUtf8ByteOrderMark))
        text.erase(0, kUtf8ByteOrderMark.size());
    return std::make_unique<std::istringstream>(std::move(text));
}

}  // namespace

std::unique_ptr<std::istream> FileUtils::CreateStreamReader(std::string_view filePath, bool bundle) {
    try {
        std::optional<std::string> text;
        if (bundle) {
            if (BundleSource())
                text = BundleSource()(filePath);
        } else {
            text = engine::storage::Files::ReadText(std::filesystem::path(filePath));
        }
        return text ? ReaderOver(std::move(*text)) : nullptr;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning("FileUtils: cannot open " + std::string(filePath) + ": " + error.what());
        return nullptr;
    }
}

void FileUtils::SetBundleTextSource(BundleTextSource source) {
    BundleSource() = std::move(source);
}

}  // namespace GameCore::Utils
