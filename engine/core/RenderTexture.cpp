#include "engine/core/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(std::string name, int width, int height, int depthBits)
    : Texture(std::move(name), width, height), mDepthBits(depthBits > 0 ? depthBits : 0) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    return std::make_shared<RenderTexture>("RenderTexture", width, height, depthBits);
}

}  // namespace engine
