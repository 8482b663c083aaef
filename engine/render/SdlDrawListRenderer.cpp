/*
 * Turns a draw list into SDL calls. Draw converts the vertices once, and the passes then go
 * through DrawPass to DrawTriangles, which settles the clip, the stencil, the texture and the
 * blend mode before SubmitGeometry hands the triangles over. The renderer's target, clip rectangle
 * and blend mode are state that outlives each call, so the steps set what they need, and
 * DrawIntoTexture puts the target back when it has drawn. Targets whose render textures are gone
 * are dropped at the end of Draw.
 */
#include "engine/render/SdlDrawListRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Texture.h"
#include "engine/render/UvTileSplitter.h"

namespace engine {
namespace {

Uint8 ColorByte(float channel) {
    // Clamped before scaling, so a channel of 1.5 gives 255 instead of a value that does not fit
    // the byte; 0.2 gives 51.
    return static_cast<Uint8>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// Pixel edges are rounded, so a rect of whole pixels covers exactly those pixels.
SDL_Rect ToPixels(const ScreenRect& rect) {
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    // The far edges are rounded, not the size, so that neighbours meet without a gap or overlap: x
    // 10.4 with width 5.2 covers 10 to 16, and a rect starting at 15.6 begins at 16.
    const int right = static_cast<int>(std::lround(rect.x + rect.width));
    const int bottom = static_cast<int>(std::lround(rect.y + rect.height));
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    SDL_SetRenderDrawColor(renderer, ColorByte(color.r), ColorByte(color.g), ColorByte(color.b),
                           ColorByte(color.a));
}

SDL_Vertex ToSdl(const DrawVertex& from) {
    return SDL_Vertex{
        SDL_FPoint{from.position.x, from.position.y},
        SDL_Color{ColorByte(from.color.r), ColorByte(from.color.g), ColorByte(from.color.b),
                  ColorByte(from.color.a)},
        SDL_FPoint{from.uv.x, from.uv.y},
    };
}

void ConvertInto(std::span<const DrawVertex> from, std::vector<SDL_Vertex>& to) {
    to.resize(from.size());
    std::transform(from.begin(), from.end(), to.begin(), ToSdl);
}

// Whether the triangles cover what lies below: every vertex they use opaque, and the texels they sample (the
// uv bounds, widened to whole texels) opaque too.
bool CoversBelow(const SdlDrawListRenderer::Geometry& geometry, const Texture& texture,
                 const SdlTextureCache& textures) {
    // The bounds start inside out, so the first uv between 0 and 1 sets both ends.
    SDL_FPoint uvMin{1, 1};
    SDL_FPoint uvMax{0, 0};
    for (const std::uint32_t index : geometry.indices) {
        // An index past the vertices also answers no, which only costs the blending.
        if (index >= geometry.vertices.size() || geometry.vertices[index].color.a != 255) {
            return false;
        }
        const SDL_FPoint uv = geometry.vertices[index].tex_coord;
        uvMin = {std::min(uvMin.x, uv.x), std::min(uvMin.y, uv.y)};
        uvMax = {std::max(uvMax.x, uv.x), std::max(uvMax.y, uv.y)};
    }
    const auto width = static_cast<float>(texture.GetWidth());
    const auto height = static_cast<float>(texture.GetHeight());
    // Floor and ceil widen outwards: on a texture 64 wide, u from 0.26 to 0.49 is 16.64 to 31.36
    // and asks about texels 16 to 32.
    return textures.IsOpaque(texture, static_cast<int>(std::floor(uvMin.x * width)),
                             static_cast<int>(std::floor(uvMin.y * height)),
                             static_cast<int>(std::ceil(uvMax.x * width)),
                             static_cast<int>(std::ceil(uvMax.y * height)));
}

}  // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer) : mRenderer(renderer), mTextures(renderer) {}

// Defined here because destroying the vertex vectors needs the full SDL_Vertex, which the header
// only declares.
SdlDrawListRenderer::~SdlDrawListRenderer() = default;

void SdlDrawListRenderer::Draw(const DrawList& list, Color background) {
    // Must come before any pass: commands index into mVertices, which is converted once for the
    // whole list.
    ConvertVertices(list);
    for (const CameraPass& pass : list.Passes()) {
        if (pass.target) {
            DrawIntoTexture(list, pass);
        }
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SetDrawColor(mRenderer, background);
    SDL_RenderClear(mRenderer);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    for (const CameraPass& pass : list.Passes()) {
        if (!pass.target) {
            DrawPass(list, pass, width, height);
        }
    }
    // The last command's clip would otherwise stay set on the renderer after the frame.
    SDL_RenderSetClipRect(mRenderer, nullptr);
    mTextures.Prune();
    PruneTargets();
}

void SdlDrawListRenderer::DrawPass(const DrawList& list, const CameraPass& pass, int width, int height) {
    // The stencil takes the size of what this pass draws into, which differs between the screen
    // and each render texture.
    mStencil.Reset(width, height);
    ClearViewport(pass);
    // ClearViewport may have left blending off. This mode governs untextured triangles; textured
    // ones follow the mode that DrawTriangles sets on their texture.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    const SDL_Rect viewport = ToPixels(pass.viewport);
    for (std::uint32_t i = 0; i < pass.commandCount; ++i) {
        DrawTriangles(list, list.Commands()[pass.firstCommand + i], viewport);
    }
}

void SdlDrawListRenderer::DrawIntoTexture(const DrawList& list, const CameraPass& pass) {
    Texture& texture = *pass.target;
    // Makes an empty entry on first use. It is kept when drawing fails, so that its warned flag
    // holds back the same warning in later frames.
    Target& entry = mTargets[texture.GetId()];
    SDL_Texture* target = GetTarget(pass.target, entry);
    if (!target || SDL_SetRenderTarget(mRenderer, target) != 0) {
        WarnOnce(entry, "cannot draw into render texture \"" + texture.GetName() + "\"");
        return;
    }
    // The texture starts each frame clear; what the camera does not clear or cover stays transparent.
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 0);
    SDL_RenderClear(mRenderer);
    DrawPass(list, pass, texture.GetWidth(), texture.GetHeight());
    SDL_RenderSetClipRect(mRenderer, nullptr);
    // Read while the target is still set, since SDL reads from the current one. Rows are packed at
    // 4 bytes a pixel: a width of 256 gives a pitch of 1024. The texture is marked changed only if
    // the read worked.
    if (SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, texture.GetPixels().data(),
                             texture.GetWidth() * 4) == 0) {
        texture.MarkChanged();
    } else {
        WarnOnce(entry, "cannot read render texture \"" + texture.GetName() + "\" back");
    }
    // Reached after a failed read too; otherwise the screen's passes would land in this texture.
    SDL_SetRenderTarget(mRenderer, nullptr);
}

SDL_Texture* SdlDrawListRenderer::GetTarget(const std::shared_ptr<Texture>& source, Target& entry) {
    int width = 0;
    int height = 0;
    if (entry.texture && SDL_QueryTexture(entry.texture.get(), nullptr, nullptr, &width, &height) == 0 &&
        width == source->GetWidth() && height == source->GetHeight()) {
        return entry.texture.get();
    }
    // Set before SDL is asked for the texture and kept if that fails: an empty weak pointer counts
    // as expired, so PruneTargets would drop the entry along with its warned flag. Being weak, it
    // does not keep the render texture alive.
    entry.source = source;
    entry.texture.reset(SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                          source->GetWidth(), source->GetHeight()));
    return entry.texture.get();
}

