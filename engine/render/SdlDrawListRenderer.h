#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Math.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/StencilBuffer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws a frame's draw list with an SDL renderer, the window's or a software one on a memory surface: the
// target is first cleared to the background, then each camera pass clears its viewport as its flags say and
// draws its commands in order as textured triangles, each clipped to its scissor inside the viewport. SDL has
// no stencil, so masks go into a stencil buffer of its own (cleared for each pass) and a tested command is
// drawn through the rectangles that pass.
class SdlDrawListRenderer {
public:
    explicit SdlDrawListRenderer(SDL_Renderer* renderer);
    ~SdlDrawListRenderer();
    SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
    SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

    void Draw(const DrawList& list, Color background);

    // What the renderer's target holds now (after a Draw, before its present), or null when SDL cannot read
    // it.
    std::shared_ptr<Texture> ReadPixels(const std::string& name) const;

    const SdlTextureCache& GetTextures() const { return mTextures; }

private:
    void ConvertVertices(const DrawList& list);
    void ClearViewport(const CameraPass& pass);
    void DrawTriangles(const DrawList& list, const DrawCommand& command, const SDL_Rect& viewport);
    void SubmitGeometry(const DrawList& list, const DrawCommand& command, SDL_Texture* texture);

    SDL_Renderer* mRenderer;
    SdlTextureCache mTextures;
    std::vector<SDL_Vertex> mVertices;
    StencilBuffer mStencil;
};

}  // namespace engine
