/*
 * Create makes a surface in memory, a software renderer that draws into it and a drawing on top of
 * that renderer. Render then puts a draw list on the surface, and ReadPixels returns the result as
 * a texture. Each of the three objects uses the one made before it, so they are released in
 * reverse.
 */
#include "engine/render/SoftwareRenderTarget.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Texture.h"
#include "engine/render/SdlDrawListRenderer.h"

namespace engine {

void SoftwareRenderTarget::SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SoftwareRenderTarget::RendererDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

SoftwareRenderTarget::SoftwareRenderTarget(ConstructionKey) {}

// The drawing goes before the renderer whose textures it holds.
SoftwareRenderTarget::~SoftwareRenderTarget() {
    // The surface is left to its own member, which frees it after this body; the renderer draws
    // into it and must not outlive it.
    mDrawing.reset();
    mRenderer.reset();
}

std::unique_ptr<SoftwareRenderTarget> SoftwareRenderTarget::Create(int width, int height,
                                                                   std::string& error) {
    auto target = std::make_unique<SoftwareRenderTarget>(ConstructionKey{});
    // Sizes below 1 are raised to 1, so a request for 0 x -5 gives a 1 x 1 surface.
    target->mSurface.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!target->mSurface) {
        error = std::string("cannot create a drawing surface: ") + SDL_GetError();
        return nullptr;
    }
    target->mRenderer.reset(SDL_CreateSoftwareRenderer(target->mSurface.get()));
    if (!target->mRenderer) {
        error = std::string("cannot create the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    target->mDrawing = std::make_unique<SdlDrawListRenderer>(target->mRenderer.get());
    return target;
}

int SoftwareRenderTarget::GetWidth() const {
    return mSurface->w;
}

int SoftwareRenderTarget::GetHeight() const {
    return mSurface->h;
}

void SoftwareRenderTarget::Render(const DrawList& list, Color background) {
    mDrawing->Draw(list, background);
    // SDL may queue drawing commands until a present, and nothing presents here; the flush makes
    // sure the picture is on the surface when Render returns.
    SDL_RenderFlush(mRenderer.get());
}

std::shared_ptr<Texture> SoftwareRenderTarget::ReadPixels(const std::string& name) const {
    return mDrawing->ReadPixels(name);
}

}  // namespace engine
