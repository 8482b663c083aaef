/*
 * Find turns the name into a key and looks it up among the single font files first, then among the
 * faces of collections. Both lists are filled lazily and once: ListFolders walks the folders on
 * the first lookup, and ReadCollections opens the collections it found only after a miss. Since
 * ListFolders supplies the collection paths, it has to run before ReadCollections.
 */
#include "engine/render/SystemFontLocator.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// Keeps letters and digits in lower case, so "Noto Sans CJK KR" becomes "notosanscjkkr". The casts
// matter because the character functions are undefined for negative values.
std::string Normalised(std::string_view name) {
    std::string key;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

enum class FontFileKind { None, Single, Collection };

FontFileKind KindOf(const std::filesystem::path& path) {
    // The dot is dropped and case is ignored, so ".TTF" becomes "ttf".
    const std::string extension = Normalised(path.extension().string());
    if (extension == "ttf" || extension == "otf") {
        return FontFileKind::Single;
    }
    if (extension == "ttc" || extension == "otc") {
        return FontFileKind::Collection;
    }
    return FontFileKind::None;
}

}  // namespace

SystemFontLocator::SystemFontLocator(std::vector<std::filesystem::path> folders)
    : mFolders(std::move(folders)) {}

void SystemFontLocator::ListFolders() {
    // Set first, so folders without fonts are not walked again.
    mListed = true;
    std::vector<std::filesystem::path> singles;
    for (const auto& folder : mFolders) {
        std::error_code error;
        // The error code replaces exceptions: a missing folder is passed over, and a failed step
        // ends the walk of that folder only.
        for (auto it = std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::skip_permission_denied, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            // An entry whose type cannot be read is skipped, and the increment that follows
            // overwrites its error, so the walk goes on.
            if (!it->is_regular_file(error)) {
                continue;
            }
            switch (KindOf(it->path())) {
                case FontFileKind::Single:
                    singles.push_back(it->path());
                    break;
                case FontFileKind::Collection:
                    mCollectionFiles.push_back(it->path());
                    break;
                case FontFileKind::None:
                    break;
            }
        }
    }
    // Directory order is unspecified; sorting makes the first match the same on each run.
    std::sort(singles.begin(), singles.end());
    std::sort(mCollectionFiles.begin(), mCollectionFiles.end());
    for (auto& file : singles) {
        // The key is taken before the path is moved from, as braces evaluate left to right.
        mFiles.push_back({Normalised(file.stem().string()), FontFace{std::move(file), 0}});
    }
}

// Reading a collection opens it, so it is done only once a name is not found among the single files.
void SystemFontLocator::ReadCollections() {
    // Set even without a reader, so a reader has to be in place before the first lookup that
    // misses the single files.
    mCollectionsRead = true;
    if (!mReadFaceNames) {
        return;
    }
    for (const auto& file : mCollectionFiles) {
        const std::vector<std::string> names = mReadFaceNames(file);
        for (std::size_t index = 0; index < names.size(); ++index) {
            mCollectionFaces.push_back({Normalised(names[index]), FontFace{file, static_cast<long>(index)}});
        }
    }
}

std::optional<FontFace> SystemFontLocator::FindIn(const std::vector<NamedFace>& faces,
                                                  const std::string& key) const {
    // All faces are tried for the exact key before the second one: "roboto" prefers Roboto.ttf to
    // Roboto-Regular.ttf.
    for (const std::string& wanted : {key, key + "regular"}) {
        const auto found = std::find_if(faces.begin(), faces.end(),
                                        [&wanted](const NamedFace& face) { return face.key == wanted; });
        if (found != faces.end()) {
            return found->face;
        }
    }
    return std::nullopt;
}

std::optional<FontFace> SystemFontLocator::Find(std::string_view name) {
    const std::string key = Normalised(name);
    // An empty key would otherwise go on to match a file named just "Regular".
    if (key.empty()) {
        return std::nullopt;
    }
    if (!mListed) {
        ListFolders();
    }
    if (std::optional<FontFace> single = FindIn(mFiles, key)) {
        return single;
    }
    if (!mCollectionsRead) {
        ReadCollections();
    }
    return FindIn(mCollectionFaces, key);
}

}  // namespace engine
