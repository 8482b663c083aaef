#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/core/Renderer.h"

namespace engine {

// Draws a mesh with its first material's main texture, each vertex placed by the transform.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return mMesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mMesh = std::move(mesh); }

protected:
    void Draw(const Camera& camera, DrawList& list) override;

private:
    std::shared_ptr<const Mesh> mMesh;
    // Scratch buffers kept between frames.
    std::vector<DrawVertex> mVertices;
    std::vector<bool> mVisible;
    std::vector<std::uint32_t> mIndices;
};

}  // namespace engine
