#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class DrawList;
class SdlDrawListRenderer;
class Texture;

// A memory surface drawn by SDL's software renderer: frames drawn without a display, as pictures of what the
// window would show.
class SoftwareRenderTarget {
public:
    // Null with the reason in error when SDL cannot make the surface or the renderer.
    static std::unique_ptr<SoftwareRenderTarget> Create(int width, int height, std::string& error);

    // Only Create makes targets; the key keeps the constructor usable by std::make_unique.
    class ConstructionKey {
        friend class SoftwareRenderTarget;
        ConstructionKey() = default;
    };
    explicit SoftwareRenderTarget(ConstructionKey);
    ~SoftwareRenderTarget();
    SoftwareRenderTarget(const SoftwareRenderTarget&) = delete;
    SoftwareRenderTarget& operator=(const SoftwareRenderTarget&) = delete;

    int GetWidth() const;
    int GetHeight() const;

    void Render(const DrawList& list, Color background = Color::Black());
    // A copy of the surface's pixels; null when SDL cannot read them.
    std::shared_ptr<Texture> ReadPixels(const std::string& name) const;

private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* surface) const;
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const;
    };

    std::unique_ptr<SDL_Surface, SurfaceDeleter> mSurface;
    std::unique_ptr<SDL_Renderer, RendererDeleter> mRenderer;
    std::unique_ptr<SdlDrawListRenderer> mDrawing;
};

}  // namespace engine
