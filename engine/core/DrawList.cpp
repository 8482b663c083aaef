#include "engine/core/DrawList.h"

namespace engine {

void DrawList::Clear() {
    mVertices.clear();
    mIndices.clear();
    mCommands.clear();
    mPasses.clear();
    mStencil.reset();
}

DrawCommand& DrawList::CommandFor(const std::shared_ptr<const Texture>& texture, const std::string& shader,
                                  const std::optional<ScreenRect>& clip, const DrawSortKey& key) {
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

std::size_t DrawList::AddQuad(const DrawVertex (&corners)[4], const std::shared_ptr<const Texture>& texture,
                              const std::string& shader, const std::optional<ScreenRect>& clip,
                              const DrawSortKey& key) {
    static constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
    return AddTriangles(corners, kQuadIndices, texture, shader, clip, key);
}

std::size_t DrawList::AddTriangles(std::span<const DrawVertex> vertices,
                                   std::span<const std::uint32_t> indices,
                                   const std::shared_ptr<const Texture>& texture, const std::string& shader,
                                   const std::optional<ScreenRect>& clip, const DrawSortKey& key) {
    DrawCommand& command = CommandFor(texture, shader, clip, key);
    const auto base = static_cast<std::uint32_t>(mVertices.size());
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    for (std::uint32_t index : indices) {
        mIndices.push_back(base + index);
    }
    command.indexCount += static_cast<std::uint32_t>(indices.size());
    return mCommands.size() - 1;
}

}  // namespace engine
