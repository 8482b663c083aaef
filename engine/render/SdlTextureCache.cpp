#include "engine/render/SdlTextureCache.h"

#include <SDL.h>

#include <span>

#include "engine/core/Debug.h"
#include "engine/core/Texture.h"

namespace engine {

void SdlTextureCache::TextureDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    Entry& entry = mEntries[texture->GetId()];
    if (entry.version != texture->GetVersion()) {
        entry.source = texture;
        entry.version = texture->GetVersion();
        if (!Upload(*texture, entry)) {
            entry.uploaded.reset();
        }
    }
    return entry.uploaded.get();
}

bool SdlTextureCache::IsOpaque(const Texture& texture) const {
    const auto found = mEntries.find(texture.GetId());
    return found != mEntries.end() && found->second.opaque;
}

bool SdlTextureCache::Upload(const Texture& texture, Entry& entry) {
    if (!entry.uploaded || entry.width != texture.GetWidth() || entry.height != texture.GetHeight()) {
        entry.uploaded.reset(SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               texture.GetWidth(), texture.GetHeight()));
        if (!entry.uploaded) {
            Debug::LogWarning("render: cannot upload texture \"" + texture.GetName() +
                              "\": " + SDL_GetError());
            return false;
        }
        entry.width = texture.GetWidth();
        entry.height = texture.GetHeight();
        SDL_SetTextureBlendMode(entry.uploaded.get(), SDL_BLENDMODE_BLEND);
    }
    const std::span<const std::uint8_t> pixels = texture.GetPixels();
    entry.opaque = true;
    for (std::size_t alpha = 3; alpha < pixels.size() && entry.opaque; alpha += 4) {
        entry.opaque = pixels[alpha] == 255;
    }
    return SDL_UpdateTexture(entry.uploaded.get(), nullptr, pixels.data(), texture.GetWidth() * 4) == 0;
}

void SdlTextureCache::Prune() {
    std::erase_if(mEntries, [](const auto& item) { return item.second.source.expired(); });
}

}  // namespace engine
