#pragma once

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

private:
    Vector2 mSize{1, 1};
    Vector2 mOffset{};
};

}  // namespace engine
