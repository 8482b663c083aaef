#pragma once

#include <compare>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// One face of an installed font file; a collection (.ttc) holds several, told apart by index.
struct FontFace {
    std::filesystem::path file;
    long index = 0;

    auto operator<=>(const FontFace&) const = default;
};

// Finds installed fonts by name. "DejaVu Sans" finds DejaVuSans.ttf and "Roboto" finds Roboto-Regular.ttf:
// case, spaces, hyphens and underscores are ignored, and a "Regular" file stands for its family. The faces of
// a collection are named by family and style as the file tells them, so "NotoSansCJKkr-Bold" and
// "Noto Sans CJK KR" find their faces in NotoSansCJK-Bold.ttc and NotoSansCJK-Regular.ttc. The folders are
// listed once, on first use; of several matches the first path in order wins, single files before
// collections.
class SystemFontLocator {
public:
    // "Family Style" of each face of a collection file, in face order.
    using FaceNameReader = std::function<std::vector<std::string>(const std::filesystem::path&)>;

    explicit SystemFontLocator(std::vector<std::filesystem::path> folders = {"/usr/share/fonts"});

    // Without a reader collections are not searched.
    void SetFaceNameReader(FaceNameReader reader) { mReadFaceNames = std::move(reader); }

    std::optional<FontFace> Find(std::string_view name);

private:
    struct NamedFace {
        std::string key;
        FontFace face;
    };

    void ListFolders();
    void ReadCollections();
    std::optional<FontFace> FindIn(const std::vector<NamedFace>& faces, const std::string& key) const;

    std::vector<std::filesystem::path> mFolders;
    FaceNameReader mReadFaceNames;
    std::vector<NamedFace> mFiles;
    std::vector<std::filesystem::path> mCollectionFiles;
    std::vector<NamedFace> mCollectionFaces;
    bool mListed = false;
    bool mCollectionsRead = false;
};

}  // namespace engine
