#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// A 2D box in the object's local space. Touches reach a widget only through its enabled collider; a camera
// can also be kept inside one.
class BoxCollider2D : public Behaviour {
public:
    Vector2 GetSize() const { return mSize; }
    void SetSize(Vector2 size) { mSize = size; }
    Vector2 GetOffset() const { return mOffset; }
    void SetOffset(Vector2 offset) { mOffset = offset; }

    // Whether a point of the object's local space lies in the box (edges included).
    bool ContainsLocal(Vector2 point) const {
        const Vector2 fromCentre = point - mOffset;
        return Mathf::Abs(fromCentre.x) <= Mathf::Abs(mSize.x) * 0.5f &&
               Mathf::Abs(fromCentre.y) <= Mathf::Abs(mSize.y) * 0.5f;
    }

    // The colliders enabled on active objects, in the order they were enabled: what touch hit tests walk.
    static const std::vector<BoxCollider2D*>& GetEnabledColliders() { return Enabled(); }

    void OnEnable() override { Enabled().push_back(this); }
    void OnDisable() override {
        auto& enabled = Enabled();
        enabled.erase(std::remove(enabled.begin(), enabled.end(), this), enabled.end());
    }

private:
    static std::vector<BoxCollider2D*>& Enabled() {
        static std::vector<BoxCollider2D*> colliders;
        return colliders;
    }

    Vector2 mSize{1, 1};
    Vector2 mOffset{};
};

}  // namespace engine
