#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/BoneWeight.h"
#include "engine/core/Math.h"
#include "engine/core/Matrix4x4.h"

namespace engine {

// Triangles over vertices in an object's local space, with a texture coordinate (v down) and a colour per
// vertex. Missing coordinates read as (0, 0) and missing colours as white. A skinned mesh also has bone
// weights per vertex and a bind pose per bone.
class Mesh {
public:
    const std::string& GetName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    const std::vector<Vector3>& GetVertices() const { return mVertices; }
    void SetVertices(std::vector<Vector3> vertices) { mVertices = std::move(vertices); }
    const std::vector<Vector2>& GetUv() const { return mUv; }
    void SetUv(std::vector<Vector2> uv) { mUv = std::move(uv); }
    const std::vector<Color>& GetColors() const { return mColors; }
    void SetColors(std::vector<Color> colors) { mColors = std::move(colors); }
    // Three vertex indices a triangle; a triangle naming a missing vertex is not drawn.
    const std::vector<std::uint32_t>& GetTriangles() const { return mTriangles; }
    void SetTriangles(std::vector<std::uint32_t> triangles) { mTriangles = std::move(triangles); }

    const std::vector<BoneWeight>& GetBoneWeights() const { return mBoneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> weights) { mBoneWeights = std::move(weights); }
    // Per bone: from the mesh's space into the bone's, as the bone stood when the mesh was bound to it.
    const std::vector<Matrix4x4>& GetBindPoses() const { return mBindPoses; }
    void SetBindPoses(std::vector<Matrix4x4> poses) { mBindPoses = std::move(poses); }

    Vector2 UvAt(std::size_t vertex) const { return vertex < mUv.size() ? mUv[vertex] : Vector2{0, 0}; }
    Color ColorAt(std::size_t vertex) const {
        return vertex < mColors.size() ? mColors[vertex] : Color::White();
    }

private:
    std::string mName;
    std::vector<Vector3> mVertices;
    std::vector<Vector2> mUv;
    std::vector<Color> mColors;
    std::vector<std::uint32_t> mTriangles;
    std::vector<BoneWeight> mBoneWeights;
    std::vector<Matrix4x4> mBindPoses;
};

}  // namespace engine
