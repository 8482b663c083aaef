/*
 * Collects a frame's triangles in shared vertex and index arrays, divided into commands that each
 * name a consecutive run of indices. The Add methods ask CommandFor for the command to extend,
 * append their vertices and indices, and then raise its indexCount. Triangles join the last
 * command only while their drawing state, including the current stencil, equals its own.
 */
#include "engine/core/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
    mVertices.clear();
    mIndices.clear();
    mCommands.clear();
    mPasses.clear();
    // A stencil state left set would otherwise carry over into the next commands added.
    mStencil.reset();
}

DrawCommand& DrawList::CommandFor(const std::shared_ptr<const Texture>& texture, const std::string& shader,
                                  const std::optional<ScreenRect>& clip, const DrawSortKey& key) {
    // The last test requires the command's run to end where the index array ends now; otherwise
    // its count would take in indices that are not its own. Textures are compared by pointer, so
    // equal pictures in separate objects do not join.
    const bool joinsLast = !mCommands.empty() && mCommands.back().texture == texture &&
                           mCommands.back().shader == shader && mCommands.back().clip == clip &&
                           mCommands.back().stencil == mStencil && mCommands.back().key == key &&
                           mCommands.back().firstIndex + mCommands.back().indexCount == mIndices.size();
    if (!joinsLast) {
        DrawCommand command;
        command.texture = texture;
        command.shader = shader;
        command.clip = clip;
        command.stencil = mStencil;
        command.firstIndex = static_cast<std::uint32_t>(mIndices.size());
        command.key = key;
        mCommands.push_back(std::move(command));
    }
    return mCommands.back();
}

std::size_t DrawList::AddQuad(std::span<const DrawVertex, 4> corners,
                              const std::shared_ptr<const Texture>& texture, const std::string& shader,
                              const std::optional<ScreenRect>& clip, const DrawSortKey& key) {
    return AddQuads(corners, texture, shader, clip, key);
}

std::size_t DrawList::AddQuads(std::span<const DrawVertex> corners,
                               const std::shared_ptr<const Texture>& texture, const std::string& shader,
                               const std::optional<ScreenRect>& clip, const DrawSortKey& key) {
    // The two triangles share the diagonal through the corner nearest the screen's top left: the split the
    // software rasteriser copies as a rectangle. Split along the other diagonal, an upright picture loses its
    // last column and row.
    static constexpr std::uint32_t kThroughFirst[] = {0, 1, 2, 0, 2, 3};
    static constexpr std::uint32_t kThroughSecond[] = {1, 2, 3, 1, 3, 0};
    // Corners past the last full four are dropped: 10 corners make 2 quads and 8 vertices.
    const std::size_t quads = corners.size() / 4;
    // Comes before any index is appended, since a new command starts at the present end of
    // mIndices. The reference stays valid because nothing below adds a command.
    DrawCommand& command = CommandFor(texture, shader, clip, key);
    const auto first = static_cast<std::uint32_t>(mVertices.size());
    mVertices.insert(mVertices.end(), corners.begin(),
                     corners.begin() + static_cast<std::ptrdiff_t>(quads * 4));
    for (std::size_t q = 0; q < quads; ++q) {
        const DrawVertex* quad = corners.data() + q * 4;
        const auto towardsTopLeft = [quad](std::size_t i) { return quad[i].position.x + quad[i].position.y; };
        // The smallest x + y marks the corner nearest the top left. Corners (0,10), (0,0), (10,0),
        // (10,10) give 10, 0, 10 and 20; 10 <= 0 is false, so the split runs through corners 1 and
        // 3. A tie takes the first diagonal.
        const bool throughFirst =
            std::min(towardsTopLeft(0), towardsTopLeft(2)) <= std::min(towardsTopLeft(1), towardsTopLeft(3));
        const auto base = first + static_cast<std::uint32_t>(q * 4);
        for (const std::uint32_t index : throughFirst ? kThroughFirst : kThroughSecond) {
            mIndices.push_back(base + index);
        }
    }
    // Six indices for each quad. The count must match what was appended, or the next triangles
    // could not join this command.
    command.indexCount += static_cast<std::uint32_t>(quads * 6);
    return mCommands.size() - 1;
}

std::size_t DrawList::AddTriangles(std::span<const DrawVertex> vertices,
                                   std::span<const std::uint32_t> indices,
                                   const std::shared_ptr<const Texture>& texture, const std::string& shader,
                                   const std::optional<ScreenRect>& clip, const DrawSortKey& key) {
    DrawCommand& command = CommandFor(texture, shader, clip, key);
    const auto base = static_cast<std::uint32_t>(mVertices.size());
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    for (std::uint32_t index : indices) {
        // With 8 vertices already stored, a given index of 2 becomes 10.
        mIndices.push_back(base + index);
    }
    command.indexCount += static_cast<std::uint32_t>(indices.size());
    return mCommands.size() - 1;
}

}  // namespace engine
