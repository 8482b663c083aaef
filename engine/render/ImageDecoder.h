#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class Texture;

// Decodes PNG or JPEG bytes (downloaded content, bundled images) into an in-memory texture.
class ImageDecoder {
public:
    static constexpr int kMaxSide = 4096;

    // Null, with a warning naming the image, for bytes that are neither PNG nor JPEG, that fail to decode, or
    // for an image wider or higher than kMaxSide.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, const std::string& name);
};

}  // namespace engine
