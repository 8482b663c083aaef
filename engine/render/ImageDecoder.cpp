#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "engine/codec/ImageDimensions.h"
#include "engine/core/Debug.h"
#include "engine/core/Texture.h"

namespace engine {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature = {0xFF, 0xD8, 0xFF};

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& signature) {
    return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// libpng, as SDL_image feeds it, is never told that the bytes ran out: it reads its last buffer again, so a
// PNG cut short after an ancillary chunk repeats that chunk for ever. Every chunk up to IEND must lie in the
// bytes.
bool PngChunksEndInside(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kChunkFrame = 12;  // length, type and check sum around the data
    constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;
    std::size_t at = kPngSignature.size();
    while (bytes.size() - at >= kChunkFrame) {
        const std::uint32_t length = (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                                     (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
        if (length > kMaxChunkLength || length > bytes.size() - at - kChunkFrame) {
            return false;
        }
        if (std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IEND")) {
            return true;
        }
        at += kChunkFrame + length;
    }
    return false;
}

using Loader = SDL_Surface* (*)(SDL_RWops*);

// The SDL_image loader for the bytes, or null when they are not an image this client takes. The format's own
// loader, not SDL_image's guess from the content: bytes that start like a PNG or JPEG but also look like an
// SVG, XPM or TIFF would otherwise reach that format's parser.
Loader LoaderFor(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) {
        return IMG_LoadPNG_RW;
    }
    if (StartsWith(bytes, kJpegSignature)) {
        return IMG_LoadJPG_RW;
    }
    return nullptr;
}

struct StreamDeleter {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using StreamPtr = std::unique_ptr<SDL_RWops, StreamDeleter>;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::shared_ptr<Texture> Refuse(const std::string& name, const std::string& reason) {
    Debug::LogWarning("image \"" + name + "\": " + reason + "; no texture");
    return nullptr;
}

bool FitsTheBounds(int width, int height) {
    return width <= ImageDecoder::kMaxSide && height <= ImageDecoder::kMaxSide;
}

std::string TooLarge(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height) + " is larger than " +
           std::to_string(ImageDecoder::kMaxSide) + " x " + std::to_string(ImageDecoder::kMaxSide);
}

}  // namespace

std::shared_ptr<Texture> ImageDecoder::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    const Loader load = LoaderFor(bytes);
    if (!load) {
        return Refuse(name, "not a PNG or JPEG image");
    }
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return Refuse(name, "more bytes than SDL reads from memory");
    }
    // The decoder allocates the size a header claims before it reads a pixel: a few hostile bytes could
    // claim gigabytes.
    const std::optional<codec::ImageDimensions> claimed = codec::ImageDimensions::Read(bytes);
    if (!claimed) {
        return Refuse(name, "no picture size in its header");
    }
    if (!FitsTheBounds(claimed->width, claimed->height)) {
        return Refuse(name, TooLarge(claimed->width, claimed->height));
    }
    if (StartsWith(bytes, kPngSignature) && !PngChunksEndInside(bytes)) {
        return Refuse(name, "cannot decode: the PNG is cut short before its end");
    }
    const StreamPtr stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    SurfacePtr decoded(stream ? load(stream.get()) : nullptr);
    if (!decoded) {
        return Refuse(name, std::string("cannot decode: ") + IMG_GetError());
    }
    if (!FitsTheBounds(decoded->w, decoded->h)) {
        return Refuse(name, TooLarge(decoded->w, decoded->h));
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return Refuse(name, std::string("cannot convert to RGBA: ") + SDL_GetError());
    }
    auto texture = Texture::Create(name, rgba->w, rgba->h);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(texture->GetPixels().data() + row * rowBytes, source + row * rgba->pitch, rowBytes);
    }
    texture->MarkChanged();
    return texture;
}

}  // namespace engine
