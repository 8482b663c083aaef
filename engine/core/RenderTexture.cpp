/*
 * Makes render textures from a descriptor: the size goes to the Texture base, while depth and
 * format are kept here.
 */
#include "engine/core/RenderTexture.h"

namespace engine {

// A negative depth is stored as 0, meaning none.
RenderTexture::RenderTexture(std::string name, const RenderTextureDescriptor& descriptor)
    : Texture(std::move(name), descriptor.width, descriptor.height),
      mDepthBits(descriptor.depthBits > 0 ? descriptor.depthBits : 0),
      mFormat(descriptor.format) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    return Create("RenderTexture", {width, height, depthBits, RenderTextureFormat::ARGB32});
}

std::shared_ptr<RenderTexture> RenderTexture::Create(std::string name,
                                                     const RenderTextureDescriptor& descriptor) {
    return std::make_shared<RenderTexture>(std::move(name), descriptor);
}

// The size is read back from the base, so the descriptor gives the texture's actual size.
RenderTextureDescriptor RenderTexture::GetDescriptor() const {
    return {GetWidth(), GetHeight(), mDepthBits, mFormat};
}

}  // namespace engine
