/*
 * Get finds the entry for a texture's id and calls Upload when the stored version differs, so an
 * unchanged texture costs one map lookup. Upload also records whether the whole picture is opaque,
 * which IsOpaque reads before it scans single texels. The SDL textures belong to the renderer
 * passed in, so the cache has to go before that renderer does.
 */
#include "engine/render/SdlTextureCache.h"

#include <SDL.h>

#include <algorithm>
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
        // Stored before the upload, so a refused version is not tried again each frame; Get
        // returns null until the version changes.
        entry.version = texture->GetVersion();
        if (!Upload(*texture, entry)) {
            entry.uploaded.reset();
        }
    }
    return entry.uploaded.get();
}

bool SdlTextureCache::IsOpaque(const Texture& texture, int left, int top, int right, int bottom) const {
    const auto found = mEntries.find(texture.GetId());
    if (found == mEntries.end()) {
        return false;
    }
    if (found->second.opaque) {
        return true;
    }
    // Atlases are rarely opaque as a whole (padding, glyphs), but the part a sprite shows often is.
    const std::span<const std::uint8_t> pixels = texture.GetPixels();
    const int width = texture.GetWidth();
    // The rect is clamped to the texture, and a rect with no texels left counts as opaque.
    for (int y = std::max(top, 0); y < std::min(bottom, texture.GetHeight()); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, width); ++x) {
            // Four bytes per texel, alpha last: at width 4, texel (1, 2) has its alpha at (2 * 4 +
            // 1) * 4 + 3 = 39.
            if (pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3] != 255) {
                return false;
            }
        }
    }
    return true;
}

bool SdlTextureCache::Upload(const Texture& texture, Entry& entry) {
    // A new version of the same size reuses the SDL texture and only replaces its pixels.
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
    // Stops at the first alpha below 255.
    for (std::size_t alpha = 3; alpha < pixels.size() && entry.opaque; alpha += 4) {
        entry.opaque = pixels[alpha] == 255;
    }
    return SDL_UpdateTexture(entry.uploaded.get(), nullptr, pixels.data(), texture.GetWidth() * 4) == 0;
}

void SdlTextureCache::Prune() {
    // Erasing an entry destroys its SDL texture through the deleter.
    std::erase_if(mEntries, [](const auto& item) { return item.second.source.expired(); });
}

}  // namespace engine
