#pragma once

#include <memory>
#include <vector>

#include "engine/core/Mesh.h"
#include "engine/core/MeshBatch.h"
#include "engine/core/Renderer.h"

namespace engine {

// Draws a mesh with its first material's main texture where the material puts it (offset and scale), each
// vertex placed by the transform.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return mMesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { mMesh = std::move(mesh); }

protected:
    void Draw(const CameraProjection& view, DrawList& list) override;

private:
    std::shared_ptr<const Mesh> mMesh;
    // Kept between frames.
    std::vector<Vector3> mWorld;
    MeshBatch mBatch;
};

}  // namespace engine
