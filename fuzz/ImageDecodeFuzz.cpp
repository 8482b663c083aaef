#include <memory>
#include <string>

#include "engine/core/Texture.h"
#include "engine/render/ImageDecoder.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// A server-sent picture (PNG or JPEG) decoded into a texture, as a banner shows it: whatever decodes has
// the size it claims within the decoder's bounds and a pixel for every place.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::shared_ptr<engine::Texture> texture = engine::ImageDecoder::Decode({data, size}, "banner");
    if (texture) {
        const int width = texture->GetWidth();
        const int height = texture->GetHeight();
        fuzz::Require(width > 0 && height > 0 && width <= engine::ImageDecoder::kMaxSide &&
                          height <= engine::ImageDecoder::kMaxSide,
                      "a decoded picture is within the bounds");
        fuzz::Require(texture->GetPixels().size() == static_cast<std::size_t>(width) * height * 4,
                      "a decoded picture has every pixel");
    }
    return 0;
}
