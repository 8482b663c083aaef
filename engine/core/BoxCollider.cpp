#include "engine/core/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Physics.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

BoxCollider::~BoxCollider() {
    Physics::Remove(this);
}

void BoxCollider::OnEnable() {
    Physics::Add(this);
}

void BoxCollider::OnDisable() {
    Physics::Remove(this);
}

std::optional<float> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    // In the box's own space the ray is still a line with the same parameter, so the distance found there is
    // the world distance along the unit direction.
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.InverseTransformPoint(ray.origin);
    const Vector3 direction = transform.InverseTransformPoint(ray.origin + ray.direction) - origin;
    if (!IsFinite(origin) || !IsFinite(direction) || ray.direction == Vector3::Zero()) {
        return std::nullopt;  // a box scaled to nothing, or a ray without a direction
    }
    const Vector3 half = Vector3{std::fabs(mSize.x), std::fabs(mSize.y), std::fabs(mSize.z)} / 2;
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float lo[3] = {mCenter.x - half.x, mCenter.y - half.y, mCenter.z - half.z};
    const float hi[3] = {mCenter.x + half.x, mCenter.y + half.y, mCenter.z + half.z};
    float enter = -Physics::kInfinity;
    float leave = Physics::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float near = (lo[axis] - o[axis]) / d[axis];
        float far = (hi[axis] - o[axis]) / d[axis];
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) {
            return std::nullopt;
        }
    }
    if (leave < 0) {
        return std::nullopt;
    }
    const float distance = std::max(enter, 0.0f);
    if (distance > maxDistance) {
        return std::nullopt;
    }
    return distance;
}

}  // namespace engine
