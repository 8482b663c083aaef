#pragma once

#include <memory>
#include <string>

#include "engine/core/Texture.h"

namespace engine {

// The pixel formats a render texture is asked for; the pixels in memory are RGBA bytes whatever the format.
enum class RenderTextureFormat { ARGB32, RGB111110Float };

// What it takes to make a render texture like another one.
struct RenderTextureDescriptor {
    int width = 256;
    int height = 256;
    int depthBits = 24;  // 0 for none; kept for callers that ask, the 2D backends draw in painter's order
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
};

// A texture that cameras draw into. A camera with a render texture as its target gives its pass that target;
// the backend draws the pass into the texture's pixels (and marks it changed) instead of the screen, so that
// widgets and renderers can show it like any other texture.
class RenderTexture : public Texture {
public:
    RenderTexture(std::string name, const RenderTextureDescriptor& descriptor);

    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24);
    static std::shared_ptr<RenderTexture> Create(std::string name, const RenderTextureDescriptor& descriptor);

    // Sizes as made (at least 1), depth and format.
    RenderTextureDescriptor GetDescriptor() const;
    int GetDepthBits() const { return mDepthBits; }
    RenderTextureFormat GetFormat() const { return mFormat; }

private:
    int mDepthBits;
    RenderTextureFormat mFormat;
};

}  // namespace engine
