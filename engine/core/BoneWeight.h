#pragma once

#include <array>

namespace engine {

// The bones that move one vertex of a skinned mesh, by index into its renderer's bones, each with its share;
// a zero weight leaves its slot unused.
struct BoneWeight {
    static constexpr int kMaxBones = 4;

    std::array<int, kMaxBones> boneIndex{};
    std::array<float, kMaxBones> weight{};
};

}  // namespace engine
