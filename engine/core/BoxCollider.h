#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

// A 3D box in the object's local space (centre and size), placed by the transform; ray casts find it while it
// is enabled on an active object.
class BoxCollider : public Behaviour {
public:
    ~BoxCollider() override;

    Vector3 GetCenter() const { return mCenter; }
    void SetCenter(Vector3 center) { mCenter = center; }
    Vector3 GetSize() const { return mSize; }
    void SetSize(Vector3 size) { mSize = size; }

    // The distance along the ray to where it enters the box (0 from inside), if it does within maxDistance.
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 mCenter{};
    Vector3 mSize{1, 1, 1};
};

}  // namespace engine
