#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What a texture shows where its coordinates leave 0..1: its edge texels stretched, or the image again.
enum class TextureWrapMode { Clamp, Repeat };

// An RGBA image in memory (four bytes a pixel, rows from the top, straight alpha). The render backends upload
// it on first use and again whenever its version changes, so a writer calls MarkChanged after editing the
// pixels.
class Texture {
public:
    // A transparent image; sizes below 1 become 1.
    Texture(std::string name, int width, int height);

    static std::shared_ptr<Texture> Create(std::string name, int width, int height);
    // The shared 1 x 1 opaque white image, drawn when a command names no texture.
    static const std::shared_ptr<Texture>& White();

    const std::string& GetName() const { return mName; }
    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }
    // Unique for the life of the process; backends key their uploaded copies by it.
    std::uint64_t GetId() const { return mId; }
    std::uint32_t GetVersion() const { return mVersion; }
    void MarkChanged() { ++mVersion; }
    // Clamp unless set: a scrolling or tiled material needs a repeating texture.
    TextureWrapMode GetWrapMode() const { return mWrapMode; }
    void SetWrapMode(TextureWrapMode mode) { mWrapMode = mode; }

    std::span<std::uint8_t> GetPixels() { return mPixels; }
    std::span<const std::uint8_t> GetPixels() const { return mPixels; }
    // Out-of-range points are ignored (set) or read as clear (get).
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    void Fill(Color color);

private:
    std::string mName;
    int mWidth;
    int mHeight;
    std::uint64_t mId;
    std::uint32_t mVersion = 1;
    TextureWrapMode mWrapMode = TextureWrapMode::Clamp;
    std::vector<std::uint8_t> mPixels;
};

}  // namespace engine
