/*
 * Keeps one process-wide list of colliders and tests rays against those on the masked layers. The
 * list holds plain pointers and owns nothing, so a collider must be removed before it dies.
 */
#include "engine/core/Physics.h"

#include <algorithm>

#include "engine/core/BoxCollider.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Built on first use, so static initialisation order does not matter.
std::vector<BoxCollider*>& Colliders() {
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

}  // namespace

void Physics::Add(BoxCollider* collider) {
    auto& colliders = Colliders();
    // A collider added twice would be reported twice per ray.
    if (std::find(colliders.begin(), colliders.end(), collider) == colliders.end()) {
        colliders.push_back(collider);
    }
}

void Physics::Remove(BoxCollider* collider) {
    std::erase(Colliders(), collider);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* collider : Colliders()) {
        const int layer = collider->GetGameObject().GetLayer();
        // The range is checked before the shift, which is undefined for negative counts or 32 and
        // up. Mask 5 admits layers 0 and 2.
        if (layer < 0 || layer >= 32 || ((layerMask >> layer) & 1u) == 0) {
            continue;
        }
        if (const auto distance = collider->Raycast(ray, maxDistance)) {
            hits.push_back({collider, ray.GetPoint(*distance), *distance});
        }
    }
    // Stable, so hits at equal distance stay in registration order and Raycast picks the earliest
    // registered.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

}  // namespace engine
