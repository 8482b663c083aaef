#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Where a load pass gets a table text: the path ("tables/card.csv") to the text, or none when the
// asset is not there.
using TextAssetSource = std::function<std::optional<std::string>(std::string_view path)>;

class TextAssetSources {
public:
    // Text files below a folder, standing for the downloaded tables bundle until content bundles
    // exist. A path that would leave the folder answers none.
    static TextAssetSource FromFolder(std::filesystem::path root);
    // The engine's built-in text assets; the extension is dropped as the engine expects.
    static TextAssetSource BuiltInResources();
};
