#include "engine/render/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Texture.h"

namespace engine {

bool PngWriter::Save(const Texture& texture, const std::filesystem::path& path, std::string& error) {
    // SDL only reads the pixels through the surface; the cast does not let it write them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texture.GetPixels().data()), texture.GetWidth(), texture.GetHeight(), 32,
        texture.GetWidth() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("cannot wrap the pixels: ") + SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) {
        error = "cannot save " + path.string() + ": " + IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
