#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

// Ray casts against the enabled 3D box colliders of active objects.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    // Every collider of a layer in the mask that the ray meets within maxDistance, nearest first; equal
    // distances keep the order in which the colliders were enabled.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = kAllLayers);
    // The nearest of them.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             std::uint32_t layerMask = kAllLayers);

private:
    friend class BoxCollider;
    static void Add(BoxCollider* collider);
    static void Remove(BoxCollider* collider);
};

}  // namespace engine