void SdlDrawListRenderer::WarnOnce(Target& entry, const std::string& what) {
    if (!entry.warned) {
        entry.warned = true;
        Debug::LogWarning("render: " + what + ": " + SDL_GetError());
    }
}

void SdlDrawListRenderer::PruneTargets() {
    // Erasing an entry also destroys its SDL texture through TargetDeleter.
    std::erase_if(mTargets, [](const auto& entry) { return entry.second.source.expired(); });
}

void SdlDrawListRenderer::TargetDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

std::shared_ptr<Texture> SdlDrawListRenderer::ReadPixels(const std::string& name) const {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(mRenderer, &width, &height) != 0) {
        Debug::LogWarning(std::string("render: cannot read the frame back: ") + SDL_GetError());
        return nullptr;
    }
    auto texture = Texture::Create(name, width, height);
    if (SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, texture->GetPixels().data(),
                             texture->GetWidth() * 4) != 0) {
        Debug::LogWarning(std::string("render: cannot read the frame back: ") + SDL_GetError());
        return nullptr;
    }
    return texture;
}

void SdlDrawListRenderer::ConvertVertices(const DrawList& list) {
    ConvertInto(list.Vertices(), mVertices);
}

SdlDrawListRenderer::Geometry SdlDrawListRenderer::GeometryOf(const DrawList& list,
                                                              const DrawCommand& command) {
    // Valid only because DrawTriangles has already checked the command's range against the
    // indices.
    const std::span<const std::uint32_t> indices(list.Indices().data() + command.firstIndex,
                                                 command.indexCount);
    // Without a texture the uvs do not matter, so there is nothing to split.
    if (!command.texture || UvTileSplitter::InsideTheTexture(list.Vertices(), indices)) {
        return {mVertices, indices};
    }
    // The result points into mSplitter and mSplitVertices, which the next split overwrites: submit
    // it before asking for another command's geometry.
    mSplitter.Split(list.Vertices(), indices, *command.texture);
    ConvertInto(mSplitter.Vertices(), mSplitVertices);
    return {mSplitVertices, mSplitter.Indices()};
}

