#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace GameCore::Utils {

// Opens data files for reading, from the downloaded bundles or from disk. Texts are UTF-8; a byte order
// mark at the start is skipped.
class FileUtils {
public:
    // The bundle loader of the resource service; it answers none for a path no bundle holds.
    using BundleTextSource = std::function<std::optional<std::string>(std::string_view path)>;

    // Null for anything that cannot be opened: callers treat that as a file that is not available.
    static std::unique_ptr<std::istream> CreateStreamReader(std::string_view filePath, bool bundle);

    // Set by the resource service when the bundles become loadable; until then bundle reads give null.
    static void SetBundleTextSource(BundleTextSource source);
};

}  // namespace GameCore::Utils
