/*
 * Opens a zip archive as a bundle after checking its JSON index, and reads single assets out of it
 * on request. Open accepts the archive only when every listed path is well formed, present and
 * listed once, so LoadAsset can work from lower-case paths alone. MakeIndex writes the same three
 * index members that Open reads.
 */
#include "services/AssetBundle.h"

#include <unordered_set>

#include "engine/codec/Json.h"
#include "engine/storage/Files.h"
#include "tables/TextCase.h"

namespace {

// Lower case, under the asset prefix, and every segment a plain name.
bool IsAssetPath(std::string_view path) {
    if (path != LowerAscii(path) || !path.starts_with(AssetBundle::kAssetPrefix))
        return false;
    std::string_view rest = path.substr(AssetBundle::kAssetPrefix.size());
    // Checks one segment a turn: "ui/icon.png" after the prefix gives "ui", then "icon.png". At
    // the last segment `slash` is npos, so substr takes all that is left.
    while (true) {
        const std::size_t slash = rest.find('/');
        if (!engine::storage::Files::IsSafeFileName(rest.substr(0, slash)))
            return false;
        if (slash == std::string_view::npos)
            return true;
        rest = rest.substr(slash + 1);
    }
}

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::Open(std::vector<uint8_t> bytes) {
    std::optional<engine::storage::ZipArchive> archive = engine::storage::ZipArchive::Open(std::move(bytes));
    if (!archive)
        return nullptr;
    const std::optional<std::string> indexText = archive->ReadText(kIndexEntry);
    const std::optional<engine::codec::Json> index =
        indexText ? engine::codec::Json::Parse(*indexText) : std::nullopt;
    if (!index || index->GetInt("format") != kFormat)
        return nullptr;
    std::string name = index->GetString("name");
    const std::optional<engine::codec::Json> assets = index->GetMember("assets");
    if (!engine::storage::Files::IsSafeFileName(name) || !assets || !assets->IsArray())
        return nullptr;
    std::vector<std::string> assetNames;
    std::unordered_set<std::string> seen;
    for (const engine::codec::Json& item : assets->GetItems()) {
        std::string path = item.AsString();
        // One bad item rejects the whole bundle. The insert into `seen` comes last and fails on a
        // path listed twice.
        if (!item.IsString() || !IsAssetPath(path) || !archive->HasEntry(path) || !seen.insert(path).second)
            return nullptr;
        assetNames.push_back(std::move(path));
    }
    return std::unique_ptr<AssetBundle>(new AssetBundle(std::move(*archive), std::move(name), std::move(assetNames)));
}

std::string AssetBundle::MakeIndex(std::string_view name, const std::vector<std::string>& assetPaths) {
    engine::codec::Json paths = engine::codec::Json::MakeArray();
    for (const std::string& path : assetPaths)
        paths.Append(path);
    engine::codec::Json index = engine::codec::Json::MakeObject();
    index.Set("format", kFormat);
    index.Set("name", name);
    index.Set("assets", std::move(paths));
    return index.Dump(2);
}

std::shared_ptr<const BundleAsset> AssetBundle::LoadAsset(std::string_view assetName, AssetType type) const {
    // Index paths are held in lower case, so the request is lowered before the archive is asked.
    const std::string path = LowerAscii(assetName);
    // The extension decides the type, so a mismatch ends here without reading the archive.
    if (BundleAsset::TypeOfPath(path) != type)
        return nullptr;
    std::optional<std::vector<uint8_t>> bytes = mArchive.ReadEntry(path);
    if (!bytes)
        return nullptr;
    auto asset = std::make_shared<BundleAsset>();
    asset->path = path;
    asset->type = type;
    asset->bytes = std::move(*bytes);
    // A GameObject asset is JSON text naming its template. Text that does not parse, or a missing
    // or empty template, makes the load fail as a whole.
    if (type == AssetType::GameObject) {
        const std::optional<engine::codec::Json> prefab = engine::codec::Json::Parse(asset->Text());
        asset->templatePath = prefab ? prefab->GetString("template") : std::string();
        if (asset->templatePath.empty())
            return nullptr;
    }
    return asset;
}
