#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Bytes.h"
#include "net/ImageCache.h"

class WebYieldInstruction;

// A notice or banner picture, as the cache or the resource server gave it.
struct DownloadedImage {
    std::string fileName;
    engine::codec::Bytes bytes;  // the encoded picture, as stored
    int32_t width = 0;
    int32_t height = 0;
};

// Pictures by file name: from the image cache when it holds a readable one, else downloaded from the
// resource server's "img" folder and cached. A refused name, a failed download and a picture that is not
// one (or is the 8 by 8 placeholder) all answer none.
class TextureRequest {
public:
    using Callback = std::function<void(std::optional<DownloadedImage>)>;
    // Whether the device has any internet connection.
    using Reachability = std::function<bool()>;
    // The address the picture names are appended to: the resource address joined with "img" and "/".
    using ImageBaseUrl = std::function<std::string()>;

    static constexpr int32_t kPlaceholderSize = 8;
    // Notice and banner pictures are far smaller; a larger download is refused.
    static constexpr std::size_t kMaxImageBytes = 4 << 20;

    TextureRequest(WebYieldInstruction& web, ImageCache cache, Reachability isReachable,
                   ImageBaseUrl imageBaseUrl);

    void RequestTextureURL(std::string_view fileName, Callback callBack);

    const ImageCache& GetCache() const { return mCache; }

private:
    void Download(const std::string& name, Callback callBack);
    // None for bytes that are not a picture, and for the placeholder.
    static std::optional<DownloadedImage> ToImage(const std::string& name, engine::codec::Bytes bytes);

    WebYieldInstruction& mWeb;
    ImageCache mCache;
    Reachability mIsReachable;
    ImageBaseUrl mImageBaseUrl;
};
