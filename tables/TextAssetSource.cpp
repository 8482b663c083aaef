/*
 * Supplies two interchangeable sources of table text, each a callable that turns a path into the
 * text or into none. One reads files below a folder, the other asks the engine's built-in
 * resources. A load pass can thus use either without knowing where the text comes from.
 */
#include "tables/TextAssetSource.h"

#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

// The returned callable owns its copy of the root, so it may outlive the caller's path object. The
// file is opened anew on each call, and nothing is cached.
TextAssetSource TextAssetSources::FromFolder(std::filesystem::path root) {
    return [root = std::move(root)](std::string_view path) -> std::optional<std::string> {
        const std::filesystem::path relative(path);
        // Joining a folder with an absolute path yields the absolute path alone, which would drop
        // the root, so such paths are turned away first.
        if (relative.is_absolute())
            return std::nullopt;
        // The test compares whole path parts: "tables/../card.csv" is refused even though it stays
        // below the root, while a file name such as "a..b.csv" passes.
        for (const auto& part : relative) {
            if (part == "..")
                return std::nullopt;
        }
        // Binary mode keeps the bytes as stored, so line ends such as CR LF reach the parser
        // unchanged on every platform.
        std::ifstream file(root / relative, std::ios::binary);
        if (!file)
            return std::nullopt;
        // An empty file gives an empty string, not none, so callers can tell it from a file that
        // could not be opened.
        std::ostringstream text;
        text << file.rdbuf();
        return std::move(text).str();
    };
}

// Takes the same paths as the folder source, so "tables/card.csv" is asked for as "tables/card".
TextAssetSource TextAssetSources::BuiltInResources() {
    return [](std::string_view path) -> std::optional<std::string> {
        std::string withoutExtension(path);
        const std::size_t dot = withoutExtension.rfind('.');
        const std::size_t slash = withoutExtension.rfind('/');
        // A dot counts as the start of an extension only after the last slash: "v1.2/card" stays
        // whole, and "a.b.csv" loses just ".csv".
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
            withoutExtension.resize(dot);
        return engine::Resources::LoadText(withoutExtension);
    };
}
