#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {

// Finds what a screen point touches: the enabled 2D collider on a layer the camera sees whose box holds the
// point and whose enclosing clipping panels all show it; of several, the one drawn last.
class UIHitTest {
public:
    static GameObject* Find(const Camera& camera, Vector2 screenPoint);
    // Whether every clipping panel at or above the object shows the world point.
    static bool InsideClips(const GameObject& object, Vector3 worldPoint);
};

}  // namespace engine::ui
