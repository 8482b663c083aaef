/*
 * Answers a picture request from the cache or, when that gives no usable picture, by a download
 * that is then stored under the same name. RequestTextureURL checks the name and tries the cache,
 * Download fetches, and ToImage puts the bytes of both sources through the same test. A refused
 * name or a cache hit runs the callback before RequestTextureURL returns; a download answers from
 * its response handler.
 */
#include "net/TextureRequest.h"

#include <utility>

#include "engine/codec/ImageDimensions.h"
#include "engine/core/Debug.h"
#include "engine/net/HttpClient.h"
#include "net/WebRequestExtention.h"
#include "net/WebYieldInstruction.h"

TextureRequest::TextureRequest(WebYieldInstruction& web, ImageCache cache, Reachability isReachable,
                               ImageBaseUrl imageBaseUrl)
    : mWeb(web),
      mCache(std::move(cache)),
      mIsReachable(std::move(isReachable)),
      mImageBaseUrl(std::move(imageBaseUrl)) {}

void TextureRequest::RequestTextureURL(std::string_view fileName, Callback callBack) {
    const std::optional<std::string> name = ImageCache::CacheName(fileName);
    if (!name) {
        // Only the length is logged, so the refused text itself stays out of the log.
        engine::Debug::LogWarning("RequestTextureURL : refused image name of " +
                                  std::to_string(fileName.size()) + " characters");
        callBack(std::nullopt);
        return;
    }
    if (std::optional<engine::codec::Bytes> cached = mCache.Read(*name)) {
        // A cached file that fails this test is not an error: control falls through to the
        // download.
        if (std::optional<DownloadedImage> image = ToImage(*name, std::move(*cached))) {
            callBack(std::move(image));
            return;
        }
    }
    Download(*name, std::move(callBack));
}

void TextureRequest::Download(const std::string& name, Callback callBack) {
    // An empty reachability function counts as online.
    if (mIsReachable && !mIsReachable()) {
        callBack(std::nullopt);
        return;
    }
    engine::HttpRequest request;
    request.url = (mImageBaseUrl ? mImageBaseUrl() : std::string()) + name;
    request.maxResponseBytes = kMaxImageBytes;
    // The handler keeps a plain this pointer, so the TextureRequest must outlive the request.
    mWeb.SendWebRequestSync(
        std::move(request), 0,
        [this, name, callBack = std::move(callBack)](const engine::HttpResponse& response) {
            if (WebRequestExtention::IsError(&response)) {
                callBack(std::nullopt);
                return;
            }
            std::optional<DownloadedImage> image =
                ToImage(name, engine::codec::Bytes(response.body.begin(), response.body.end()));
            // A failed write costs only the cache entry, and the picture is still delivered. The
            // write has to come before the move below, which takes the bytes away.
            if (image && !mCache.Write(name, image->bytes)) {
                engine::Debug::LogWarning("RequestTextureURL : could not cache " + name);
            }
            callBack(std::move(image));
        });
}

std::optional<DownloadedImage> TextureRequest::ToImage(const std::string& name, engine::codec::Bytes bytes) {
    const auto size = engine::codec::ImageDimensions::Read(bytes);
    // One matching side is enough: 8 by 64 gives none, 9 by 64 passes.
    if (!size || size->width == kPlaceholderSize || size->height == kPlaceholderSize) {
        return std::nullopt;
    }
    return DownloadedImage{name, std::move(bytes), size->width, size->height};
}
