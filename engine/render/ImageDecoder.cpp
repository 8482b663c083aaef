#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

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

// The SDL_image loader for the bytes, or null when they are not an image this client takes.
const char* ImageType(std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) {
        return "PNG";
    }
    if (StartsWith(bytes, kJpegSignature)) {
        return "JPG";
    }
    return nullptr;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::shared_ptr<Texture> Refuse(const std::string& name, const std::string& reason) {
    Debug::LogWarning("image \"" + name + "\": " + reason + "; no texture");
    return nullptr;
}

}  // namespace

std::shared_ptr<Texture> ImageDecoder::Decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    const char* type = ImageType(bytes);
    if (!type) {
        return Refuse(name, "not a PNG or JPEG image");
    }
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return Refuse(name, "more bytes than SDL reads from memory");
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr decoded(stream ? IMG_LoadTyped_RW(stream, 1, type) : nullptr);
    if (!decoded) {
        return Refuse(name, std::string("cannot decode: ") + IMG_GetError());
    }
    if (decoded->w > kMaxSide || decoded->h > kMaxSide) {
        return Refuse(name, std::to_string(decoded->w) + " x " + std::to_string(decoded->h) +
                                " is larger than " + std::to_string(kMaxSide) + " x " +
                                std::to_string(kMaxSide));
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
