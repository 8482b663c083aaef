#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Math.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/StencilBuffer.h"
#include "engine/render/UvTileSplitter.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// Draws a frame's draw list with an SDL renderer, the window's or a software one on a memory surface: the
// target is first cleared to the background, then each camera pass clears its viewport as its flags say and
// draws its commands in order as textured triangles, each clipped to its scissor inside the viewport. SDL has
// no stencil, so masks go into a stencil buffer of its own (cleared for each pass) and a tested command is
// drawn through the rectangles that pass. Passes of render-texture cameras are drawn first, each into an SDL
// target texture of its own whose pixels are then read back into the render texture, so that the screen's
// passes of the same frame show what they drew.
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

    // The triangles of one command as SDL takes them.
    struct Geometry {
        std::span<const SDL_Vertex> vertices;
        std::span<const std::uint32_t> indices;
    };

private:
    struct TargetDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Target {
        std::weak_ptr<const Texture> source;
        std::unique_ptr<SDL_Texture, TargetDeleter> texture;
        bool warned = false;  // a failure of this texture is logged once
    };

    void ConvertVertices(const DrawList& list);
    void DrawPass(const DrawList& list, const CameraPass& pass, int width, int height);
    void DrawIntoTexture(const DrawList& list, const CameraPass& pass);
    // The SDL target texture of a render texture, made on first use and again when its size changes; null
    // when SDL cannot make one.
    SDL_Texture* GetTarget(const std::shared_ptr<Texture>& texture, Target& entry);
    static void WarnOnce(Target& entry, const std::string& what);
    void PruneTargets();
    void ClearViewport(const CameraPass& pass);
    void DrawTriangles(const DrawList& list, const DrawCommand& command, const SDL_Rect& viewport);
    // The command's triangles as they are, or cut into the texture's tiles where they sample outside it.
    Geometry GeometryOf(const DrawList& list, const DrawCommand& command);
    void SubmitGeometry(const Geometry& geometry, SDL_Texture* texture);

    SDL_Renderer* mRenderer;
    SdlTextureCache mTextures;
    std::vector<SDL_Vertex> mVertices;
    UvTileSplitter mSplitter;
    std::vector<SDL_Vertex> mSplitVertices;
    StencilBuffer mStencil;
    std::unordered_map<std::uint64_t, Target> mTargets;
};

}  // namespace engine
