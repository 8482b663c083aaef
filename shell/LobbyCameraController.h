#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
class Camera;
class Transform;
}  // namespace engine

// Pans the lobby's orthographic camera by dragging (one finger or the left mouse button) and zooms it by
// pinching or with the mouse wheel, easing towards the requested view and keeping it inside a box collider.
// Input that starts over the user interface leaves the camera alone.
class LobbyCameraController : public engine::Behaviour {
public:
    // Viewport units of drag to world units of camera movement.
    static constexpr float PanSpeed = 16;
    // Pinch distance in pixels to orthographic size.
    static constexpr float ZoomSpeedTouch = 0.2f;
    // Wheel axis to orthographic size.
    static constexpr float ZoomSpeedMouse = 7.5f;
    // The wheel axis moves this much per notch of the wheel.
    static constexpr float kScrollWheelAxisPerNotch = 0.1f;

    void Awake() override;
    void Update() override;

    // The area the view must stay in; none means no limit.
    void SetBoxCollider(engine::BoxCollider2D* collider);
    engine::Vector2 GetZoomBounds() const { return mZoomBounds; }
    void SetZoomBounds(engine::Vector2 bounds) { mZoomBounds = bounds; }
    // The size and position the camera is easing towards.
    float GetTargetZoom() const { return mCurrentZoom; }
    engine::Vector3 GetTargetPosition() const { return mCurrentMovePos; }

private:
    void HandleTouches();
    void HandleMouse();
    void EaseTowardsTarget(engine::Camera& camera);
    void ClampToBounds(const engine::Camera& camera);
    void PanCamera(engine::Vector3 newPanPosition);
    void ZoomCamera(float offset, float speed);

    float mPanSmooth = 12.5f;
    float mZoomSmooth = 10;
    engine::Vector2 mZoomBounds{10, 85};
    engine::Ref<engine::BoxCollider2D> mBoxCollider;
    engine::Ref<engine::Camera> mCamera;
    engine::Vector3 mLastPanPosition;
    int mPanFingerId = 0;
    bool mWasZoomingLastFrame = false;
    std::array<engine::Vector2, 2> mLastZoomPositions{};
    float mCurrentZoom = 1;
    engine::Vector3 mCurrentMovePos;
    engine::Transform* mTransform = nullptr;  // this object's own
    bool mCanPanCamera = false;
};