void SdlDrawListRenderer::ClearViewport(const CameraPass& pass) {
    // With other flags the viewport keeps what earlier passes drew there.
    if (pass.clearFlags != CameraClearFlags::SolidColor && pass.clearFlags != CameraClearFlags::Skybox) {
        return;
    }
    // There is no sky: a sky clear is a colour clear. SDL_RenderClear ignores the viewport, so fill it.
    const SDL_Rect viewport = ToPixels(pass.viewport);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SetDrawColor(mRenderer, pass.clearColor);
    SDL_RenderFillRect(mRenderer, &viewport);
}

void SdlDrawListRenderer::DrawTriangles(const DrawList& list, const DrawCommand& command,
                                        const SDL_Rect& viewport) {
    SDL_Rect clip = viewport;
    if (command.clip) {
        const SDL_Rect scissor = ToPixels(*command.clip);
        // A scissor wholly outside the viewport leaves nothing to draw.
        if (!SDL_IntersectRect(&viewport, &scissor, &clip)) {
            return;
        }
    }
    // A command whose range runs past the indices (a source that filled the list by hand) is not drawn.
    const bool inRange =
        static_cast<std::size_t>(command.firstIndex) + command.indexCount <= list.Indices().size();
    if (clip.w <= 0 || clip.h <= 0 || command.indexCount == 0 || !inRange || mVertices.empty()) {
        return;
    }
    // A mask command only marks the stencil and puts no colour on the target, so it ends before
    // any texture is looked up. Commands drawn later in the pass are tested against it, which
    // makes their order matter.
    if (command.stencil && command.stencil->writesMask) {
        mStencil.Write(list, command, {clip.x, clip.y, clip.w, clip.h}, command.stencil->reference);
        return;
    }
    // An untextured command is drawn as coloured triangles: the same pixels as the white texture, cheaper.
    SDL_Texture* texture = command.texture ? mTextures.Get(command.texture) : nullptr;
    // A texture that cannot be had skips the command; going on with null would draw plain coloured
    // triangles in its place.
    if (command.texture && !texture) {
        return;
    }
    const Geometry geometry = GeometryOf(list, command);
    // Splitting may leave nothing, and SubmitGeometry takes the first vertex without checking.
    if (geometry.vertices.empty() || geometry.indices.empty()) {
        return;
    }
    // What covers the pixels below replaces them: the same picture without the cost of blending, which is
    // most of the software renderer's time.
    if (texture) {
        const bool covers = CoversBelow(geometry, *command.texture, mTextures);
        // The mode stays on the SDL texture, so it is set both ways: after an opaque command, a
        // faded one with the same texture must turn blending on again.
        SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (!command.stencil) {
        SDL_RenderSetClipRect(mRenderer, &clip);
        SubmitGeometry(geometry, texture);
        return;
    }
    // The whole geometry is submitted once for each rectangle and SDL clips it, so 3 passing
    // rectangles cost 3 submissions, and none draws nothing.
    for (const PixelRect& rect :
         mStencil.PassingRects(list, command, {clip.x, clip.y, clip.w, clip.h}, *command.stencil)) {
        const SDL_Rect passing{rect.x, rect.y, rect.width, rect.height};
        SDL_RenderSetClipRect(mRenderer, &passing);
        SubmitGeometry(geometry, texture);
    }
}

void SdlDrawListRenderer::SubmitGeometry(const Geometry& geometry, SDL_Texture* texture) {
    // Position, colour and uv lie interleaved in SDL_Vertex, so SDL gets the address of each in
    // the first vertex and steps by the size of the struct. There must be at least one vertex.
    const SDL_Vertex& first = geometry.vertices.front();
    SDL_RenderGeometryRaw(mRenderer, texture, &first.position.x, sizeof(SDL_Vertex), &first.color,
                          sizeof(SDL_Vertex), &first.tex_coord.x, sizeof(SDL_Vertex),
                          static_cast<int>(geometry.vertices.size()), geometry.indices.data(),
                          static_cast<int>(geometry.indices.size()), sizeof(std::uint32_t));
}

}  // namespace engine
