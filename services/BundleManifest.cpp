/*
 * Reads and writes manifests as JSON, turns version texts into comparable numbers and merges a
 * manifest's entries into a catalogue. Parsing is all or nothing: one bad entry rejects the whole
 * text. The three merge methods differ in the test that lets an entry in: a different hash, a
 * loaded entry with the same hash, or a higher version. They put the manifest's own shared entries
 * into the catalogue, so a later MarkAll shows there too.
 */
#include "services/BundleManifest.h"

#include <charconv>
#include <cstdio>

#include "engine/codec/Json.h"
#include "engine/core/Debug.h"
#include "engine/storage/Files.h"

namespace {

using engine::codec::Json;

// Accepts the text only when all of it is digits that fit 32 bits; "1a", an empty part or an
// overflow logs a warning and counts as 0.
uint32_t ToUint(std::string_view text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Debug::LogWarning("BundleManifest: version part \"" + std::string(text) + "\" is not a number");
        return 0;
    }
    return value;
}

// At least three digits, zero-padded.
std::string ThreeDigits(uint32_t part) {
    // Room for the longest 32-bit value, ten digits and the terminator. The format pads but does
    // not cut, so 7 gives "007" and 1234 stays "1234".
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03u", part);
    return digits;
}

// Empty parts are kept: "1..2" gives "1", "" and "2", and a text without dots gives itself as the
// one part.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            return parts;
        start = dot + 1;
    }
}

// A negative number becomes 0 instead of wrapping to a huge unsigned value.
uint64_t ReadUnsigned(const Json& object, std::string_view key) {
    const int64_t value = object.GetInt64(key);
    return value < 0 ? 0 : static_cast<uint64_t>(value);
}

std::optional<BundleHash> ReadEntry(const Json& item) {
    if (!item.IsObject())
        return std::nullopt;
    BundleHash entry;
    entry.name = item.GetString("name");
    entry.hashCode = item.GetString("hashCode");
    entry.version = static_cast<uint32_t>(ReadUnsigned(item, "version"));
    entry.size = ReadUnsigned(item, "size");
    const int cache = item.GetInt("cache");
    // A number outside 0 to 2 falls back to CDN, so the enum holds only its named values.
    entry.cache = cache >= 0 && cache <= 2 ? static_cast<AssetCacheType>(cache) : AssetCacheType::CDN;
    entry.loaded = item.GetBool("loaded");
    if (!engine::storage::Files::IsSafeFileName(entry.name))
        return std::nullopt;
    return entry;
}

}  // namespace

std::optional<BundleManifest> BundleManifest::FromJson(std::string_view text) {
    const std::optional<Json> document = Json::Parse(text);
    if (!document || !document->IsObject())
        return std::nullopt;
    BundleManifest manifest;
    manifest.mBundleVersion = document->GetString("mBundleVersion");
    manifest.mBundleCount = document->GetInt("mBundleCount");
    manifest.mBundleVolume = ReadUnsigned(*document, "mBundleVolume");
    manifest.mDownloadUrl = document->GetString("mDownloadUrl");
    // The version names the cache folder of its bundles.
    if (!engine::storage::Files::IsSafeFileName(manifest.mBundleVersion))
        return std::nullopt;
    // A document without this member still counts as a manifest, one with no entries; a member
    // that is not an array rejects the text.
    if (const std::optional<Json> entries = document->GetMember("mBuildHash")) {
        if (!entries->IsArray())
            return std::nullopt;
        for (const Json& item : entries->GetItems()) {
            std::optional<BundleHash> entry = ReadEntry(item);
            if (!entry)
                return std::nullopt;
            manifest.mBuildHash.push_back(std::make_shared<BundleHash>(std::move(*entry)));
        }
    }
    return manifest;
}

std::string BundleManifest::ToJson() const {
    Json entries = Json::MakeArray();
    for (const std::shared_ptr<BundleHash>& entry : mBuildHash) {
        Json item = Json::MakeObject();
        item.Set("name", entry->name);
        item.Set("hashCode", entry->hashCode);
        item.Set("version", entry->version);
        item.Set("size", entry->size);
        item.Set("cache", static_cast<int>(entry->cache));
        item.Set("loaded", entry->loaded);
        entries.Append(std::move(item));
    }
    Json document = Json::MakeObject();
    document.Set("mBundleVersion", mBundleVersion);
    document.Set("mBundleCount", mBundleCount);
    document.Set("mBundleVolume", mBundleVolume);
    document.Set("mDownloadUrl", mDownloadUrl);
    document.Set("mBuildHash", std::move(entries));
    return document.Dump();
}

uint64_t BundleManifest::ToVersionCode(std::string_view version) {
    if (version.find('.') == std::string_view::npos)
        return 0;
    const std::vector<std::string_view> parts = SplitAtDots(version);
    if (parts.size() < 3)
        return 0;
    std::string code;
    const std::size_t used = parts.size() == 3 ? 3 : 4;
    for (std::size_t index = 0; index < used; ++index)
        code += ThreeDigits(ToUint(parts[index]));
    if (used == 3)
        code += "000";
    // Parts above 999 lengthen the code, which can then outgrow 64 bits; such an overflow gives 0.
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    return error == std::errc() && end == code.data() + code.size() ? value : 0;
}

void BundleManifest::ChecksumHash(BundleCatalogue& assetsManifest) const {
    for (const std::shared_ptr<BundleHash>& entry : mBuildHash) {
        const std::shared_ptr<BundleHash> held = assetsManifest.Find(entry->name);
        // A differing hash replaces the held entry whatever the two versions are, so the manifest
        // applied last decides.
        if (!held || held->hashCode != entry->hashCode)
            assetsManifest.Put(entry);
    }
}

void BundleManifest::ChangeCacheHash(BundleCatalogue& assetsManifest) const {
    for (const std::shared_ptr<BundleHash>& entry : mBuildHash) {
        if (!entry->loaded)
            continue;
        const std::shared_ptr<BundleHash> held = assetsManifest.Find(entry->name);
        // Equal hashes mean the loaded file has the content the catalogue asks for; with another
        // hash the catalogue's entry stays.
        if (held && held->hashCode == entry->hashCode)
            assetsManifest.Put(entry);
    }
}

void BundleManifest::ChecksumVersion(BundleCatalogue& assetsManifest) const {
    for (const std::shared_ptr<BundleHash>& entry : mBuildHash) {
        const std::shared_ptr<BundleHash> held = assetsManifest.Find(entry->name);
        // At equal versions the held entry stays, even if the hashes differ.
        if (!held || entry->version > held->version)
            assetsManifest.Put(entry);
    }
}

// The hash is not copied, so the caller keeps its own. The first entry of that name is used;
// without one, copyBundle is left untouched and the result is false.
bool BundleManifest::CopyBundleHashFromName(BundleHash& copyBundle) const {
    for (const std::shared_ptr<BundleHash>& entry : mBuildHash) {
        if (entry->name != copyBundle.name)
            continue;
        copyBundle.cache = entry->cache;
        copyBundle.version = entry->version;
        copyBundle.size = entry->size;
        copyBundle.loaded = entry->loaded;
        return true;
    }
    return false;
}

void BundleManifest::MarkAll(AssetCacheType cache, bool loaded) {
    for (const std::shared_ptr<BundleHash>& entry : mBuildHash) {
        entry->cache = cache;
        entry->loaded = loaded;
    }
}
