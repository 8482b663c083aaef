#pragma once

#include <memory>
#include <string>

#include "engine/core/Texture.h"

namespace engine {

// A texture that cameras draw into. A camera with a render texture as its target gives its pass that target;
// the backend draws the pass into the texture's pixels (and marks it changed) instead of the screen, so that
// widgets and renderers can show it like any other texture.
class RenderTexture : public Texture {
public:
    // depthBits: 0 for none; kept for callers that ask, the 2D backends draw in painter's order.
    RenderTexture(std::string name, int width, int height, int depthBits);

    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24);

    int GetDepthBits() const { return mDepthBits; }

private:
    int mDepthBits;
};

}  // namespace engine
