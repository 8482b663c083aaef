#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// The renderer's uploaded copies of in-memory textures, keyed by texture id. A copy is uploaded on first use
// and again when the texture's version changes; copies of textures nobody holds any more are dropped by
// Prune.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : mRenderer(renderer) {}
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null when SDL refuses the upload (the reason is logged once per texture).
    SDL_Texture* Get(const std::shared_ptr<const Texture>& texture);
    // Whether every texel of the rect [left, right) x [top, bottom) of the texture is opaque.
    bool IsOpaque(const Texture& texture, int left, int top, int right, int bottom) const;
    void Prune();
    std::size_t Size() const { return mEntries.size(); }

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::weak_ptr<const Texture> source;
        std::uint32_t version = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
        std::unique_ptr<SDL_Texture, TextureDeleter> uploaded;
    };

    bool Upload(const Texture& texture, Entry& entry);

    SDL_Renderer* mRenderer;
    std::unordered_map<std::uint64_t, Entry> mEntries;
};

}  // namespace engine
