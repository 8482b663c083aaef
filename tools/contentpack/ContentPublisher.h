#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Makes content bundles from a source tree, reproducibly: every folder <source>/<name>/ becomes bundle
// <name>, its file <path> the asset "assets/datas/<name>/<path>" (lower case), and the bundles with their
// manifest are written in the packaged layout (<out>/assetbundles/) or the server layout (<out>/aos/).
// Videos are published as they are, with their manifest, in <out>/videoclips/ or <out>/video/.
class ContentPublisher {
public:
    enum class Layout { Packaged, Server };

    struct Bundle {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };

    // The entry version every published entry carries: a client replaces a video it holds only by one of a
    // higher entry version.
    void SetEntryVersion(std::uint32_t version) { mEntryVersion = version; }

    // The error of the last call that failed.
    const std::string& GetError() const { return mError; }

    // Empty, with the error set, for a name that would leave its folder, an empty file, two files whose
    // paths differ only in letter case, or a folder that cannot be read.
    std::optional<std::vector<Bundle>> Build(const std::filesystem::path& source);
    // Writes the bundles and "version.txt"; false for a version with a part of 1000 or more (codes would no
    // longer compare in order) or fewer than three parts.
    bool Write(const std::vector<Bundle>& bundles, const std::string& version,
               const std::filesystem::path& out, Layout layout);
    // Copies the video files with their manifest; false, with the error set, for a file whose name would
    // leave its folder, an empty file, or a version refused as by Write.
    bool WriteVideos(const std::vector<std::filesystem::path>& videos, const std::string& version,
                     const std::filesystem::path& out, Layout layout);

private:
    std::optional<Bundle> BuildBundle(const std::filesystem::path& folder, const std::string& name);
    // Writes the files and "version.txt" listing them into `folder`.
    bool WriteFolder(const std::vector<Bundle>& files, const std::string& version,
                     const std::filesystem::path& folder, Layout layout);

    std::string mError;
    std::uint32_t mEntryVersion = 1;
};
