/*
 * Stores RGBA images as rows of bytes and converts colours to and from them. Fill raises the
 * version itself, whereas SetPixel leaves that to its caller, so a run of edits needs one
 * MarkChanged.
 */
#include "engine/core/Texture.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

std::uint64_t NextTextureId() {
    // Atomic, so textures made on several threads get different numbers; relaxed order is enough
    // because no other data is synchronised through it.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

// Members initialise in declaration order, so the buffer is sized from the clamped sides: 0 x 5
// becomes 1 x 5, or 20 zero bytes.
Texture::Texture(std::string name, int width, int height)
    : mName(std::move(name)),
      mWidth(std::max(width, 1)),
      mHeight(std::max(height, 1)),
      mId(NextTextureId()),
      mPixels(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight) * 4, 0) {}

std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height) {
    return std::make_shared<Texture>(std::move(name), width, height);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        auto texture = Create("white", 1, 1);
        texture->Fill(Color::White());
        return texture;
    }();
    return white;
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return;
    }
    // Widened before multiplying so that a large image does not overflow int; in a 4-wide image,
    // point (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    std::uint8_t* pixel = &mPixels[(static_cast<std::size_t>(y) * mWidth + x) * 4];
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = ToByte(color.a);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return Color::Clear();
    }
    const std::uint8_t* pixel = &mPixels[(static_cast<std::size_t>(y) * mWidth + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Texture::Fill(Color color) {
    const std::uint8_t bytes[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t i = 0; i < mPixels.size(); i += 4) {
        std::copy(bytes, bytes + 4, &mPixels[i]);
    }
    MarkChanged();
}

}  // namespace engine
