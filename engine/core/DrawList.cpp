#include "engine/core/DrawList.h"

namespace engine {

void DrawList::Clear() {
    mVertices.clear();
    mIndices.clear();
    mCommands.clear();
    mPasses.clear();
}

std::size_t DrawList::AddQuad(const DrawVertex (&corners)[4], const std::shared_ptr<const Texture>& texture,
                              const std::string& shader, const std::optional<ScreenRect>& clip,
                              const DrawSortKey& key) {
    const bool joinsLast = !mCommands.empty() && mCommands.back().texture == texture &&
                           mCommands.back().shader == shader && mCommands.back().clip == clip &&
                           mCommands.back().key == key &&
                           mCommands.back().firstIndex + mCommands.back().indexCount == mIndices.size();
    if (!joinsLast) {
        DrawCommand command;
        command.texture = texture;
        command.shader = shader;
        command.clip = clip;
        command.firstIndex = static_cast<std::uint32_t>(mIndices.size());
        command.key = key;
        mCommands.push_back(std::move(command));
    }
    const auto base = static_cast<std::uint32_t>(mVertices.size());
    mVertices.insert(mVertices.end(), corners, corners + 4);
    for (std::uint32_t offset : {0u, 1u, 2u, 0u, 2u, 3u}) {
        mIndices.push_back(base + offset);
    }
    mCommands.back().indexCount += 6;
    return mCommands.size() - 1;
}

}  // namespace engine
