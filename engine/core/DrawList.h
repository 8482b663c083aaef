#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Stencil.h"
#include "engine/core/Texture.h"

namespace engine {

// Pixels of the render target, from its top-left corner, y down.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(Vector2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The part both rectangles cover; empty (zero width or height) when they do not meet.
    ScreenRect Intersection(const ScreenRect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        const float right = std::min(x + width, other.x + other.width);
        const float bottom = std::min(y + height, other.y + other.height);
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    constexpr bool operator==(const ScreenRect&) const = default;
};

// One corner of a triangle: a position in target pixels (top-left origin, y down), a texture coordinate
// (0..1, v down) and a tint multiplied into the texture's colour.
struct DrawVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
};

// The order in which commands of one camera are drawn, earliest first. It is total: equal keys never swap
// between frames because the creation order of the drawing object breaks every tie.
struct DrawSortKey {
    int sortingLayerIndex = 0;
    int sortingOrder = 0;
    int renderQueue = 3000;
    int panelDepth = 0;
    int depth = 0;
    std::uint64_t creationOrder = 0;

    constexpr auto operator<=>(const DrawSortKey&) const = default;
};

// A run of indexed triangles sharing one texture, material and clip.
struct DrawCommand {
    std::shared_ptr<const Texture> texture;  // null draws the white texture
    std::string shader;                      // the material's shader name; backends draw every shader plainly
    std::optional<ScreenRect> clip;          // the scissor, when set
    std::optional<StencilState> stencil;     // none: drawn without a stencil test
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    DrawSortKey key;
};

// What one camera draws: it clears as its flags say, then draws its commands in key order inside its
// viewport.
struct CameraPass {
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color clearColor = Color::Black();
    ScreenRect viewport;
    std::shared_ptr<Texture> target;  // null: the screen; else the render texture the pass draws into
    std::uint32_t firstCommand = 0;
    std::uint32_t commandCount = 0;
};

// A frame's drawing, built by the engine's render pipeline and drawn by a backend: the null backend keeps it
// for tests, the SDL backends draw it into a window or a memory surface.
class DrawList {
public:
    void Clear();

    std::vector<DrawVertex>& Vertices() { return mVertices; }
    const std::vector<DrawVertex>& Vertices() const { return mVertices; }
    std::vector<std::uint32_t>& Indices() { return mIndices; }
    const std::vector<std::uint32_t>& Indices() const { return mIndices; }
    std::vector<DrawCommand>& Commands() { return mCommands; }
    const std::vector<DrawCommand>& Commands() const { return mCommands; }
    std::vector<CameraPass>& Passes() { return mPasses; }
    const std::vector<CameraPass>& Passes() const { return mPasses; }

    // The stencil state of the commands added from now on (a renderer sets its material's while it draws).
    void SetStencil(std::optional<StencilState> stencil) { mStencil = stencil; }

    // Appends a quad (corners in order around it) to the last command when it has the same texture, shader,
    // clip and key, else to a new command. Answers the command's index.
    std::size_t AddQuad(std::span<const DrawVertex, 4> corners, const std::shared_ptr<const Texture>& texture,
                        const std::string& shader, const std::optional<ScreenRect>& clip,
                        const DrawSortKey& key);
    // Appends at least one quad (each four corners in order around it) the same way, under one command.
    std::size_t AddQuads(std::span<const DrawVertex> corners, const std::shared_ptr<const Texture>& texture,
                         const std::string& shader, const std::optional<ScreenRect>& clip,
                         const DrawSortKey& key);
    // Appends indexed triangles (indices count from the first of the given vertices) the same way.
    std::size_t AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices,
                             const std::shared_ptr<const Texture>& texture, const std::string& shader,
                             const std::optional<ScreenRect>& clip, const DrawSortKey& key);

private:
    // The last command when the next triangles join it, else a new one.
    DrawCommand& CommandFor(const std::shared_ptr<const Texture>& texture, const std::string& shader,
                            const std::optional<ScreenRect>& clip, const DrawSortKey& key);

    std::vector<DrawVertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<DrawCommand> mCommands;
    std::vector<CameraPass> mPasses;
    std::optional<StencilState> mStencil;
};

}  // namespace engine
