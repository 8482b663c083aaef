/*
 * Packs source folders into archives in memory and writes them, or plain videos, beside a
 * manifest. Build calls BuildBundle for each subfolder and gives up at the first failure. Write
 * and WriteVideos pick the target folder and both end in WriteFolder, the one place that writes to
 * disk. A failure leaves its reason in mError, which a later success does not clear, so read it
 * only right after a failed call.
 */
#include "tools/contentpack/ContentPublisher.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

#include "engine/storage/BundleCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/ZipWriter.h"
#include "services/AssetBundle.h"
#include "services/AssetBundleManager.h"
#include "services/BundleManifest.h"
#include "tables/TextCase.h"

namespace {

using engine::storage::Files;
namespace fs = std::filesystem;

bool IsPublishableVersion(const std::string& version) {
    std::size_t parts = 0;
    std::size_t start = 0;
    // The end of the text is included, so an empty text or a trailing dot yields an empty part,
    // which from_chars refuses. In 1.2.3 the last part ends at 5 and start becomes 6, which stops
    // the loop.
    while (start <= version.size()) {
        const std::size_t dot = std::min(version.find('.', start), version.size());
        unsigned value = 0;
        const auto [end, error] = std::from_chars(version.data() + start, version.data() + dot, value);
        // Parsing must end exactly at the dot, so 1x is refused, and a minus sign fails because
        // the value is unsigned.
        if (error != std::errc() || end != version.data() + dot || value >= 1000)
            return false;
        ++parts;
        start = dot + 1;
    }
    return parts == 3 || parts == 4;
}

}  // namespace

std::optional<ContentPublisher::Bundle> ContentPublisher::BuildBundle(const fs::path& folder,
                                                                      const std::string& name) {
    // Sorted by asset path, so the bundle's bytes do not depend on the order the folder lists.
    std::map<std::string, fs::path> files;
    // An error from opening the folder or from stepping through it ends the loop and is reported
    // after it, so a partly listed folder never becomes a bundle.
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file())
            continue;
        // In bundle cards, the file Icons/A.PNG gets the prefix followed by cards/icons/a.png; the
        // map keeps the original path beside it for reading.
        std::string assetPath = std::string(AssetBundle::kAssetPrefix) + name;
        for (const fs::path& part : fs::relative(it->path(), folder)) {
            if (!Files::IsSafeFileName(part.string())) {
                mError = "unsafe name " + it->path().string();
                return std::nullopt;
            }
            assetPath += "/" + LowerAscii(part.string());
        }
        if (fs::file_size(it->path()) == 0) {
            mError = "empty file " + it->path().string();
            return std::nullopt;
        }
        // Lowering can make two paths equal, as with A.png and a.png on a case-sensitive disk, and
        // emplace then keeps the first and reports the clash.
        if (!files.emplace(assetPath, it->path()).second) {
            mError = "two files are " + assetPath;
            return std::nullopt;
        }
    }
    if (error) {
        mError = "cannot read " + folder.string();
        return std::nullopt;
    }
    std::vector<std::string> assetPaths;
    for (const auto& [assetPath, file] : files)
        assetPaths.push_back(assetPath);
    engine::storage::ZipWriter writer;
    writer.Add(std::string(AssetBundle::kIndexEntry), AssetBundle::MakeIndex(name, assetPaths));
    for (const auto& [assetPath, file] : files)
        writer.Add(assetPath, *Files::ReadBytes(file));
    Bundle bundle{name, writer.Finish()};
    // The finished bytes are opened once here, so an archive that AssetBundle cannot open fails
    // the build.
    if (bundle.bytes.empty() || !AssetBundle::Open(bundle.bytes)) {
        mError = "bundle " + name + " does not open";
        return std::nullopt;
    }
    return bundle;
}

std::optional<std::vector<ContentPublisher::Bundle>> ContentPublisher::Build(const fs::path& source) {
    const std::optional<std::vector<std::string>> names = Files::ListFolder(source);
    if (!names) {
        mError = "cannot read " + source.string();
        return std::nullopt;
    }
    std::vector<Bundle> bundles;
    for (const std::string& name : *names) {
        if (!Files::IsFolder(source / name))
            continue;
        // BuildBundle puts the name into asset paths without lowering it, and WriteFolder uses it
        // as a file name, so both conditions are needed.
        if (!Files::IsSafeFileName(name) || name != LowerAscii(name)) {
            mError = "bundle name " + name + " is not a lower-case file name";
            return std::nullopt;
        }
        std::optional<Bundle> bundle = BuildBundle(source / name, name);
        if (!bundle)
            return std::nullopt;
        bundles.push_back(std::move(*bundle));
    }
    return bundles;
}

bool ContentPublisher::Write(const std::vector<Bundle>& bundles, const std::string& version,
                             const fs::path& out, Layout layout) {
    // The packaged folders are the ones the client reads; the server layout is the one its configuration
    // asks for.
    const std::string_view folder =
        layout == Layout::Packaged ? AssetBundleManager::kAssetBundleFolder : std::string_view("aos");
    return WriteFolder(bundles, version, out / folder, layout);
}

bool ContentPublisher::WriteVideos(const std::vector<fs::path>& videos, const std::string& version,
                                   const fs::path& out, Layout layout) {
    std::vector<Bundle> files;
    for (const fs::path& video : videos) {
        const std::string name = video.filename().string();
        if (!Files::IsSafeFileName(name)) {
            mError = "unsafe name " + video.string();
            return false;
        }
        std::optional<std::vector<std::uint8_t>> bytes = Files::ReadBytes(video);
        if (!bytes || bytes->empty()) {
            mError = (bytes ? "empty file " : "cannot read ") + video.string();
            return false;
        }
        files.push_back({name, std::move(*bytes)});
    }
    // With no videos given, the loop above does nothing and a manifest without entries is still
    // written.
    const std::string_view folder =
        layout == Layout::Packaged ? AssetBundleManager::kVideoClipFolder : std::string_view("video");
    return WriteFolder(files, version, out / folder, layout);
}

bool ContentPublisher::WriteFolder(const std::vector<Bundle>& files, const std::string& version,
                                   const fs::path& folder, Layout layout) {
    // Checked before any folder is made, so a refused version leaves the disk untouched.
    if (!IsPublishableVersion(version)) {
        mError = "version " + version + " needs three or four parts below 1000";
        return false;
    }
    if (!Files::MakeFolders(folder)) {
        mError = "cannot make " + folder.string();
        return false;
    }
    BundleManifest manifest;
    manifest.mBundleVersion = version;
    for (const Bundle& file : files) {
        auto entry = std::make_shared<BundleHash>();
        entry->name = file.name;
        entry->hashCode = engine::storage::BundleCache::ContentHash(file.bytes);
        entry->version = mEntryVersion;
        entry->size = file.bytes.size();
        entry->cache = layout == Layout::Packaged ? AssetCacheType::Built : AssetCacheType::CDN;
        // The size must be read before the next line moves the entry away and leaves the pointer
        // null. Files of 300 and 200 bytes give a volume of 500.
        manifest.mBundleVolume += entry->size;
        manifest.mBuildHash.push_back(std::move(entry));
        if (!Files::WriteAtomically(folder / file.name, file.bytes)) {
            mError = "cannot write " + file.name;
            return false;
        }
    }
    manifest.mBundleCount = static_cast<int32_t>(files.size());
    // Written last, so a failed file write returns before the new manifest is in place.
    if (!Files::WriteAtomically(folder / BundleManifest::kFileName, manifest.ToJson())) {
        mError = "cannot write the manifest";
        return false;
    }
    return true;
}
